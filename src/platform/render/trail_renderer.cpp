/*
 * Each frame drops the points that have outlived the trail, lays a new one once the object has
 * moved far enough, and rebuilds the line's points from the rest.
 */
#include "platform/render/trail_renderer.h"

#include <glm/gtx/norm.hpp>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace qb {

void TrailRenderer::onFrame() {
    double now = time().time;
    while (!laid_.empty() && now - laid_.front().time > lifetime) laid_.pop_front();
    Vec3 here = object().position();
    if (emitting &&
        (laid_.empty() || glm::length2(here - laid_.back().at) >= minVertexDistance * minVertexDistance))
        laid_.push_back({here, now});
    points.clear();
    for (const Laid& l : laid_) points.push_back(l.at);
}

}  // namespace qb
