// Maps of Tanks and Combat with their gold locks, the two information panels,
// the not-enough-gold panel and the buy sound.
#include "menu/menu_controller.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
// Opens and closes the map and information panels, marks the chosen map and sells locked ones for
// gold. Map numbers travel as text: a selection is parsed, stored under the key of its game,
// copied to gameMap and then used to highlight a button. A purchase needs the matching panel to be
// open and enough gold. Each panel has one open flag, which its open and close methods hand on and
// the back-key chain reads.
constexpr float kMapButtonScale = 3.8448f, kMapButtonChosen = 4;
constexpr int kBuySoundVoices = 10;

// Text that does not begin with a number, is empty or is too large for an int gives 0, which
// matches no map button. Trailing characters are ignored, so "3x" gives 3.
int parseNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}
}  // namespace

void MenuController::tankMapPanelOpen() {
    if (tankMapSelectOpenFlag) return;
    // The highlight is set before the panel opens, so it already shows the current map when it
    // appears.
    UpdateTankMapPanel(gameMap);
    openPanel(tankMapSelectPanel.get(), tankMapSelectOpenFlag);
}

void MenuController::combatMapPanelOpen() {
    if (combatMapSelectOpenFlag) return;
    // Puts the weapon pose back on the menu's combat figures each time this panel opens.
    stopRoutine("menuCombatPlayerGunAnimNum");
    startRoutine("menuCombatPlayerGunAnimNum", menuCombatPlayerGunAnimNum());
    UpdateCombatMapPanel(gameMap);
    openPanel(combatMapSelectPanel.get(), combatMapSelectOpenFlag);
}

void MenuController::tankMapPanelClose() { closePanel(tankMapSelectPanel.get(), tankMapSelectOpenFlag); }
void MenuController::combatMapPanelClose() {
    closePanel(combatMapSelectPanel.get(), combatMapSelectOpenFlag);
}

void MenuController::mapPanelHighlight(std::vector<Ref<Object>>& buttons, const std::string& Count) {
    int n = parseNumber(Count);
    for (auto& b : buttons) {
        if (!b) continue;
        // All buttons are reset first, so at most one is left enlarged and wiggling. With "2",
        // buttons[1] goes to 4 and the others stay at 3.8448.
        b->setLocalScale(Vec3(kMapButtonScale));
        setWiggle(*b, false);
    }
    // A map outside the panel highlights nothing.
    if (n >= 1 && n <= static_cast<int>(buttons.size()) && buttons[n - 1]) {
        buttons[n - 1]->setLocalScale(Vec3(kMapButtonChosen));
        setWiggle(*buttons[n - 1], true);
    }
}

void MenuController::UpdateTankMapPanel(const std::string& Count) {
    mapPanelHighlight(tankMapButtons, Count);
}
void MenuController::UpdateCombatMapPanel(const std::string& Count) {
    mapPanelHighlight(combatMapButtons, Count);
}

void MenuController::SelectTankMap(const std::string& Count) {
    // Parsing and printing again gives one spelling per map: "02" is stored as "2", and unreadable
    // text as "0".
    std::string map = std::to_string(parseNumber(Count));
    settings().setString("tankGameMap", map);
    gameMap = map;
    UpdateTankMapPanel(map);
}

void MenuController::SelectCombatMap(const std::string& Count) {
    std::string map = std::to_string(parseNumber(Count));
    settings().setString("combatGameMap", map);
    gameMap = map;
    UpdateCombatMapPanel(map);
}

void MenuController::buyMap(bool combat, const std::string& Map_id) {
    int n = parseNumber(Map_id);
    // A request is ignored unless the panel of the same game is open.
    if (!(combat ? combatMapSelectOpenFlag : tankMapSelectOpenFlag)) return;
    Settings& st = settings();
    // Gold equal to the price is enough and leaves 0. With less, nothing is unlocked or charged.
    if (st.getInt("currentGold_") < kMapPrice) {
        inInsuffGoldPanelOpen();
        return;
    }
    auto& markers = combat ? combatMapLockButtons : tankMapLockButtons;
    if (n == 2 || n == 3) {
        // The key for map 2 of Tanks is "tankMap_2LockStatus", and 0 means unlocked.
        st.setInt(std::string(combat ? "combatMap_" : "tankMap_") + std::to_string(n) + "LockStatus", 0);
        // The markers begin with map 2, so map 2 uses index 0 and map 3 index 1. The size test
        // allows for a shorter list.
        if (static_cast<int>(markers.size()) > n - 2 && markers[n - 2]) markers[n - 2]->setActive(false);
    }
    st.setInt("currentGold_", st.getInt("currentGold_") - kMapPrice);
    ButtonBuyPlay();
}

void MenuController::buyTankGameMaps(const std::string& Map_id) { buyMap(false, Map_id); }
void MenuController::buyCombatGameMaps(const std::string& Map_id) { buyMap(true, Map_id); }

void MenuController::infoMatchSettingsPanelOpen() {
    if (infoMatchSettingsOpenFlag) return;
    openPanel(infoMatchSettingsPanel.get(), infoMatchSettingsOpenFlag);
}
void MenuController::infoMatchSettingsPanelClose() {
    closePanel(infoMatchSettingsPanel.get(), infoMatchSettingsOpenFlag);
}
void MenuController::infoAboutGamePanelOpen() {
    if (infoAboutGameFlag) return;
    openPanel(infoAboutGamePanel.get(), infoAboutGameFlag);
}
void MenuController::infoAboutGamePanelClose() { closePanel(infoAboutGamePanel.get(), infoAboutGameFlag); }

void MenuController::inInsuffGoldPanelOpen() {
    // The daily panel has precedence: while it is open this call shows nothing.
    if (dailyRewardOpenFlag) return;
    openPanel(clickInsuffGoldPanel.get(), inInsuffGoldOpenFlag);
}
void MenuController::inInsuffGoldPanelClose() {
    closePanel(clickInsuffGoldPanel.get(), inInsuffGoldOpenFlag);
}

void MenuController::ButtonBuyPlay() { play(buttonBuySound, kBuySoundVoices); }

void MenuController::updateLocalGameMapSets() {
    std::string type = settings().getString("gameType");
    // Only these two games keep a map of their own. Any other type leaves gameMap at its last
    // value.
    if (type == "Tanks") gameMap = settings().getString("tankGameMap");
    if (type == "Combat") gameMap = settings().getString("combatGameMap");
}

}  // namespace qb::menu
