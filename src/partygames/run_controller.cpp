/*
 * Moves one runner along x at a set speed while a constant force pulls it to the floor or the
 * ceiling. moveTank starts the run; after that moveTank_2 flips rotateDirection and applies it to
 * both the force and the figure, and the bots call it too. onPhysicsStep rewrites the forward
 * speed, so boost only has to change runSpeedFactor. A local game goes through GM and an online
 * one through GManager, which is why many methods split on online(). runActive marks a runner
 * still in play, and halt clears it.
 */
#include "partygames/run_controller.h"

#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"

namespace qb::party {
namespace {
constexpr float kRunSpeedParameter = 0.6f;
constexpr double kBotDecisionSeconds = 4;
constexpr int kBotTapChanceOfTen = 8;
constexpr float kBoostSeconds = 2.25f;
constexpr double kBoostRearmSeconds = 2;
constexpr double kBumpGap = 0.15;
constexpr float kBumpVolume = 0.35f;
constexpr float kOutButtonAlpha = 0.07f;
}  // namespace

bool RunController::isBotSeat() const {
    return tankName == "Run_2" || tankName == "Run_3" || tankName == "Run_4";
}
// True only with GM set, so callers that test this first may use GM without a check of their own.
bool RunController::botsInPlay() const { return GM && GM->isAI && isBotSeat(); }

// The figure is there before the countdown dresses it.
void RunController::onCreate() {
    buildFigure();
    if (online()) bindOnlineCalls();
}

void RunController::onFirstFrame() {
    recordStartPose();
    if (online()) onlineFirstFrame();
}

void RunController::moveTank() {
    if (!runActive) return;
    startRunGame = true;
    if (gravityForce) gravityForce->setEnabled(true);
    setForce(true);
    // Online the match controller sets both runners' speed parameter itself.
    if (!online()) setSpeedParameter(kRunSpeedParameter);
    startRoutine("TankMoveSound", TankMoveSound());
}

void RunController::setForce(bool floor) {
    // Floor and ceiling differ only in the sign of y: with factors 3 and 20 the force is (3, 20,
    // 0) or (3, -20, 0).
    if (gravityForce) gravityForce->force = {runSpeedFactorX, floor ? runSpeedFactorY : -runSpeedFactorY, 0};
}

void RunController::moveTank_2() {
    if (!runActive) return;
    if (online()) {
        OnlineMatch* gm = GManager.get();
        if (!gm || gm->runGameOver) return;
        gm->clickTutorialDone(thisPlayerColor);
        rotateDirection = !rotateDirection;
        gm->playGameClick();
    } else {
        GameController* gm = GM.get();
        if (!gm || gm->runGameOver) return;
        // Against bots only Blue, the seat that is not a bot, marks the tutorial done; a bot's own
        // flip must not.
        if (gm->isTutorialOpen && (!gm->isAI || thisPlayerColor == "Blue"))
            gm->clickTutorialDone(thisPlayerColor);
        rotateDirection = !rotateDirection;
        gm->playGameClick2(thisPlayerColor);
    }
    setForce(rotateDirection);
    turnFigure(rotateDirection);
}

// The figure turns and lifts to the side the gravity now pulls to.
void RunController::turnFigure(bool floor) {
    // All four are killed because a turn the other way may still be under way and would pull the
    // figure against the new one.
    for (TweenHandle h : {runAnimUpPart_1, runAnimUpPart_2, runAnimDownPart_1, runAnimDownPart_2})
        tween::system().kill(h);
    Object* figure = lastCreatedDummySumo.get();
    if (!figure) return;
    if (floor) {
        runAnimUpPart_1 = tween::rotateLocal(*figure, {0, 0, 0}, runTurnFloatTime);
        runAnimUpPart_2 = tween::moveLocal(*figure, {0, 0, 0}, runTurnFloatTime);
    } else {
        runAnimDownPart_1 = tween::rotateLocal(*figure, {0, 0, 180}, runTurnFloatTime);
        runAnimDownPart_2 = tween::moveLocal(*figure, {0, ceilingHeight, 0}, runTurnFloatTime);
    }
}

void RunController::onPhysicsStep() {
    if (!runActive || !startRunGame || !m_Rigidbody) return;
    if (online() && (!GManager || GManager->runGameOver)) return;
    Vec3 v = m_Rigidbody->velocity();
    // A bump cannot slow the run for long, as x is set afresh each step: a factor of 12 gives -12.
    // y and z are kept, or the pull to floor or ceiling could not build up speed.
    m_Rigidbody->setVelocity({-runSpeedFactor, v.y, v.z});
}

void RunController::onFrame() {
    if (online()) {
        if (engine().system<Input>().anyPointerPressedThisFrame()) onlineTap();
        return;
    }
    GameController* gm = GM.get();
    if (!botsInPlay() || !gm->GAMESTARTED_ || !runActive) return;
    // The time is stamped whether or not the bot flips, so a roll of 8 or more means another 4 s
    // until the next choice.
    if (time().time - lastAIStatement < kBotDecisionSeconds) return;
    if (random().range(0, 10) < kBotTapChanceOfTen) moveTank_2();
    lastAIStatement = static_cast<float>(time().time);
}

void RunController::escapeObstacle(const std::string& otherName) {
    bool obstacle = otherName == kBlock || otherName == "Run_1" || otherName == "Run_2" ||
                    otherName == "Run_3" || otherName == "Run_4";
    if (!obstacle || !runActive || !botsInPlay() || !stateAIEscape) return;
    // Lowered before the routine starts, so further contacts during the escape do not start a
    // second one; AI_ raises it again.
    stateAIEscape = false;
    startRoutine("AI_", AI_());
}

void RunController::onTriggerEnter(Collider& other) {
    if (!runActive) return;
    const std::string& n = other.object().name();
    if (online()) {
        onlineTrigger(n);
        return;
    }
    if (n == kBlock) escapeObstacle(n);
    if (n == kDeadTrigger) stopTank();
    GameController* gm = GM.get();
    if (!runActive || !gm) return;
    // The first runner to get here sets the flag and names the winner; later ones find it set.
    // Run_3, for example, takes kColors[2], Green.
    if (n == kWinTrigger && !gm->runGameInstaWin) {
        gm->runGameInstaWin = true;
        static const char* const kColors[] = {"Blue", "Red", "Green", "Yellow"};
        for (int k = 1; k <= 4; ++k)
            if (tankName == "Run_" + std::to_string(k)) gm->runGameInstaWinName = kColors[k - 1];
    }
    if (n == kBoostPad && canTakeFaster) {
        canTakeFaster = false;
        boost();
        playEffect(boostSound, 2);
        startRoutine("takeFasterNum", takeFasterNum());
    }
}

// Twice the speed of the moment, easing back to it.
void RunController::boost() {
    float v = runSpeedFactor;
    // A factor of 10 jumps to 20 and eases back to 10 in 2.25 s; the physics step picks up the
    // values on the way.
    runSpeedFactor = 2 * v;
    tween::value(
        runSpeedFactor, v, kBoostSeconds, [this](float x) { runSpeedFactor = x; }, Ease::OutQuad, this);
}

Routine RunController::takeFasterNum() {
    co_await waitSeconds(kBoostRearmSeconds);
    canTakeFaster = true;
}

void RunController::onContactBegin(const Contact& c) {
    const std::string& n = c.object.name();
    if (online()) {
        bool runner = n.starts_with("Run_") && n.ends_with("_Multiplayer");
        if (GManager && !GManager->runGameOver && (n == kBlock || n == kTrack || runner)) sumoHitObjectPlay();
        return;
    }
    bool runner = n == "Run_1" || n == "Run_2" || n == "Run_3" || n == "Run_4";
    if ((n == kBlock && startRunGame) || n == kTrack || runner) sumoHitObjectPlay();
    // The track is left out here: touching it makes a sound but is no obstacle to flee.
    if ((n == kBlock && startRunGame) || runner) escapeObstacle(n);
}

void RunController::sumoHitObjectPlay() {
    // lastButtonClick holds the time of the last bump sound, which keeps these sounds 0.15 s
    // apart.
    if (time().time - lastButtonClick < kBumpGap || effectsOff()) return;
    playEffect(sumoHitSumo, 1, kBumpVolume);
    lastButtonClick = static_cast<float>(time().time);
}

// A bot that meets an obstacle flips away from it after a moment.
Routine RunController::AI_() {
    GameController* gm = GM.get();
    if (runActive && botsInPlay() && gm->GAMESTARTED_) {
        co_await waitSeconds(random().range(0.05f, 0.25f));
        moveTank_2();
        // The pause comes before the flag goes up, so two escapes start at least 0.45 s apart. The
        // fresh time also holds off the regular flip in onFrame for 4 s.
        co_await waitSeconds(random().range(0.4f, 0.6f));
        stateAIEscape = true;
        lastAIStatement = static_cast<float>(time().time);
    }
    co_await waitSeconds(random().range(0.1f, 0.4f));
}

// Shared by both kinds of stop, which test runActive before calling, so a runner already stopped
// is not stopped twice.
void RunController::halt() {
    startRunGame = false;
    setSpeedParameter(0);
    if (GM) GM->clickTutorialDead(thisPlayerColor);
    runActive = false;
}

void RunController::stopTank() {
    if (!runActive) return;
    // Online this only freezes the runner: runActive stays set, and no fail sign, sound or button
    // change comes from here.
    if (online()) {
        if (gravityForce) gravityForce->setEnabled(false);
        startRunGame = false;
        stillBody();
        return;
    }
    halt();
    if (GM) GM->failIndicatorPlayer(thisPlayerColor);
    playEffect(hitHurtSound, 2);
    if (gravityForce) gravityForce->setEnabled(false);
    stillBody();
    setButton(tankControlButton.get(), false, kOutButtonAlpha);
    // Offline TankMoveSound restarts itself without looking at runActive, so it has to be stopped
    // by name.
    stopRoutine("TankMoveSound");
}

void RunController::stopTank_Win() {
    if (!runActive) return;
    halt();
    if (gravityForce) gravityForce->setEnabled(false);
    stillBody();
    stopRoutine("TankMoveSound");
}

void RunController::stopForWin(bool won) {
    stopTank_Win();
    if (won) winAnimationPlay();
}

void RunController::DestroyTank() {
    if (!runActive) return;
    putOut();
    setButton(tankControlButton.get(), false, kOutButtonAlpha);
}

void RunController::resetSumoPlayer() {
    putBack();
    if (GM && GM->playerCount >= 2 && GM->playerCount <= 4) setButton(tankControlButton.get(), true, 1);
}

void RunController::entercrouchAnimPlayer() {
    if (a) a->setBool("Crouch_b", true);
}

void RunController::exitcrouchAnimPlayer() {
    if (a) a->setBool("Crouch_b", false);
}

void RunController::playRunStart() { playEffect(tankFiring, 2); }

Routine RunController::TankMoveSound() {
    // Checked at each restart, so an online loop ends by itself when the round is over.
    if (online() && (!runActive || !GManager || GManager->runGameOver)) co_return;
    playEffect(sumoWalkSound);
    co_await waitSeconds(sumoWalkSound.empty() ? 0.3 : sumoWalkSound.seconds());
    startRoutine("TankMoveSound", TankMoveSound());
    co_await nextFrame();
}

}  // namespace qb::party
