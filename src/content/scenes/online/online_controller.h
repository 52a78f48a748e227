#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
// The object "Game" of the party menu: the online match controller through which
// the lobby creates a room.
void addOnlineController(Scene& s);
}  // namespace qb::content
