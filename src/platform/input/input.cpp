/*
 * Collects input from the host and turns it into a steady picture for one frame. The host's calls
 * only queue events; beginFrame applies them in order to the lasting state (pointers_, held_) and
 * to the lists of what changed this frame, which the queries then read. Until the next beginFrame,
 * that picture does not depend on what the host queues meanwhile.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"

namespace qb {

namespace {
const std::string kSpaceKey = "space";
}

std::string lowerKeyName(std::string_view name) {
    std::string out(name);
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Input::queue(InputEvent event) { queued_.push_back(std::move(event)); }

void Input::pointerDown(int pointer, Vec2 pixels) { queue({InputEventKind::PointerDown, pointer, pixels}); }
void Input::pointerMove(int pointer, Vec2 pixels) { queue({InputEventKind::PointerMove, pointer, pixels}); }
void Input::pointerUp(int pointer, Vec2 pixels) { queue({InputEventKind::PointerUp, pointer, pixels}); }
void Input::keyDown(std::string_view name) {
    queue({InputEventKind::KeyDown, 0, {}, false, std::string(name)});
}
void Input::keyUp(std::string_view name) { queue({InputEventKind::KeyUp, 0, {}, false, std::string(name)}); }
void Input::typeText(std::string_view text) {
    queue({InputEventKind::Text, 0, {}, false, std::string(text)});
}
void Input::focusLost() { queue({InputEventKind::FocusLost}); }

// Gives a finger the lowest free pointer id and keeps it until forgetFinger. If the fingers with
// the first and third ids are still known, a new finger gets the second.
int Input::pointerForFinger(long long fingerId) {
    for (auto& [finger, id] : fingers_)
        if (finger == fingerId) return id;
    int id = kFirstFingerPointer;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_.emplace_back(fingerId, id);
    return id;
}

void Input::forgetFinger(long long fingerId) {
    std::erase_if(fingers_, [&](const auto& f) { return f.first == fingerId; });
}

// Conversion happens when the event is applied, so pixels are measured against the screen size of
// that moment, not of the moment they were queued.
Vec2 Input::toCanvas(const InputEvent& e) const {
    return e.inCanvasUnits ? e.position : engine().screen().toCanvas(e.position);
}

const Pointer* Input::pointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// The reference points into pointers_, so use it before a pointer is added or erased.
Pointer& Input::ensurePointer(int id, Vec2 at) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({id, at, at, false});
    return pointers_.back();
}

void Input::beginFrame() {
    // What changed last frame is dropped here, so a press or release is reported for one frame
    // only.
    pointerEvents_.clear();
    keyEvents_.clear();
    pressed_.clear();
    released_.clear();
    text_.clear();
    std::vector<InputEvent> events;
    // Swapping leaves the queue empty before any event is applied; whatever is queued from then on
    // waits for the next frame.
    events.swap(queued_);
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEventKind::PointerDown:
            case InputEventKind::PointerMove:
            case InputEventKind::PointerUp:
                applyPointer(e);
                break;
            case InputEventKind::KeyDown:
            case InputEventKind::KeyUp:
                applyKey(e);
                break;
            case InputEventKind::Text:
                text_ += e.key;
                break;
            case InputEventKind::FocusLost:
                releaseEverything();
                break;
        }
    }
}

void Input::applyPointer(const InputEvent& e) {
    Vec2 at = toCanvas(e);
    if (e.kind == InputEventKind::PointerDown) {
        Pointer& p = ensurePointer(e.pointer, at);
        if (p.down) return;  // a second down without an up is the same press
        p.down = true;
        p.position = p.pressPosition = at;
        touchSeen_ = true;
    } else {
        auto it = std::find_if(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return p.id == e.pointer; });
        if (it == pointers_.end()) return;  // moves of a mouse with no button held
        // The position is updated before a released pointer is erased. The event below is built
        // from e and at, because the iterator is no longer valid after the erase.
        it->position = at;
        if (e.kind == InputEventKind::PointerUp) pointers_.erase(it);
    }
    pointerEvents_.push_back({e.kind, e.pointer, at});
}

void Input::applyKey(const InputEvent& e) {
    std::string key = lowerKeyName(e.key);
    bool down = e.kind == InputEventKind::KeyDown;
    // A key that goes down and up within one frame passes this check both times: it ends up in
    // both pressed_ and released_ but not in held_.
    if (down == held_.contains(key)) return;  // key repeat, or an up we never saw go down
    if (down) {
        held_.insert(key);
        pressed_.insert(key);
    } else {
        held_.erase(key);
        released_.insert(key);
    }
    keyEvents_.push_back({key, down});
}

// Makes up the releases that may never arrive once focus is gone, each pointer at its last known
// position. The events are written before the lists are cleared, and a real release that comes
// later is ignored because its pointer or key is no longer known.
void Input::releaseEverything() {
    for (const Pointer& p : pointers_)
        pointerEvents_.push_back({InputEventKind::PointerUp, p.id, p.position});
    pointers_.clear();
    for (const std::string& key : held_) {
        released_.insert(key);
        keyEvents_.push_back({key, false});
    }
    held_.clear();
}

bool Input::pointerPressedThisFrame(int id) const {
    // Searches the events, not pointers_, so a tap that began and ended within this frame is still
    // found.
    return std::any_of(pointerEvents_.begin(), pointerEvents_.end(), [&](const PointerEvent& e) {
        return e.pointer == id && e.kind == InputEventKind::PointerDown;
    });
}

bool Input::pointerReleasedThisFrame(int id) const {
    return std::any_of(pointerEvents_.begin(), pointerEvents_.end(), [&](const PointerEvent& e) {
        return e.pointer == id && e.kind == InputEventKind::PointerUp;
    });
}

bool Input::anyPointerPressedThisFrame() const {
    return std::any_of(pointerEvents_.begin(), pointerEvents_.end(),
                       [](const PointerEvent& e) { return e.kind == InputEventKind::PointerDown; });
}

// The space key goes through pressed, so it does not count while the keyboard is captured;
// pointers still do.
bool Input::anyPressThisFrame() const { return anyPointerPressedThisFrame() || pressed(kSpaceKey); }

// While captured_ is set, only the back key gets through. The name must already be in lower case,
// as the callers below make it.
bool Input::passes(const std::string& lowerKey) const { return !captured_ || lowerKey == kBackKey; }

bool Input::held(std::string_view key) const {
    std::string k = lowerKeyName(key);
    return passes(k) && held_.contains(k);
}

bool Input::pressed(std::string_view key) const {
    std::string k = lowerKeyName(key);
    return passes(k) && pressed_.contains(k);
}

bool Input::released(std::string_view key) const {
    std::string k = lowerKeyName(key);
    return passes(k) && released_.contains(k);
}

// Skips the capture check, so it sees keys that pressed hides.
bool Input::pressedRaw(std::string_view key) const { return pressed_.contains(lowerKeyName(key)); }

float Input::horizontalAxis() const {
    float left = held("left") || held("a") ? 1.0f : 0.0f;
    float right = held("right") || held("d") ? 1.0f : 0.0f;
    // Opposite directions cancel out: left with d gives 1 - 1 = 0, and left alone gives -1.
    // Holding both left and a still counts once.
    return right - left;
}

}  // namespace qb
