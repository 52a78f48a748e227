#pragma once
// Two components for created objects. RigidBodySync: the owner streams its
// body's state; every other member steers its copy towards it. SpringFollow:
// a model that trails its parent's pose smoothly, hiding the copy's corrections.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {
class RigidBody;
}

namespace qb::net {

class RigidBodySync : public ComponentOf<RigidBodySync> {
public:
    static constexpr std::uint32_t kStateCall = 10;
    float sendInterval = 0.1f;  // game seconds between the owner's sends
    bool quick = true;          // states may be lost; the next one mends it
    float snapDistance = 2.5f;  // farther off than this, a copy jumps to the state
    float pull = 8;             // per second: how hard a copy is steered towards the state

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

    bool hasState() const { return hasState_; }
    // Sends the state at once (after a teleport such as a round reset).
    void sendNow();
    // A copy drops the state it holds (after a teleport it made itself).
    void forget() { hasState_ = false; }

private:
    RigidBody* body() const;
    float countdown_ = 0;
    bool hasState_ = false;
    Vec3 position_{0}, velocity_{0}, spin_{0};
    Quat rotation_{kIdentity};
};

class SpringFollow : public ComponentOf<SpringFollow> {
public:
    float stiffness = 18;  // per second

    void onEnable() override;
    void onAfterFrame() override;

private:
    Vec3 localPosition_{0};
    Quat localRotation_{kIdentity};
    Vec3 position_{0};
    Quat rotation_{kIdentity};
    bool captured_ = false;
};

}  // namespace qb::net
