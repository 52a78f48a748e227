#pragma once
// The three walled maps of the tank and combat games, each with its crates.
// Every map stands at a place of its own; the frame moves camera and seats there.
#include <array>
#include <vector>

#include "platform/core/math.h"

namespace qb {
class Scene;
class Object;
}  // namespace qb
namespace qb::party {
class GameController;
}

namespace qb::content {

struct ShooterTheme {
    Color ground, groundLine, wall, wallTop, crate, crateBand;
    Color outside;                                                // the land round the walls
    enum class Land { Desert, Woods, Snow } land = Land::Desert;  // what stands round the walls
};

inline constexpr float kMapHalfX = 17, kMapHalfZ = 9.5f;
inline constexpr int kShooterMaps = 3;
// One look for each map, in the order the map panel shows them.
using ShooterThemes = std::array<ShooterTheme, kShooterMaps>;
// The camera over map 1: far back, so that the far side reads nearly as large as the
// near one, and looking down at about 52 degrees, low enough to show the fighters'
// sides. Its view narrows until the walls just fit between the buttons (about 20
// degrees at 16:9).
inline constexpr Vec3 kShooterCamera{0, 68.5f, -55.5f};
inline constexpr Vec3 kShooterCameraTarget{0, 0, -2};

// Points along the outer edges of a map's walls, at the foot and on top, half a unit
// or less apart, from the map's middle.
std::vector<Vec3> shooterMapOutline();

// Where seat k (1..4) starts on every map, relative to the map's middle, and the way it faces.
Vec3 shooterStart(int seat);
Quat shooterStartRotation(int seat);

// Builds the maps and fills the frame's map tables (map 4 repeats map 1).
void buildShooterMaps(Scene& s, Object& parent, const ShooterThemes& themes, party::GameController& gm);

}  // namespace qb::content
