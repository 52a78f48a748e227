/*
 * Enters enabled cameras with the renderer and turns their settings into view and projection
 * matrices. The picture's aspect feeds the projection, and worldToCanvas and screenRay share both
 * matrices and one canvas rectangle, so that one mapping reverses the other.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/renderer_gpu.h"

namespace qb {

void Camera::onEnable() {
    if (auto* r = engine().findSystem<Renderer>()) r->add(*this);
}

void Camera::onDisable() {
    if (auto* r = engine().findSystem<Renderer>()) r->remove(*this);
}

float Camera::aspect() const {
    if (target) return static_cast<float>(target->width) / static_cast<float>(std::max(target->height, 1));
    const Screen& s = engine().screen();
    float w = s.pixelWidth * viewport.z, h = s.pixelHeight * viewport.w;
    return h > 0 ? w / h : 1;
}

Mat4 Camera::viewMatrix() const {
    Mat4 m = drawMatrixOf(object());
    Vec3 eye(m[3]);
    // Normalizing the axes keeps the object's scale out of the view.
    Vec3 forward = glm::normalize(Vec3(m[2])), up = glm::normalize(Vec3(m[1]));
    return glm::lookAtLH(eye, eye + forward, up);
}

Mat4 Camera::projectionMatrix() const {
    float a = aspect();
    // The size is half the height: 5 at aspect 2 shows 10 units to each side.
    if (orthographic) return glm::orthoLH_NO(-size * a, size * a, -size, size, nearPlane, farPlane);
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, a, nearPlane, farPlane);
}

void Camera::canvasRect(Vec2& centre, Vec2& half) const {
    if (target) {
        centre = Vec2(0);
        half = Vec2(target->width, target->height) * 0.5f;
        return;
    }
    const Screen& s = engine().screen();
    float pw = static_cast<float>(s.pixelWidth), ph = static_cast<float>(s.pixelHeight);
    // The viewport's y counts from the bottom; pixels count from the top.
    Vec2 middle((viewport.x + viewport.z * 0.5f) * pw, ph - (viewport.y + viewport.w * 0.5f) * ph);
    // For a viewport over the lower half of an 800-pixel-high window, the middle lies at 800 - 200
    // = 600 from the top.
    centre = s.toCanvas(middle);
    half = Vec2(viewport.z * pw, viewport.w * ph) * 0.5f / s.scale();
}

Vec3 Camera::worldToCanvas(Vec3 world) const {
    Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    Vec2 centre, half;
    canvasRect(centre, half);
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {centre + Vec2(clip.x, clip.y) / w * half, view.z};
}

CameraRay Camera::screenRay(Vec2 canvasPoint) const {
    Vec2 centre, half;
    canvasRect(centre, half);
    Vec2 ndc = (canvasPoint - centre) / half;
    Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    // Depth runs from -1 at the near plane to 1 at the far one, matching the projections above.
    // The ray therefore starts on the near plane, not at the eye.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

}  // namespace qb
