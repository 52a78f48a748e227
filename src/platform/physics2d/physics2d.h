#pragma once
// The 2D physics world of a device. It steps with the 3D world every 0.02 s of
// game time and calls the 2D contact and trigger call-ins after the step,
// never inside it.
#include <memory>

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace qb {

class Component;
struct World2D;

class Physics2D : public System {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    Vec2 gravity() const;
    void setGravity(Vec2 unitsPerSecondSquared);

    void physicsStep(float dt) override;
    void animate(float dt, float realDt) override;

    World2D& world() { return *world_; }

private:
    std::unique_ptr<World2D> world_;
};

Physics2D& physics2dOf(const Component& c);

}  // namespace qb
