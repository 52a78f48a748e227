#pragma once
// What the `expect` step reads off an object of the scene: a path of names
// from a found object down its children ("Boxer/RightArm/Leg1") and one of
// x, y, z (world position), tilt (degrees off upright in the x-y plane),
// heading (degrees about z, 0..360), yaw (degrees about y), active, children
// (how many) or exists.
#include <optional>
#include <string>

namespace qb {
class Engine;
}

namespace qb::drive {

std::optional<double> probe(Engine& engine, const std::string& path, const std::string& property,
                            std::string& why);
// `op` is <, > or =; = allows a hundredth.
bool holds(double value, const std::string& op, double wanted);

}  // namespace qb::drive
