/*
 * Translates SDL events into calls on Input. feedSdlEvent picks the call by event type; touches go
 * through feedFinger, which first asks Input for the pointer id that stands for the device's
 * finger. No state is kept here: finger ids and held keys live in Input. The result tells the
 * caller whether the event was taken, so false leaves it for someone else.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace qb {

namespace {

// SDL gives touch positions as fractions of the window, while Input takes pixels: on a 1920 by
// 1080 screen (0.5, 0.25) becomes (960, 270).
Vec2 fingerPixels(const Input& input, float nx, float ny) {
    const Screen& s = input.engine().screen();
    return {nx * static_cast<float>(s.pixelWidth), ny * static_cast<float>(s.pixelHeight)};
}

bool feedFinger(Input& input, const SDL_TouchFingerEvent& f, Uint32 type) {
    Vec2 at = fingerPixels(input, f.x, f.y);
    int id = input.pointerForFinger(static_cast<long long>(f.fingerId));
    if (type == SDL_FINGERDOWN)
        input.pointerDown(id, at);
    else if (type == SDL_FINGERMOTION)
        input.pointerMove(id, at);
    else {
        input.pointerUp(id, at);
        // Frees the pointer id, so that the next finger to land can take it.
        input.forgetFinger(static_cast<long long>(f.fingerId));
    }
    return true;
}

}  // namespace

bool feedSdlEvent(Input& input, const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a made-up mouse. Skipping that one keeps a single
            // touch from arriving twice, as a finger and as pointer 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.pointerDown(Input::kMousePointer,
                                  {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            else
                input.pointerUp(Input::kMousePointer,
                                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.pointerMove(Input::kMousePointer,
                              {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return feedFinger(input, e.tfinger, e.type);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are swallowed yet count as handled, so Input sees one press
            // until the key goes up.
            if (e.key.repeat) return true;
            if (e.type == SDL_KEYDOWN)
                input.keyDown(SDL_GetKeyName(e.key.keysym.sym));
            else
                input.keyUp(SDL_GetKeyName(e.key.keysym.sym));
            return true;
        case SDL_TEXTINPUT:
            input.typeText(e.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            input.focusLost();
            return true;
        default:
            return false;
    }
}

}  // namespace qb
