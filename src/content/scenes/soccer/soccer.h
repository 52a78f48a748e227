#pragma once
// The soccer scene, "Soccer" at build index 1: the street pitch, the match and
// the soccer menu side by side.
namespace qb {
class Scene;
}

namespace qb::content {
inline constexpr const char* kSoccerScene = "Soccer";
inline constexpr int kSoccerIndex = 1;
void buildSoccer(Scene& s);
}  // namespace qb::content
