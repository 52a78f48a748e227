/*
 * Fills the settings store with the values the party menu expects to find. One table of keys and
 * values serves two paths: the first run writes all of it, while the repair writes only entries
 * that are absent or hold another type. Gold, the name of seat 1 and the seat arrays are handled
 * beside the table, because they depend on the platform, the profile or an array format. The
 * repair ends with the version step, which its own key limits to one run per store.
 */
#include "menu/party_defaults.h"

#include <string>
#include <variant>
#include <vector>

#include "menu/player_profile.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"

namespace qb::menu {
namespace {

// The type held in value matters as well as its content, since repairMissingDefaults compares it
// with the type in the store.
struct Default {
    const char* key;
    SettingValue value;
};

// In the order the first run writes them, after the gold.
const std::vector<Default>& partyDefaults() {
    // Built on the first call and shared afterwards. The order of the entries is the order of the
    // writes, and the first run also uses one entry as the place to insert the name of seat 1.
    static const std::vector<Default> table = {
        {"currentGameId", 1},
        {"playerCount", 2},
        {"gameType", std::string("Sumos")},
        {"tankGameMap", std::string("1")},
        {"combatGameMap", std::string("1")},
        {"localUsername_Player2", std::string("Player-2")},
        {"localUsername_Player3", std::string("Player-3")},
        {"localUsername_Player4", std::string("Player-4")},
        {"localBotname_Player1", std::string("BOT-2")},
        {"localBotname_Player2", std::string("BOT-3")},
        {"localBotname_Player3", std::string("BOT-4")},
        {"tankMap_1LockStatus", 0},
        {"tankMap_2LockStatus", 1},
        {"tankMap_3LockStatus", 1},
        {"tankSettings_1LockStatus", 1},
        {"tankSettings_2LockStatus", 1},
        {"tankSettings_3LockStatus", 1},
        {"tankSettings_4LockStatus", 1},
        {"sumoMap_1LockStatus", 0},
        {"sumoSettings_1LockStatus", 1},
        {"sumoSettings_2LockStatus", 1},
        {"sumoSettings_3LockStatus", 1},
        {"combatMap_1LockStatus", 0},
        {"combatMap_2LockStatus", 1},
        {"combatMap_3LockStatus", 1},
        {"combatSettings_1LockStatus", 1},
        {"combatSettings_2LockStatus", 1},
        {"combatSettings_3LockStatus", 1},
        {"combatSettings_4LockStatus", 1},
    };
    return table;
}

const std::vector<float> kFreshArray(kSeatCount, kSeatSettingDefault);

// Gold goes only to the platforms that get a starting balance; a desktop counts as one.
bool getsStartingGold(Platform p) {
    // On other platforms the gold key is not written at all, neither on the first run nor by the
    // repair.
    return p == Platform::Android || p == Platform::IPhone || p == Platform::Desktop;
}
int startingGold(bool testMarketMode) { return testMarketMode ? kTestMarketGold : kStartingGold; }

}  // namespace

// Overwrites whatever is stored under these keys, gold included, so it must run only while
// firstOpenforDailyRew is 0.
void writeFirstRunDefaults(Settings& s, bool testMarketMode, Platform platform) {
    if (getsStartingGold(platform)) s.setInt("currentGold_", startingGold(testMarketMode));
    for (size_t i = 0; i < partyDefaults().size(); ++i) {
        const Default& d = partyDefaults()[i];
        s.set(d.key, d.value);
        // The name of seat 1 comes from the profile at run time and so cannot sit in the table. It
        // is written here, just before the names of seats 2 to 4.
        if (std::string_view(d.key) == "combatGameMap")
            s.setString("localUsername_Player1", PlayerProfile::playerName());
    }
    for (std::string_view key : kSeatSettingArrays) float_array::set(s, key, kFreshArray);
    // Written last, so the flag turns 1 only after the defaults above have been set.
    s.setInt("firstOpenforDailyRew", 1);
}

void runVersionStep(Settings& s) {
    // Lets the step be called from several places: the first call sets ver_1_0_1 and later ones
    // return here.
    if (s.getInt("ver_1_0_1") != 0) return;
    s.setInt("multiplayerPlayerCount", 2);
    s.setInt("ver_1_0_1", 1);
    s.setString("gameVersion", "V1_0_1");
}

void repairMissingDefaults(Settings& s, bool testMarketMode, Platform platform) {
    if (!s.hasKey("currentGold_") && getsStartingGold(platform))
        s.setInt("currentGold_", startingGold(testMarketMode));
    // Index is the type held by the variant. A playerCount of 3 stays as it is, while one stored
    // as text is replaced by 2.
    for (const Default& d : partyDefaults())
        if (!s.value(d.key) || s.value(d.key)->index() != d.value.index()) s.set(d.key, d.value);
    if (!s.hasKey("localUsername_Player1")) s.setString("localUsername_Player1", PlayerProfile::playerName());
    // A short array is replaced as a whole and not padded: three stored values give way to four of
    // 0.5.
    for (std::string_view key : kSeatSettingArrays)
        if (float_array::get(s, key).size() < kSeatCount) float_array::set(s, key, kFreshArray);
    if (!s.hasKey("firstOpenforDailyRew")) s.setInt("firstOpenforDailyRew", 1);
    runVersionStep(s);
}

}  // namespace qb::menu
