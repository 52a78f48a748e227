#pragma once
// Input: pointers, keys and typed text. The host queues events as they arrive;
// they take effect together at the start of the next frame. Each finger is its
// own pointer; the mouse is pointer 0. Keys go by their SDL names ("Q",
// "Space", "Escape", "Keypad 0"), compared without regard to case.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace qb {

enum class InputEventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, FocusLost };

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerDown;
    int pointer = 0;
    Vec2 position{0};  // window pixels, or canvas units when `inCanvasUnits`
    bool inCanvasUnits = false;
    std::string key;  // a key's name, or the typed text
};

// A pointer's change within the frame, in the order it happened, in canvas units.
struct PointerEvent {
    InputEventKind kind = InputEventKind::PointerDown;
    int pointer = 0;
    Vec2 position{0};
};

struct KeyEvent {
    std::string key;  // lower case
    bool down = true;
};

struct Pointer {
    int id = 0;
    Vec2 position{0};       // canvas units
    Vec2 pressPosition{0};  // where it went down
    bool down = false;
};

class Input : public System {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFingerPointer = 1;
    static inline const std::string kBackKey = "escape";

    explicit Input(Engine& e) : System(e) {}

    // --- fed by the host (or the drive tool) ---
    void queue(InputEvent event);
    void pointerDown(int pointer, Vec2 pixels);
    void pointerMove(int pointer, Vec2 pixels);
    void pointerUp(int pointer, Vec2 pixels);
    void keyDown(std::string_view name);
    void keyUp(std::string_view name);
    void typeText(std::string_view text);
    void focusLost();
    // Fingers get the smallest free pointer id above the mouse's when they land.
    int pointerForFinger(long long fingerId);
    void forgetFinger(long long fingerId);

    void beginFrame() override;

    // --- read by the game ---
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    bool pointerPressedThisFrame(int id) const;
    bool pointerReleasedThisFrame(int id) const;
    // A press of any pointer, or of Space, this frame: "a touch anywhere".
    bool anyPressThisFrame() const;
    bool anyPointerPressedThisFrame() const;  // a touch or a click anywhere
    bool anyPointerDown() const { return !pointers_.empty(); }

    // While text is being typed into a field, only the back key reports.
    bool held(std::string_view key) const;
    bool pressed(std::string_view key) const;   // went down this frame
    bool released(std::string_view key) const;  // went up this frame
    bool backPressed() const { return pressed(kBackKey); }
    // The horizontal axis of a keyboard: -1 with Left or A held, 1 with Right or D, 0 with both or none.
    float horizontalAxis() const;
    const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
    const std::string& text() const { return text_; }  // typed this frame, UTF-8

    // Set by the first real press of a pointer; keys shown on buttons hide from then.
    bool touchSeen() const { return touchSeen_; }

    // A focused text field takes the keyboard.
    void setKeyboardCaptured(bool on) { captured_ = on; }
    bool keyboardCaptured() const { return captured_; }
    // The keys of this frame whatever the capture, for the field that has it.
    bool pressedRaw(std::string_view key) const;

private:
    Vec2 toCanvas(const InputEvent& e) const;
    Pointer& ensurePointer(int id, Vec2 at);
    void applyPointer(const InputEvent& e);
    void applyKey(const InputEvent& e);
    void releaseEverything();
    bool passes(const std::string& lowerKey) const;

    std::vector<InputEvent> queued_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<KeyEvent> keyEvents_;
    std::unordered_set<std::string> held_;
    std::unordered_set<std::string> pressed_;
    std::unordered_set<std::string> released_;
    std::string text_;
    std::vector<std::pair<long long, int>> fingers_;  // device finger id, pointer id
    bool touchSeen_ = false;
    bool captured_ = false;
};

std::string lowerKeyName(std::string_view name);

}  // namespace qb
