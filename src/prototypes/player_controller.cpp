/*
 * Drives the kicker by hinge motors and body forces. A key press or the opening routine calls
 * KickHold, which jumps if it may and then has swing set the motors; KickRelease runs them the
 * other way. The physics step keeps the body upright using the foot flags that the ground sensors
 * write, and the same flags permit a jump. Freezing and resetting act on the body and its named
 * parts.
 */
#include "prototypes/player_controller.h"

#include <algorithm>
#include <cmath>

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics2d/angles2d.h"
#include "platform/physics2d/body2d.h"

namespace qb::proto {

namespace {
const char* const kParts[] = {"LeftLeg", "RightLeg", "LeftArm", "RightArm", "Head"};
}

// The kicker's own object must carry a Body2D, as the result is not checked; part() may give null
// and its callers test for that.
Body2D& PlayerController::body() const { return *object().get<Body2D>(); }

Body2D* PlayerController::part(const char* name) const {
    Object* o = object().child(name);
    return o ? o->get<Body2D>() : nullptr;
}

// The match is exact: any other object name gives Neither, and swing() then sets no new speeds.
PlayerController::Side PlayerController::side() const {
    const std::string& n = name();
    if (n == "RedPlayer1" || n == "RedPlayer2") return Side::Red;
    if (n == "BluePlayer1" || n == "BluePlayer2") return Side::Blue;
    return Side::Neither;
}

void PlayerController::onEnable() { body().setCenterOfMass(kCenterOfMass); }

void PlayerController::onFirstFrame() {
    motor2d.maxMotorTorque = kLegTorque;
    motor2del1.maxMotorTorque = kArmTorque;
    motor2del2.maxMotorTorque = kArmTorque;
    startRoutine("warmUpKick", warmUpKick());
}

// One short kick at the start, through the same two calls as the key, so it also jumps if a foot
// is already down.
Routine PlayerController::warmUpKick() {
    KickHold();
    co_await waitSeconds(kWarmUpKickSeconds);
    KickRelease();
}

void PlayerController::onFrame() {
    Input* input = engine().findSystem<Input>();
    if (!input) return;
    if (input->pressed("space")) KickHold();
    if (input->released("space")) KickRelease();
}

// Leaning up to 100 degrees either way, a foot on the ground turns the body
// back upright; beyond that it is left lying.
void PlayerController::onPhysicsStep() {
    Body2D& b = body();
    if (onGround()) {
        float z = b.rotation();
        // With the default factor of -50, a rotation of 20 gives -100 and one of 340, the same
        // lean the other way, gives +100.
        if (z > 0 && z < 100) b.addTorque(balance_factor * z / 10);
        if (z > 260 && z < 360) b.addTorque(balance_factor * (360 - z) / -10);
    }
    // Applies in the air too, not only while standing.
    b.setAngularVelocity(std::clamp(b.angularVelocity(), -kMaxTurnRate, kMaxTurnRate));
}

void PlayerController::KickHold() {
    if (!jumpOnCD && onGround()) {
        Vec2 up = body().up();
        // The absolute value keeps the jump from pointing down when the body is upside down: an up
        // of (0.6, -0.8) becomes (0.66, 0.8) before the jump force.
        body().addForce(Vec2(up.x * kJumpSideways, std::abs(up.y)) * ziplama_factor);
        jumpOnCD = true;
        if (auto* fx = menu::effectController::find(engine())) fx->PlayJump();
        startRoutine("jumpCooldown", jumpCooldown());
    }
    // Outside the jump test, so the leg still kicks in the air and during the cooldown.
    swing(1);
}

void PlayerController::KickRelease() { swing(-1); }

Routine PlayerController::jumpCooldown() {
    co_await waitSeconds(kJumpCooldownSeconds);
    jumpOnCD = false;
}

// Red kicks one way and blue the other; the arms swing against the leg.
void PlayerController::swing(float direction) {
    Side s = side();
    if (s != Side::Neither) {
        // With guc_factor at -1100, a red hold gives the leg 1100 and the arms -1540; release,
        // with direction -1, flips both, and blue mirrors red.
        float leg = (s == Side::Red ? -guc_factor : guc_factor) * direction;
        float arms = (s == Side::Red ? guc_factor : -guc_factor) * kArmSpeedFactor * direction;
        motor2d.motorSpeed = leg;
        motor2del1.motorSpeed = arms;
        motor2del2.motorSpeed = arms;
    }
    // Only the two kickers named here swing their arms; the leg below moves for any name.
    if (name() == "RedPlayer1" || name() == "BluePlayer1")
        for (auto& ref : hingeJoints) {
            HingeJoint2D* hinge = ref.get();
            Body2D* other = hinge ? hinge->connectedBody.get() : nullptr;
            if (!other) continue;
            if (other->name() == "LeftArm") hinge->setMotor(motor2del1);
            if (other->name() == "RightArm") hinge->setMotor(motor2del2);
        }
    if (Object* leg = tekmebacak.get())
        if (auto* hinge = leg->get<HingeJoint2D>()) hinge->setMotor(motor2d);
}

void PlayerController::setFrozen(bool frozen) {
    for (const char* n : {"LeftLeg", "LeftArm", "RightArm", "Head"})
        if (Body2D* p = part(n)) {
            // Speeds are cleared on thawing as well as freezing, so the body does not pick up its
            // old motion when physics has it back.
            p->setVelocity(Vec2(0));
            p->setAngularVelocity(0);
        }
    body().setVelocity(Vec2(0));
    body().setAngularVelocity(0);
    for (const char* n : kParts)
        if (Body2D* p = part(n)) p->setKinematic(frozen);
    body().setKinematic(frozen);
}

void PlayerController::freezePlayer() { setFrozen(true); }
void PlayerController::unfreezePlayer() { setFrozen(false); }

void PlayerController::resetPlayerPhysicsValues() {
    for (const char* n : {"LeftLeg", "LeftArm", "RightArm", "Head"})
        if (Body2D* p = part(n)) {
            // Parts are straightened relative to their parent and the body itself in the world.
            // Positions are not touched, so placing the kicker is up to the caller.
            p->object().setLocalRotation(kIdentity);
            p->setVelocity(Vec2(0));
            p->setAngularVelocity(0);
        }
    body().setVelocity(Vec2(0));
    body().setAngularVelocity(0);
    object().setRotation(kIdentity);
}

}  // namespace qb::proto
