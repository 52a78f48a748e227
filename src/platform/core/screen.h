#pragma once
// The window's size and how the 1280x720 canvas fits whole into it. The host
// keeps it current; without a window it stays at 1280x720.
#include "platform/core/math.h"

namespace qb {

struct Screen {
    static constexpr float kCanvasWidth = 1280;
    static constexpr float kCanvasHeight = 720;

    int pixelWidth = 1280;
    int pixelHeight = 720;

    // Pixels per canvas unit; the canvas fits whole, so the other axis has room to spare.
    float scale() const {
        float sx = pixelWidth / kCanvasWidth, sy = pixelHeight / kCanvasHeight;
        return sx < sy ? sx : sy;
    }
    // Half the visible area in canvas units: at least 640x360; corners sit here.
    Vec2 halfExtent() const { return {pixelWidth / scale() * 0.5f, pixelHeight / scale() * 0.5f}; }
    // Canvas units (origin in the middle, y up) to window pixels (origin top left, y down).
    Vec2 toPixels(Vec2 canvas) const {
        return {pixelWidth * 0.5f + canvas.x * scale(), pixelHeight * 0.5f - canvas.y * scale()};
    }
    Vec2 toCanvas(Vec2 pixels) const {
        return {(pixels.x - pixelWidth * 0.5f) / scale(), (pixelHeight * 0.5f - pixels.y) / scale()};
    }
};

}  // namespace qb
