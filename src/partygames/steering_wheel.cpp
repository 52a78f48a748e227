/*
 * Turns a finger circling the wheel's centre into an angle kept within maxAngle on either side.
 * The pointer handlers only note the touch and whether the wheel is held; onFrame does the
 * turning, adding the change in touch angle since the last frame. After release a free wheel steps
 * back to zero. GetAngle and GetInput read the result.
 */
#include "partygames/steering_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace qb::party {

void SteeringWheel::onFirstFrame() {
    sprite = object().get<Sprite>();
    if (sprite) col = sprite->color;
}

// Measured from the +y axis and always 0 to 180, so points straight left and right both give 90
// and the caller must tell the sides apart. The clamp keeps rounding from pushing acos out of its
// domain.
float SteeringWheel::touchAngle(Vec2 p) const {
    Vec2 d = p - wheelCenter;
    float len = glm::length(d);
    if (len <= 0) return 0;
    return std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * kRadToDeg;
}

void SteeringWheel::OnPress(bool pressed, Vec2 at) {
    if (!pressed) return;
    isHold = true;
    touchPos = at;
    // Taking the pressed point as the reference makes the first turn start from zero, wherever the
    // wheel is grabbed.
    wheelTempAngle = touchAngle(touchPos);
}

void SteeringWheel::OnDrag(Vec2 at) { touchPos = at; }
void SteeringWheel::OnDragEnd() { isHold = false; }
void SteeringWheel::pointerUp() { isHold = false; }

int SteeringWheel::GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }

// The share of full lock from -1 to 1 in steps of 0.01: 45 degrees of a maxAngle of 180 gives
// 0.25. maxAngle must not be zero.
float SteeringWheel::GetInput() const { return std::nearbyint(wheelAngle / maxAngle * 100) / 100; }

void SteeringWheel::onFrame() {
    if (auto* w = object().get<Widget>()) wheelCenter = w->canvasCenter();
    if (isHold) {
        // A wheel that cannot be turned still shows its colour and angle.
        if (Interactable) {
            col.a = activeAlpha;
            wheelNewAngle = touchAngle(touchPos);
            if (glm::length(touchPos - wheelCenter) > centerDeadZoneRadius) {
                float turn = wheelNewAngle - wheelTempAngle;
                // Going from 80 to 90 adds 10 on the right but subtracts 10 on the left, where a
                // growing angle means the opposite sense of rotation.
                wheelAngle += touchPos.x > wheelCenter.x ? turn : -turn;
            }
            wheelAngle = std::clamp(wheelAngle, -maxAngle, maxAngle);
            // Updated inside the dead zone too, so the wheel does not jump when the finger leaves
            // it.
            wheelTempAngle = wheelNewAngle;
            object().setLocalScale(clickedScale);
        }
    } else {
        object().setLocalScale(normalScale);
        if (freeWheel) {
            col.a = defaultAlpha;
            if (std::abs(wheelAngle) > 1e-4f) {
                // wheelFreeSpeed is degrees per frame. A remainder smaller than one step snaps to
                // zero instead of swinging past it, and the next frame draws the wheel there.
                if (wheelFreeSpeed > std::abs(wheelAngle)) {
                    wheelAngle = 0;
                    return;
                }
                wheelAngle -= std::copysign(wheelFreeSpeed, wheelAngle);
            }
        }
    }
    if (sprite) sprite->color = col;
    object().setLocalEuler({0, 0, -wheelAngle});
}

}  // namespace qb::party
