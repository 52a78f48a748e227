// The match's screens: the ten control layouts with their keys, the score
// bar, the banners, the hint arrows, the pause and the end panels.
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/widgets/fills_window.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_button_controls.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::PlayerButtonControls;
// Builds what the player sees and presses during a match and wires it to two components: the kick
// buttons to PlayerButtonControls, the remaining buttons to MainScript. The layouts, banners, hint
// arrows and the pause and end panels start inactive, and their handles go into MainScript, which
// has to show them; the score bar and the corner buttons are visible from the start.
// buildMatchScreens() needs the interface root and the main script already set in the wiring, and
// layouts() adds the button controls to it.
constexpr float kButton = 170, kSmall = 140;
// Rest height of the win titles. In a frame 720 high the top edge is at 360, and a title 120 high
// at 700 has its lower side at 640, well out of sight.
constexpr float kOffTop = 700;

void faded(Object& o, float a = 0) {
    if (auto* w = o.get<Widget>()) w->alpha = a;
}
// Returns the object it was given, so that a panel can be hidden and stored in one statement.
Object& hidden(Object& o) {
    o.setActive(false);
    return o;
}

// A kick button bound to a press and a release handler.
void kick(Scene& s, Object& layout, const char* name, Color fill, const char* text, Place p, const char* key,
          PlayerButtonControls& b, void (PlayerButtonControls::*hold)(),
          void (PlayerButtonControls::*release)()) {
    // An empty text means a button without a mark, so pass "" and never null, as the first
    // character is read. The key is also set on the label, which ties the mark to the table entry
    // and not just to the words found now.
    auto parts = kit::roundButton(s, layout, name, fill, *text ? localized(text) : "", p, key);
    if (*text && parts.label) parts.label->get<Label>()->setKey(text);
    // Press and release go to separate handlers, since a kick is held and then let go. The two
    // must be a pair for the same side and button.
    parts.button->onPress(b, hold).onRelease(b, release);
    // The offset uses the large size for every button: 170 * 0.62 puts the caption about 105 below
    // the centre, under the edge at 85 of a large button and at 70 of a small one.
    kit::say(s, *parts.root, "Caption", "soccer.kick", 26, {{0, -kButton * 0.62f}, {200, 40}});
}

// A group the size of the window: the kick buttons keep to the window's lower
// corners, off the pitch in wide windows and low in tall ones.
Object& windowGroup(Scene& s, Object& parent, const char* name) {
    Object& o = kit::group(s, parent, name, {{0, 0}, {1280, 720}});
    o.get<Widget>()->coversWindow = true;
    o.add<kit::FillsWindow>();
    return o;
}

// Leaves a layout both transparent and inactive, so choosing one means activating it and raising
// its alpha.
Object& layout(Scene& s, Object& panel, const char* name) {
    Object& o = windowGroup(s, panel, name);
    faded(o);
    return hidden(o);
}

void layouts(Scene& s, Object& ui, Wiring& w) {
    // The controls component sits on the panel, which stays active, and serves all the layouts;
    // the layouts themselves are switched below it.
    Object& panel = windowGroup(s, ui, "ControlButtonsPanel");
    auto& b = panel.add<PlayerButtonControls>();
    w.buttons = &b;
    using P = PlayerButtonControls;
    const Color blue = art::kSeatBlue, red = art::kSeatRed;
    // Offsets count from the window's corners. The outer button reaches 140 + 85 = 225 and the
    // inner, smaller one begins at 340 - 70 = 270, so 45 units lie between them.
    Place leftLow{{140, 130}, {kButton, kButton}, Anchor::BottomLeft};
    Place rightLow{{-140, 130}, {kButton, kButton}, Anchor::BottomRight};
    Place leftLow2{{340, 130}, {kSmall, kSmall}, Anchor::BottomLeft};
    Place rightLow2{{-340, 130}, {kSmall, kSmall}, Anchor::BottomRight};
    // The index is the layout's number in MainScript::controlButtons, so the order is fixed by
    // whoever picks a layout there. Each entry must be filled, because the loop at the end
    // dereferences every one.
    std::array<Object*, soccer::MainScript::kLayouts> all{};

    // Space also serves the penalty layout and the online layouts with one button, so only one
    // layout should be active at a time.
    all[0] = &layout(s, panel, "onePlayer_oneButtonMode");
    kick(s, *all[0], "kickButton", blue, "", rightLow, "Space", b, &P::oneplayer_onebuttonmodeKickHold,
         &P::oneplayer_onebuttonmodeKickRelease);

    all[1] = &layout(s, panel, "twoPlayers_oneButtonMode");
    // Two people share one keyboard here, so the keys lie at its opposite ends: Q for blue on the
    // left, P for red on the right.
    kick(s, *all[1], "blueKickButton", blue, "", leftLow, "Q", b, &P::twoplayersBlue_onebuttonmodeKickHold,
         &P::twoplayersBlue_onebuttonmodeKickRelease);
    kick(s, *all[1], "redKickButton", red, "", rightLow, "P", b, &P::twoplayersRed_onebuttonmodeKickHold,
         &P::twoplayersRed_onebuttonmodeKickRelease);

    all[2] = &layout(s, panel, "onePlayer_twoButtonsMode");
    // In the layouts with two buttons a side, the handlers with mode2 belong to the keeper and
    // those with mode1 to the striker. Swapping them would make each button move the other
    // figures.
    kick(s, *all[2], "keeperKickButton", blue, "soccer.keeperMark", leftLow, "Z", b,
         &P::oneplayerRed_twobuttonsmode2KickHold, &P::oneplayerRed_twobuttonsmode2KickRelease);
    kick(s, *all[2], "strikerKickButton", blue, "soccer.strikerMark", rightLow, "M", b,
         &P::oneplayerRed_twobuttonsmode1KickHold, &P::oneplayerRed_twobuttonsmode1KickRelease);

    all[3] = &layout(s, panel, "twoPlayers_TwoButtonsMode");
    // The keepers take the outer corners and the strikers the smaller inner places. From left to
    // right the keys are Z, X, N, M, the same order as on a common keyboard; so M is the red
    // keeper here, though it is the striker in the layouts for one player.
    kick(s, *all[3], "blueKeeperKickButton", blue, "soccer.keeperMark", leftLow, "Z", b,
         &P::twoplayersBlue_twobuttonsmode2KickHold, &P::twoplayersBlue_twobuttonsmode2KickRelease);
    kick(s, *all[3], "blueStrikerKickButton", blue, "soccer.strikerMark", leftLow2, "X", b,
         &P::twoplayersBlue_twobuttonsmode1KickHold, &P::twoplayersBlue_twobuttonsmode1KickRelease);
    kick(s, *all[3], "redKeeperKickButton", red, "soccer.keeperMark", rightLow, "M", b,
         &P::twoplayersRed_twobuttonsmode2KickHold, &P::twoplayersRed_twobuttonsmode2KickRelease);
    kick(s, *all[3], "redStrikerKickButton", red, "soccer.strikerMark", rightLow2, "N", b,
         &P::twoplayersRed_twobuttonsmode1KickHold, &P::twoplayersRed_twobuttonsmode1KickRelease);

    // The penalty layout: one button per side and no menu door leads to it.
    all[4] = &layout(s, panel, "penaltyMode_oneButtonMode");
    kick(s, *all[4], "penaltyKickButton", blue, "", rightLow, "Space", b,
         &P::twoplayersBlue_onebuttonmodeKickHold, &P::twoplayersBlue_onebuttonmodeKickRelease);

    // Online, each player has one side, so red and blue get layouts of their own with the same
    // places and keys. Names such as "kickButton" repeat between layouts, so a search by name has
    // to start from the right layout.
    all[5] = &layout(s, panel, "multiplayer_RedoneButtonMode");
    kick(s, *all[5], "kickButton", red, "", rightLow, "Space", b, &P::multiplayer_onebuttonRedmodeKickHold,
         &P::multiplayer_onebuttonRedmodeKickRelease);
    all[6] = &layout(s, panel, "multiplayer_RedtwoButtonsMode");
    kick(s, *all[6], "keeperKickButton", red, "soccer.keeperMark", leftLow, "Z", b,
         &P::multiplayerRed_twobuttonsmode2KickHold, &P::multiplayerRed_twobuttonsmode2KickRelease);
    kick(s, *all[6], "strikerKickButton", red, "soccer.strikerMark", rightLow, "M", b,
         &P::multiplayerRed_twobuttonsmode1KickHold, &P::multiplayerRed_twobuttonsmode1KickRelease);
    all[7] = &layout(s, panel, "multiplayer_BlueoneButtonMode");
    kick(s, *all[7], "kickButton", blue, "", rightLow, "Space", b, &P::multiplayer_onebuttonBluemodeKickHold,
         &P::multiplayer_onebuttonBluemodeKickRelease);
    all[8] = &layout(s, panel, "multiplayer_BluetwoButtonsMode");
    kick(s, *all[8], "keeperKickButton", blue, "soccer.keeperMark", leftLow, "Z", b,
         &P::multiplayerBlue_twobuttonsmode2KickHold, &P::multiplayerBlue_twobuttonsmode2KickRelease);
    kick(s, *all[8], "strikerKickButton", blue, "soccer.strikerMark", rightLow, "M", b,
         &P::multiplayerBlue_twobuttonsmode1KickHold, &P::multiplayerBlue_twobuttonsmode1KickRelease);

    // Computers play both sides: only a caption shows.
    all[9] = &layout(s, panel, "cpuvscpuModeButtons");
    kit::say(s, *all[9], "CpuCaption", "soccer.cpuCaption", 40, {{0, 60}, {500, 60}, Anchor::Bottom},
             art::kPaper);
    // Handed over in one go once the ten are complete, under the same index.
    for (int i = 0; i < soccer::MainScript::kLayouts; ++i) w.main->controlButtons[i] = *all[i];
}

void scoreBar(Scene& s, Object& ui, Wiring& w) {
    Object& bar = kit::group(s, ui, "ScoreBar", {{0, -52}, {520, 84}, Anchor::Top});
    Object& back = kit::sprite(s, bar, "ScoreBack", {}, {{0, 0}, {520, 84}}, art::kInk);
    back.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    Object* blueLabel = nullptr;
    Object* redLabel = nullptr;
    kit::scoreBox(s, bar, "blueScore", {{-70, 0}, {90, 66}}, &blueLabel);
    kit::scoreBox(s, bar, "redScore", {{70, 0}, {90, 66}}, &redLabel);
    if (blueLabel) blueLabel->get<Label>()->color = Color::hex(0x9CC8FF);
    if (redLabel) redLabel->get<Label>()->color = Color::hex(0xFF9C8C);
    kit::label(s, bar, "ScoreDash", "-", 48, {{0, 0}, {40, 60}});
    // The players' names start empty on either side of the score, in the colours of their scores.
    kit::label(s, bar, "playerinfo_Blue", "", 30, {{-185, 0}, {140, 50}}, Color::hex(0x9CC8FF));
    kit::label(s, bar, "playerinfo_Red", "", 30, {{185, 0}, {140, 50}}, Color::hex(0xFF9C8C));
    // Appended to lists, so building the bar twice for one script would leave both pairs in them.
    w.main->blueScoreStatusLabel.push_back(*blueLabel);
    w.main->redScoreStatusLabel.push_back(*redLabel);
}

void banners(Scene& s, Object& ui, Wiring& w) {
    auto& sprites = w.main->bannerSprites;
    // Functions rather than finished images: the words are looked up and drawn when a banner is
    // asked for, so they follow the language in use then. The map keys say "Aut" while the text
    // keys say "Out".
    sprites["blueGoal"] = [] { return art::banner(localized("soccer.blueGoal"), art::kSeatBlue); };
    sprites["redGoal"] = [] { return art::banner(localized("soccer.redGoal"), art::kSeatRed); };
    sprites["blueAut"] = [] { return art::banner(localized("soccer.blueOut"), art::kSeatBlue); };
    sprites["redAut"] = [] { return art::banner(localized("soccer.redOut"), art::kSeatRed); };
    Object& goal = kit::group(s, ui, "GoalPanel", {{0, 120}, {1280, 300}});
    faded(goal);
    Object& goalSprite = kit::sprite(s, goal, "goalSprite", {}, {{0, 0}, {700, 90}});
    // Scale zero lets the banner grow from nothing. With the panel also transparent and inactive,
    // three things must change before it can be seen: active state, alpha and scale.
    goalSprite.setLocalScale(Vec3(0));
    w.main->GoalPanelObj = hidden(goal);
    Object& aut = kit::group(s, ui, "AutPanel", {{0, 120}, {1280, 300}});
    faded(aut);
    Object& autSprite = kit::sprite(s, aut, "autSprite", {}, {{0, 0}, {640, 160}});
    autSprite.setLocalScale(Vec3(0));
    w.main->AutPanelObj = hidden(aut);
    // The hint arrows point at the kick buttons: 0, 1 over red's, 2, 3 over blue's.
    // They share the buttons' frame, so that the match can set each over its button.
    Object& arrows = windowGroup(s, ui, "HintArrows");
    for (int i = 0; i < 4; ++i) {
        Object& a = kit::sprite(s, arrows, "HintArrow" + std::to_string(i), art::tutorialArrow(art::kGold),
                                {{0, 0}, {100, 100}});
        // Half a turn about z reverses the direction of the drawn arrow.
        a.setLocalEuler({0, 0, 180});
        // Each arrow is hidden by itself while the group stays active, so they can be shown one at
        // a time. They all start at the centre and need a place before they are shown.
        w.main->arrowIcons[i] = hidden(a);
    }
}

void pausePanel(Scene& s, Object& ui, Wiring& w) {
    soccer::MainScript& m = *w.main;
    auto pause = kit::button(s, ui, "pauseButton", art::kPanel, "", {{70, -60}, {96, 96}, Anchor::TopLeft},
                             art::Icon::Pause);
    pause.button->onClick(m, &soccer::MainScript::stopFunction);
    // Pause and camera button go into one list, so they can be shown or hidden together.
    m.backButtons.push_back(*pause.root);
    auto cam = kit::textButton(s, ui, "cameraButton", art::kPanel, "soccer.cam",
                               {{190, -60}, {120, 96}, Anchor::TopLeft});
    cam.button->onClick(m, &soccer::MainScript::ChangeCam);
    m.backButtons.push_back(*cam.root);

    // The title stands in its final place, but the three buttons start above a frame 720 high: the
    // lowest has its lower side at 537 - 48 = 489, over the edge at 360. They have to be moved
    // down after the panel is shown.
    Object& panel = kit::veil(s, ui, "InGamePanel", 0.55f);
    faded(panel);
    m.ingamePanel = hidden(panel);
    kit::say(s, panel, "PausedTitle", "soccer.paused", 80, {{0, 205}, {600, 100}}, art::kGold);
    kit::textButton(s, panel, "resumeButton", art::kGo, "soccer.resume", {{0, 537}, {380, 96}},
                    art::Icon::Play)
        .button->onClick(m, &soccer::MainScript::contiuneFunction);
    kit::textButton(s, panel, "rematchButton", art::kOnline, "soccer.restart", {{0, 638}, {380, 96}},
                    art::Icon::Replay)
        .button->onClick(m, &soccer::MainScript::rematchButtonFunction_InGame);
    kit::textButton(s, panel, "menuButton", art::kStop, "soccer.menu", {{0, 740}, {380, 96}}, art::Icon::Home)
        .button->onClick(m, &soccer::MainScript::returnMenuinGame);
}

void endPanel(Scene& s, Object& ui, Wiring& w) {
    soccer::MainScript& m = *w.main;
    Object& panel = kit::veil(s, ui, "EndGamePanel", 0.6f);
    faded(panel);
    // Stored already hidden; the children added below go into the inactive panel and appear with
    // it.
    m.endgamePanel = hidden(panel);
    // Both titles wait at the same spot out of sight, so only the winner's should be brought down.
    kit::say(s, panel, "BlueWins", "soccer.blueWins", 96, {{0, kOffTop}, {900, 120}}, Color::hex(0x9CC8FF))
        .get<Label>()
        ->outline = 8;
    kit::say(s, panel, "RedWins", "soccer.redWins", 96, {{0, kOffTop}, {900, 120}}, Color::hex(0xFF9C8C))
        .get<Label>()
        ->outline = 8;
    // Buttons and reward also start above the frame: the reward, lowest of them, has its lower
    // side at 564 - 50 = 514.
    kit::textButton(s, panel, "menuButtonEndGame", art::kStop, "soccer.menu", {{0, 764}, {380, 92}},
                    art::Icon::Home)
        .button->onClick(m, &soccer::MainScript::whoWins_OutFunction);
    kit::textButton(s, panel, "rematchButtonEndGame", art::kGo, "soccer.rematch", {{0, 664}, {380, 92}},
                    art::Icon::Replay)
        .button->onClick(m, &soccer::MainScript::rematchButtonFunction_EndGame);
    // The group stands 57 to the left and its back 57 to the right within it, so the back is
    // centred on the panel. Moving the group takes icons, numbers and back along together.
    Object& reward = kit::group(s, panel, "goldXpEndGame", {{-57, 564}, {520, 100}});
    kit::sprite(s, reward, "RewardBack", {}, {{57, 0}, {560, 100}}, art::kInk)
        .get<Sprite>()
        ->setArt(Engine::current().system<Widgets>().art().panel);
    kit::sprite(s, reward, "GoldIcon", art::coinFrame(1), {{-120, 0}, {70, 70}});
    // Both amounts read 0 until the main script writes the match's reward through these handles.
    m.golTextEndGame = kit::label(s, reward, "golTextEndGame", "0", 46, {{-40, 0}, {110, 70}}, art::kGold);
    kit::sprite(s, reward, "XpIcon", art::icon(art::Icon::Star, art::kGo), {{110, 0}, {70, 70}});
    m.xpTextEndGame = kit::label(s, reward, "xpTextEndGame", "0", 46, {{190, 0}, {110, 70}}, art::kGo);
    kit::say(s, reward, "XpUnit", "career.xp", 26, {{250, -8}, {60, 40}}, art::kGo);
}

}  // namespace

void buildMatchScreens(Scene& s, Wiring& w) {
    Object& ui = *w.ui;
    // Comes first and fills w.buttons, so the controls are in the wiring before the other builders
    // run. Later calls create their objects after the layouts, under the same root.
    layouts(s, ui, w);
    scoreBar(s, ui, w);
    banners(s, ui, w);
    pausePanel(s, ui, w);
    endPanel(s, ui, w);
}

}  // namespace qb::content::soccerscene
