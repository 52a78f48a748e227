/*
 * Drives an arcade car from the physics step: lean, measuring, trails, input and then forces, in
 * that order. The methods work together through fields: measure() turns the body's velocity into
 * speeds, grip and force vectors, and drive() applies them in the same step. Lean, measuring and
 * trails run before readInput(), so they use the steering left by the step before or by a button
 * call. A crash sets exploded; the step then still runs, but ends before drive().
 */
#include "prototypes/simple_car_controller.h"

#include <glm/gtx/norm.hpp>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "prototypes/game_master_loop.h"

namespace qb::proto {

namespace {
constexpr const char* kLoopTag = "gamemasterloop";
const char* const kCrashTags[] = {"parked_car", "police_car"};
}  // namespace

void SimpleCarController::onFirstFrame() {
    // Outside the demo the car stays idle until this loop is set and reports gameStarted.
    if (!justDemo)
        if (Object* loop = engine().findWithTag(kLoopTag)) gameMasterLoop = loop->get<GameMasterLoop>();
    turnSpeed = selectTurnType == turnSpeedEnum::sharp ? kSharpTurn : kNormalTurn;
    carTransform = object();
    carRigidbody = object().get<RigidBody>();
    carUp = object().up();
    carMass = carRigidbody->mass();
    carFwd = Vec3(0, 0, 1);
    carRight = Vec3(1, 0, 0);
    if (Object* com = centerOfMass.get()) carRigidbody->setCenterOfMass(com->localPosition());
    // The trail parents are shared through the engine, so a second car finds the left one set and
    // makes no new pair.
    auto& parents = engine().shared<SkidTrailParents>();
    if (!parents.skidTrailsDetachedParentLeft) {
        Object& left = engine().scene().create("Skid Trails Left");
        Object& right = engine().scene().create("Skid Trails Right");
        parents.skidTrailsDetachedParentLeft = left;
        parents.skidTrailsDetachedParentRight = right;
    }
}

void SimpleCarController::onPhysicsStep() {
    if (!justDemo && !(gameMasterLoop && gameMasterLoop->gameStarted)) return;
    const float dt = Time::kPhysicsStep;
    rollBody(dt);
    measure();
    layTrails();
    readInput();
    if (exploded) return;
    drive(dt);
}

void SimpleCarController::rollBody(float dt) {
    Object* body = carBody.get();
    if (!body) return;
    float roll = horizontal > 0 ? kRollDegrees : horizontal < 0 ? -kRollDegrees : 0;
    // With dt as the slerp factor, a step covers that fraction of the angle still left, so the
    // lean eases in and out.
    body->setLocalRotation(glm::slerp(body->localRotation(), eulerDegrees(0, 0, roll), dt));
}

void SimpleCarController::measure() {
    RigidBody& rb = *carRigidbody;
    Object& car = object();
    myRight = car.right();
    velo = rb.velocity();
    flatVelo = Vec3(velo.x, 0, velo.z);
    relativeVelocity = glm::inverse(car.rotation()) * flatVelo;
    dir = car.forward();
    // A car pointing straight up or down has no flat direction, and normalising a zero vector
    // would give NaN; world forward is used then.
    flatDir = glm::length2(Vec3(dir.x, 0, dir.z)) > 0 ? glm::normalize(Vec3(dir.x, 0, dir.z)) : Vec3(0, 0, 1);
    rev = glm::dot(flatDir, flatVelo) < 0 ? -1.0f : 1.0f;
    slideSpeed = glm::dot(myRight, flatVelo);
    mySpeed = glm::length(flatVelo);
    engineForce = flatDir * power * throttle * carMass;
    actualTurn = horizontal;
    turnVec = carUp * turnSpeed * actualTurn * carMass * kTurnFactor;
    // Grip falls as speed rises: with the default carGrip, speed 25 gives a factor of 0.5 and a
    // grip of 85. A sideways slide of 2 then makes imp 170 times the mass, pointing against the
    // slide.
    actualGrip = lerp(kStandingGrip, carGrip, mySpeed * kGripPerSpeed);
    imp = myRight * -(actualGrip * slideSpeed * carMass);
}

// While steering, two trails run from the rear wheels; when the steering
// stops they are left lying, kept under the trail parents for a while.
void SimpleCarController::layTrails() {
    Object* prefab = skidTrailPrefab.get();
    if (!prefab) return;
    Scene& scene = object().scene();
    // The flag lets one pair be laid per stretch of steering; going from left to right without
    // passing zero keeps the same pair.
    if (horizontal != 0 && !leavingSkidTrail) {
        auto lay = [&](Ref<Object>& trail, const Ref<Object>& generator) {
            Object* at = generator.get() ? generator.get() : &object();
            Object& t = scene.instantiate(*prefab, at->position(), at->rotation(), at);
            t.setActive(true);
            trail = t;
        };
        lay(skidTrailLeft, rearLeftSkidGenerator);
        lay(skidTrailRight, rearRightSkidGenerator);
        leavingSkidTrail = true;
    } else if (horizontal == 0 && leavingSkidTrail) {
        auto& parents = engine().shared<SkidTrailParents>();
        auto leave = [&](Ref<Object>& trail, const Ref<Object>& parent) {
            if (Object* t = trail.get()) {
                t->setParent(parent.get(), true);
                scene.destroy(*t, kTrailSeconds);
            }
            // The reference is dropped here because the trail now belongs to the scene's delayed
            // destroy.
            trail.reset();
        };
        leave(skidTrailLeft, parents.skidTrailsDetachedParentLeft);
        leave(skidTrailRight, parents.skidTrailsDetachedParentRight);
        leavingSkidTrail = false;
    }
}

void SimpleCarController::readInput() {
    Input* input = engine().findSystem<Input>();
    // A held button wins over the axis; without this check the axis would overwrite horizontal in
    // the next step.
    if (engine().device().platform() == Platform::Desktop && !buttonDown && input)
        horizontal = input->horizontalAxis();
    if (justDemo) horizontal = -1;
    // Comes last so that it beats both the axis and the demo. The zero steering also makes the
    // next step release the trails and level the body.
    if (exploded) {
        horizontal = 0;
        throttle = 0;
    }
}

// The car turns only above a walking pace, and only while its tyres still
// hold; sliding, the grip alone pulls it straight.
void SimpleCarController::drive(float dt) {
    // With the default limits, speed 20 and slide 5 give torque and grip, speed 20 and slide 15
    // give grip alone, and speed 10 gives neither. The engine force is worked out again because
    // throttle has just changed.
    RigidBody& rb = *carRigidbody;
    throttle = 1;
    engineForce = flatDir * power * throttle * carMass;
    if (mySpeed < maxSpeed) rb.addForce(engineForce * dt);
    bool holding = slideSpeed > -minimumSlideSpeed && slideSpeed < minimumSlideSpeed;
    if (mySpeed > maxSpeedToTurn && holding) {
        rb.addTorque(turnVec * dt);
        rb.addForce(imp * dt);
    } else if (mySpeed >= maxSpeedToTurn) {
        rb.addForce(imp * dt);
    }
}

void SimpleCarController::onContactBegin(const Contact& c) {
    // Later contacts change nothing, so the explosion and the game over menu come once.
    if (exploded) return;
    bool crash = false;
    for (const char* tag : kCrashTags) crash = crash || c.object.tag() == tag;
    if (!crash) return;
    if (Object* t = explodePrefab.get())
        object().scene().instantiate(*t, object().position(), kIdentity).setActive(true);
    exploded = true;
    if (GameMasterLoop* loop = gameMasterLoop.get()) {
        loop->gameOver = true;
        loop->gameOverMenuShow();
    }
}

void SimpleCarController::turnLeft() {
    horizontal = -1;
    buttonDown = true;
}

void SimpleCarController::turnRight() {
    horizontal = 1;
    buttonDown = true;
}

void SimpleCarController::stopTuning() {
    horizontal = 0;
    buttonDown = false;
}

// Pushes against the flat velocity last measured: at speed 30 the force is 24 backwards.
void SimpleCarController::slowVelocity() { carRigidbody->addForce(flatVelo * kSlowFactor); }

}  // namespace qb::proto
