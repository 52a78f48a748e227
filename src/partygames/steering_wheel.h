#pragma once
// An on-screen steering wheel: held, it turns with the finger round its middle.
#include "platform/core/component.h"
#include "platform/ui/pointer_target.h"

namespace qb {
class Sprite;
}

namespace qb::party {

class SteeringWheel : public ComponentOf<SteeringWheel>, public PointerTarget {
public:
    float maxAngle = 500;            // degrees either way
    bool freeWheel = false;          // a released wheel turns back to 0
    float wheelFreeSpeed = 10;       // degrees a frame
    float centerDeadZoneRadius = 5;  // canvas units
    float defaultAlpha = 0.5f;
    float activeAlpha = 1;
    bool Interactable = true;
    float wheelAngle = 0;  // degrees, clockwise positive
    float wheelTempAngle = 0;
    float wheelNewAngle = 0;
    bool isHold = false;
    Vec2 wheelCenter{0};
    Vec2 touchPos{0};
    Color col{1, 1, 1, 1};
    Ref<Sprite> sprite;
    Vec3 clickedScale{1.08f, 1.08f, 1.08f}, normalScale{1, 1, 1};

    void onFirstFrame() override;
    void onFrame() override;

    void OnPress(bool pressed, Vec2 at);
    void OnDrag(Vec2 at);
    void OnDragEnd();
    void pointerUp();
    void pointerDown() {}
    int GetAngle() const;
    bool isPressed() const { return isHold; }
    float GetInput() const;

    // The wheel's own pointer: a press holds it, a drag turns it, a release lets go.
    void pointerDown(const PointerInfo& p) override { OnPress(true, p.position); }
    void pointerDrag(const PointerInfo& p) override { OnDrag(p.position); }
    void pointerUp(const PointerInfo&, bool) override { pointerUp(); }
    bool takesPointers() const override { return Interactable; }

    // The unsigned angle in degrees between screen up and the way to `p`.
    float touchAngle(Vec2 p) const;
};

}  // namespace qb::party
