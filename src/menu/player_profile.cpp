/*
 * Keeps the player's name, experience and options in a cache shared through the engine and writes
 * changes on to the settings store. Setters compare with the cache first and skip the write when
 * nothing changed. The name, the experience and the network option are read from the store when
 * first needed, with an empty text or -1 marking them as not loaded. Level, progress and title are
 * not stored but computed from the experience.
 */
#include "menu/player_profile.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"

namespace qb::menu {
namespace {
constexpr const char* kNameKey = "Name";
constexpr const char* kRandomNameOnce = "_1timeRandomMultiplayerUserNameGenerate";
constexpr int kRandomNameLow = 1000;
// The highest generated name is therefore Player-9998.
constexpr int kRandomNameHigh = 9999;  // exclusive
constexpr int kFrameRate = 60;

Settings& store() { return Engine::current().settings(); }

// Used to detect blank names. For a text of spaces only, b reaches the end and e the beginning, so
// b < e fails and the result is empty. The unsigned char parameter is needed because isspace is
// undefined for negative values.
std::string trimmed(const std::string& s) {
    auto b = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto e = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return b < e ? std::string(b, e) : std::string();
}
}  // namespace

PlayerProfile::Cache& PlayerProfile::cache() { return Engine::current().shared<Cache>(); }

// The first call on a new store generates a name, stores it and sets a flag so that this happens
// once. The random name must be in the cache before the final lookup, which uses it as the
// fallback. Later runs take the stored name.
std::string PlayerProfile::playerName() {
    Cache& c = cache();
    if (store().getInt(kRandomNameOnce) == 0) {
        int n = Engine::current().random().range(kRandomNameLow, kRandomNameHigh);
        c.playerRandomUserName = "Player-" + std::to_string(n);
        setPlayerName(c.playerRandomUserName);
        store().setInt(kRandomNameOnce, 1);
    }
    if (c.mName.empty()) c.mName = store().getString(kNameKey, c.playerRandomUserName);
    return c.mName;
}

void PlayerProfile::setPlayerName(const std::string& value) {
    Cache& c = cache();
    std::string v = value;
    // Trimming only serves the blank test; a name such as " Ana " is kept with its spaces.
    if (trimmed(v).empty()) {
        // Without a random name of this run, a blank name keeps the current one.
        if (c.playerRandomUserName.empty()) return;
        v = c.playerRandomUserName;
    }
    if (v == c.mName) return;
    c.mName = v;
    store().setString(kNameKey, v);
}

int PlayerProfile::experience() {
    Cache& c = cache();
    // -1 means not read yet, so the store is asked once and the cache answers afterwards.
    if (c.mExp < 0) c.mExp = store().getInt("Experience", 0);
    return c.mExp;
}

void PlayerProfile::setExperience(int value) {
    Cache& c = cache();
    if (value == c.mExp) return;
    c.mExp = value;
    store().setInt("Experience", value);
}

bool PlayerProfile::hints() { return cache().mHints == 1; }
void PlayerProfile::setHints(bool on) {
    int v = on ? 1 : 0;
    if (v == cache().mHints) return;
    cache().mHints = v;
    store().setInt("Hints", v);
}

bool PlayerProfile::allow3G() {
    Cache& c = cache();
    // Loaded on first use like the experience; only a stored 1 counts as allowed.
    if (c.mWifi < 0) c.mWifi = store().getInt("Wifi", 0);
    return c.mWifi == 1;
}
void PlayerProfile::setAllow3G(bool on) {
    int v = on ? 1 : 0;
    if (v == cache().mWifi) return;
    cache().mWifi = v;
    store().setInt("Wifi", v);
}

// A desktop always reaches the network over a local connection when it has one.
bool PlayerProfile::allowedToAccessInternet() { return true; }

bool PlayerProfile::powerSavingMode() { return cache().mPowerSaving == 1; }
void PlayerProfile::setPowerSavingMode(bool on) {
    int v = on ? 1 : 0;
    if (v == cache().mPowerSaving) return;
    cache().mPowerSaving = v;
    Engine::current().time().targetFrameRate = kFrameRate;
    store().setInt("FPS", kFrameRate);
}

// Levels start at 1: 49,999 points give level 1 and 50,000 give level 2. Points above the cap are
// cut, so the highest level is 3,450,000 / 50,000 + 1 = 70.
int PlayerProfile::GetLevelByExp(int exp) { return std::min(exp, kMaxExp) / expPerLevel + 1; }

// Takes off the points of the levels already completed. With 75,000 points the level is 2, so
// 75,000 - 50,000 leaves 25,000, which is 0.5 of a level. The cast comes before the division, as
// whole numbers would give 0.
float PlayerProfile::GetProgressToNextLevel(int exp) {
    return static_cast<float>(exp - (GetLevelByExp(exp) - 1) * expPerLevel) / expPerLevel;
}

std::string PlayerProfile::GetTitle(int lvl) {
    // Integer division puts five levels under one title: lvl 10 to 14 all give "Title 2".
    // GetTitleByExp passes the level minus 1, so levels 1 to 5 share "Title 0".
    return localized("Title " + std::to_string(lvl / kLevelsPerTitle));
}

}  // namespace qb::menu
