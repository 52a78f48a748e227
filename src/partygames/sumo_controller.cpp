/*
 * Runs a sumo seat in local play and hands over to the online methods when the multiplayer setting
 * is on. Two flags steer it: sumoActive says whether the wrestler is still in the round,
 * rotateAvailable whether a physics step spins it or pushes it ahead. A press or a bot's turn sets
 * them through moveTank, a release or a stop pad through stopTank, and the next physics step acts
 * on them. Leaving the ring trigger puts the seat out until resetSumoPlayer.
 */
#include "partygames/sumo_controller.h"

#include "partygames/game_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::party {
namespace {
constexpr float kWalkSpeedParameter = 0.6f;
constexpr double kStepGap = 0.1;
constexpr double kBotStepGap = 0.25;
constexpr double kBumpGap = 0.15;
constexpr float kBumpVolume = 0.35f;
}  // namespace

bool SumoController::online() const { return settings().getInt("isMultiplayer_") == 1; }

bool SumoController::isBotSeat() const {
    return tankName == "Sumo_2" || tankName == "Sumo_3" || tankName == "Sumo_4";
}

void SumoController::onCreate() {
    if (online()) bindOnlineCalls();
}

void SumoController::onFirstFrame() {
    recordStartPose();
    buildFigure();
    if (online()) onlineFirstFrame();
}

void SumoController::onPhysicsStep() {
    if (online()) {
        onlinePhysicsStep();
        return;
    }
    if (!sumoActive || !m_Rigidbody) return;
    RigidBody& body = *m_Rigidbody;
    if (rotateAvailable) {
        Quat q = eulerDegrees(SumoRotationSpeed * Time::kPhysicsStep);
        // Multiplying on the right turns the body about its own axes; the inverse is the same step
        // the other way.
        body.moveRotation(body.rotation() * (rotateDirection ? q : glm::inverse(q)));
        setSpeedParameter(0);
    } else {
        body.addForce(object().forward() * SumoForwardSpeed, ForceMode::Force);
        setSpeedParameter(kWalkSpeedParameter);
    }
}

void SumoController::moveTank() {
    if (!sumoActive || online()) return;
    GameController* gm = GM.get();
    // In a game with bots only Blue's press closes the tutorial, so a bot's first move can't
    // dismiss it.
    if (gm && gm->isTutorialOpen && (!gm->isAI || thisPlayerColor == "Blue"))
        gm->clickTutorialDone(thisPlayerColor);
    rotateAvailable = false;
    // Flipped at the press but seen only after the release, since a walking wrestler doesn't turn.
    rotateDirection = !rotateDirection;
    if (gm) gm->playGameClick2(thisPlayerColor);
    startRoutine("TankMoveSound", TankMoveSound());
}

void SumoController::stopTank() {
    if (!sumoActive) return;
    rotateAvailable = true;
    stillBody();
    // Online the sound routine is left to end itself: its next run finds rotateAvailable true and
    // returns.
    if (!online()) stopRoutine("TankMoveSound");
}

// Repeats the step sound by starting itself again after each clip, until the seat is out or spins.
Routine SumoController::TankMoveSound() {
    if (time().time - lastButtonClick2 < kStepGap || !sumoActive || rotateAvailable) co_return;
    GameController* gm = GM.get();
    if (!effectsOff()) {
        bool person = !gm || !gm->isAI || thisPlayerColor == "Blue";
        if (person) {
            // A bot's steps are also held at least kBotStepGap apart.
            playEffect(sumoWalkSound, 5);
        } else if (time().time - lastButtonClick3 >= kBotStepGap) {
            playEffect(sumoWalkSound, 2);
            lastButtonClick3 = static_cast<float>(time().time);
        }
    }
    // With no clip the wait falls back to kStepGap, so the loop never restarts without a pause.
    co_await waitSeconds(sumoWalkSound.empty() ? kStepGap : sumoWalkSound.seconds());
    startRoutine("TankMoveSound", TankMoveSound());
    lastButtonClick2 = static_cast<float>(time().time);
    co_await nextFrame();
}

void SumoController::onContactBegin(const Contact& c) {
    const std::string& n = c.object.name();
    if (!online() && (n == "Sumo_1" || n == "Sumo_2" || n == "Sumo_3" || n == "Sumo_4")) sumoHitObjectPlay();
}

void SumoController::sumoHitObjectPlay() {
    if (time().time - lastButtonClick < kBumpGap || effectsOff()) return;
    playEffect(sumoHitSumo, 1, kBumpVolume);
    lastButtonClick = static_cast<float>(time().time);
}

void SumoController::onTriggerLeave(Collider& other) {
    if (online()) {
        if (other.object().name() == kRingTrigger) judgeFall();
        return;
    }
    if (other.object().name() != kRingTrigger) return;
    DestroyTank();
    if (GM) GM->clickTutorialDead(thisPlayerColor);
}

void SumoController::DestroyTank() {
    if (online() || !sumoActive) return;
    putOut();
}

void SumoController::resetSumoPlayer() {
    if (online()) return;
    putBack();
    GameController* gm = GM.get();
    if (gm) {
        // Alone, only Sumo_1 gets a button back, and it is the match's button for seat 1; with two
        // to four players each seat restores its own.
        if (gm->playerCount == 1 && tankName == "Sumo_1")
            setButton(gm->seatButton(1).get(), true, 1);
        else if (gm->playerCount >= 2 && gm->playerCount <= 4)
            setButton(tankControlButton.get(), true, 1);
    }
    if (gm && gm->isAI && isBotSeat()) startAI();
}

// Each start is a turn of its own: a bot that meets several stop pads at once
// takes several turns, and the first to end charges.
void SumoController::startAI() { startRoutine("AI_", AI_()); }

// One bot turn: spin for 0.6 to 1.25 s, then walk. It neither releases nor repeats; onTriggerEnter
// does both when the bot meets a stop pad.
Routine SumoController::AI_() {
    GameController* gm = GM.get();
    if (sumoActive && gm && gm->isAI && isBotSeat() && gm->GAMESTARTED_ && !gm->sumoGameOver) {
        co_await waitSeconds(random().range(0.6f, 1.25f));
        // The bot may have been put out during the wait.
        if (!sumoActive) co_return;
        moveTank();
        co_await waitSeconds(random().range(0.1f, 0.4f));
    } else {
        co_await waitSeconds(random().range(0.1f, 0.4f));
    }
}

void SumoController::onTriggerEnter(Collider& other) {
    GameController* gm = GM.get();
    if (online() || !sumoActive || !gm || !gm->isAI || !isBotSeat()) return;
    if (other.object().name() != kBotStopTrigger) return;
    stopTank();
    startAI();
}

}  // namespace qb::party
