// The house advert's landscape picture: a card in the house colours, drawn
// into a PNG once.
#include <png.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "service/service_answers.h"

namespace qb::service {

const std::string& advertPicture() {
    // The static makes the lambda run on the first call alone; later calls return a reference to
    // the same string.
    static const std::string png = [] {
        constexpr int w = 512, h = 256;
        std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                float t = static_cast<float>(y) / h;
                // A sky to grass card with a big ball in the middle.
                float dx = x - w * 0.5f, dy = y - h * 0.52f;
                // The ball has radius 70 around (256, 133.12). Dark patches follow |dx| + |dy| in
                // bands of 40: an offset of (30, 15) sums to 45, leaves 5, and is dark.
                bool ball = dx * dx + dy * dy < 70 * 70;
                bool patch = ball && std::fmod(std::fabs(dx) + std::fabs(dy), 40.0f) < 14;
                if (ball) {
                    p[0] = p[1] = p[2] = patch ? 30 : 245;
                } else if (t < 0.62f) {
                    // Sky fills rows 0 to 158, so t stays below 0.62 and red ends near 144, well
                    // within a byte.
                    p[0] = static_cast<unsigned char>(70 + 120 * t);
                    p[1] = static_cast<unsigned char>(150 + 80 * t);
                    p[2] = 235;
                } else {
                    p[0] = 60;
                    // Grass stripes are 32 pixels wide, the odd ones lighter.
                    p[1] = static_cast<unsigned char>((x / 32) % 2 ? 170 : 150);
                    p[2] = 70;
                }
                p[3] = 255;
            }
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        img.width = w;
        img.height = h;
        img.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        // With no buffer this call just reports the size needed; the second call writes the bytes.
        png_image_write_to_memory(&img, nullptr, &size, 0, px.data(), 0, nullptr);
        std::string out(size, '\0');
        png_image_write_to_memory(&img, out.data(), &size, 0, px.data(), 0, nullptr);
        out.resize(size);
        return out;
    }();
    return png;
}

}  // namespace qb::service
