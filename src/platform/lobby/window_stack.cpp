/*
 * Moves between windows by pairing takeOut with bringIn. A window taken out stays active while it
 * fades, and a routine named after its address switches it off later; bringIn stops that routine,
 * so a window that returns during its fade stays on.
 */
#include "platform/lobby/window_stack.h"

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_tweens.h"

namespace qb::lobby {
namespace {
constexpr float kSmall = 0.9f;
}

WindowStack* WindowStack::find(const Component& from) {
    Engine& e = from.engine();
    return e.hasScene() ? e.scene().findComponent<WindowStack>() : nullptr;
}

void WindowStack::show(Object& window) {
    // Without this a window shown twice would enter its own history.
    if (current_.get() == &window) return;
    if (Object* was = current_.get()) {
        history_.emplace_back(*was);
        takeOut(*was);
    }
    bringIn(window);
}

void WindowStack::close() {
    if (Object* was = current_.get()) takeOut(*was);
    current_ = {};
    history_.clear();
}

void WindowStack::goBack() {
    while (!history_.empty() && !history_.back()) history_.pop_back();
    if (history_.empty()) {
        close();
        return;
    }
    // Copied out first, since pop_back destroys the entry. With A and B in the history and C
    // current, this shows B, keeps A and does not record C.
    Ref<Object> back = history_.back();
    history_.pop_back();
    if (Object* was = current_.get()) takeOut(*was);
    bringIn(*back);
}

void WindowStack::registerWindow(Object& window) {
    if (!current_) bringIn(window);
}

void WindowStack::bringIn(Object& window) {
    current_ = window;
    stopRoutine("hide" + std::to_string(reinterpret_cast<std::uintptr_t>(&window)));
    window.setActive(true);
    if (auto* w = window.get<Widget>()) {
        w->alpha = 0;
        ui::fade(*w, 1, kFadeSeconds);
    }
    window.setLocalScale(Vec3(kSmall));
    ui::scale(window, Vec3(1), kFadeSeconds, Ease::OutBack);
}

void WindowStack::takeOut(Object& window) {
    if (auto* w = window.get<Widget>()) ui::fade(*w, 0, kFadeSeconds);
    startRoutine("hide" + std::to_string(reinterpret_cast<std::uintptr_t>(&window)),
                 deactivateLater(Ref<Object>(window)));
}

Routine WindowStack::deactivateLater(Ref<Object> window) {
    co_await waitRealSeconds(kFadeSeconds);
    // The window may have been destroyed or become current again during the wait.
    if (window && window.get() != current_.get()) window->setActive(false);
}

}  // namespace qb::lobby
