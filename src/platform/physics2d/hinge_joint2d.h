#pragma once
// A hinge pins its object's 2D body to a connected body (or to the world) at
// an anchor, and may drive the turn with a motor and hold it within limits.
// Speeds are degrees per second of this body's turn against the connected one,
// counter-clockwise positive; limits are degrees from the pose at creation.
#include "platform/core/component.h"

namespace qb {

class Body2D;
struct Hinge2DState;

struct JointMotor2D {
    float motorSpeed = 0;          // degrees per second
    float maxMotorTorque = 10000;  // the most the motor pushes with
};

struct JointLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

class HingeJoint2D : public ComponentOf<HingeJoint2D> {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& o);
    ~HingeJoint2D() override;

    Ref<Body2D> connectedBody;  // empty: the world
    Vec2 anchor{0};             // in the object's own frame

    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointLimits2D limits() const { return limits_; }
    void setLimits(JointLimits2D l);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    bool live() const { return state_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend struct World2D;
    void pushSettings();
    JointMotor2D motor_;
    JointLimits2D limits_;
    bool useMotor_ = false;
    bool useLimits_ = false;
    Hinge2DState* state_ = nullptr;
};

}  // namespace qb
