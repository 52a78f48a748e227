#pragma once
#include <string>

namespace qb {
class Scene;
class Object;
}  // namespace qb
namespace qb::party {
class SumoController;
}

namespace qb::content {
void buildSumos(Scene& s);
// The camera, the sun and the sand ring on its lagoon, with the ring trigger and the
// bots' stop pads. Returns the camera.
Object& buildSumoArena(Scene& s);
// The names float at their anchors, which keep over the wrestlers' heads, standing or fallen.
constexpr float kWrestlerNameHeight = 0;
// A wrestler of seat k (1 to 4) at its start place, named `name`, not yet tied to a frame.
party::SumoController& sumoWrestler(Scene& s, const std::string& name, int k);
}  // namespace qb::content
