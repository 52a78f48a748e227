#pragma once
// An offscreen picture that a camera draws into, shown by a UI quad: a 3D figure
// inside a panel.
#include <memory>

namespace qb {

struct RenderTargetGpu;

struct RenderTarget {
    int width = 256;
    int height = 256;
    std::shared_ptr<RenderTargetGpu> gpu;  // made by the renderer when first drawn into

    static std::shared_ptr<RenderTarget> make(int width, int height) {
        auto t = std::make_shared<RenderTarget>();
        t->width = width;
        t->height = height;
        return t;
    }
};

}  // namespace qb
