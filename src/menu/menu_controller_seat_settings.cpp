// The per-seat settings of Tanks, Combat and Sumo: tabs, sliders, speed bands,
// their gold locks and the tank reset.
#include "menu/menu_controller.h"
#include "platform/settings/settings.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget_access.h"

namespace qb::menu {
namespace {
constexpr float kTabScale = 2.75f, kTabChosen = 3;
// The slow band ends just below 0.4, the normal band runs from 0.4 to just below 0.6, and the fast
// band starts at 0.6. The default of 0.5 therefore reads as normal.
constexpr float kSlowBelow = 0.4f, kFastFrom = 0.6f;
constexpr Color kBandOn{1, 1, 1, 1};
constexpr Color kBandOff{160 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};

// Reads a leading number and ignores what follows it, so "2x" gives 2. Text without a number, or
// one too large for an int, makes stoi throw and gives 0, which lies outside the one-based setting
// numbers.
int parseNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// Returns null when the group, its named child or the slider on that child is missing, so callers
// need one check.
Slider* sliderIn(const Ref<Object>& group, const char* name) {
    Object* bar = group ? group->child(name) : nullptr;
    return bar ? bar->get<Slider>() : nullptr;
}

std::vector<float> fourValues(const Settings& st, const char* key) {
    std::vector<float> v = float_array::get(st, key);
    // Forces exactly four values, since callers index by seat. A stored {0.2, 0.8} becomes {0.2,
    // 0.8, 0.5, 0.5}, and a longer array is cut.
    v.resize(4, 0.5f);
    return v;
}
}  // namespace

// Returns a reference, so openPanel can change the member flag through it. An index that is
// neither tank nor combat selects the sumo flag.
bool& MenuController::settingsPanelFlag(int game) {
    if (game == kTankSettings) return tankMatchSettingsPanelOpenFlag;
    if (game == kCombatSettings) return combatMatchSettingsPanelOpenFlag;
    return sumoMatchSettingsPanelOpenFlag;
}

namespace {
void openSettings(MenuController& m, int game) {
    bool& flag = m.settingsPanelFlag(game);
    if (flag) return;
    // The first tab is filled before the panel is shown, so the panel appears with current values.
    m.updateMatchSettings(game, "1");
    m.openPanel(m.settingPanels[game].panel.get(), flag);
}
}  // namespace

void MenuController::TankMatchSettingsPanelOpen() { openSettings(*this, kTankSettings); }
void MenuController::CombatMatchSettingsPanelOpen() { openSettings(*this, kCombatSettings); }
void MenuController::SumoMatchSettingsPanelOpen() { openSettings(*this, kSumoSettings); }
void MenuController::TankMatchSettingsPanelClose() {
    closePanel(settingPanels[kTankSettings].panel.get(), tankMatchSettingsPanelOpenFlag);
}
void MenuController::CombatMatchSettingsPanelClose() {
    closePanel(settingPanels[kCombatSettings].panel.get(), combatMatchSettingsPanelOpenFlag);
}
void MenuController::SumoMatchSettingsPanelClose() {
    closePanel(settingPanels[kSumoSettings].panel.get(), sumoMatchSettingsPanelOpenFlag);
}

// Works in two passes: everything in the panel is switched off first, then only the parts of
// setting Count are switched on. Count is one-based text, while the arrays are zero-based, so "2"
// uses index 1.
void MenuController::updateMatchSettings(int game, const std::string& Count) {
    int n = parseNumber(Count);
    SettingsPanelRefs& p = settingPanels[game];
    const SeatSettingGame& g = kSettingGames[game];
    for (auto& tab : p.tabButtons) {
        if (!tab) continue;
        tab->setLocalScale(Vec3(kTabScale));
        setWiggle(*tab, false);
    }
    for (int k = 0; k < g.settings; ++k)
        for (auto& group : p.groups[k])
            if (group) group->setActive(false);
    for (auto& lock : p.lockObjects)
        if (lock) lock->setActive(false);
    // Leaving here keeps the panel cleared. startInit calls this for all three games, and only the
    // one that is the current gameType gets a chosen tab.
    if (gameType != g.gameType) return;
    // Guards the n - 1 indexing below; a text that failed to parse arrives as 0 and stops here.
    if (n < 1 || n > g.settings) return;
    if (Object* tab = p.tabButtons[n - 1].get()) {
        tab->setLocalScale(Vec3(kTabChosen));
        setWiggle(*tab, true);
    }
    std::vector<float> values = fourValues(settings(), kSettingArrays[game][n - 1]);
    for (int seat = 0; seat < 4; ++seat) {
        Ref<Object>& group = p.groups[n - 1][seat];
        if (!group) continue;
        group->setActive(true);
        if (Slider* slider = sliderIn(group, kSliderNames[game][n - 1])) slider->setValue(values[seat]);
    }
    // Status 1 means locked. The size test comes before the indexing because the lock list can be
    // shorter than the number of settings.
    if (settings().getInt(g.lockPrefix + std::to_string(n) + "LockStatus") == 1 &&
        static_cast<int>(p.lockObjects.size()) >= n && p.lockObjects[n - 1])
        p.lockObjects[n - 1]->setActive(true);
}

void MenuController::buyGameSettings(int game, const std::string& SettingsId) {
    int n = parseNumber(SettingsId);
    if (!settingsPanelFlag(game)) return;
    Settings& st = settings();
    // A balance equal to the price is enough; a smaller one opens the gold panel and changes
    // nothing in the store.
    if (st.getInt("currentGold_") < kSettingPrice) {
        inInsuffGoldPanelOpen();
        return;
    }
    SettingsPanelRefs& p = settingPanels[game];
    if (n >= 1 && n <= kSettingGames[game].settings) {
        // Storing 0 keeps the lock hidden on later tab changes too, because updateMatchSettings
        // shows it only for status 1.
        st.setInt(kSettingGames[game].lockPrefix + std::to_string(n) + "LockStatus", 0);
        if (static_cast<int>(p.lockObjects.size()) >= n && p.lockObjects[n - 1])
            p.lockObjects[n - 1]->setActive(false);
    }
    st.setInt("currentGold_", st.getInt("currentGold_") - kSettingPrice);
    ButtonBuyPlay();
}

// Here setting is zero-based, unlike the text numbers above. The seat is not passed in: it is
// found by comparing the name of the slider's parent with the four possible group names. Slider
// changes that arrive while the panel is closed are not stored.
void MenuController::saveSeatSetting(int game, int setting, Object* obj, float Val) {
    if (!settingsPanelFlag(game)) return;
    Object* group = obj ? obj->parent() : nullptr;
    if (group)
        for (int seat = 1; seat <= 4; ++seat) {
            if (group->name() != sliderGroupName(game, seat, setting)) continue;
            const char* key = kSettingArrays[game][setting];
            // The array is stored as one value, so it is read whole, changed at one seat and
            // written back; the other three seats keep their values.
            std::vector<float> values = fourValues(settings(), key);
            values[seat - 1] = Val;
            float_array::set(settings(), key, values);
            break;
        }
    SetGameSettingsLabel(obj, Val);
    ButtonClickPlay();
}

void MenuController::SetGameSettingsLabel(Object* obj, float Val) {
    if (!obj) return;
    const char* band = nullptr;
    if (Val >= 0 && Val < kSlowBelow)
        band = "slowText";
    else if (Val >= kSlowBelow && Val < kFastFrom)
        band = "normalText";
    else if (Val >= kFastFrom && Val <= 1)
        band = "fastText";
    if (!band) return;
    for (const char* name : {"slowText", "normalText", "fastText"}) {
        Object* label = obj->child(name);
        if (!label) continue;
        // Wrapping name in a string_view compares the characters; two plain char pointers would
        // compare addresses.
        bool on = std::string_view(name) == band;
        ui::setTint(*label, on ? kBandOn : kBandOff);
        setWiggle(*label, on);
    }
}

// Resets the store first and then the sliders that exist, so seats without a slider on screen are
// reset as well. The label text is set by hand to match 0.5.
void MenuController::resetTankGameSettings() {
    const std::vector<float> fresh(4, 0.5f);
    for (const char* key : kSettingArrays[kTankSettings]) float_array::set(settings(), key, fresh);
    for (int k = 0; k < 4; ++k)
        for (auto& group : settingPanels[kTankSettings].groups[k]) {
            Slider* slider = sliderIn(group, kSliderNames[kTankSettings][k]);
            if (!slider) continue;
            slider->setValue(0.5f);
            if (Object* label = slider->object().child("Label")) ui::setText(*label, "50%");
        }
}

}  // namespace qb::menu
