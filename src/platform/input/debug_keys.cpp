/*
 * Answers whether a developer key went down or up this frame, reading the engine's shared
 * DebugKeys switch first and giving false while it is off or no Input system exists.
 */
#include "platform/input/debug_keys.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace qb {

bool debugKeyPressed(Engine& engine, std::string_view key) {
    if (!engine.shared<DebugKeys>().enabled) return false;
    Input* input = engine.findSystem<Input>();
    return input && input->pressed(key);
}

bool debugKeyReleased(Engine& engine, std::string_view key) {
    if (!engine.shared<DebugKeys>().enabled) return false;
    Input* input = engine.findSystem<Input>();
    return input && input->released(key);
}

}  // namespace qb
