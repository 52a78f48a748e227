#pragma once
// A control that takes pointers: the hit test hands a press to the nearest one
// at or above the widget that was hit, and the release always reaches the
// control that got the press.
#include "platform/core/math.h"

namespace qb {

class Widget;

struct PointerInfo {
    int pointer = 0;
    Vec2 position{0};  // canvas units
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void pointerDown(const PointerInfo&) {}
    virtual void pointerDrag(const PointerInfo&) {}
    // `over`: the release happened over this same control.
    virtual void pointerUp(const PointerInfo&, bool /*over*/) {}
    // Whether this control takes presses now (enabled, not greyed out).
    virtual bool takesPointers() const = 0;
};

}  // namespace qb
