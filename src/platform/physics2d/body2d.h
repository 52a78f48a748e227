#pragma once
// A 2D body moves its object in the x-y plane, with the colliders at and below
// it that have no nearer body, under forces, gravity, joints and contacts.
// Angles and turn rates are degrees and degrees per second.
#include <optional>

#include "platform/core/component.h"

namespace qb {

struct Body2DState;

class Body2D : public ComponentOf<Body2D> {
public:
    Body2D() = default;
    Body2D(const Body2D& o);
    ~Body2D() override;

    // --- mass ---
    float mass() const;
    // Without a mass of its own the body weighs its colliders' area times their density.
    void setMass(float kg);
    // In the object's own frame (units); without one it is the colliders' middle.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    Vec2 worldCenterOfMass() const;

    // --- damping, gravity, freedom ---
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    void setDrag(float linear, float angular);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    // Sweeps fast bodies so that they do not pass through thin walls.
    void setContinuousCollision(bool on);

    // --- kinematic: moved by its object or its velocity, never by forces ---
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    // --- motion ---
    Vec2 position() const;
    float rotation() const;  // degrees, 0..360
    Vec2 up() const;
    Vec2 right() const;
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);
    // A force or torque acts for exactly the next step; an impulse at once.
    void addForce(Vec2 force);
    void addRelativeForce(Vec2 localForce);
    void addTorque(float torque);
    void addImpulse(Vec2 impulse);
    // The point's motion in the body's frame, for turning a world point into the body's.
    Vec2 toLocalPoint(Vec2 world) const;

    bool live() const { return state_ != nullptr; }
    void onEnable() override;
    void onDisable() override;

private:
    friend struct World2D;
    std::optional<float> mass_;
    std::optional<Vec2> centerOfMass_;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool kinematic_ = false;
    bool continuous_ = false;
    Body2DState* state_ = nullptr;  // owned by the world while the body is in it
};

}  // namespace qb
