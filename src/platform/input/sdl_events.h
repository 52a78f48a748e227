#pragma once
// Hands the host's window events to Input. The event is an SDL_Event, passed
// untyped so that no window library shows in the engine's headers.
namespace qb {

class Input;

// Returns true when the event was one for Input.
bool feedSdlEvent(Input& input, const void* sdlEvent);

}  // namespace qb
