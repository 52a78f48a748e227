/*
 * Turns button presses into single shoves for one push-cars seat. moveTank adds the force once and
 * restarts the checkSpammerFalse timer, while rotateAvailable, cleared on a press and set again by
 * stopTank, tells the physics step which grip the body gets. The bot goes through the same two
 * methods by way of tap. Press, release and physics step do nothing while sumoActive is false.
 */
#include "partygames/push_cars_controller.h"

#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"

namespace qb::party {
namespace {
constexpr float kPushSpeedParameter = 0.6f;
constexpr double kCarSoundGap = 0.5;
constexpr double kStepGap = 0.1;
constexpr float kStepVolume = 0.95f;
}  // namespace

bool PushCarsController::isCar(const std::string& n) {
    return n == "SR_Veh_MuscleCar_Red" || n == "SR_Veh_MuscleCar_Blue" || n == "SR_Veh_MuscleCar_Green" ||
           n == "SR_Veh_MuscleCar_Yellow";
}

// The figure is there before the countdown dresses it.
void PushCarsController::onCreate() { buildFigure(); }

void PushCarsController::onFirstFrame() { recordStartPose(); }

void PushCarsController::moveTank() {
    if (!sumoActive) return;
    if (GM && GM->isTutorialOpen) GM->clickTutorialDone(thisPlayerColor);
    rotateAvailable = false;
    startRoutine("TankMoveSound", TankMoveSound());
    if (m_Rigidbody) m_Rigidbody->addForce(object().forward() * SumoForwardSpeed);
    setSpeedParameter(kPushSpeedParameter);
    // Stopped before it is started again so the wait counts from the latest press: with 0.4 s,
    // presses at 1.0 and 1.3 s let it run out at 1.7 s, not 1.4 s.
    stopRoutine("checkSpammerFalse");
    startRoutine("checkSpammerFalse", checkSpammerFalse(pushTimeFactor));
}

void PushCarsController::stopTank() {
    if (!sumoActive) return;
    rotateAvailable = true;
    stopRoutine("TankMoveSound");
}

void PushCarsController::onPhysicsStep() {
    if (!sumoActive) return;
    // The cap is on speed towards negative x. At x = -100 a speed of -35 is cut to -28; at x =
    // -130 it stays -35. The other two axes keep their speed.
    if (m_Rigidbody && object().position().x > speedCapEndX) {
        Vec3 v = m_Rigidbody->velocity();
        if (v.x <= -speedCap) m_Rigidbody->setVelocity({-speedCap, v.y, v.z});
    }
    if (Collider* body = bodyCollider()) body->setMaterial(rotateAvailable ? pm : held_);
}

void PushCarsController::onFrame() {
    auto key = [this](const char* k, const char* seatName) {
        if (object().name() != seatName) return;
        if (debugKeyPressed(engine(), k)) moveTank();
        if (debugKeyReleased(engine(), k)) stopTank();
    };
    key("B", "PushCars_1");
    key("C", "PushCars_2");
}

void PushCarsController::onContactBegin(const Contact& c) {
    if (!isCar(c.object.name())) return;
    // The time is stamped only when a sound plays, so hits refused inside the 0.5 s gap do not
    // lengthen it.
    if (time().time - lastHitSoundPlayed2 < kCarSoundGap || effectsOff()) return;
    playEffect(sumoHitSumo);
    lastHitSoundPlayed2 = static_cast<float>(time().time);
}

// A car that the figure lets go of loses half its speed.
void PushCarsController::onContactEnd(const Contact& c) {
    if (isCar(c.object.name()) && c.body) c.body->setVelocity(c.body->velocity() * 0.5f);
}

void PushCarsController::DestroyTank() {
    if (!sumoActive) return;
    putOut();
}

void PushCarsController::resetSumoPlayer() { putBack(true); }

void PushCarsController::startAI() { startRoutine("AI_", AI_()); }

Routine PushCarsController::tap(float lo, float hi) {
    moveTank();
    co_await waitSeconds(random().range(lo, hi));
    stopTank();
}

Routine PushCarsController::AI_() {
    bool longer = random().range(0, 2) == 0;
    GameController* gm = GM.get();
    // Read once per round of the routine. When it is false the routine still waits and starts
    // itself again, so the bot begins tapping once the game is on.
    bool play = sumoActive && gm && gm->GAMESTARTED_ && !gm->sumoGameOver;
    if (longer) {
        if (play) co_await tap(0.1f, 0.2f);
        co_await waitSeconds(random().range(0.03f, 0.04f));
    } else {
        if (play) co_await tap(0.1f, 0.18f);
        co_await waitSeconds(random().range(0.025f, 0.04f));
    }
    startRoutine("AI_", AI_());
}

Routine PushCarsController::TankMoveSound() {
    // Quick presses share a step sound: one at 2.00 s plays, one at 2.05 s is silent, one at 2.12
    // s plays.
    if (sumoActive && !rotateAvailable && time().time - lastButtonClick >= kStepGap) {
        playEffect(sumoWalkSound, 1, kStepVolume);
        lastButtonClick = static_cast<float>(time().time);
    }
    co_await waitSeconds(sumoWalkSound.empty() ? kStepGap : sumoWalkSound.seconds());
    co_await nextFrame();
}

}  // namespace qb::party
