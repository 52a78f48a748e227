/*
 * Drives one racing seat, keeping the physics body and the visible car apart. goLeft, goRight and
 * the wheel leave a direction in lDirection; the physics step moves the body and, for Race_1,
 * turns the car model towards that direction, while onAfterFrame holds the body at a fixed
 * heading. moveTank and stopTank do not steer or push: they start and stop the looping sound, and
 * stopTank also stills the body.
 */
#include "partygames/racing_controller.h"

#include <cmath>

#include "partygames/game_controller.h"
#include "partygames/steering_wheel.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"

namespace qb::party {
namespace {
constexpr float kBumpVolume = 0.35f;
}

// The figure is there before the countdown dresses it.
void RacingController::onCreate() { buildFigure(); }

void RacingController::onFirstFrame() { recordStartPose(); }

void RacingController::moveTank() {
    if (!sumoActive) return;
    rotateAvailable = false;
    if (GM) GM->playGameClick();
    startRoutine("TankMoveSound", TankMoveSound());
}

void RacingController::stopTank() {
    if (!sumoActive) return;
    rotateAvailable = true;
    stillBody();
    stopRoutine("TankMoveSound");
}

void RacingController::goLeft() {
    isPressed = true;
    // Only x changes, so a z left by the wheel stays until stopCar clears it.
    lDirection.x = 1;
}

void RacingController::goRight() {
    isPressed = true;
    lDirection.x = -1;
}

void RacingController::stopCar() {
    lDirection = Vec3(0);
    isPressed = false;
}

void RacingController::onPhysicsStep() {
    if (!sumoActive || !m_Rigidbody) return;
    if (isPressed) m_Rigidbody->addForce(object().forward() * SumoForwardSpeed);
    if (object().name() != "Race_1") return;
    SteeringWheel* wheel = steeringWheelController.get();
    if (wheel && wheel->isPressed()) {
        angle = static_cast<float>(wheel->GetAngle());
        float rad = angle / kRadToDeg;
        // The wheel angle becomes a flat direction, 0 degrees giving (0, 0, 1) and 90 giving (1,
        // 0, 0), then goes into the body's own frame. With the body held at 180 degrees these come
        // out as (0, 0, -1) and (-1, 0, 0).
        lDirection = glm::inverse(object().rotation()) * Vec3(std::sin(rad), 0, std::cos(rad));
        m_Rigidbody->setVelocity(lDirection * SumoForwardSpeed * Time::kPhysicsStep);
        takeFirstSteerInput = true;
    }
    // An empty direction leaves the car's heading as it is.
    Vec3 flat{lDirection.x, 0, lDirection.z};
    // The model keeps its heading until the wheel is first used; after that the direction buttons
    // turn it too.
    if (takeFirstSteerInput && thisCar && glm::length(flat) > 1e-4f) {
        Quat to = lookRotation(flat);
        Quat from = thisCar->rotation();
        // glm::lerp needs a fraction from 0 to 1, so quaRotateSpeed times the step must not pass
        // 1; a step of 0.02 s would give 0.3. The blend is not of unit length, hence the
        // normalize.
        thisCar->setRotation(glm::normalize(glm::lerp(from, to, Time::kPhysicsStep * quaRotateSpeed)));
    }
}

// The body never turns; only the car model does.
void RacingController::onAfterFrame() {
    if (sumoActive) object().setRotation(eulerDegrees(0, 180, 0));
}

void RacingController::onFrame() {
    auto key = [this](const char* k, const char* seatName) {
        if (object().name() != seatName) return;
        if (debugKeyPressed(engine(), k)) moveTank();
        if (debugKeyReleased(engine(), k)) stopTank();
    };
    key("B", "Sumo_1");
    key("C", "Sumo_2");
}

void RacingController::onContactBegin(const Contact& c) {
    const std::string& n = c.object.name();
    if (n == "Sumo_1" || n == "Sumo_2" || n == "Sumo_3" || n == "Sumo_4")
        playEffect(sumoHitSumo, 1, kBumpVolume);
}

void RacingController::onTriggerLeave(Collider& other) {
    if (other.object().name() == kRingTrigger) DestroyTank();
}

void RacingController::DestroyTank() {
    if (!sumoActive) return;
    putOut();
}

void RacingController::resetSumoPlayer() { putBack(true); }

Routine RacingController::TankMoveSound() {
    if (!sumoActive || rotateAvailable) co_return;
    playEffect(sumoWalkSound);
    // The fallback wait keeps the loop from restarting at once when there is no clip.
    co_await waitSeconds(sumoWalkSound.empty() ? 0.3 : sumoWalkSound.seconds());
    startRoutine("TankMoveSound", TankMoveSound());
}

}  // namespace qb::party
