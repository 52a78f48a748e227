// The 2D physics system: its scene values and the step.
#include "platform/physics2d/physics2d.h"

#include "platform/core/engine.h"
#include "platform/physics2d/world2d.h"

namespace qb {

Physics2D::Physics2D(Engine& engine) : System(engine), world_(std::make_unique<World2D>(engine)) {}
Physics2D::~Physics2D() = default;

Physics2D& physics2dOf(const Component& c) { return c.engine().system<Physics2D>(); }

Vec2 Physics2D::gravity() const { return toVec2(world_->world.GetGravity()); }
void Physics2D::setGravity(Vec2 g) { world_->world.SetGravity(toB2(g)); }

void Physics2D::physicsStep(float dt) { world_->step(dt); }

// The two frame times go unused. The blend alone picks the drawn pose, 0 giving the pose before
// the last step and 1 the pose after it, so drawing trails the solver by up to one step.
void Physics2D::animate(float, float) { world_->interpolate(engine().time().physicsBlend()); }

}  // namespace qb
