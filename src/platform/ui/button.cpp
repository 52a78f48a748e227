/*
 * Turns presses, by pointer or key, into press, release and click calls, and flips toggles. holds_
 * counts the holds on a button: the first one sends press, and the last letGo sends release and
 * perhaps a click. tickSquash follows the same count to shape the widget.
 */
#include "platform/ui/button.h"

#include "platform/core/log.h"

#include <algorithm>

namespace qb {

namespace {
constexpr float kSquashPerSecond = 14;  // how fast the squash follows a press
}

Widget* Button::widget() const { return object().get<Widget>(); }

bool Button::takesPointers() const {
    const Widget* w = widget();
    return activeAndEnabled() && (!w || w->treeInteractable());
}

void Button::clearListeners() {
    press_.clear();
    release_.clear();
    click_.clear();
}

void Button::hold() {
    if (holds_++ != 0) return;
    log::debug("press {}", object().name());
    press_.invoke(*this, "press");
}

// With two fingers down, only the second release counts, and its `clicked` alone decides on the
// click. takesPointers is asked after the release listeners, which may have disabled the button.
void Button::letGo(bool clicked) {
    if (holds_ == 0) return;
    if (--holds_ > 0) return;
    log::debug("release {}", object().name());
    release_.invoke(*this, "release");
    if (clicked && takesPointers()) click();
}

void Button::click() {
    log::debug("click {}", object().name());
    click_.invoke(*this, "click");
}

void Button::tickSquash(float realDt) {
    float goal = holds_ > 0 ? 1.0f : 0.0f;
    float step = kSquashPerSecond * realDt;
    // Clamped at the goal, so a long frame cannot overshoot it.
    squash_ = squash_ < goal ? std::min(goal, squash_ + step) : std::max(goal, squash_ - step);
    if (Widget* w = widget()) w->drawScale = glm::mix(Vec2(1), pressedScale, squash_);
}

bool Toggle::takesPointers() const {
    const Widget* w = object().get<Widget>();
    return activeAndEnabled() && (!w || w->treeInteractable());
}

void Toggle::set(bool on, bool quietly) {
    if (on == on_) return;
    on_ = on;
    // The checkmark changes even when quiet, and before listeners run.
    showState();
    if (quietly) return;
    change_.invoke(*this, "change", on_);
    plainChange_.invoke(*this, "change");
}

void Toggle::showState() {
    if (Object* mark = checkmark.get()) mark->setActive(on_);
}

}  // namespace qb
