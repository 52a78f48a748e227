#include "content/scenes/party/view_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace qb::content {

void KeepViewWidth::onCreate() {
    if (auto* cam = object().get<Camera>()) framedSize = cam->size;
}

void KeepViewWidth::onFrame() {
    if (auto* cam = object().get<Camera>())
        cam->size = framedSize * std::max(1.0f, kFramedAspect / std::max(cam->aspect(), 0.1f));
}

bool FitArenaInView::fits(float fieldOfView) {
    auto* cam = object().get<Camera>();
    cam->fieldOfView = fieldOfView;
    const Mat4 toClip = cam->projectionMatrix() * cam->viewMatrix();
    const Vec2 half = engine().screen().halfExtent();
    constexpr Vec2 kCanvasHalf(Screen::kCanvasWidth / 2, Screen::kCanvasHeight / 2);
    for (Vec3 offset : extent) {
        Vec4 clip = toClip * Vec4(object().position() + offset, 1);
        if (clip.w <= 0) return false;
        Vec2 c = Vec2(clip) / clip.w * half;
        if (std::abs(c.x) > half.x - edge || std::abs(c.y) > half.y - edge) return false;
        // The bar and the seat buttons keep to the canvas, whatever the window's shape.
        if (c.y > kCanvasHalf.y - topBar) return false;
        const bool besideButtons = std::abs(c.x) > kCanvasHalf.x - cornerButtons;
        if (besideButtons && std::abs(c.y) > kCanvasHalf.y - cornerButtons) return false;
    }
    return true;
}

float FitArenaInView::narrowest(float degrees) {
    object().setLocalRotation(*built_ * eulerDegrees(degrees, 0, 0));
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
    float bestTip = 0, best = narrowest(0);
    for (float tip = -maxTip; tip <= maxTip; tip += 0.5f) {
        float fov = narrowest(tip);
        if (fov > 0 && (best == 0 || fov < best - 1e-3f)) {
            best = fov;
            bestTip = tip;
        }
    }
    object().setLocalRotation(*built_ * eulerDegrees(bestTip, 0, 0));
    cam->fieldOfView = best > 0 ? best : builtFieldOfView_;
}

}  // namespace qb::content
