#include "content/scenes/party/view_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace qb::content {
namespace {
constexpr float kCloseEnough = 1.03f;
}  // namespace

void KeepViewWidth::onCreate() {
    if (auto* cam = object().get<Camera>()) {
        framedSize = cam->size;
        framedFieldOfView = cam->fieldOfView;
    }
}

void KeepViewWidth::onFrame() {
    auto* cam = object().get<Camera>();
    if (!cam) return;
    const float widen = std::max(1.0f, kFramedAspect / std::max(cam->aspect(), 0.1f));
    if (cam->orthographic) {
        cam->size = framedSize * widen;
    } else {
        // The tangent of the half angle grows as the half height does.
        const float half = std::tan(framedFieldOfView * 0.5f / kRadToDeg) * widen;
        cam->fieldOfView = 2 * std::atan(half) * kRadToDeg;
    }
}

// The points on the canvas at the built field of view: a narrower view moves each
// out from the middle by the ratio of the half-angles' tangents, so the search needs
// no more projections.
bool FitArenaInView::project(float degrees) {
    auto* cam = object().get<Camera>();
    object().setLocalRotation(*built_ * eulerDegrees(degrees, 0, 0));
    cam->fieldOfView = builtFieldOfView_;
    const Mat4 toClip = cam->projectionMatrix() * cam->viewMatrix();
    const Vec2 half = engine().screen().halfExtent();
    const Vec3 at = object().position();
    projected_.clear();
    for (Vec3 offset : extent) {
        Vec4 clip = toClip * Vec4(at + offset, 1);
        if (clip.w <= 0) return false;
        projected_.push_back(Vec2(clip) / clip.w * half);
    }
    return true;
}

bool FitArenaInView::fits(float fieldOfView) const {
    const float zoom =
        std::tan(builtFieldOfView_ * 0.5f / kRadToDeg) / std::tan(fieldOfView * 0.5f / kRadToDeg);
    const Vec2 half = engine().screen().halfExtent();
    for (Vec2 built : projected_) {
        Vec2 c = built * zoom;
        if (std::abs(c.x) > half.x - edge || std::abs(c.y) > half.y - edge) return false;
        if (c.y > half.y - topBar - clearance) return false;
        const Vec2 fromEdge = half - glm::abs(c);
        for (const Box& b : corners)
            if (Box{b.min - clearance, b.max + clearance}.contains(fromEdge)) return false;
    }
    return true;
}

float FitArenaInView::narrowest(float degrees) {
    if (!project(degrees)) return 0;
    float wide = 120, narrow = 2;
    if (!fits(wide)) return 0;
    // Halve the range of degrees that may do.
    for (int i = 0; i < 18; ++i) {
        float mid = (wide + narrow) / 2;
        (fits(mid) ? wide : narrow) = mid;
    }
    return wide;
}

void FitArenaInView::onFrame() {
    auto* cam = object().get<Camera>();
    const Screen& screen = engine().screen();
    if (!cam || cam->orthographic || extent.empty()) return;
    if (screen.pixelWidth == fittedWidth_ && screen.pixelHeight == fittedHeight_) return;
    fittedWidth_ = screen.pixelWidth;
    fittedHeight_ = screen.pixelHeight;
    if (!built_) {
        built_ = object().localRotation();
        builtFieldOfView_ = cam->fieldOfView;
    }
    // The narrowest view of all the tips; then the least tip within a few hundredths
    // of it, so that the arena keeps to the middle where the room allows.
    std::vector<std::pair<float, float>> views;  // tip, field of view
    float narrowestOfAll = 0;
    for (float tip = -maxTip; tip <= maxTip; tip += 0.5f) {
        float fov = narrowest(tip);
        if (fov <= 0) continue;
        views.emplace_back(tip, fov);
        if (narrowestOfAll == 0 || fov < narrowestOfAll) narrowestOfAll = fov;
    }
    float bestTip = 0, best = 0;
    for (auto [tip, fov] : views)
        if (fov <= narrowestOfAll * kCloseEnough && (best == 0 || std::abs(tip) < std::abs(bestTip))) {
            bestTip = tip;
            best = fov;
        }
    object().setLocalRotation(*built_ * eulerDegrees(bestTip, 0, 0));
    cam->fieldOfView = best > 0 ? best : builtFieldOfView_;
}

}  // namespace qb::content
