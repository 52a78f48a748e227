/*
 * Moves one footballer as a physics body whose leg swings because the limits of its joint are
 * tweened. KickHold may add a jump force and then starts the swing, and KickRelease brings the leg
 * back. onPhysicsStep steadies the body, caps its speeds and passes the wanted limits on to the
 * joint. Stuns, hits and landings work through timed flags that lock sets and later flips back,
 * and the balance code reads several of them. Blue attacks towards positive z and red towards
 * negative z, so most signs depend on isBlue.
 */
#include "soccer/match/player_controller.h"

#include <algorithm>
#include <cmath>

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigid_body.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr double kJumpCooldown = 0.1;
// This and the next four go to lock with the value false: the flag is off for that many seconds
// and then on again.
constexpr double kKickHitLock = 0.2;
constexpr double kBalanceAfterKick = 0.5;
constexpr double kBalanceAfterLanding = 0.3;
constexpr double kBalanceAfterReset = 0.3;
constexpr double kShootBoostLock = 1.5;
constexpr double kStunSeconds = 2;
constexpr float kStunSpin = 5, kAfterStunSpin = 1.85f;
// An applied limit runs at most this far ahead of the leg's real angle, so
// that a leg that could not follow (a frozen player) does not snap.
constexpr float kLimitLead = 20;
constexpr float kDebugTorque = 16500;

// Brings an angle into -180 to 180: 350 becomes -10 and -190 becomes 170.
float signedDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

menu::effectController* sounds(Engine& e) { return menu::effectController::find(e); }
}  // namespace

bool PlayerController2::isBlue() const { return name() == kBlue1 || name() == kBlue2; }
bool PlayerController2::isKeeper() const { return name() == kBlue1 || name() == kRed1; }

float PlayerController2::pitchAngle() const { return wrapDegrees(object().eulerAngles().x); }

// Positive means leaning towards the goal under attack, for both teams. A pitch of 340 is -20 for
// a blue player and 20 for a red one.
float PlayerController2::forwardLean() const {
    float a = signedDegrees(pitchAngle());
    return isBlue() ? a : -a;
}

ConfigurableJoint* PlayerController2::legJoint() const {
    return shooterLeg ? shooterLeg->get<ConfigurableJoint>() : nullptr;
}

float PlayerController2::lowLimit() const { return limitLow_; }
float PlayerController2::highLimit() const { return limitHigh_; }

// Parts that are missing or have no body are left out, so an index here does not match one in
// physicsParts_. The player's own body comes last.
std::vector<RigidBody*> PlayerController2::bodies() const {
    std::vector<RigidBody*> out;
    for (auto& p : physicsParts_)
        if (p)
            if (auto* b = p->get<RigidBody>()) out.push_back(b);
    if (r) out.push_back(r.get());
    return out;
}

void PlayerController2::onCreate() { r = object().get<RigidBody>(); }

void PlayerController2::onEnable() {
    const std::string& n = name();
    if ((n == kBlue1 || n == kBlue2 || n == kRed1 || n == kRed2) && r) r->setCenterOfMass(Vec3(0));
}

void PlayerController2::onFirstFrame() {
    shadowProjector = object().child("playerShadow_");
    shadowRef = object().child("shadowReference");
    if (Object* shadow = shadowProjector.get()) {
        shadow->setName("playerShadow_" + name());
        // Once detached, the shadow no longer turns with the player, and onFrame has to move it.
        // Its new name carries the player's name, which tells the players' shadows apart.
        shadow->setParent(nullptr, true);
    }
    shadowFollowEnabled = true;
    // Keeps the starting masses. onFrame multiplies these and not the current mass, so a
    // multiplier of 1.5 on a mass of 2 stays at 3 rather than growing in each frame.
    if (partsMassChange) {
        partsMassValue.resize(physicsParts_.size());
        for (size_t i = 0; i < physicsParts_.size(); ++i)
            if (auto* b = physicsParts_[i] ? physicsParts_[i]->get<RigidBody>() : nullptr)
                partsMassValue[i] = b->mass();
    }
    for (RigidBody* b : bodies()) b->setInterpolate(true);
}

void PlayerController2::onFrame() {
    if (!r) return;
    if (centerOffMassChange) r->setCenterOfMass(centerOffMass_);
    for (size_t i = 0; i < partsMassValue.size() && i < physicsParts_.size(); ++i) {
        auto* b = physicsParts_[i] ? physicsParts_[i]->get<RigidBody>() : nullptr;
        if (!b) continue;
        if (partsMassChange2 && b->mass() != partsMassValue[i] * massMultiplier)
            b->setMass(partsMassValue[i] * massMultiplier);
        if (partsMassChange3) b->setMaxAngularVelocity(maxAng);
    }
    r->setMaxAngularVelocity(maxAng);
    if (name() == kBlue2) {
        if (debugKeyPressed(engine(), "Q")) r->addTorque({-kDebugTorque, 0, 0});
        if (debugKeyPressed(engine(), "W")) r->addTorque({kDebugTorque, 0, 0});
    }
    float lean = forwardLean();
    // Leans beyond 10 and below 90 degrees, forwards and backwards. balanceFlagFuncChanger reads
    // both flags.
    oneYatik = lean > 10 && lean < 90;
    arkayaYatik = lean > -90 && lean < -10;
    if (shadowFollowEnabled && shadowProjector) {
        Vec3 p = object().position();
        // The shadow slides by the player's height along x and z: with a zero follow vector, a
        // player at (1, 2, 3) has it at (-1, 0.01, 1).
        shadowProjector->setPosition(
            {p.x - p.y - shadowProjectorFollowVector.x, 0.01f, p.z - p.y - shadowProjectorFollowVector.z});
    }
}

// The torque grows with the tilt away from upright and changes sign with its direction: pitches of
// 30 and 330 get the same strength in opposite senses, if both lie inside their limits. Angles
// outside both ranges get nothing.
void PlayerController2::balanceTorque(float factor) {
    float a = pitchAngle();
    if (a > balanceUpLimits.low && a < balanceUpLimits.high)
        r->addTorque({factor * balance_factor * a / balancePercentFactor, 0, 0});
    if (a > balanceDownLimits.low && a < balanceDownLimits.high)
        r->addTorque({factor * -balance_factor * (360 - a) / balancePercentFactor, 0, 0});
}

void PlayerController2::onPhysicsStep() {
    if (!r || r->isKinematic()) return;
    // Needs a foot on the ground and three flags, each with its own cause: a stun clears the
    // first, a kick the second and a landing the third.
    if ((leftLegOnGround || rightLegOnGround) && balanceToBalance && balanceToBalance2 && balanceToBalance3)
        balanceTorque(1);
    // Quick repeated presses add this torque while the ball is ahead, even in the air or with the
    // balance flags off.
    if (isSpamming && Top_) {
        float bz = Top_->position().z, pz = object().position().z;
        if (isBlue() ? bz > pz : bz < pz) balanceTorque(spammingBalanceForce);
    }
    // A stunned player is left uncapped, so the punch can spin him. Otherwise the cap replaces the
    // whole vector: with a maxAngular of 1.85, a spin of (3, 0.5, 0) becomes (1.85, 0, 0). The
    // velocity cap below changes z alone.
    if (!isStunnedKafaPunch) {
        Vec3 w = r->angularVelocity();
        if (w.x > maxAngular) r->setAngularVelocity({maxAngular, 0, 0});
        w = r->angularVelocity();
        if (w.x < -maxAngular) r->setAngularVelocity({-maxAngular, 0, 0});
    }
    Vec3 v = r->velocity();
    if (v.z > maxVelocity) r->setVelocity({v.x, v.y, maxVelocity});
    v = r->velocity();
    if (v.z < -maxVelocity) r->setVelocity({v.x, v.y, -maxVelocity});
    // Repeated in each step because the permitted lead moves along with the leg, even when no
    // tween is running.
    applyLimits();
}

// Stores the limits the tweens ask for. What the joint gets can differ, so the stored pair must
// not be read back from the joint.
void PlayerController2::setLimits(float low, float high) {
    limitLow_ = low;
    limitHigh_ = high;
    applyLimits();
}

// Only the limit that pushes the leg is held back: the low one on a swing, the
// high one on the return.
void PlayerController2::applyLimits() {
    auto* j = legJoint();
    if (!j) return;
    float low = limitLow_, high = limitHigh_;
    // With the leg at 10 degrees, a wanted low limit of 60 is applied as 30, and in full once the
    // leg reaches 40. For a frozen body the wanted limits go in whole, and the first step after
    // unfreezing holds them back again.
    if (j->live() && r && !r->isKinematic()) {
        float real = j->angle(0);
        low = std::min(low, real + kLimitLead);
        high = std::max(high, real - kLimitLead);
    }
    // The low limit can overtake the high one during a swing, so the high one is lifted to keep
    // the range valid.
    high = std::max(high, low);
    JointAxis a = j->freedom(ConfigurableJoint::kTurnX);
    if (a.low == low && a.high == high && a.motion == JointMotion::Limited) return;
    a.motion = JointMotion::Limited;
    a.low = low;
    a.high = high;
    j->setFreedom(ConfigurableJoint::kTurnX, a);
}

// The methods ending in 1 move the high limit and those ending in 2 the low one. Each passes the
// other limit on unchanged, so two tweens can run side by side.
void PlayerController2::LegMethodShoot1(float deger) { setLimits(limitLow_, deger); }
void PlayerController2::LegMethodRelease1(float deger) { setLimits(limitLow_, deger); }
void PlayerController2::LegMethodShoot2(float deger) { setLimits(deger, limitHigh_); }
void PlayerController2::LegMethodRelease2(float deger) { setLimits(deger, limitHigh_); }

// Swing and return write to the same two limits, so the old tweens must end before new ones start,
// or they would pull against each other.
void PlayerController2::killLegTweens() {
    Tweens& t = tween::system();
    for (TweenHandle* h : {&legShootTween1, &legShootTween2, &legReleaseTween1, &legReleaseTween2}) {
        t.kill(*h);
        *h = 0;
    }
}

// Sets the flag to value now and to its opposite after the wait. If the routine is stopped in
// between, the flag keeps value, and whoever stopped it must restore it.
Routine PlayerController2::lock(bool PlayerController2::*flag, double seconds, bool value) {
    this->*flag = value;
    co_await waitSeconds(seconds);
    this->*flag = !value;
}

Routine PlayerController2::PlayerControllerCD() {
    co_await waitSeconds(kJumpCooldown);
    jumpOnCD = false;
}

void PlayerController2::KickHold() {
    if (!r) return;
    // Within 0.1 seconds of the last counted press the jump, its sound and the spam timing are
    // skipped, but the leg still swings.
    if (!jumpOnCD) {
        double now = time().time;
        // The two time stamps take turns, so the one not being written holds the previous press.
        double previous = isSpammingTurn1 ? isSpammingTime2 : isSpammingTime1;
        if (isSpammingTurn1) {
            isSpammingTime1 = now;
            isSpammingTurn1 = false;
            isSpammingTurn2 = true;
        } else {
            isSpammingTime2 = now;
            isSpammingTurn2 = false;
            isSpammingTurn1 = true;
            if (!isSpamControlStarted) {
                isSpamControlStarted = true;
                previous = isSpammingTime1;
            }
        }
        // After a reset the first press has no predecessor, so judging starts with the second. The
        // tiny margin lets a gap of exactly kSpamSeconds count.
        if (isSpamControlStarted) isSpamming = now - previous <= kSpamSeconds + 1e-9;

        if ((leftLegOnGround || rightLegOnGround) && !isStunnedKafaPunch) {
            Vec3 p = object().position();
            Vec3 b = Top_ ? Top_->position() : Vec3(0);
            Vec3 u = object().up();
            bool blue = isBlue();
            bool ahead = blue ? b.z > p.z : b.z < p.z;
            // Repeated presses close behind a low ball give no jump, so the player stays down and
            // only kicks. The goal area and a keeper level with or past the ball are exempt.
            bool spamRule = isSpamming && ahead && std::abs(b.z - p.z) <= 5 && b.y < 2.5f;
            float side = blue ? 1 : -1;
            // Stays empty when the spam rule refuses the jump; then no force is added and
            // groundController is not called.
            std::optional<Vec3> force;
            // Beside his own goal the player is pushed out towards the pitch, whichever way he
            // leans.
            bool inGoalArea = blue ? p.z < -kGoalAreaZ : p.z > kGoalAreaZ;
            if (inGoalArea) {
                force = Vec3(0, std::abs(u.y), side * playerGoalAuterForce) *
                        (isKeeper() ? ziplama_factorGK_ : ziplama_factor);
            } else if (isKeeper()) {
                bool behind = blue ? p.z >= b.z : p.z <= b.z;
                // A keeper level with or past the ball jumps back towards his own goal; otherwise
                // the jump follows the tilt of his body.
                if (behind)
                    force = Vec3(0, std::abs(u.y), -side * std::abs(u.z * vector3UpY)) * ziplama_factor;
                else if (!spamRule)
                    force = Vec3(0, std::abs(u.y), u.z * vector3UpY) * ziplama_factor;
            } else if (!spamRule) {
                force = Vec3(0, std::abs(u.y), u.z * transformPower.z) * ziplama_factor;
            }
            if (force) {
                r->addForce(*force);
                groundController();
            }
        }
        // Starts the cooldown even if no jump came of the press, for instance in the air.
        jumpOnCD = true;
        if (auto* fx = sounds(engine())) fx->PlayJump();
        startRoutine("PlayerControllerCD", PlayerControllerCD());
    }
    killLegTweens();
    // The tweens are already dead here, so a press while stunned leaves the wanted limits where
    // they were.
    if (isStunnedKafaPunch) return;
    float lean = forwardLean();
    // A player leaning 65 to 90 degrees forwards gets the weak swing: other target angles in half
    // the time, and without the second sound.
    bool weak = lean > 65 && lean < 90;
    float lowTo = weak ? kWeakLow : kStrongLow, highTo = weak ? kWeakHigh : kStrongHigh;
    float seconds = weak ? legShootTime * 0.5f : legShootTime;
    // Starts from the current wanted limits, so a swing that interrupts a return carries on from
    // that point without a jump.
    legShootTween2 = tween::value(
        lowLimit(), lowTo, seconds, [this](float v) { LegMethodShoot2(v); }, Ease::OutQuad, this);
    legShootTween1 = tween::value(
        highLimit(), highTo, seconds, [this](float v) { LegMethodShoot1(v); }, Ease::OutQuad, this);
    if (!weak)
        if (auto* fx = sounds(engine())) fx->playJumpUp();
    isShootingNow = true;
}

// Has no test for stun or cooldown, so the leg can return to its resting range at any time.
void PlayerController2::KickRelease() {
    killLegTweens();
    legReleaseTween2 = tween::value(
        lowLimit(), kRestLow, legReleaseTime, [this](float v) { LegMethodRelease2(v); }, Ease::OutQuad, this);
    legReleaseTween1 = tween::value(
        highLimit(), kRestHigh, legReleaseTime, [this](float v) { LegMethodRelease1(v); }, Ease::OutQuad,
        this);
    isShootingNow = false;
}

void PlayerController2::groundController() {
    isOnGroundCertainlyFlag = true;
    isOnGroundCertainly = false;
}

void PlayerController2::yikilFunc() {
    // A hit during a stun is ignored and does not lengthen the 2 seconds.
    if (isStunnedKafaPunch) return;
    stopRoutine("yikilNumerator");
    startRoutine("yikilNumerator", yikilNumerator());
}

Routine PlayerController2::yikilNumerator() {
    if (auto* fx = sounds(engine())) {
        fx->PlaykafaPunch();
        fx->PlaykafaPunch();
    }
    // The flags change before the impulse, so neither the ground balance nor the spin cap works
    // against it.
    balanceToBalance = false;
    isStunnedKafaPunch = true;
    maxAngular = kStunSpin;
    if (r) r->addTorque({isBlue() ? -kafaHeadShotTorq : kafaHeadShotTorq, 0, 0}, ForceMode::Impulse);
    co_await waitSeconds(kStunSeconds);
    maxAngular = kAfterStunSpin;
    balanceToBalance = true;
    isStunnedKafaPunch = false;
}

void PlayerController2::shootForceFuncChanger() {
    if (shootForceEnableFlag)
        startRoutine("shootForceNumChanger",
                     lock(&PlayerController2::shootForceEnableFlag, kShootBoostLock, false));
}

void PlayerController2::resetPlayerPhysicsValues() {
    for (RigidBody* b : bodies()) {
        b->setKinematic(true);
        b->setKinematic(false);
    }
    if (r) {
        r->setVelocity(Vec3(0));
        r->setAngularVelocity(Vec3(0));
    }
    object().setEuler(Vec3(0));
    // A stopped stun cannot restore its flags, so the lines below do it, and they also put the
    // press timing back to the state before a first press.
    stopRoutine("yikilNumerator");
    isStunnedKafaPunch = false;
    isSpammingTime1 = isSpammingTime2 = 0;
    isSpammingTurn2 = false;
    isSpamControlStarted = false;
    isSpamming = false;
    balanceToBalance = true;
    isSpammingTurn1 = true;
    // For 0.3 seconds balanceFlagFuncChanger cannot switch the ground balance off.
    startRoutine("balanceFlag4NumChanger",
                 lock(&PlayerController2::balanceToBalance4, kBalanceAfterReset, false));
}

void PlayerController2::freezePlayer() {
    for (RigidBody* b : bodies()) b->setKinematic(true);
}
void PlayerController2::unfreezePlayer() {
    for (RigidBody* b : bodies()) b->setKinematic(false);
}

// Direction 1 pushes the player back along the negated force for blue, with a torque; -1 uses only
// z with the opposite sign and no torque. Other values do nothing. percent is a divisor, so 2
// halves the effect, and it must not be 0.
void PlayerController2::tekmeYedi(Vec3 force, float percent, int Direction) {
    if (!r) return;
    bool blue = isBlue();
    if (Direction == 1) {
        r->addForce(blue ? -force / percent : force / percent);
        r->addTorque({(blue ? -tekmeTorque : tekmeTorque) / percent, 0, 0});
    } else if (Direction == -1) {
        r->addForce({0, 0, (blue ? force.z : -force.z) / percent});
    }
}

void PlayerController2::balanceToKickFuncChanger() {
    if (balanceToBalance2)
        startRoutine("balanceToKickNumChanger",
                     lock(&PlayerController2::balanceToBalance2, kBalanceAfterKick, false));
}

void PlayerController2::shootSoundFuncChanger() {
    // Repeated contacts within 0.2 seconds count as one kick, so sound lock, balance pause and
    // recoil happen once.
    if (!kickSoundEnableFlag) return;
    startRoutine("shootSoundNumChanger", lock(&PlayerController2::kickSoundEnableFlag, kKickHitLock, false));
    balanceToKickFuncChanger();
    tekmeYedi(tekmeYemeFactor, 1, 1);
}

void PlayerController2::shootFriendSoundFuncChanger() {
    if (!kickFriendSoundEnableFlag) return;
    startRoutine("shootFriendSoundNumChanger",
                 lock(&PlayerController2::kickFriendSoundEnableFlag, kKickHitLock, false));
    tekmeYedi(tekmeYemeFactor, 1, -1);
}

void PlayerController2::balanceFlagFuncChanger() {
    // Pauses the ground balance for 0.3 seconds, but not for a player leaning 10 to 90 degrees
    // either way, who keeps it.
    if (balanceToBalance3 && balanceToBalance4 && !oneYatik && !arkayaYatik)
        startRoutine("balanceFlagNumChanger",
                     lock(&PlayerController2::balanceToBalance3, kBalanceAfterLanding, false));
}

}  // namespace qb::soccer
