#pragma once
// A rigid body moves its object, and the colliders at and below it that have no
// nearer body, under forces, gravity and contacts.
#include <optional>

#include "platform/core/component.h"
#include "platform/physics/live_state.h"

namespace qb {

struct BodyState;

enum class ForceMode {
    Force,           // N, spread over the next step
    Acceleration,    // m/s², spread over the next step, whatever the mass
    Impulse,         // N·s, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

class RigidBody : public ComponentOf<RigidBody> {
public:
    // Angular speed cap unless set otherwise (rad/s).
    static constexpr float kDefaultMaxAngularSpeed = 7;

    RigidBody() = default;
    RigidBody(const RigidBody&) = default;
    ~RigidBody() override;

    // --- mass ---
    float mass() const { return mass_; }
    void setMass(float kg);
    // Relative to the object's position, in its rotated frame (m). Without one it
    // is the volume-weighted middle of the colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    // Principal moments about the centre of mass (kg·m²); by default from the colliders.
    void setInertia(Vec3 moments);
    void resetInertia();

    // --- damping, gravity, freedom ---
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // 1 lets a world axis move or turn, 0 freezes it.
    Vec3 linearFactor() const { return linearFactor_; }
    void setLinearFactor(Vec3 f);
    Vec3 angularFactor() const { return angularFactor_; }
    void setAngularFactor(Vec3 f);
    float maxAngularVelocity() const { return maxAngularSpeed_; }
    void setMaxAngularVelocity(float radiansPerSecond);
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void setSleepingAllowed(bool on);
    // Draw between the last two steps.
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on) { interpolate_ = on; }
    // Sweeps fast bodies so that they do not pass through thin walls.
    void setContinuousCollision(bool on);

    // --- kinematic: moved by its object or by movePosition, never by forces ---
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    // --- motion ---
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(Vec3 w);
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // Where the body is to be after the next step; the move pushes what is in the way.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);
    Vec3 position() const;
    Quat rotation() const;
    Vec3 worldCenterOfMass() const;
    bool isSleeping() const;
    void wakeUp();

    bool live() const { return bool(state_); }
    void onEnable() override;
    void onDisable() override;

private:
    friend struct PhysicsWorld;
    friend class Physics;

    float mass_ = 1;
    std::optional<Vec3> centerOfMass_;
    std::optional<Vec3> inertia_;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    Vec3 linearFactor_{1};
    Vec3 angularFactor_{1};
    float maxAngularSpeed_ = kDefaultMaxAngularSpeed;
    bool sleepingAllowed_ = true;
    bool interpolate_ = true;
    bool continuous_ = false;
    Vec3 startVelocity_{0};  // set before the body joined the world
    Vec3 startAngularVelocity_{0};
    LiveState<BodyState> state_;
};

}  // namespace qb
