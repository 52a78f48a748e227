#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
// The online run: the run track, the online match controller on "Game", four runner
// templates that each device creates its own copy of, and the online screen.
void buildRunMultiplayer(Scene& s);
}  // namespace qb::content
