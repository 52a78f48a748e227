/*
 * Poses the boxer's arms through motors on four hinges and keeps its body upright. onFirstFrame
 * finds the parts and sets the guard; from then on a key press throws both arms and a release
 * pulls them back, both by way of drive and setHinge. The legs report their footing from outside,
 * and onFrame merges it into onGraound for the balance and the hop. PunchArrived switches the
 * balancing off for a random rest.
 */
#include "prototypes/player_script.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics2d/body2d.h"
#include "platform/render/sprite_renderer.h"

namespace qb::proto {

namespace {
// The object at a path of child names below `root`, such as "LeftArm/Leg1".
Object* childAt(Object& root, std::string_view path) {
    // For "LeftArm/Leg1" the first pass steps to LeftArm and leaves "Leg1", the second steps to
    // Leg1 and leaves nothing. A missing child ends the walk with null, and an empty path gives
    // the root.
    Object* o = &root;
    while (o && !path.empty()) {
        size_t cut = path.find('/');
        o = o->child(path.substr(0, cut));
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return o;
}
}  // namespace

Body2D& PlayerScript::body() const { return *object().get<Body2D>(); }

void PlayerScript::onFirstFrame() {
    body().setCenterOfMass(kCenterOfMass);
    // Has to come before the setHinge() calls below, which copy this motor.
    normalMotor.maxMotorTorque = kArmTorque;
    Object& self = object();
    rightUpperArm = childAt(self, "RightArm");
    rightDownArm = childAt(self, "RightArm/Leg1");
    leftUpperArm = childAt(self, "LeftArm");
    leftDownArm = childAt(self, "LeftArm/Leg1");
    mouth = childAt(self, "Head/Mouth");
    for (Object* part : {rightUpperArm.get(), rightDownArm.get()})
        if (auto* hinge = part ? part->get<HingeJoint2D>() : nullptr) hinge->setUseMotor(true);
    // Lower and upper arm turn opposite ways, which bends the elbow; a sign of -1 mirrors the
    // whole pose.
    setHinge(rightDownArm.get(), sign * -kRestSpeed);
    setHinge(rightUpperArm.get(), sign * kRestSpeed);
    setHinge(leftDownArm.get(), sign * -kRestSpeed);
    setHinge(leftUpperArm.get(), sign * kRestSpeed);
}

void PlayerScript::onFrame() {
    Input* input = engine().findSystem<Input>();
    // During the rest after a punch the turn rate limit is off too, since it is part of the same
    // call.
    if (!sleepOnGraund) HaciYatmaz();
    if (input && input->pressed("right")) {
        lor = !lor;
        if (!mouths.empty()) showMouth(mouths[random().range(0, static_cast<int>(mouths.size()))]);
        PunchIt();
        punching = true;
        if (onGraound) {
            Vec2 up = body().up();
            // Upwards even when the boxer is upside down, thanks to the absolute value.
            body().addForce(Vec2(up.x, std::abs(up.y)) * kHopForce);
        }
    }
    if (input && input->released("right")) {
        PullIt();
        punching = false;
        // The resting picture is at index 1, so the list needs at least two.
        if (mouths.size() > kRestingMouth) showMouth(mouths[kRestingMouth]);
    }
    // Merged last, so the balance and the hop above work with the footing of the frame before.
    onGraound = leftOnGraund || rightOnGraound;
}

void PlayerScript::PunchIt() {
    hit(Arm::Left);
    hit(Arm::Right);
}

void PlayerScript::PullIt() {
    pull(Arm::Right);
    pull(Arm::Left);
}

void PlayerScript::hit(Arm arm) { drive(arm, kHitLower, kHitUpper); }
void PlayerScript::pull(Arm arm) { drive(arm, kPullLower, kPullUpper); }

void PlayerScript::drive(Arm arm, float lowerSpeed, float upperSpeed) {
    bool left = arm == Arm::Left;
    // For a hit with sign 1 the lower arm gets 900 and the upper -1000; with sign -1 it is -900
    // and 1000.
    setHinge((left ? leftDownArm : rightDownArm).get(), sign * lowerSpeed);
    setHinge((left ? leftUpperArm : rightUpperArm).get(), sign * upperSpeed);
}

void PlayerScript::setHinge(Object* part, float speed) {
    auto* hinge = part ? part->get<HingeJoint2D>() : nullptr;
    if (!hinge) return;
    // A copy, so each hinge gets its own speed while normalMotor keeps the shared torque.
    JointMotor2D m = normalMotor;
    m.motorSpeed = speed;
    hinge->setMotor(m);
}

void PlayerScript::showMouth(const ImagePtr& picture) {
    if (auto* r = mouth ? mouth->get<SpriteRenderer>() : nullptr) r->setSprite(picture);
}

// "Haci yatmaz": the tumbler toy that always stands up again.
void PlayerScript::HaciYatmaz() {
    log::debug("{}", onGraound);
    Body2D& b = body();
    if (onGraound) {
        float z = b.rotation();
        // A rotation of 30 gives -210 and one of 330 gives +210, both towards upright. From 100 to
        // 260 there is no torque, and the boxer stays down.
        if (z > 0 && z < 100) b.addTorque(z / 10 * -kRightingTorque);
        if (z > 260 && z < 360) b.addTorque((360 - z) / 10 * kRightingTorque);
    }
    b.setAngularVelocity(std::clamp(b.angularVelocity(), -kMaxTurnRate, kMaxTurnRate));
}

// Lets the boxer go limp: HaciYatmaz() is skipped until SleepCD() clears the flag, one to three
// seconds later.
void PlayerScript::PunchArrived() {
    sleepOnGraund = true;
    startRoutine("SleepCD", SleepCD());
}

Routine PlayerScript::SleepCD() {
    co_await waitSeconds(random().range(kRestMinSeconds, kRestMaxSeconds));
    sleepOnGraund = false;
}

}  // namespace qb::proto
