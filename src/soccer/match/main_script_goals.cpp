// Goals, outs and kick-offs: the routines that the ball's triggers start.
#include "menu/advert_wrappers.h"
#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/settings/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/crowd_control.h"
#include "soccer/match/effect_controller_ball.h"
#include "soccer/match/fps_display.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_ai.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Carries play from a goal or an out to the next kick-off. The goal and out functions start
// coroutines that show a banner, wait it out and call nextRound, unless the goal ended the match
// and leads to results, hooks and rewards. nextRound places the players before the ball, because
// kickOff reads the striker's position. The locks are separate routines that outlast the banners:
// 5 s against 3.2 + 0.5, and 3.6 s against 1.8 + 1.1.
constexpr double kGoalLock = 5, kAutLock = 3.6, kJumpPause = 1.55;
constexpr double kGoalBanner = 3.2, kAfterGoalBanner = 0.5;
constexpr double kAutBanner = 1.8, kAfterAutBanner = 1.1;
constexpr float kSlowMotion = 0.75f;
constexpr float kCelebrate = 0.085f, kCalm = 0.6f;
constexpr int kGoalSoundRepeats = 5;
constexpr int kEndlessAdvertEvery = 7;
const Vec3 kGoalSpriteScale{0.8481383f, 1.914153f, 0.7117156f};
constexpr float kBallHangY = 5.85f, kBallX = 0.23f;

struct Spot {
    const char* name;
    Vec3 at;
};
// Blue stands at negative z and red mirrors it. Number 2 of each side is nearer the middle, at 3
// against 7.36, and is the one kickOff hangs the ball by.
const Spot kSpots[] = {{kBlue1, {0, 0.36f, -7.36f}},
                       {kBlue2, {0, 0.36f, -3}},
                       {kRed1, {0, 0.36f, 7.36f}},
                       {kRed2, {0, 0.36f, 3}}};

effectControllerBall* ballSounds(Engine& e) {
    Object* o = e.findWithTag(kTagEffectSourceBall);
    return o ? o->get<effectControllerBall>() : nullptr;
}
crowdControl* crowdOf(const Component& c) {
    Object* o = c.find(kPluginDeposu);
    return o ? o->get<crowdControl>() : nullptr;
}
Player_AI* aiOf(const Component& c) {
    Object* o = c.find(kPluginDeposu);
    return o ? o->get<Player_AI>() : nullptr;
}
}  // namespace

// Stopped during the wait, this routine would leave canGoal false; autLock does the same with
// canAutTrig.
Routine MainScript::goalLock() {
    canGoal = false;
    co_await waitSeconds(kGoalLock);
    canGoal = true;
}
Routine MainScript::autLock() {
    canAutTrig = false;
    co_await waitSeconds(kAutLock);
    canAutTrig = true;
}
void MainScript::goalFlagChangerTrigger() {
    // A second trigger during the lock starts nothing, so the 5 s run from the first one.
    if (canGoal) startRoutine("goalFlagChanger", goalLock());
}
void MainScript::autFlagChangerTrigger() {
    if (canAutTrig) startRoutine("autFlagChanger", autLock());
}

// ai is a plain pointer held across the wait, so its object must live at least that long.
Routine MainScript::jumpPause() {
    Player_AI* ai = aiOf(*this);
    if (!ai) co_return;
    ai->canJumpNow_ExternalFactor = false;
    co_await waitSeconds(kJumpPause);
    ai->canJumpNow_ExternalFactor = true;
}

void MainScript::shakeAndPauseComputer() {
    if (Object* cam = find(kMainCamera))
        if (auto* d = cam->get<FPSDisplay>()) d->ShakeCam();
    startRoutine("jumpPause", jumpPause());
}

void MainScript::blueGoal_InFunction() { startRoutine("blueGoal_InFunction", goalRoutine(true)); }
void MainScript::redGoal_InFunction() { startRoutine("redGoal_InFunction", goalRoutine(false)); }
void MainScript::blueAut_InFunction() { startRoutine("blueAut_InFunction", autRoutine(true)); }
void MainScript::redAut_InFunction() { startRoutine("redAut_InFunction", autRoutine(false)); }

// Serves both sides; blue tells who scored. What stands before the first wait happens at the
// moment of the goal, and what follows the waits works on the settings and scores as they are
// then.
Routine MainScript::goalRoutine(bool blue) {
    Settings& s = settings();
    const std::string side = blue ? "blue" : "red";
    crowdControl* crowd = crowdOf(*this);
    if (crowd) (blue ? crowd->blueCrowdSpeed : crowd->redCrowdSpeed) = kCelebrate;
    goalWidgetEnable = true;
    bool offline = s.getInt("isMultiplayer_") == 0;
    // A reference, so the tests after the waits see the live score and not a copy.
    int& score = blue ? blueTeamScore : redTeamScore;
    // Asked before the score goes up, hence the + 1: with a threshold of 5, a side at 4 is now
    // deciding the match.
    bool deciding = score + 1 >= goalThreshold;
    effectControllerBall* fx = ballSounds(engine());
    if (!endlessMode && deciding) {
        for (int i = 0; fx && i < kGoalSoundRepeats; ++i) fx->PlayBasket();
        if (auto* whistle = menu::effectController::find(engine())) whistle->PlaymacSonu();
        macBittimi = true;
    } else if (!deciding) {
        for (int i = 0; fx && i < kGoalSoundRepeats; ++i) fx->PlayBasket();
    }
    ++score;
    // This total is only added to here, while the key set further down holds the current match's
    // score.
    s.setInt(blue ? "blueTeamTotalScore" : "redTeamTotalScore",
             s.getInt(blue ? "blueTeamTotalScore" : "redTeamTotalScore") + 1);
    // The other side's touch makes it an own goal: a blue goal last hit by red adds to
    // ownRedTeamScore. playersReset clears lastHit, so an old touch does not count in the next
    // round.
    if (u && u->lastHit == (blue ? "red" : "blue")) ++(blue ? ownRedTeamScore : ownBlueTeamScore);
    if (lastGoalTeamName == side && consecutive2GoalsTeam != side)
        consecutive2GoalsTeam = side;
    else if (consecutive2GoalsTeam == side && consecutive3GoalsTeam != side)
        consecutive3GoalsTeam = side;
    else if (consecutive3GoalsTeam == side && consecutive4GoalsTeam != side)
        consecutive4GoalsTeam = side;
    else if (consecutive4GoalsTeam == side && consecutive5GoalsTeam != side)
        consecutive5GoalsTeam = side;
    lastGoalTeamName = side;
    s.setInt(blue ? "blueScorePref" : "redScorePref", score);
    paintScores();
    // With canClickBack false, stopFunction cannot pause an offline match, so no pause touches the
    // time scale during the slow motion.
    backButtonOutFunction();
    canClickBack = false;
    // Offline only: three quarters of the match's own speed, until _timeScale is restored after
    // the banner.
    if (offline) time().timeScale = _timeScale * kSlowMotion;
    Object* banner = GoalPanelObj.get();
    Object* sprite = find("goalSprite");
    if (banner) {
        banner->setActive(true);
        ui::fade(*banner, 1, 0.1f);
    }
    if (sprite) {
        ui::setSpriteImage(*sprite, bannerSprite(blue ? "blueGoal" : "redGoal"));
        ui::scale(*sprite, kGoalSpriteScale, 0.2f);
    }
    co_await waitSeconds(kGoalBanner);
    if (sprite) ui::scale(*sprite, Vec3(0), 0.2f);
    if (banner) {
        ui::fade(*banner, 0, 0.1f);
        closeLater(*banner);
    }
    co_await waitSeconds(kAfterGoalBanner);
    backButtonInFunction();
    time().timeScale = _timeScale;
    bool tournament = s.getInt("isThisTournamentMatch") == 1, mission = s.getInt("isThisMissionMode") == 1;
    if (endlessMode && score < goalThreshold) {
        // Counts the scoring side's goals alone: an advert comes at its 7th, 14th and so on, not
        // at every seventh goal of the match.
        if (score % kEndlessAdvertEvery == 0)
            startRoutine("gameAndAdsinComingEndless", gameAndAdsinComingEndless());
        // The argument names the side that kicks off, so a blue goal gives the ball to red.
        nextRound(blue);
    } else if (endlessMode) {
        startRoutine("gameAndAdsinComing", gameAndAdsinComing());
        gameEndFlag = true;
        hideAllLayouts();
        blue ? blueWins_InFunction() : redWins_InFunction();
    } else if (score < goalThreshold) {
        sira_Red = blue;
        nextRound(blue);
    } else {
        startRoutine("gameAndAdsinComing", gameAndAdsinComing());
        gameEndFlag = true;
        // The kick buttons go with the match, not to peek past the panels that follow.
        hideAllLayouts();
        if (!offline && onlineHooks.matchEnd) onlineHooks.matchEnd(blue ? 1 : 0);
        // An online end goes through matchEnd alone. Offline, a plain match shows its result
        // panel, a tournament hands over to its hook, and a mission only stops the power-ups here.
        if (offline && !tournament && !mission) {
            blue ? blueWins_InFunction() : redWins_InFunction();
            if (blue) s.setInt("blueTeamTotalMatchCounter", s.getInt("blueTeamTotalMatchCounter") + 1);
            if (u) u->stoppowerUpSpawn();
        } else if (offline && tournament && !mission) {
            if (careerHooks.tournamentMatchEnd) careerHooks.tournamentMatchEnd(blue);
            if (blue) s.setInt("blueTeamTotalMatchCounter", s.getInt("blueTeamTotalMatchCounter") + 1);
            if (u) u->stoppowerUpSpawn();
        } else if (offline && mission) {
            if (u) u->stoppowerUpSpawn();
        }
        if (offline && _1player && !_2players && !tournament && !mission) {
            // A won match pays; a lost one shows an empty reward box.
            if (blue) {
                Vec3 from = goldBarAnimsBaslangic[0] ? goldBarAnimsBaslangic[0]->position() : Vec3(0);
                Vec3 to = goldBarAnimsBitis[0] ? goldBarAnimsBitis[0]->position() : Vec3(0);
                GoldVer(kWinGold, from, to, kWinCoins);
                Object* bar = find("levelPanel2");
                XpVer(kWinXp, bar ? bar->position() : Vec3(0), kWinXpSprites);
            }
            // Fixed texts, apart from kWinGold and kWinXp, so a change of the reward has to be
            // made here too.
            if (golTextEndGame) ui::setText(*golTextEndGame, blue ? "50" : "0");
            if (xpTextEndGame) ui::setText(*xpTextEndGame, blue ? "25" : "0");
            if (onlineHooks.leagueResult) onlineHooks.leagueResult();
        }
    }
    goalWidgetEnable = false;
    log::debug("{}", blue ? "blue goal" : "red goal");
    if (crowd) (blue ? crowd->blueCrowdSpeed : crowd->redCrowdSpeed) = kCalm;
}

// An out changes neither score nor time scale. The side in the name gets the ball: blue leads to
// nextRoundforBlue, whereas a blue goal gives it to red.
Routine MainScript::autRoutine(bool blue) {
    if (auto* fx = menu::effectController::find(engine())) fx->PlayhakemDudukKisa();
    backButtonOutFunction();
    Object* banner = AutPanelObj.get();
    Object* sprite = find("autSprite");
    if (banner) {
        banner->setActive(true);
        ui::fade(*banner, 1, 0.1f);
    }
    if (sprite) {
        ui::setSpriteImage(*sprite, bannerSprite(blue ? "blueAut" : "redAut"));
        ui::scale(*sprite, Vec3(1), 0.2f);
    }
    co_await waitSeconds(kAutBanner);
    if (sprite) ui::scale(*sprite, Vec3(0), 0.2f);
    if (banner) {
        ui::fade(*banner, 0, 0.1f);
        closeLater(*banner);
    }
    co_await waitSeconds(kAfterAutBanner);
    backButtonInFunction();
    blue ? nextRoundforBlue() : nextRoundforRed();
}

void MainScript::nextRoundforBlue() { nextRound(false); }
void MainScript::nextRoundforRed() { nextRound(true); }

// Power-ups and the computer player are reset first, then the players are placed. Only then does
// the kick-off start, whose 0.1 s wait lets it find the striker on the spot.
void MainScript::nextRound(bool red) {
    if (u) {
        u->fullReset();
        u->deleteCurrentPowerUps();
    }
    if (cpuMode)
        if (Player_AI* ai = aiOf(*this)) {
            ai->resetVariables();
            ai->startRoutine("startDelay", ai->startDelay(10));
            ai->startRoutine("startDelay_", ai->startDelay_(0.5f));
        }
    playersReset();
    red ? topResetforRed() : topResetforBlue();
}

void MainScript::playersReset() {
    if (u) u->lastHit.clear();
    startRoutine("placePlayers", placePlayers());
}

// The ragdolls move whole: every body with its root, stilled, contacts forgotten.
Routine MainScript::placePlayers() {
    Physics& physics = engine().system<Physics>();
    for (const char* n : {kRed2, kRed1, kBlue2, kBlue1})
        if (Object* p = find(n))
            if (auto* pc = p->get<PlayerController2>()) pc->resetPlayerPhysicsValues();
    for (const Spot& spot : kSpots)
        if (Object* p = find(spot.name)) physics.teleportTree(*p, spot.at, kIdentity);
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

void MainScript::topResetforBlue() { topReset(false); }
void MainScript::topResetforRed() { topReset(true); }

// Leaves exactly one of the two attack flags true. onFrame updates the replay button only while
// both are false.
void MainScript::topReset(bool red) {
    blueAttacking = !red;
    redttacking = red;
    sira_Red = red;
    if (auto* fx = menu::effectController::find(engine())) fx->PlayhakemDudukKisa();
    startRoutine("kickOff", kickOff(red));
}

Routine MainScript::kickOff(bool red) {
    co_await waitSeconds(0.1);
    Object* ball = find(kSoccerBall);
    if (!ball) co_return;
    auto* body = ball->get<RigidBody>();
    auto* bs = ball->get<ballStart>();
    if (body) {
        // On and straight off again, so the body ends up non-kinematic whatever it was before.
        body->setKinematic(true);
        body->setKinematic(false);
    }
    if (bs) {
        bs->stopFade();
        bs->startFade();
        bs->balllastHitTagName.clear();
    }
    Object* striker = find(red ? kRed2 : kBlue2);
    // One unit from the striker towards the middle: 3 - 1 = 2 for red, -3 + 1 = -2 for blue.
    // Without a striker the ball hangs over z 0.
    float z = striker ? striker->position().z + (red ? -1.0f : 1.0f) : 0;
    engine().system<Physics>().teleportTree(*ball, {kBallX, kBallHangY, z}, kIdentity);
}

// goalRoutine has no further wait after starting this, so the short delay lets it finish its
// panels and rewards before the advert shows.
Routine MainScript::gameAndAdsinComing() {
    co_await waitSeconds(0.05);
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
}

// The same for an endless match that plays on, under a routine name of its own.
Routine MainScript::gameAndAdsinComingEndless() {
    co_await waitSeconds(0.05);
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
}

}  // namespace qb::soccer
