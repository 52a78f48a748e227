#pragma once
// Joints tie the body on their object to a connected body, or to the world when
// there is none. The anchor is in the object's local space; the axes are in its
// rotated frame. The joint holds the two as they stand when it is made.
#include <array>
#include <optional>

#include "platform/core/component.h"
#include "platform/physics/live_state.h"

namespace qb {

class RigidBody;
struct JointState;

enum class JointMotion { Locked, Limited, Free };

// One of a joint's six freedoms: three moves and three turns.
struct JointAxis {
    JointMotion motion = JointMotion::Locked;
    float low = 0, high = 0;  // m for moves, degrees for turns
    float stopErp = -1;       // share of a limit's error put right each step; below 0 keeps the solver's
    bool spring = false;
    float stiffness = 0, damping = 0;
    float springTarget = 0;  // rest position, m or degrees
    bool motor = false;
    float motorSpeed = 0;  // m/s or degrees/s
    float motorForce = 0;  // greatest force or torque the motor may use
};

class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint&) = default;
    ~Joint() override;

    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};
    Vec3 axis{1, 0, 0};            // the first turn axis
    Vec3 secondaryAxis{0, 1, 0};   // the second, made square to the first
    bool enableCollision = false;  // whether the two bodies may still touch

    bool live() const { return bool(state_); }
    // The joint's current turn about one of its axes (0, 1, 2), degrees.
    float angle(int axisIndex) const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The six freedoms: moves along x, y, z, then turns about them.
    virtual std::array<JointAxis, 6> freedoms() const = 0;
    // Subclasses call this when their limits, springs or motors change.
    void settingsChanged();

private:
    friend struct PhysicsWorld;
    friend class Physics;
    LiveState<JointState> state_;
};

template <class Derived>
class JointOf : public Joint {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

struct JointLimits {
    float min = 0, max = 0;  // degrees
};
struct JointSpring {
    float stiffness = 0, damper = 0;
    float targetPosition = 0;  // degrees
};
struct JointMotor {
    float targetVelocity = 0;  // degrees/s
    float force = 0;           // N·m
};

// Turns about `axis` only.
class HingeJoint : public JointOf<HingeJoint> {
public:
    bool useLimits() const { return useLimits_; }
    JointLimits limits() const { return limits_; }
    void setLimits(JointLimits l);
    void setUseLimits(bool on);
    void setSpring(std::optional<JointSpring> s);
    void setMotor(std::optional<JointMotor> m);
    float angle() const { return Joint::angle(0); }

protected:
    std::array<JointAxis, 6> freedoms() const override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
    std::optional<JointSpring> spring_;
    std::optional<JointMotor> motor_;
};

// Each freedom set on its own: locked, limited or free, with a spring and a motor.
class ConfigurableJoint : public JointOf<ConfigurableJoint> {
public:
    ConfigurableJoint();
    const JointAxis& freedom(int index) const { return axes_[index]; }
    void setFreedom(int index, JointAxis a);
    // Moves are 0..2, turns 3..5.
    static constexpr int kMoveX = 0, kMoveY = 1, kMoveZ = 2, kTurnX = 3, kTurnY = 4, kTurnZ = 5;

protected:
    std::array<JointAxis, 6> freedoms() const override { return axes_; }

private:
    std::array<JointAxis, 6> axes_;
};

// Holds the two bodies together as they stand.
class FixedJoint : public JointOf<FixedJoint> {
protected:
    std::array<JointAxis, 6> freedoms() const override { return {}; }
};

}  // namespace qb
