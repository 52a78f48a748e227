#pragma once
namespace qb {
class Scene;
}
namespace qb::content {
// The side-on kicker: a ragdoll that kicks a ball between two goals, with
// slowing zones before the goals, launchers on the walls and projectiles.
void buildKicker(Scene& s);
}  // namespace qb::content
