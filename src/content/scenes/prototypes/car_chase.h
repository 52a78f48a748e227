#pragma once
namespace qb {
class Scene;
}
namespace qb::content {
// The car chase: an arcade car that drives on by itself down a town road,
// turned left and right, until it hits a parked or police car.
void buildCarChase(Scene& s);
}  // namespace qb::content
