#pragma once
namespace qb {
class Scene;
}
namespace qb::content {
// The ragdoll boxers: two tumbler boxers in a ring, punching on one key.
void buildBoxer(Scene& s);
}  // namespace qb::content
