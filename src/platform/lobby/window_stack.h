#pragma once
// The lobby's window stack: one window is current, the ones it was opened from
// wait in a history. Showing a window fades the current one out and brings the
// new one in with a fade and a small scale; going back returns to the last
// window of the history.
#include <vector>

#include "platform/core/component.h"

namespace qb::lobby {

class WindowStack : public ComponentOf<WindowStack> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    // The current window goes into the history; `window` becomes current.
    void show(Object& window);
    // The current window fades out and the history is emptied.
    void close();
    // Back to the last window of the history; with none, the same as close.
    void goBack();
    // A window the stack knows; it becomes current when none is.
    void registerWindow(Object& window);

    Object* current() const { return current_.get(); }
    std::size_t historySize() const { return history_.size(); }

    // The stack of the running scene, or null.
    static WindowStack* find(const Component& from);

private:
    void bringIn(Object& window);
    void takeOut(Object& window);
    Routine deactivateLater(Ref<Object> window);

    Ref<Object> current_;
    std::vector<Ref<Object>> history_;
};

}  // namespace qb::lobby
