// The soccer menu: its buttons, the gold and level bars, the kit screen, the
// ball chooser, the match settings, the settings, the bag screen and the small
// panels that the back key closes.
#include "content/art/icons.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/render/canvas.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widgets.h"
#include "soccer/career/kit_screen.h"
#include "soccer/career/level.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/open_box.h"
#include "soccer/match/main_script.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::MainMenuScript;
using soccer::MainScript;

// Sets the alpha of the object's widget and leaves an object without a widget as it was. The
// default of 0 makes a panel invisible, which is separate from being inactive: the two are set and
// undone apart.
void faded(Object& o, float a = 0) {
    if (auto* w = o.get<Widget>()) w->alpha = a;
}
Object& hidden(Object& o) {
    o.setActive(false);
    return o;
}
// A small panel with a title, a line (or two: the second under the text's key
// with ".2") and a close button, all following the language.
Object& smallPanel(Scene& s, Object& ui, const char* name, const char* title, const char* text,
                   std::function<void()> close) {
    Object& veil = kit::veil(s, ui, name, 0.5f);
    faded(veil);
    auto p = kit::textPanel(s, veil, "Card", title, {{0, 0}, {640, 380}});
    // The second line is optional. For "soccer.kitsGold" the key looked for is
    // "soccer.kitsGold.2". The layout is chosen once, while the panel is built, so a key that
    // turns up later changes nothing here.
    const std::string second = std::string(text) + ".2";
    if (!s.engine().system<Localization>().has(second)) {
        kit::say(s, *p.body, "Text", text, 32, {{0, 40}, {580, 60}}, art::kInk);
    } else {
        kit::say(s, *p.body, "Text", text, 32, {{0, 75}, {580, 56}}, art::kInk);
        kit::say(s, *p.body, "Text2", second, 32, {{0, 15}, {580, 56}}, art::kInk);
    }
    // The close action is moved into the button, which keeps it from then on. The callers capture
    // MainScript by reference, so the script has to live as long as the button.
    kit::textButton(s, *p.body, "closeButton", art::kGo, "soccer.ok", {{0, -110}, {240, 84}},
                    art::Icon::Check)
        .button->onClick(std::move(close));
    // The veil is returned, not the card, so the field a caller fills switches the dimming and the
    // card together. It comes back inactive and with alpha 0: showing it takes both
    // setActive(true) and a raised alpha.
    return hidden(veil);
}

// Builds one level bar and hands its moving parts to Level. The flag picks which of two sets of
// fields is filled, so two bars can exist at once; building twice with the same flag would make
// Level lose the earlier bar's parts.
void levelBar(Scene& s, Object& parent, const char* name, Place at, soccer::Level& level, bool second,
              MainScript& m) {
    Object& bar = kit::group(s, parent, name, at);
    Object& back = kit::sprite(s, bar, "LevelBack", {}, {{0, 0}, at.size}, art::kInk.withAlpha(0.85f));
    back.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    Object& text = kit::label(s, bar, "levelText", "", 30, {{-at.size.x / 2 + 80, 0}, {150, 44}});
    text.get<Label>()->setKey("LEVEL {}", "1");
    Object& slide = s.create("levelXpSlide", &bar);
    slide.setLocalPosition({40, 0, 0});
    auto& pb = slide.add<ProgressBar>();
    // The three parts meet edge to edge. In a bar 560 wide the label covers -275 to -125, the
    // track of 330 around x 40 covers -125 to 205, and the amount covers 205 to 275. Changing one
    // width or offset means changing its neighbours.
    pb.size = {at.size.x - 230, 26};
    pb.fillColor = art::kGo;
    pb.trackColor = art::kPanel;
    Object& pct =
        kit::label(s, bar, "levelXpAmounth", "10", 26, {{at.size.x / 2 - 40, 0}, {70, 40}}, art::kGold);
    (second ? level.levelText2 : level.levelText) = text;
    (second ? level.levelXpSlideObj2 : level.levelXpSlideObj) = slide;
    (second ? level.levelXpAmounth2 : level.levelXpAmounth) = pct;
    // The menu's bar doubles as a button for the level panel. It is a bare group, so its collider
    // is switched on by hand for presses to reach it; the second bar stays a plain display.
    if (!second) {
        auto& press = bar.add<Button>();
        press.onClick(m, &MainScript::clickLevelPanelOpen);
        bar.get<Widget>()->collider = true;
    }
}

// Has to run before the other builders: it creates the MainMenuScript and puts it in w.menu, which
// kitScreen, ballChooser, matchSettings and bagScreen use without a check. It needs w.main and
// w.level filled, and links MainScript and the menu script both ways before a button is wired to
// either.
void mainButtons(Scene& s, Object& ui, Wiring& w) {
    MainScript& m = *w.main;
    Object& panel = kit::group(s, ui, "MainMenuButtonsPanel", {{0, 0}, {1280, 720}});
    auto& menu = panel.add<MainMenuScript>();
    w.menu = &menu;
    menu.m = m;
    m.mms = menu;
    menu.kits = w.kits;
    m.MainMenuButtonsPanel_ = panel;
    Object& title = kit::say(s, panel, "SoccerTitle", "soccer.title", 84, {{0, -95}, {900, 110}, Anchor::Top},
                             art::kGold);
    title.get<Label>()->outline = 8;
    kit::say(s, panel, "SoccerSubtitle", "soccer.subtitle", 28, {{0, -165}, {900, 40}, Anchor::Top},
             art::kPaper);
    kit::textButton(s, panel, "onePlayerButton", art::kGo, "soccer.onePlayer", {{-330, -40}, {300, 110}},
                    art::Icon::Person)
        .button->onClick(menu, &MainMenuScript::onePlayerStart);
    kit::textButton(s, panel, "twoPlayersButton", art::kOnline, "soccer.twoPlayers", {{0, -40}, {300, 110}},
                    art::Icon::Group)
        .button->onClick(menu, &MainMenuScript::twoPlayerStart);
    kit::textButton(s, panel, "cpuVsCpuButton", art::kPanel, "soccer.cpuVsCpu", {{330, -40}, {300, 110}},
                    art::Icon::Robot)
        .button->onClick(menu, &MainMenuScript::cpuvscpuPlayerStart);
    kit::button(s, panel, "settingsButton", art::kPanel, "", {{70, -60}, {96, 96}, Anchor::TopLeft},
                art::Icon::Settings)
        .button->onClick(m, &MainScript::settingsMenuIn);
    // The door to the party games, where a build holds them at index 0.
    if (s.engine().scenes().nameOf(0))
        kit::textButton(s, panel, "partyMenuButton", art::kStop, "soccer.partyGames",
                        {{150, 70}, {260, 86}, Anchor::BottomLeft}, art::Icon::Home, 30)
            .button->onClick(m, &MainScript::backToPartyMenu);
    auto bag = kit::textButton(s, panel, "bagButton", art::kGold, "soccer.bags",
                               {{-140, 70}, {220, 86}, Anchor::BottomRight}, art::Icon::Gift, 30);
    bag.button->onClick(menu, &MainMenuScript::bagScreenOpen);
    bag.root->add<soccer::Wiggle>().setEnabled(false);
    if (w.bags) {
        w.bags->bagbutton = bag.root;
        w.bags->bagsayac = kit::label(s, *bag.root, "bagCount", "1", 26, {{95, 36}, {50, 40}}, art::kStop);
    }
    kit::goldBar(s, ui, "goldBar", {{-150, -60}, {240, 64}, Anchor::TopRight});
    // The level bar sits under the subtitle, so it keeps to the buttons' frame, not
    // the window's top edge, on windows taller than wide ones.
    Object& band = kit::group(s, ui, "levelBand", {{0, 0}, {1280, 720}});
    // In a frame 720 high the top edge is at 360, so the bar's middle lies at 110 and it covers 80
    // to 140. The buttons below reach up to 15 and the subtitle above comes down to 175, which
    // leaves room on both sides.
    levelBar(s, band, "levelPanel", {{0, -250}, {560, 60}, Anchor::Top}, *w.level, false, m);
}

// Builds the kit card. The arrows of the four seats go to KitScreen::browse, the ball and ready
// buttons to the menu script, the close button to MainScript. Pictures, locks and counters are
// stored in KitScreen by seat number, so an index there and a seat here are the same thing.
void kitScreen(Scene& s, Object& ui, Wiring& w) {
    MainScript& m = *w.main;
    MainMenuScript& menu = *w.menu;
    soccer::KitScreen& kits = *w.kits;
    Object& veil = kit::veil(s, ui, "blueCustPanel", 0.35f);
    faded(veil);
    menu.blueCustPanel = veil;
    kits.customizeMainPanelObj = veil;
    auto p = kit::textPanel(s, veil, "KitCard", "soccer.chooseKits", {{0, -10}, {1120, 560}});
    // Both captions stand at (0, 205) and start active, so they would print over one another. The
    // menu script gets both handles in order to show one at a time.
    menu._1playerStartButton = kit::say(s, *p.body, "onePlayerCaption", "soccer.youAgainstCpu", 28,
                                        {{0, 205}, {800, 40}}, art::kInk);
    menu._2playersStartButton = kit::say(s, *p.body, "twoPlayersCaption", "soccer.blueAgainstRed", 28,
                                         {{0, 205}, {800, 40}}, art::kInk);
    static constexpr const char* kSeatTitles[] = {"soccer.seat.0", "soccer.seat.1", "soccer.seat.2",
                                                  "soccer.seat.3"};
    for (int seat = 0; seat < 4; ++seat) {
        // The seats stand at -405, -135, 135 and 405, even about the middle. At 240 wide they have
        // 30 units between them and end at 525, inside the card's half width of 560.
        float x = -405 + seat * 270;
        Object& card =
            kit::group(s, *p.body, std::string("kitSeat") + std::to_string(seat), {{x, 20}, {240, 330}});
        kit::say(s, card, "SeatTitle", kSeatTitles[seat], 26, {{0, 140}, {240, 40}},
                 seat < 2 ? art::kSeatBlue : art::kSeatRed);
        Object& swatch =
            kit::sprite(s, card, "Swatch", art::kitSwatch(0, seat < 2 ? 0 : 1), {{0, 20}, {170, 190}});
        kits.dummies[seat] = swatch;
        // The frame is a child of the swatch at the same size: it covers the pattern outside the
        // shirt and shorts and stays in place when the swatch's picture changes. The lock is made
        // after it and so lies on top.
        kit::sprite(s, swatch, "KitFrame", kitFrame(), {{0, 0}, {170, 190}});
        Object& lock =
            kit::sprite(s, swatch, "LockMark", art::icon(art::Icon::Lock, art::kGold), {{60, 70}, {64, 64}});
        kits.lockMarks[seat] = hidden(lock);
        kits.counters[seat] = kit::label(s, card, "Counter", "1 / 40", 26, {{0, -95}, {160, 40}}, art::kInk);
        // The handlers copy the seat number and a pointer to KitScreen. The loop counter is gone
        // by the time a button is pressed, so it must not be captured by reference.
        soccer::KitScreen* k = &kits;
        kit::button(s, card, "prevKit", art::kPanel, "", {{-85, -95}, {64, 64}}, art::Icon::Left)
            .button->onClick([k, seat] { k->browse(seat, -1); });
        kit::button(s, card, "nextKit", art::kPanel, "", {{85, -95}, {64, 64}}, art::Icon::Right)
            .button->onClick([k, seat] { k->browse(seat, 1); });
    }
    kits.priceLabel = kit::label(s, *p.body, "kitPrice", "", 30, {{-380, -205}, {300, 50}}, art::kStop);
    kit::textButton(s, *p.body, "ballButton", art::kGold, "soccer.ball", {{-90, -205}, {220, 80}},
                    art::Icon::Soccer)
        .button->onClick(menu, &MainMenuScript::custSelectBallBlue);
    kit::textButton(s, *p.body, "readyButton", art::kGo, "soccer.ready", {{200, -205}, {260, 84}},
                    art::Icon::Check)
        .button->onClick(menu, &MainMenuScript::readyToGoMatchSettingsScreen);
    kit::button(s, *p.body, "kitBackButton", art::kStop, "", {{480, 235}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::leaveKitScreen);
    hidden(veil);

    smallPanel(s, ui, "insuffGoldinFormPanel", "soccer.notEnoughGold", "soccer.kitsGold",
               [&m] { m.insuffGold_formClose(); });
    // The panel is fetched by the name it was just given, though it is already inactive, so this
    // line counts on find seeing inactive objects and on the name being unique.
    m.insuffGoldinFormPanel = *s.find("insuffGoldinFormPanel");
}

void ballChooser(Scene& s, Object& ui, Wiring& w) {
    MainMenuScript& menu = *w.menu;
    Object& veil = kit::veil(s, ui, "BallCustPanel", 0.35f);
    faded(veil);
    menu.BallCustPanel = veil;
    auto p = kit::textPanel(s, veil, "BallCard", "soccer.chooseBall", {{0, 0}, {900, 460}});
    menu.BallblueCustPanel = kit::group(s, *p.body, "BallblueCustPanel", {{0, 0}, {10, 10}});
    menu.BallredCustPanel = kit::group(s, *p.body, "BallredCustPanel", {{0, 0}, {10, 10}});
    const auto& looks = ballLooks();
    menu.ball = *w.ball;
    // The textures follow the order of ballLooks(), as the buttons below do, so index i means the
    // same look in both. They are appended: building this twice onto one script would list the
    // looks twice.
    for (const BallLook& l : looks) menu.ballTextures.push_back(art::ballPattern(l.a, l.b));
    MainMenuScript* mm = &menu;
    Object& pick =
        kit::sprite(s, *p.body, "ChosenMark", art::icon(art::Icon::Check, art::kGo), {{-300, 110}, {60, 60}});
    Object* pickPtr = &pick;
    for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
        // Balls stand 200 apart from -300, so the fourth is at 300. A fifth would be at 500,
        // beyond the card's edge at 450: a longer list of looks needs new spacing. The tick starts
        // at x -300, over ball 0.
        float x = -300 + i * 200;
        Object& card = kit::group(s, *p.body, "ball" + std::to_string(i), {{x, 30}, {180, 220}});
        kit::sprite(s, card, "BallPicture", art::ballPattern(looks[i].a, looks[i].b), {{0, 25}, {150, 75}});
        kit::textButton(s, card, "chooseBall" + std::to_string(i), art::kPanel, looks[i].nameKey,
                        {{0, -60}, {170, 64}}, std::nullopt, 24)
            .button->onClick([mm, i, pickPtr, x] {
                mm->selectBall(i);
                pickPtr->setLocalPosition({x, 110, 0});
            });
    }
    kit::textButton(s, *p.body, "kitsButton", art::kOnline, "soccer.kits", {{-140, -165}, {220, 80}},
                    art::Icon::Back)
        .button->onClick(menu, &MainMenuScript::custSelectUniform);
    kit::textButton(s, *p.body, "ballReadyButton", art::kGo, "soccer.ready", {{140, -165}, {220, 84}},
                    art::Icon::Check)
        .button->onClick(menu, &MainMenuScript::readyToGoMatchSettingsScreen);
    hidden(veil);
}

// Builds the match options. A press on a choice writes the engine's settings at once and moves a
// tick, so going back to the kits keeps the choice; there is nothing to confirm or undo.
void matchSettings(Scene& s, Object& ui, Wiring& w) {
    MainScript& m = *w.main;
    MainMenuScript& menu = *w.menu;
    Object& veil = kit::veil(s, ui, "MatchSettingsPanel", 0.35f);
    faded(veil);
    menu.MatchSettingsPanel = veil;
    auto p = kit::textPanel(s, veil, "SettingsCard", "soccer.matchSettings", {{0, 0}, {860, 500}});
    Settings& st = s.engine().settings();
    // The power-ups row writes "powerUpStatus_" (0 on, 1 off), the weather row "weatherStatus_".
    kit::say(s, *p.body, "PowerUpsTitle", "soccer.powerUps", 34, {{-250, 130}, {300, 50}}, art::kInk);
    Object& powerMark =
        kit::sprite(s, *p.body, "powerUpChoice", art::icon(art::Icon::Check, art::kGo), {{0, 130}, {60, 60}});
    Object* pm = &powerMark;
    kit::textButton(s, *p.body, "powerUpsOnButton", art::kGo, "soccer.on", {{90, 130}, {170, 76}})
        .button->onClick([pm, &st] {
            st.setInt("powerUpStatus_", 0);
            pm->setLocalPosition({90, 185, 0});
        });
    kit::textButton(s, *p.body, "powerUpsOffButton", art::kStop, "soccer.off", {{290, 130}, {170, 76}})
        .button->onClick([pm, &st] {
            st.setInt("powerUpStatus_", 1);
            pm->setLocalPosition({290, 185, 0});
        });
    // The tick is first made at x 0 and here put where the stored choice says. A 1 gives 290, over
    // the off button; other values, 0 among them, give 90, over the on button.
    powerMark.setLocalPosition({st.getInt("powerUpStatus_") == 1 ? 290.0f : 90.0f, 185, 0});
    kit::say(s, *p.body, "WeatherTitle", "soccer.weather", 34, {{-250, 0}, {300, 50}}, art::kInk);
    Object& weatherMark =
        kit::sprite(s, *p.body, "weatherChoice", art::icon(art::Icon::Check, art::kGo), {{0, 55}, {60, 60}});
    Object* wm = &weatherMark;
    // The position in this list is what gets stored: clear 0, rain 1, snow 2. Reordering it would
    // change the meaning of a saved choice. The same words also form the button names and text
    // keys, such as "soccer.weather.RAIN".
    static constexpr const char* kWeather[] = {"CLEAR", "RAIN", "SNOW"};
    for (int i = 0; i < 3; ++i) {
        float x = -20 + i * 160;
        kit::textButton(s, *p.body, std::string("weather") + kWeather[i] + "Button", art::kOnline,
                        std::string("soccer.weather.") + kWeather[i], {{x, 0}, {150, 76}}, std::nullopt, 28)
            .button->onClick([wm, &st, i, x] {
                st.setInt("weatherStatus_", i);
                wm->setLocalPosition({x, 55, 0});
            });
    }
    int weather = st.getInt("weatherStatus_");
    // Repeats the buttons' formula, -20 + i * 160, so a stored 2 puts the tick at 300. A value
    // outside 0 to 2 is drawn as clear, at -20, while the setting itself stays as it is until a
    // button is pressed.
    weatherMark.setLocalPosition({-20.0f + (weather >= 0 && weather < 3 ? weather : 0) * 160, 55, 0});
    kit::textButton(s, *p.body, "matchSettingsBackButton", art::kStop, "soccer.kits",
                    {{-180, -150}, {240, 84}}, art::Icon::Back)
        .button->onClick([&m, &menu] {
            if (menu.MatchSettingsPanel) menu.MatchSettingsPanel->setActive(false);
            m.backButtonforMatchStartPanel();
        });
    kit::textButton(s, *p.body, "startMatchButton", art::kGo, "soccer.kickOff", {{160, -150}, {300, 96}},
                    art::Icon::Play)
        .button->onClick(menu, &MainMenuScript::StartAfterMatchSettings);
    hidden(veil);
}

void settingsPanel(Scene& s, Object& ui, Wiring& w) {
    MainScript& m = *w.main;
    // Unlike the kit, ball, match and bag screens, this veil is neither faded nor hidden here, so
    // its active state is left as kit::veil made it.
    Object& veil = kit::veil(s, ui, "SettingsPanel", 0.45f);
    m.settingsPanel = veil;
    auto p = kit::textPanel(s, veil, "SettingsCard", "soccer.settings", {{0, 0}, {700, 520}});
    struct Row {
        const char* button;
        const char* text;
        const char* mark;
        void (MainScript::*toggle)();
    };
    const Row rows[] = {
        {"musicToggleButton", "soccer.music", "musicToggleSprite", &MainScript::musicToggleFunction},
        {"effectsToggleButton", "soccer.effects", "effectsToggleSprite", &MainScript::effectToggleFunction},
        {"twoButtonsToggleButton", "soccer.twoButtons", "twoButtonsToggleSprite",
         &MainScript::twoButtonsToggleFunction},
        {"endlessToggleButton", "soccer.endless", "endlessToggleSprite", &MainScript::endlessToggleFunction},
        {"replaysToggleButton", "soccer.replays", "replaysToggleSprite", &MainScript::replaysToggleFunction}};
    // No replays are built and their row stays hidden: the four others stand in
    // the middle of the card, the fifth under them.
    float y = 132;
    for (const Row& r : rows) {
        auto b = kit::textButton(s, *p.body, r.button, art::kPanel, r.text, {{-40, y}, {420, 76}},
                                 std::nullopt, 28);
        b.button->onClick(m, r.toggle);
        // The mark sits on the row's button, so that a hidden row hides it too.
        kit::sprite(s, *b.root, std::string(r.mark) + "Box", {}, {{260, 0}, {64, 64}}, art::kInk);
        // The tick lies over a dark box that stays when the tick is switched off. No handle to it
        // is kept here, so its name is what other code can find it by.
        kit::sprite(s, *b.root, r.mark, art::icon(art::Icon::Check, art::kGo), {{260, 0}, {64, 64}});
        if (std::string_view(r.button) == "replaysToggleButton") m.replayOpenButtoninSetMenu = b.root;
        // Steps of 88 give 132, 44, -44 and -132, even about the middle, with 12 units between
        // buttons 76 high. The fifth lands at -220 and ends at -258, just inside the card's lower
        // edge at -260, so a sixth row would not fit.
        y -= 88;
    }
    kit::button(s, *p.body, "settingsCloseButton", art::kStop, "", {{300, 220}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::settingsMenuOut);
}

// Builds the bag screen and hands its parts to openBox. Open calls bagOpeningFonk, buy calls
// buyKutu, and the close button goes to the menu script, which also holds the veil.
void bagScreen(Scene& s, Object& ui, Wiring& w) {
    soccer::openBox& ob = *w.bags;
    Object& veil = kit::veil(s, ui, "bagOpenPanel", 0.5f);
    faded(veil);
    w.menu->bagOpenPanel = veil;
    auto p = kit::textPanel(s, veil, "BagCard", "soccer.rewardBags", {{0, 0}, {820, 560}});
    // The count is written in bright green: it stands on a dark pill.
    kit::sprite(s, *p.body, "bagSentenceBack", {}, {{0, -122}, {320, 50}}, art::kInk.withAlpha(0.85f))
        .get<Sprite>()
        ->setArt(Engine::current().system<Widgets>().art().pill);
    ob.backpicturelabel = kit::label(s, *p.body, "bagSentence", "", 30, {{0, -122}, {290, 44}}, art::kPaper);
    ob.backpicturelabel->get<Label>()->setKey("You have {} bag", "1");
    // A label of size 1 set 400 units below the middle, past the card's edge at -280: it fills the
    // script's second label field without showing on the card. The label outOfTheBag1 below is
    // made the same way.
    ob.backpicturelabel1 =
        kit::label(s, *p.body, "bagSentenceSmall", "", 1, {{0, -400}, {10, 10}}, art::kInk);
    // The bag rests on a soft gold pad.
    kit::sprite(s, *p.body, "BagPad", {}, {{0, 30}, {300, 250}}, art::kGold.withAlpha(0.2f))
        .get<Sprite>()
        ->setArt(Engine::current().system<Widgets>().art().panel);
    Object& bag =
        kit::sprite(s, *p.body, "Bag", art::icon(art::Icon::Gift, art::kGold, 192), {{0, 40}, {220, 220}});
    bag.add<soccer::Wiggle>().setEnabled(false);
    ob.Bag = bag;
    Object& smoke = kit::sprite(s, *p.body, "BagSmoke", art::icon(art::Icon::Star, art::kPaper, 192),
                                {{0, 40}, {60, 60}});
    ob.duman = hidden(smoke);
    Object& glow =
        kit::sprite(s, *p.body, "BagGlow", art::icon(art::Icon::Star, art::kGold, 192), {{0, 40}, {60, 60}});
    // The star stays active at zero scale, while the smoke above is inactive: scaling up is enough
    // to make the star appear, but the smoke has to be switched on.
    glow.setLocalScale(Vec3(0));
    ob.bagEffect = glow;
    Object& prize = kit::group(s, *p.body, "BagPrize", {{0, 40}, {300, 100}});
    kit::sprite(s, prize, "PrizeBack", {}, {{0, 0}, {300, 90}}, art::kInk)
        .get<Sprite>()
        ->setArt(Engine::current().system<Widgets>().art().pill);
    Object& prizeLabel = kit::label(s, prize, "outOfTheBag", "", 30, {{0, 0}, {280, 70}}, art::kGold);
    kit::label(s, prizeLabel, "outOfTheBag1", "", 1, {{0, -400}, {10, 10}});
    ob.odul = hidden(prize);
    ob.outofbagpicture = prize;
    Object& caption =
        // The opening grows it three times over: its size is a third of what shows.
        kit::say(s, *p.body, "BagCaption", "soccer.newTitle", 14, {{0, 140}, {180, 26}}, art::kStop);
    // Starts at no size. Grown three times over, the text is of size 42 and its box 540 by 78,
    // within the card's width of 820.
    caption.setLocalScale(Vec3(0));
    ob.animLabel = caption;
    ob.bagOpenButton = kit::textButton(s, *p.body, "bagOpenButton", art::kGo, "soccer.open",
                                       {{0, -190}, {240, 84}}, art::Icon::Gift)
                           .root;
    // The statement above kept the root object and not the button, so the button is fetched again
    // by name. The name must match the one just given and stay unique.
    s.find("bagOpenButton")->get<Button>()->onClick(ob, &soccer::openBox::bagOpeningFonk);
    auto buy = kit::textButton(s, *p.body, "buyButton", art::kGold, "soccer.freeBag", {{0, -190}, {260, 84}},
                               art::Icon::Add, 30);
    buy.button->onClick(ob, &soccer::openBox::buyKutu);
    // Buy and open share the spot at (0, -190), so one has to be hidden while the other shows.
    // Open is the one left on at the start.
    ob.buyButton = hidden(*buy.root);
    kit::button(s, *p.body, "bagCloseButton", art::kStop, "", {{370, 240}, {72, 72}}, art::Icon::Close)
        .button->onClick(*w.menu, &MainMenuScript::bagScreenClose);
    hidden(veil);
    // Fills the list of 30 prizes. Numbers 0 to 10 take the eleven titles; from 11 on the ten
    // small ones repeat: 11 is rookie, 20 tackler, 21 rookie again and 29 bouncer. So rookie to
    // bouncer stand in the list twice, the titles and tackler once. A title added to kTitles is
    // not used until the 10 and the 11 change with it.
    for (int i = 0; i < 30; ++i) {
        static constexpr const char* kTitles[] = {"goldenBoot", "captain", "wall", "rocket",
                                                  "magician",   "legend",  "star", "titan",
                                                  "ace",        "hero",    "king"};
        static constexpr const char* kSmall[] = {"rookie", "dribbler", "runner",  "header",  "keeper",
                                                 "jumper", "kicker",   "spinner", "bouncer", "tackler"};
        // The prizes are text keys: the opened bag shows its prize in the language of the moment.
        ob.bags.push_back(std::string("soccer.prize.") + (i <= 10 ? kTitles[i] : kSmall[(i - 11) % 10]));
    }
}

void smallPanels(Scene& s, Object& ui, Wiring& w) {
    MainScript& m = *w.main;
    m.insuffPanel = smallPanel(s, ui, "insuffPanel", "soccer.notEnoughGold", "soccer.needGold",
                               [&m] { m.insuffGoldClose(); });
    m.clickGoldPanel =
        smallPanel(s, ui, "clickGoldPanel", "soccer.gold", "soccer.goldHow", [&m] { m.inGoldPanelClose(); });
    m.youcantrestartPanel = smallPanel(s, ui, "youcantrestartPanel", "soccer.noRestart",
                                       "soccer.noRestartText", [&m] { m.youCantRestartClose(); });
    m.clickLevelPanel = smallPanel(s, ui, "clickLevelPanel", "soccer.level", "soccer.levelHow",
                                   [&m] { m.clickLevelPanelClose(); });
    Object& daily = smallPanel(s, ui, "dailyRewPanel", "soccer.welcome", "soccer.welcomeText",
                               [&m] { m.closeDailyFull(); });
    m.dailyRewPanel = daily;
    m.dailyRewPanelCanvas = kit::group(s, ui, "dailyRewPanelCanvas", {{0, 0}, {10, 10}});
    m.dailyRewPanelCanvas->setActive(false);
    Object& quit = kit::veil(s, ui, "quitPanelObj", 0.4f);
    auto q = kit::textPanel(s, quit, "quitPanel", "soccer.quit", {{0, 0}, {560, 340}});
    // Here the card is faded, not the veil around it: the alpha to raise is that of quitPanel,
    // while quitPanelObj is what gets switched on.
    faded(*q.root);
    kit::say(s, *q.body, "QuitText", "soccer.quitText", 30, {{0, 60}, {480, 50}}, art::kInk);
    kit::label(s, *q.body, "quittimercounter", "3", 70, {{0, -10}, {120, 90}}, art::kStop);
    kit::textButton(s, *q.body, "quitCancelButton", art::kGo, "soccer.stay", {{0, -100}, {220, 80}})
        .button->onClick(m, &MainScript::quitBackFunction);
    quit.get<Widget>()->collider = false;
    m.quitPanelObj = hidden(quit);
    // The bar was built by mainButtons under this name, so that has to have run: the result of
    // find is used without a check. The bar becomes a button here, collider included, as the level
    // bar does in levelBar.
    Object& gold = *s.find("goldBar");
    auto& goldPress = gold.add<Button>();
    goldPress.onClick(m, &MainScript::inGoldPanelOpen);
    gold.get<Widget>()->collider = true;
}

}  // namespace

// Draws the frame once and keeps it in storage shared through the engine; later calls return the
// same image. The local type Made gives the frame a slot of its own.
ImagePtr kitFrame() {
    struct Made {
        ImagePtr image;
    };
    ImagePtr& slot = Engine::current().shared<Made>().image;
    if (slot) return slot;
    constexpr int kW = 340, kH = 380;  // twice the swatch's units
    const std::vector<Vec2> shirt = {{125, 16},  {170, 46},  {215, 16},  {290, 38}, {336, 106},
                                     {292, 134}, {268, 104}, {268, 184}, {72, 184}, {72, 104},
                                     {48, 134},  {4, 106},   {50, 38}};
    const std::vector<Vec2> shorts = {{70, 198},  {270, 198}, {286, 370}, {186, 370},
                                      {170, 292}, {154, 370}, {54, 370}};
    // Walks the points forward or backward and closes the shape. Backward over the 13 shirt points
    // starts at 12, then i = 1 gives 11 and i = 12 gives 0. The list must not be empty, since its
    // first or last point is read at once.
    auto outline = [](Canvas& c, const std::vector<Vec2>& points, bool reversed) {
        c.moveTo(reversed ? points.back() : points.front());
        for (size_t i = 1; i < points.size(); ++i) c.lineTo(points[reversed ? points.size() - 1 - i : i]);
        c.closePath();
    };
    Canvas c(kW, kH);
    // Drawn against the rectangle's turn, the two shapes are holes in the paper.
    c.rect(0, 0, kW, kH);
    // Inside a shape the rectangle's turn and the opposite one cancel out, so nothing is painted
    // there. Both shapes have to join the path before the single fill; in forward order they would
    // be filled too.
    outline(c, shirt, true);
    outline(c, shorts, true);
    c.fill(art::kPaper);
    for (const auto* part : {&shirt, &shorts}) {
        // Without a new path the stroke would also draw the rectangle and the shapes already
        // added. Coming after the fill, the line covers the cut edge of the paper; its direction
        // does not matter.
        c.newPath();
        outline(c, *part, false);
        c.stroke(art::kInk, 8);
    }
    slot = c.makeImage();
    return slot;
}

// The order counts: mainButtons sets w.menu for the builders after it, and smallPanels looks up
// the gold bar that mainButtons made.
void buildMenuScreens(Scene& s, Wiring& w) {
    Object& ui = *w.ui;
    mainButtons(s, ui, w);
    kitScreen(s, ui, w);
    ballChooser(s, ui, w);
    matchSettings(s, ui, w);
    settingsPanel(s, ui, w);
    bagScreen(s, ui, w);
    smallPanels(s, ui, w);
    // The end panel must already be in the scene, since the pointer is used below without a check.
    Object* endPanel = s.find("EndGamePanel");
    // Under the reward box with the gap the end panel keeps between its rows, off
    // the window's bottom edge.
    levelBar(s, *endPanel, "levelPanel2", {{0, -312}, {560, 60}}, *w.level, true, *w.main);
    // levelBar returns nothing, so the bar is looked up by name to set its alpha to 0. The menu's
    // own levelPanel keeps its alpha.
    if (Object* bar = s.find("levelPanel2")) faded(*bar);
}

}  // namespace qb::content::soccerscene
