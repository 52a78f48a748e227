#pragma once
// A picture in memory: premultiplied RGBA, 8 bits a channel, rows top first.
// Textures on the GPU are made from images when first drawn and remade when the
// image's version changes.
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, premultiplied RGBA
    unsigned version = 0;              // bump after changing pixels
    bool smooth = true;                // linear filtering with mipmaps; false: nearest

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    std::uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace qb
