#pragma once
// A ragdoll soccer player, moved by physics alone: a press jumps him the way he
// leans and swings his kicking leg by moving its joint's limits; the release
// swings it back. A balance torque rights him while a leg is on the ground.
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace qb {
class RigidBody;
class ConfigurableJoint;
}  // namespace qb

namespace qb::soccer {

class MainScript;

struct AngleWindow {
    float low = 0, high = 0;  // degrees of the 0..360 pitch angle
};

class PlayerController2 : public ComponentOf<PlayerController2> {
public:
    std::vector<Ref<Object>> physicsParts_;  // element 1 is the head
    std::vector<float> partsMassValue;
    float massMultiplier = 2;
    AngleWindow balanceUpLimits{0, 90};
    AngleWindow balanceDownLimits{270, 360};
    Vec3 tekmeYemeFactor{0};  // "tekme yeme": being kicked
    Vec3 transformPower{0};
    float playerGoalAuterForce = 1.06f;  // "auter": out of the goal area
    float vector3UpY = 1.16f;
    float balance_factor = -50;
    float ziplama_factor = 0;  // "zıplama": jump
    float ziplama_factorGK_ = 0;
    float balancePercentFactor = 10;
    float maxAngular = 1.4f;  // rad/s about x
    float maxVelocity = 8.2f;
    float legShootTime = 0.35f;
    float legReleaseTime = 0.35f;
    float kafaHeadShotTorq = 4000;  // "kafa": head
    float spammingBalanceForce = 1;
    bool isOnGroundCertainlyFlag = true;
    bool isOnGroundCertainly = false;
    bool centerOffMassChange = true;
    bool partsMassChange = true;
    bool partsMassChange2 = true;
    bool partsMassChange3 = true;
    bool shadowFollowEnabled = false;
    bool jumpOnCD = false;
    bool leftArmOnGround = false, rightArmOnGround = false, spineOnGround = false, headOnGround = false;
    bool leftLegOnGround = false, rightLegOnGround = false;
    bool balanceToBalance = true, balanceToBalance2 = true, balanceToBalance3 = true,
         balanceToBalance4 = true;
    bool shootForceEnableFlag = true;
    bool isShootingNow = false;
    bool isStunnedKafaPunch = false;
    bool kickSoundEnableFlag = true;
    bool kickFriendSoundEnableFlag = true;
    bool oneYatik = false;     // "öne yatık": leaning forward
    bool arkayaYatik = false;  // "arkaya yatık": leaning backward
    Ref<Object> shooterLeg;
    Ref<Object> shadowRef;
    Ref<Object> shadowProjector;
    Vec3 shadowProjectorFollowVector{0};
    Vec3 centerOffMass_{0};
    Ref<RigidBody> r;
    TweenHandle legShootTween1 = 0, legShootTween2 = 0, legReleaseTween1 = 0, legReleaseTween2 = 0;
    bool FriendlyFireTekme = true;
    Ref<Object> Top_;  // "top": the ball
    double isSpammingTime1 = 0, isSpammingTime2 = 0;
    bool isSpammingTurn1 = true, isSpammingTurn2 = false;
    bool isSpamControlStarted = false;
    bool isSpamming = false;
    float maxAng = 70;
    float tekmeTorque = 1000;

    static constexpr float kSpamSeconds = 0.25f;
    static constexpr float kGoalAreaZ = 8.6f;
    static constexpr float kStrongLow = 98, kStrongHigh = 100, kWeakLow = 36, kWeakHigh = 38;
    static constexpr float kRestLow = -5, kRestHigh = 5;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void KickHold();
    void KickRelease();
    void yikilFunc();  // "yıkıl": fall down
    void shootForceFuncChanger();
    void resetPlayerPhysicsValues();
    void freezePlayer();
    void unfreezePlayer();
    void shootSoundFuncChanger();
    void shootFriendSoundFuncChanger();
    void balanceFlagFuncChanger();
    void tekmeYedi(Vec3 force, float percent, int Direction);  // "tekme yedi": got kicked
    void groundController();
    void balanceToKickFuncChanger();
    void LegMethodShoot1(float deger);  // "değer": value
    void LegMethodRelease1(float deger);
    void LegMethodShoot2(float deger);
    void LegMethodRelease2(float deger);

    bool isBlue() const;
    bool isKeeper() const;
    // The forward lean in -180..180: towards the goal this player attacks.
    float forwardLean() const;
    float pitchAngle() const;  // 0..360
    float lowLimit() const;
    float highLimit() const;
    std::vector<RigidBody*> bodies() const;

private:
    Routine PlayerControllerCD();
    Routine lock(bool PlayerController2::*flag, double seconds, bool value);
    Routine yikilNumerator();
    void killLegTweens();
    void setLimits(float low, float high);
    void applyLimits();
    float limitLow_ = kRestLow, limitHigh_ = kRestHigh;
    void balanceTorque(float factor);
    ConfigurableJoint* legJoint() const;
};

// The body-part sensor on every collider of a ragdoll ("on ground" check).
class CheckOnGorund : public ComponentOf<CheckOnGorund> {
public:
    Ref<Object> thisParent;
    Ref<RigidBody> r;
    Ref<PlayerController2> pc;
    Ref<MainScript> m;
    bool isThisLeg = false;
    std::string thisLegName;
    bool isThisArm = false;
    std::string thisArmName;
    bool isThisSpine = false;
    bool isThisHead = false;
    Ref<Object> blue1, blue2, red1, red2;

    void onCreate() override;
    void onContactBegin(const Contact& c) override;
    void onContactStay(const Contact& c) override;
    void onContactEnd(const Contact& c) override;

private:
    void setGroundFlag(bool on);
    bool kickedBy(const Object& other, const char* legName, Object* kicker) const;
};

}  // namespace qb::soccer
