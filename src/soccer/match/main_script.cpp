// The match controller's creation, its two resets, the kick locks and the
// match start.
#include "soccer/match/main_script.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/goal_script.h"
#include "soccer/match/player_ai.h"
#include "soccer/match/player_button_controls.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr double kKickLockSeconds = 0.75;
constexpr double kPanelCloseDelay = 0.3;
constexpr double kArrowSeconds = 5.25;
constexpr float kArrowAbove = 200;  // a hint arrow's height over its kick button's middle
const char* const kMatchFlags[] = {"isMultiplayer_", "isThisTournamentMatch", "isThisMissionMode",
                                   "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"};
// The order is the index that showLayout() and hintLayout() use, so a new name must not shift the
// others. Index 8, for example, is blue's multiplayer layout with two buttons.
const char* const kLayoutNames[MainScript::kLayouts] = {
    "onePlayer_oneButtonMode",        "twoPlayers_oneButtonMode",
    "onePlayer_twoButtonsMode",       "twoPlayers_TwoButtonsMode",
    "penaltyMode_oneButtonMode",      "multiplayer_RedoneButtonMode",
    "multiplayer_RedtwoButtonsMode",  "multiplayer_BlueoneButtonMode",
    "multiplayer_BluetwoButtonsMode", "cpuvscpuModeButtons"};
}  // namespace

MainScript* mainScriptOf(const Component& c) {
    // Searches by object name on each call and gives null when the object or its script is absent,
    // so callers must test the result.
    Object* o = c.find(kMainObj);
    return o ? o->get<MainScript>() : nullptr;
}

void MainScript::onFirstFrame() {
    Settings& s = settings();
    // Runs once per stored settings: the three red team counters are written as 0, then the mark
    // becomes 1 and later starts keep their values.
    if (s.getInt("totalGoalIcinBirKezCalisanPref") == 0) {
        for (const char* k : {"redTeamTotalScore", "redTeamTotalMatchCounter", "redTeamTournamentCounter"})
            s.setInt(k, 0);
        s.setInt("totalGoalIcinBirKezCalisanPref", 1);
    }
    if (Object* ball = find(kSoccerBall)) gs = ball->get<goalScript>();
    engine().device().keepScreenAwake(true);
    // These marks are stored settings and would outlast a run that ended in the middle of a match.
    // Left at 1, isMultiplayer_ would make showLayout() refuse the one-player layout.
    for (const char* k : kMatchFlags) s.setInt(k, 0);
    canGoal = true;
    if (Object* ball = find(kSoccerBall))
        if (auto* b = ball->get<ballStart>()) b->goalEnable = false;
    startRoutine("startInit", startInit());
    time().timeScale = _timeScale;
    if (s.getInt("firstOpenforDailyRew") == 0) {
        dailyRewardOpenFlag = true;
        dailyRewPanelOpen();
        s.setInt("firstOpenforDailyRew", 1);
    }
    // No replays are built: the replay buttons stay hidden everywhere.
    s.setInt("REPLAYFULLCLOSE", 1);
}

// Runs the maker on each call and stores nothing here. An unknown name or an empty maker gives an
// empty image.
ImagePtr MainScript::bannerSprite(const std::string& spriteName) const {
    auto it = bannerSprites.find(spriteName);
    return it == bannerSprites.end() || !it->second ? ImagePtr{} : it->second();
}

void MainScript::paintScores() {
    for (auto& l : blueScoreStatusLabel)
        if (l) ui::setText(*l, std::to_string(blueTeamScore));
    for (auto& l : redScoreStatusLabel)
        if (l) ui::setText(*l, std::to_string(redTeamScore));
}

// Prepares a match but keeps the choices already made for it: the mode flags, powerUps and the
// stored match marks stay, and only the quit reset clears them.
void MainScript::resetAllVariablesForStart() {
    redCostimizeEnable = matchSettingsEnable = false;
    escCanClickable = multiRematchSpamFlag = mpRoomEnterSpamFlag = canClickBack = true;
    goalWidgetEnable = gameEndFlag = macBittimi = stoppedFlag = quitFlag = settingsOpenFlag = false;
    canGoal = canAutTrig = true;
    if (Object* ball = find(kSoccerBall))
        if (auto* b = ball->get<ballStart>()) b->goalEnable = true;
    multiplayerOpenFlag = connectionErrorOpenFlag = joinRoomFlag = firstconnectionErrorOpenFlag =
        areyousureexitPanel = inBigLeaderBoardFlag = serverErrorOccurred = leaderBoardFullFlag =
            multiRematchRequestFlag = false;
    inMultiOppSearching = false;
    blueTeamScore = redTeamScore = ownRedTeamScore = ownBlueTeamScore = 0;
    lastGoalTeamName.clear();
    consecutive2GoalsTeam.clear();
    consecutive3GoalsTeam.clear();
    consecutive4GoalsTeam.clear();
    consecutive5GoalsTeam.clear();
    if (u) u->lastHit.clear();
    if (gs) {
        gs->sayac = 0;
        gs->yereDegdimi = false;
    }
    // The labels do not follow the scores by themselves, so they are repainted after the zeroing.
    paintScores();
    for (const char* n : {"playerinfo_Blue", "playerinfo_Red"})
        if (Object* o = find(n)) ui::fade(*o, 1, 0.05f);
    // Blue opens the match. A set side also moves the camera and the ball's sound locks from their
    // menu timing to their play timing.
    blueAttacking = true;
    redttacking = false;
}

// Goes further than the start reset: it also drops the mode, the power-ups, the mission's goal
// count and the stored match marks, and ends the hint arrows. The ball's goalEnable goes to false
// here, where the start reset sets it to true.
void MainScript::resetAllVariablesForQuit() {
    if (MainMenuButtonsPanel_) MainMenuButtonsPanel_->setActive(true);
    arrowActivatorStop();
    _1player = _2players = _penaltymode = _cpuvscpumode = false;
    powerUps = cpuMode = false;
    redCostimizeEnable = matchSettingsEnable = false;
    escCanClickable = multiRematchSpamFlag = mpRoomEnterSpamFlag = canClickBack = true;
    goalWidgetEnable = gameEndFlag = macBittimi = stoppedFlag = quitFlag = settingsOpenFlag = false;
    canGoal = canAutTrig = true;
    if (Object* ball = find(kSoccerBall))
        if (auto* b = ball->get<ballStart>()) b->goalEnable = false;
    multiplayerOpenFlag = connectionErrorOpenFlag = joinRoomFlag = firstconnectionErrorOpenFlag =
        areyousureexitPanel = inBigLeaderBoardFlag = serverErrorOccurred = leaderBoardFullFlag =
            multiRematchRequestFlag = false;
    for (const char* k : kMatchFlags) settings().setInt(k, 0);
    missionGoalThreshold = 0;
    blueTeamScore = redTeamScore = ownRedTeamScore = ownBlueTeamScore = 0;
    lastGoalTeamName.clear();
    consecutive2GoalsTeam.clear();
    consecutive3GoalsTeam.clear();
    consecutive4GoalsTeam.clear();
    consecutive5GoalsTeam.clear();
    if (u) u->lastHit.clear();
    if (gs) {
        gs->sayac = 0;
        gs->yereDegdimi = false;
    }
    paintScores();
    for (const char* n : {"playerinfo_Blue", "playerinfo_Red"})
        if (Object* o = find(n)) ui::setText(*o, "");
    if (onlineHooks.forgetOpponents) onlineHooks.forgetOpponents();
    if (OnlinePanel) OnlinePanel->setActive(true);
    if (u) {
        u->fullReset();
        u->stoppowerUpSpawn();
    }
    for (auto& layout : controlButtons)
        if (layout) startRoutine("panelDeaktif", panelDeaktif(layout));
    // With neither side attacking, the camera returns to its menu framing.
    blueAttacking = false;
    redttacking = false;
    if (Object* depot = find(kPluginDeposu))
        if (auto* ai = depot->get<Player_AI>()) ai->resetVariables();
}

// The pointer to member lets one routine serve both kick flags. Callers test the flag first, so a
// touch during the 0.75 s does not lengthen the lock.
Routine MainScript::kickLock(bool MainScript::*flag) {
    this->*flag = false;
    co_await waitSeconds(kKickLockSeconds);
    this->*flag = true;
}

// One kick may push a player only once, however many of his limbs it touches.
void MainScript::kickFlagFuncChanger() {
    if (kickFlagEnable) startRoutine("kickFlagNumChanger", kickLock(&MainScript::kickFlagEnable));
}
void MainScript::kickFriendFlagFuncChanger() {
    if (kickFriendFlagEnable)
        startRoutine("kickFriendNumChanger", kickLock(&MainScript::kickFriendFlagEnable));
}

Routine MainScript::panelDeaktif(Ref<Object> o) {
    co_await waitSeconds(kPanelCloseDelay);
    if (o) o->setActive(false);
}

void MainScript::closeLater(Object& o) {
    // The opening count is read now and compared after the wait. If it was 2 here and the panel is
    // opened again within 0.3 s, it no longer matches and the panel stays.
    startRoutine("panelDeaktif", closeUnlessReopened(Ref<Object>(o), panelOpenings_[&o]));
}

// A panel opened again while it was closing stays open.
Routine MainScript::closeUnlessReopened(Ref<Object> o, unsigned openings) {
    co_await waitSeconds(kPanelCloseDelay);
    if (o && panelOpenings_[o.get()] == openings) o->setActive(false);
}

// --- match start ---

void MainScript::newRound() {
    endCoinFlight();
    // Spawning from the previous round is stopped before it may start again, and it starts only if
    // this match uses power-ups. powerUps can be read here because the start reset below does not
    // touch it.
    if (u) {
        u->fullReset();
        u->stoppowerUpSpawn();
        if (powerUps) u->startpowerUpSpawn();
    }
    resetAllVariablesForStart();
    playersReset();
    topResetforBlue();
    if (Object* depot = find(kPluginDeposu))
        if (auto* ai = depot->get<Player_AI>()) {
            ai->resetVariables();
            ai->startRoutine("startDelay", ai->startDelay(10));
            ai->startRoutine("startDelay_", ai->startDelay_(0.5f));
        }
}

void MainScript::matchSettingsInitialize() {
    int p = settings().getInt("powerUpStatus_");
    // Here 0 means on and 1 means off; another value leaves the current choice alone.
    if (p == 0) powerUps = true;
    if (p == 1) powerUps = false;
    int w = settings().getInt("weatherStatus_");
    // 0 hides both effects, 1 shows rain and 2 shows snow. A value outside that range changes
    // neither object.
    if (w >= 0 && w <= 2) {
        if (rainObj) rainObj->setActive(w == 1);
        if (snowObj) snowObj->setActive(w == 2);
    }
}

void MainScript::showLayout(int index, bool on) {
    if (index < 0 || index >= kLayouts) return;
    // In a multiplayer match the one-player layout may be hidden but not shown.
    if (on && index == 0 && settings().getInt("isMultiplayer_") != 0) return;
    if (Object* o = controlButtons[index].get()) {
        // Hiding activates the panel too and then fades it to 0, so a layout hidden this way is
        // still an active object.
        o->setActive(true);
        // A filled slot in controlButtons wins; the search by name below serves only an empty one.
        ui::fade(*o, on ? 1.0f : 0.0f, 0.1f);
    } else if (Object* byName = find(kLayoutNames[index])) {
        byName->setActive(true);
        ui::fade(*byName, on ? 1.0f : 0.0f, 0.1f);
    }
}

void MainScript::hideAllLayouts() {
    oneplayer_onebuttonOut();
    twoplayers_onebuttonOut();
    oneplayer_twobuttonsOut();
    twoplayers_twobuttonsOut();
    penaltyMode_oneButtonOut();
    multiplayer_red_onebuttonOut();
    multiplayer_red_twobuttonsOut();
    multiplayer_blue_onebuttonOut();
    multiplayer_blue_twobuttonsOut();
    cpuvscpuOut();
}

void MainScript::showModeLayout() {
    // The button mode matters only for one and two players. The penalty and computer-only modes
    // have a single layout each.
    if (_1player) oneButtonMode ? oneplayer_onebuttonIn() : oneplayer_twobuttonsIn();
    if (_2players) oneButtonMode ? twoplayers_onebuttonIn() : twoplayers_twobuttonsIn();
    if (_penaltymode) penaltyMode_oneButtonIn();
    if (_cpuvscpumode) cpuvscpuIn();
}

void MainScript::arrowActivatorTrig(int team) {
    // The old routine must stop first, or its wait would hide the new arrows early: with hints at
    // 0 s and 3 s, the second would vanish at 5.25 s, after only 2.25 s.
    stopRoutine("arrowActivator");
    for (auto& a : arrowIcons)
        if (a) a->setActive(false);
    startRoutine("arrowActivator", arrowActivator(team));
}

void MainScript::arrowActivatorStop() {
    // Stopping the routine also drops its own hiding step, so the arrows are hidden here.
    stopRoutine("arrowActivator");
    for (auto& a : arrowIcons)
        if (a) a->setActive(false);
}

int MainScript::hintLayout(int team) const {
    // In multiplayer the side picks the pair: team 1 with two buttons gives 8. Otherwise only team
    // 2 has layouts of its own, and teams 0 and 1 share 0 and 2.
    if (settings().getInt("isMultiplayer_") != 0)
        return team == 0 ? (oneButtonMode ? 5 : 6) : (oneButtonMode ? 7 : 8);
    if (team == 2) return oneButtonMode ? 1 : 3;
    return oneButtonMode ? 0 : 2;
}

void MainScript::pointArrows(int layout, int team) {
    // An index out of range or an empty slot shows no arrows.
    Object* panel = layout >= 0 && layout < kLayouts ? controlButtons[layout].get() : nullptr;
    if (!panel) return;
    // Red's buttons take arrows 0 and 1, blue's 2 and 3; in the layouts of two
    // players a button's name starts with its team.
    int next[2] = {0, 2};
    // Arrows go out in the order of the panel's children. Those without both a widget and a button
    // are passed over and use up no arrow.
    for (Object* b : panel->children()) {
        auto* w = b->get<Widget>();
        if (!w || !b->get<Button>()) continue;
        bool red = team == 0 || (team == 2 && b->name().starts_with("red"));
        int& slot = next[red ? 0 : 1];
        // Each side has two arrows: a third red button would find its slot at 2 and is skipped, so
        // it can't take blue's first arrow.
        if (slot > (red ? 1 : 3) || !arrowIcons[slot]) continue;
        Object& arrow = *arrowIcons[slot++];
        // The arrow takes over the button's anchor because the local position set next is copied
        // from the button and would mean another place under a different anchor.
        if (auto* aw = arrow.get<Widget>()) aw->anchor = w->anchor;
        arrow.setLocalPosition(b->localPosition() + Vec3(0, kArrowAbove, 0));
        arrow.setActive(true);
    }
}

Routine MainScript::arrowActivator(int team) {
    // The layout is worked out when the routine runs, from the button mode and multiplayer mark of
    // that moment.
    pointArrows(hintLayout(team), team);
    co_await waitSeconds(kArrowSeconds);
    for (auto& a : arrowIcons)
        if (a) a->setActive(false);
}

void MainScript::fakeBotJumperAfterSingle() {
    if (settings().getInt("isMultiplayer_") == 0)
        startRoutine("fakeBotJumperAfterSingleNum", fakeBotJumperAfterSingleNum());
}

Routine MainScript::fakeBotJumperAfterSingleNum() {
    Object* panel = find(kControlButtonsPanel);
    auto* b = panel ? panel->get<PlayerButtonControls>() : nullptr;
    co_await waitSeconds(random().range(0.3f, 1.5f));
    // The controls are looked up before the random wait and tested after it; without them no tap
    // is made.
    if (!b) co_return;
    // A tap is a hold, a wait of up to 0.32 s and a release. The lambda refers to this routine's
    // locals, so each tap is awaited to its end before the routine goes on.
    auto tap = [&](bool red) -> Routine {
        red ? b->twoplayersRed_onebuttonmodeKickHold() : b->twoplayersBlue_onebuttonmodeKickHold();
        co_await waitSeconds(random().range(0.0f, 0.32f));
        red ? b->twoplayersRed_onebuttonmodeKickRelease() : b->twoplayersBlue_onebuttonmodeKickRelease();
    };
    if (_cpuvscpumode) {
        // When the computer plays both sides, each taps once in random order. The second starts
        // 0.1 to 0.42 s after the first has released.
        bool redFirst = random().range(0, 2) == 0;
        Routine first = tap(redFirst);
        co_await first;
        co_await waitSeconds(random().range(0.1f, 0.42f));
        Routine second = tap(!redFirst);
        co_await second;
    } else {
        int mode = settings().getInt("sira_customizePanel");
        // Otherwise only blue is tapped, and only in customize mode 0 or 1 with a stored nickname;
        // in other cases just the closing half second passes.
        if ((mode == 0 || mode == 1) && !settings().getString("myUserNickName").empty()) {
            Routine blue = tap(false);
            co_await blue;
        }
    }
    co_await waitSeconds(0.5);
}

}  // namespace qb::soccer
