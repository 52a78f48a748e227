// The menu's main screen: the game's name and what it is, the carousel arrows,
// the play, online and soccer buttons, the corner buttons and the gold bar.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/advert_wrappers.h"
#include "menu/menu_controller.h"
#include "menu/tovalune.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widgets.h"

namespace qb::content::menu_scene {
namespace {

using kit::Place;
using menu::MenuController;

// At this scale the 280 by 56 label box covers 630 by 126, which still fits between the arrows:
// their inner edges are at 555 - 65 = 490 on either side.
constexpr float kNameScale = 2.25f;  // the carousel pops the name label to this scale
// From the top right corner, where the reward coins start and loop before they
// come in along the top to the counter, clear of the panels' words.
constexpr Vec2 kGoldBarAt{-185, -55};

// Shows the maps and tune buttons only for the games that have them.
class GameButtons : public ComponentOf<GameButtons> {
public:
    Ref<MenuController> menu;
    Ref<Object> maps, tune;
    // Reads the menu's game type every frame, so changing the game needs no extra call to update
    // the buttons. For "Sumos" the maps button hides and the tune button shows; for a game not
    // named here both hide.
    void onFrame() override {
        if (!menu) return;
        const std::string& g = menu->gameType;
        if (maps) maps->setActive(g == "Tanks" || g == "Combat");
        if (tune) tune->setActive(g == "Tanks" || g == "Combat" || g == "Sumos");
    }
};

// Makes a button out of a bare sprite, so the collider has to be switched on by hand before the
// Button is added.
Object& arrow(Scene& s, Object& parent, const char* name, art::Icon icon, float x) {
    Object& o = kit::sprite(s, parent, name, art::icon(icon, art::kGold, 160), {{x, 20}, {130, 130}});
    o.get<Widget>()->collider = true;
    o.add<Button>();
    return o;
}

// The x counts from the canvas's top left corner. Callers step by 104 (66, 170, 274, 378), which
// leaves 12 between buttons 92 wide.
kit::ButtonParts corner(Scene& s, Object& parent, const char* name, art::Icon icon, float x) {
    return kit::button(s, parent, name, art::kPanel, "", {{x, -62}, {92, 92}, Anchor::TopLeft}, icon);
}

}  // namespace

// Builds the screen and hands the menu references to the parts it drives. The name, arrows and
// lower buttons are children of MainUI; the corner buttons, gold bar and shades hang on the
// canvas, so hiding MainUI leaves them alone.
void addMainScreen(MenuParts& m, bool soccerScene) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    Object& main = kit::group(s, m.canvas, "MainUI", {{0, 0}, {1280, 720}});
    // The menu's blackFadeEffect2 is this whole group, not the black sprite called
    // "blackFadeEffect" made further down.
    menu.blackFadeEffect2 = main;

    // A second label in ink, six units below the gold one, serves as the name's shadow. The two
    // hold separate copies of the text, so a change of name has to reach both.
    Object& shadow =
        kit::label(s, main, "currentMiniGameNameShad", "SUMOS", 46, {{0, 262}, {280, 56}}, art::kInk);
    shadow.setLocalScale(Vec3(kNameScale));
    shadow.get<Label>()->outlineColor = art::kInk;
    Object& name = kit::label(s, main, "currentMiniGameName", "SUMOS", 46, {{0, 268}, {280, 56}}, art::kGold);
    name.setLocalScale(Vec3(kNameScale));
    name.get<Label>()->outline = 4;
    Object& infos = kit::group(s, main, "gameInfoLabels", {{0, 196}, {760, 46}});
    menu.localizeTexts.push_back(infos);
    // All the info labels share one place, so only the first starts active. Slot i belongs to
    // carousel entry i, and the game type builds both names: "Sumos" would give the object
    // "gameInfoLabelSumos" and the key "info.Sumos".
    for (int i = 0; i < menu::kCarouselGames; ++i) {
        Object& info = say(s, infos, std::string("gameInfoLabel") + menu::kCarousel[i].gameType,
                           std::string("info.") + menu::kCarousel[i].gameType, 32, {{0, 0}, {760, 46}});
        info.setActive(i == 0);
        menu.gameInfoLabels[i] = info;
    }

    Object& left = arrow(s, main, "leftNavigateButton", art::Icon::Left, -555);
    left.get<Button>()->onClick(menu, &MenuController::ChangeGameLeft);
    Object& right = arrow(s, main, "rightNavigateButton", art::Icon::Right, 555);
    right.get<Button>()->onClick(menu, &MenuController::ChangeGameRight);
    menu.leftNavigateButton = left;
    menu.rightNavigateButton = right;

    auto play = textButton(s, main, "playButton", art::kGo, "menu.play", {{0, -262}, {300, 106}},
                           art::Icon::Play, 56);
    // Both this handler and the next are bound to the same click.
    play.button->onClick(menu, &MenuController::startGameFULL);
    play.button->onClick(menu, &MenuController::ButtonClickPlay);

    // Online play: the menu keeps it to the games offered online (with test market, any game).
    auto online = textButton(s, main, "onlineButton", art::kOnline, "menu.online", {{-330, -262}, {250, 86}},
                             art::Icon::Globe, 36);
    online.button->onClick(menu, &MenuController::startGameMultiFULL);
    Object& soon = kit::sprite(s, main, "onlineSoonBadge", {}, {{-240, -222}, {120, 40}}, art::kStop);
    soon.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    say(s, soon, "Label", "menu.soon", 24, {{0, 2}, {100, 34}});
    menu.STARTMATCH_MiniGamesMulti = online.root;
    menu.STARTMATCH_MiniGamesMultiSoon = soon;
    soon.setActive(false);

    if (soccerScene) {
        auto soccer = textButton(s, main, "soccerButton", art::kStop, "menu.soccer", {{330, -262}, {250, 86}},
                                 art::Icon::Soccer, 36);
        // The engine is captured by reference and so has to outlive the button.
        soccer.button->onClick([&e = s.engine()] { e.loadScene("Loading"); });
    }

    auto maps = textButton(s, main, "mapsButton", art::kPanel, "menu.maps", {{-545, -150}, {150, 70}},
                           std::nullopt, 30);
    // The lambdas copy this Ref rather than capture the menu by reference, so a click that comes
    // after the controller is gone finds it empty and returns.
    Ref<MenuController> ref(menu);
    maps.button->onClick([ref] {
        if (!ref) return;
        // The game type is read at the click, not when the button is built. The games tested here
        // and in the tune handler match those GameButtons shows the buttons for; a new game must
        // be added in both places.
        if (ref->gameType == "Tanks") ref->tankMapPanelOpen();
        if (ref->gameType == "Combat") ref->combatMapPanelOpen();
    });
    auto tune = textButton(s, main, "tuneButton", art::kPanel, "menu.tune", {{-545, -262}, {150, 70}},
                           std::nullopt, 30);
    tune.button->onClick([ref] {
        if (!ref) return;
        if (ref->gameType == "Tanks") ref->TankMatchSettingsPanelOpen();
        if (ref->gameType == "Combat") ref->CombatMatchSettingsPanelOpen();
        if (ref->gameType == "Sumos") ref->SumoMatchSettingsPanelOpen();
    });
    auto& buttons = main.add<GameButtons>();
    buttons.menu = menu;
    buttons.maps = maps.root;
    buttons.tune = tune.root;

    auto settings = corner(s, m.canvas, "settingsButton", art::Icon::Settings, 66);
    settings.button->onClick(menu, &MenuController::SettingsMenuIn);
    auto daily = corner(s, m.canvas, "dailyButton", art::Icon::Gift, 170);
    daily.button->onClick([ref, &e = s.engine()] {
        if (!ref) return;
        menu::Tovalune& t = menu::Tovalune::instance(e);
        // Runs before the flag is tested, so rewards are checked on every click, even when the
        // panel is already open.
        t.CheckRewards();
        if (!ref->dailyRewardOpenFlag) ref->dailyRewPanelOpen();
    });
    menu.dailyRewUiClickButton = daily.root;
    auto info = corner(s, m.canvas, "infoButton", art::Icon::Info, 274);
    info.button->onClick(menu, &MenuController::infoAboutGamePanelOpen);
    auto noAds = corner(s, m.canvas, "removeAdsButton", art::Icon::Video, 378);
    kit::sprite(s, *noAds.root, "Cross", art::icon(art::Icon::Close, art::kStop, 64), {{24, -20}, {40, 40}});
    noAds.button->onClick(menu, &MenuController::removeAdsPanelIn);
    menu.removeAdsUIButton = noAds.root;

    Object& bar = kit::goldBar(s, m.canvas, "goldBar", {kGoldBarAt, {230, 62}, Anchor::TopRight});
    // The bar's right edge is at -185 + 115 = -70 and this button's left edge at -35 - 32 = -67,
    // so the two sit 3 apart and move together with kGoldBarAt.
    auto plus = kit::button(s, m.canvas, "addGoldButton", art::kGo, "",
                            {{kGoldBarAt.x + 150, kGoldBarAt.y}, {64, 64}, Anchor::TopRight}, art::Icon::Add);
    plus.button->onClick(menu, &MenuController::inGoldPanelOpen);
    menu.goldTextObjects.push_back(bar);  // the kit shop's bar goes first later
    Object& coin =
        kit::sprite(s, m.canvas, "coinPrefab", art::coinFrame(1), {{0, 0}, {44, 44}, Anchor::TopRight});
    // The template is hidden twice, by zero alpha and by being inactive; a coin made from it has
    // to undo both to be seen.
    coin.get<Widget>()->alpha = 0;
    coin.setActive(false);
    menu.coinPrefab1 = coin;

    Object& black =
        kit::sprite(s, m.canvas, "blackFadeEffect", {}, {{0, 0}, {4000, 4000}}, Color(0, 0, 0, 1));
    black.get<Widget>()->coversWindow = true;
    closed(black);
    Object& shade = kit::veil(s, m.canvas, "fakeShadDailyNMulti", 0.6f);
    menu.fakeShadDailyNMulti = closed(shade);
}

}  // namespace qb::content::menu_scene
