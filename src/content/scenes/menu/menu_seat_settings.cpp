// The per-seat settings panels of Tanks, Combat and Sumo: one tab per setting,
// a slider per seat with its speed band, and a lock marker that buys the setting.
#include <cmath>

#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget_access.h"

namespace qb::content::menu_scene {
namespace {

using menu::MenuController;
// Builds one settings panel for each of three games from parallel tables, with the game index
// choosing the row everywhere. For each setting, settingsPanel makes a tab, four slider groups and
// a lock marker, and records tabs, markers and the panel in menu.settingPanels so the controller
// can work on them. A moved slider updates its percentage and calls the controller's save method
// for that game and setting. Settings count from 0 in the tables but from 1 in the strings passed
// to the controller, and seats count from 1.
constexpr Vec2 kPanelSize{1040, 640};
constexpr float kTabScale = 2.75f;  // the menu's scale of a tab button
constexpr float kLockAlpha = 0.8f;  // the sliders show through, dimmed

using Handler = void (MenuController::*)(Object*, float);
// Indexed by game, then setting. The last sumo entry is null, so a sumo slider must not be built
// for setting index 3; the settings count in kSettingGames has to stay at 3 or less for that game.
constexpr Handler kHandlers[3][4] = {
    {&MenuController::setSaveTankSpeed, &MenuController::setSaveTankRotate, &MenuController::setSaveTankSize,
     &MenuController::setSaveTankReloadTime},
    {&MenuController::setSaveCombatSpeed, &MenuController::setSaveCombatRotate,
     &MenuController::setSaveCombatSize, &MenuController::setSaveCombatReloadTime},
    {&MenuController::setSaveSumoSpeed, &MenuController::setSaveSumoRotate, &MenuController::setSaveSumoSize,
     nullptr},
};
// The order must agree with kHandlers, kTitles, the close, update and buy tables below, and
// menu::kSettingGames.
constexpr const char* kPanelNames[] = {"tankMatchSettingsPanel", "combatMatchSettingsPanel",
                                       "sumoMatchSettingsPanel"};
constexpr const char* kTitles[] = {"tune.tankTitle", "tune.combatTitle", "tune.sumoTitle"};

// Expects seat 1 to 4, with game and setting from 0. The seat sets the row: y is 72, -6, -84 and
// -162 from the first seat to the fourth.
void sliderGroup(Scene& s, Object& body, MenuController& menu, int game, int setting, int seat) {
    Object& group =
        kit::group(s, body, menu::sliderGroupName(game, seat, setting), {{0, 150 - 78.0f * seat}, {860, 70}});
    kit::sprite(s, group, "SeatMark", art::icon(art::Icon::Person, art::kSeatColors[seat - 1]),
                {{-400, 0}, {56, 56}});
    // The bar's name depends on game and setting alone, so the four seats' bars share it and only
    // the parent group's name tells them apart.
    Object& bar = s.create(menu::kSliderNames[game][setting], &group);
    bar.setLocalPosition({-90, 0, 0});
    auto& slider = bar.add<Slider>();
    slider.size = {420, 28};
    slider.fillColor = art::kSeatColors[seat - 1];
    const char* bands[] = {"slowText", "normalText", "fastText"};
    const char* keys[] = {"tune.slow", "tune.normal", "tune.fast"};
    for (int b = 0; b < 3; ++b) {
        // The bands are centred at x -140, 0 and 140 of the bar; at 130 wide they leave 10 between
        // neighbours.
        Object& band = say(s, bar, bands[b], keys[b], 22, {{-140.0f + 140 * b, 30}, {130, 26}});
        band.add<menu::RotationTween>().degrees = 4;
    }
    // "50%" is only the starting text; the first change of the slider replaces it.
    Object& percent = kit::label(s, bar, "Label", "50%", 30, {{280, 0}, {100, 40}}, art::kInk);
    percent.get<Label>()->outline = 0;
    percent.get<Label>()->shadow = false;
    Object* barObj = &bar;
    Handler h = kHandlers[game][setting];
    // The callback runs long after this function has returned, so it keeps pointers to the scene's
    // objects and a copy of the handler, and no reference to a local.
    slider.onChange([&menu, barObj, percent = &percent, h](float v) {
        // Rounds to the nearest percent, so 0.337 shows as 34% where plain truncation would show
        // 33%.
        ui::setText(*percent, std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
        (menu.*h)(barObj, v);
    });
    // The groups of all settings lie on the same four rows, so they start hidden; otherwise the
    // tabs' sliders would show on top of each other.
    group.setActive(false);
}

void settingsPanel(MenuParts& m, int game) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    const menu::SeatSettingGame& g = menu::kSettingGames[game];
    // A reference, not a copy: what is stored through it lands in the controller.
    menu::SettingsPanelRefs& refs = menu.settingPanels[game];
    auto p = modal(s, m.canvas, kPanelNames[game], kTitles[game], kPanelSize);
    static void (MenuController::*const kClose[])() = {&MenuController::TankMatchSettingsPanelClose,
                                                       &MenuController::CombatMatchSettingsPanelClose,
                                                       &MenuController::SumoMatchSettingsPanelClose};
    closeButton(s, p, kPanelSize).button->onClick(menu, kClose[game]);
    static void (MenuController::*const kUpdate[])(const std::string&) = {
        &MenuController::UpdateTankMatchSettings, &MenuController::UpdateCombatMatchSettings,
        &MenuController::UpdateSumoMatchSettings};
    static void (MenuController::*const kBuy[])(const std::string&) = {&MenuController::buyTankGameSettings,
                                                                       &MenuController::buyCombatGameSettings,
                                                                       &MenuController::buySumoGameSettings};
    for (int k = 0; k < g.settings; ++k) {
        // Centres the row whatever the count: four tabs stand at x -285, -95, 95 and 285, three at
        // -190, 0 and 190. A tab of 62 scaled by 2.75 is about 170 wide and fits the step of 190.
        float x = (k - (g.settings - 1) / 2.0f) * 190;
        auto tab =
            kit::button(s, *p.body, std::string("set") + g.groupWord + menu::kSettingWords[k] + "Button",
                        art::kPanel, "", {{x, 225}, {62, 24}});
        // The label in the tab's own units: the button's padding is for unscaled buttons.
        Object& name =
            say(s, *tab.root, "Label", std::string("tune.") + menu::kSettingWords[k], 13, {{0, 1}, {56, 18}});
        // Divided by the scale the tab gets below, so the outline ends up 3 thick.
        name.get<Label>()->outline = 3 / kTabScale;
        name.get<Label>()->shadowOffset = {0, -1};
        tab.root->setLocalScale(Vec3(kTabScale));
        keepOutline(*tab.root, kTabScale);
        tab.root->add<menu::RotationTween>().degrees = 3;
        // The controller gets the setting as text counted from 1, so the first tab sends "1",
        // while tabButtons is indexed from 0.
        tab.button->onClick(menu, kUpdate[game], std::to_string(k + 1));
        refs.tabButtons[k] = tab.root;
        for (int seat = 1; seat <= 4; ++seat) sliderGroup(s, *p.body, menu, game, k, seat);
        // The lock marker covers the sliders and leads to the purchase.
        auto lock = kit::button(s, *p.body, std::string("settingLock") + std::to_string(k + 1),
                                art::kPanel.withAlpha(kLockAlpha), "", {{0, -28}, {900, 330}});
        // The padlock, what it holds back and its price in a row, over the sliders it locks.
        kit::sprite(s, *lock.root, "Lock", art::icon(art::Icon::Lock, art::kGold), {{-300, 8}, {120, 120}});
        Object& unlock = say(s, *lock.root, "Unlock", "tune.unlock", 44, {{-60, 8}, {320, 70}});
        unlock.get<Label>()->outline = 5;
        auto buy = kit::button(s, *lock.root, "Buy", art::kGold, "", {{250, 8}, {230, 80}});
        priceTag(s, *buy.root, menu::kSettingPrice, {230, 80});
        lock.button->onClick(menu, kBuy[game], std::to_string(k + 1));
        // Marker and price button start the same purchase, so the player need not hit the price
        // exactly.
        buy.button->onClick(menu, kBuy[game], std::to_string(k + 1));
        // Appended in setting order, so entry k belongs to tab k, provided the panel is built once
        // for each controller.
        refs.lockObjects.push_back(lock.root);
    }
    auto info = kit::button(s, *p.body, "settingsInfoButton", art::kOnline, "", {{-380, -225}, {76, 66}},
                            art::Icon::Info);
    info.button->onClick(menu, &MenuController::infoMatchSettingsPanelOpen);
    // Only the tank panel gets a reset button.
    if (game == menu::kTankSettings) {
        auto reset = textButton(s, *p.body, "resetButton", art::kStop, "tune.reset", {{360, -225}, {200, 66}},
                                art::Icon::Replay, 28);
        reset.button->onClick(menu, &MenuController::resetTankGameSettings);
    }
    refs.panel = p.root;
}

}  // namespace

void addSeatSettingPanels(MenuParts& m) {
    // Covers the three rows of the tables above; another game needs a new row in each of them
    // first.
    for (int g = 0; g < 3; ++g) settingsPanel(m, g);
}

}  // namespace qb::content::menu_scene
