#pragma once
// The developer keys of the game reach it only when the host lets them: on a
// keyboard one of them would wipe a player's progress by accident.
#include <string_view>

namespace qb {

class Engine;

struct DebugKeys {
    bool enabled = false;
};

// A developer key that went down this frame, when developer keys are let through.
bool debugKeyPressed(Engine& engine, std::string_view key);
// And one that came up this frame.
bool debugKeyReleased(Engine& engine, std::string_view key);

}  // namespace qb
