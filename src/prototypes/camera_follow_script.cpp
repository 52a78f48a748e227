/*
 * Works out the camera's place anew each frame from the target; only height and yaw are eased from
 * the camera's last pose. While there is no target, the frame is spent on finding one by tag.
 */
#include "prototypes/camera_follow_script.h"

#include "platform/core/engine.h"

namespace qb::proto {

namespace {
// Eases an angle in degrees the short way round.
float lerpAngle(float from, float to, float t) {
    // From 350 to 10 the plain difference is -340, which wraps to 20, so the turn goes forward
    // through 0.
    float delta = wrapDegrees(to - from);
    if (delta > 180) delta -= 360;
    return from + delta * clamp01(t);
}
}  // namespace

void CameraFollowScript::onFrame() {
    Object* t = target.get();
    if (!t) {
        target = engine().findWithTag(kPlayerTag);
        return;
    }
    float dt = time().deltaTime;
    Object& cam = object();
    float yaw = lerpAngle(cam.eulerAngles().y, t->eulerAngles().y, rotationDamping * dt);
    float y = lerp(cam.position().y, t->position().y + height, heightDamping * dt);
    Vec3 back = includeRotationFollow ? forwardOf(eulerDegrees(0, yaw, 0)) : Vec3(0, 0, 1);
    Vec3 at = t->position() - back * distance;
    at.y = y;
    cam.setPosition(at);
    // Uses the eased position, so the target stays in the middle of the view while the height
    // still lags behind.
    cam.setRotation(lookRotation(t->position() - at));
}

}  // namespace qb::proto
