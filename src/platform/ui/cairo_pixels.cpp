/*
 * Unpacks each 32-bit word by shifts into four bytes, row by row. The output's own width and
 * height set how much is read, so it must be sized before the call.
 */
#include "platform/ui/cairo_pixels.h"

#include <cstdint>

namespace qb {

void copyArgbPixels(const unsigned char* data, int stride, Image& out) {
    for (int y = 0; y < out.height; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t v = src[x];
            // Worked on the word's value, not its bytes in memory: 0x80402010 is written as 40 20
            // 10 80, alpha last.
            dst[4 * x + 0] = static_cast<std::uint8_t>(v >> 16);
            dst[4 * x + 1] = static_cast<std::uint8_t>(v >> 8);
            dst[4 * x + 2] = static_cast<std::uint8_t>(v);
            dst[4 * x + 3] = static_cast<std::uint8_t>(v >> 24);
        }
    }
}

}  // namespace qb
