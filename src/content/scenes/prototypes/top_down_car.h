#pragma once
namespace qb {
class Scene;
}
namespace qb::content {
// The top-down car: a 2D car on a walled lot with two parked cars and a boost strip.
void buildTopDownCar(Scene& s);
}  // namespace qb::content
