#pragma once
// What the widget layer asks the renderer to draw over the 3D view each frame:
// textured quads in canvas units, back to front. The canvas is 1280x720 units,
// origin in the middle, y up; the renderer fits it into the window.
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

struct RenderTarget;  // an offscreen picture of a camera, for 3D figures inside panels

struct UiQuad {
    ImagePtr image;                        // null: a flat colour
    std::shared_ptr<RenderTarget> target;  // a camera's offscreen picture, drawn instead of the image
    glm::mat3 transform{1};                // unit square (-0.5..0.5) to canvas units
    Vec4 uv{0, 0, 1, 1};                   // u0, v0, u1, v1 with v0 at the top
    Color color;                           // multiplies the image, alpha included
    std::optional<Vec4> clip;              // canvas rect (x0, y0, x1, y1) outside which nothing shows
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    void clear() { quads.clear(); }
};

}  // namespace qb
