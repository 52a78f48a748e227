#pragma once
// The side-on ragdoll kicker: it stands itself up while a foot is on the
// ground, and on Space jumps and swings its kicking leg and arms by their
// hinge motors. Its object's name picks the side it kicks towards.
#include <vector>

#include "platform/core/component.h"
#include "platform/physics2d/hinge_joint2d.h"

namespace qb {
class Body2D;
}

namespace qb::proto {

class PlayerController : public ComponentOf<PlayerController> {
public:
    static constexpr Vec2 kCenterOfMass{0.3f, -1};
    static constexpr float kLegTorque = 400, kArmTorque = 70;
    static constexpr float kArmSpeedFactor = 1.4f;
    static constexpr float kJumpSideways = 1.1f;
    static constexpr float kMaxTurnRate = 7;  // degrees per second
    static constexpr double kJumpCooldownSeconds = 0.1;
    static constexpr double kWarmUpKickSeconds = 0.05;

    float balance_factor = -50;           // torque per ten degrees of lean
    float ziplama_factor = 0;             // jump force
    float guc_factor = -1100;             // kick motor speed, degrees per second
    JointMotor2D motor2d;                 // the kicking leg's hinge
    JointMotor2D motor2del1, motor2del2;  // the left and right arm hinges
    std::vector<Ref<HingeJoint2D>> hingeJoints;
    Ref<Object> tekmebacak;  // the kicking leg
    Ref<Object> tekmeel1, tekmeel2;
    bool jumpOnCD = false;
    bool leftOnGround = false, rightOnGround = false;

    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void KickHold();
    void KickRelease();
    void freezePlayer();
    void unfreezePlayer();
    void resetPlayerPhysicsValues();

private:
    enum class Side { Red, Blue, Neither };
    Side side() const;
    bool onGround() const { return leftOnGround || rightOnGround; }
    // Sets the motor speeds of a kick's swing (+1) or its return (-1).
    void swing(float direction);
    Body2D& body() const;
    Body2D* part(const char* name) const;
    void setFrozen(bool frozen);
    Routine warmUpKick();
    Routine jumpCooldown();
};

}  // namespace qb::proto
