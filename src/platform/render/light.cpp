/*
 * Keeps a light registered with the renderer while enabled and computes its shadow projection.
 */
#include "platform/render/light.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace qb {

void Light::onEnable() {
    if (auto* r = engine().findSystem<Renderer>()) r->add(*this);
}

void Light::onDisable() {
    if (auto* r = engine().findSystem<Renderer>()) r->remove(*this);
}

Mat4 Light::shadowMatrix() const {
    Vec3 dir = glm::normalize(direction());
    // For a nearly vertical light, world y would be almost parallel to the view direction and
    // lookAt would break down, so z serves as up.
    Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Half the depth back, so that the centre lies midway through the volume.
    Vec3 eye = shadowCenter - dir * (shadowDepth * 0.5f);
    Mat4 view = glm::lookAtLH(eye, shadowCenter, up);
    Mat4 projection =
        glm::orthoLH_NO(-shadowExtent, shadowExtent, -shadowExtent, shadowExtent, 0.0f, shadowDepth);
    return projection * view;
}

}  // namespace qb
