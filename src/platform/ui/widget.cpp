/*
 * Holds the geometry that widgets share, and the step that turns a box into a quad. A box is
 * local, with the pivot at its origin, and the widget's transform takes it to the canvas; hit
 * tests go the other way, bringing a canvas point back through the inverse. Quads combine the
 * context's transform, alpha and clip with their own box and colour. Listener calls are wrapped
 * here too, so that exceptions end in the log.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/listeners.h"

namespace qb {

Vec2 anchorFactor(Anchor a) {
    switch (a) {
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Top:
            return {0.5f, 1};
        case Anchor::Bottom:
            return {0.5f, 0};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::TopLeft:
            return {0, 1};
        case Anchor::TopRight:
            return {1, 1};
        case Anchor::BottomLeft:
            return {0, 0};
        case Anchor::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

// The pivot is a fraction of the size: 300 by 24 with a pivot of (0.5, 0.5) spans -150 to 150 and
// -12 to 12.
Box Widget::box() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }

bool Widget::shown() const {
    return laidOut_ && activeAndEnabled() && treeAlpha_ * color.a > kTransparentAlpha;
}

static Vec2 apply(const glm::mat3& m, Vec2 p) { return Vec2(m * glm::vec3(p, 1)); }

Box Widget::canvasBounds() const {
    Box b = box();
    // All four corners are needed, since under a rotation any of them can be the outermost.
    Vec2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    Box out{Vec2(1e9f), Vec2(-1e9f)};
    for (Vec2 c : corners) {
        Vec2 p = apply(transform_, c);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

Vec2 Widget::canvasCenter() const { return apply(transform_, box().center()); }

Vec2 Widget::toLocal(Vec2 canvasPoint) const { return apply(glm::inverse(transform_), canvasPoint); }

bool Widget::hits(Vec2 p) const {
    // The clip is in canvas space, as minimum x and y then maximum x and y, so it is tested before
    // the point is made local.
    if (clip_ && (p.x < clip_->x || p.y < clip_->y || p.x > clip_->z || p.y > clip_->w)) return false;
    // Such a transform has no usable inverse, and toLocal() below needs one.
    if (std::abs(glm::determinant(transform_)) < 1e-12f) return false;  // scaled to nothing
    return hitArea().contains(toLocal(p));
}

void DrawContext::quad(const Box& local, Color c, ImagePtr image, Vec4 uv) const {
    Vec2 size = local.size();
    if (size.x == 0 || size.y == 0) return;
    UiQuad q;
    q.image = std::move(image);
    Vec2 mid = local.center();
    glm::mat3 place(1);
    place[0][0] = size.x;
    place[1][1] = size.y;
    place[2] = glm::vec3(mid, 1);
    q.transform = transform * place;
    q.uv = uv;
    q.color = c.withAlpha(c.a * alpha);
    q.clip = clip;
    // Quads too faint to see are left out of the list, as are those without width or height above.
    if (q.color.a <= kTransparentAlpha) return;
    list.quads.push_back(std::move(q));
}

namespace detail {
void runListener(Component& owner, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("'{}': {} in a {} listener", owner.name(), e.what(), what);
    } catch (...) {
        log::error("'{}': unknown exception in a {} listener", owner.name(), what);
    }
}
}  // namespace detail

}  // namespace qb
