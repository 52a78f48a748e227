/*
 * Turns PNG bytes into RGBA pixels with colour multiplied by alpha, using libpng's simplified
 * reader: the header is read first, then the pixels.
 */
#include "platform/http/web_image.h"

#include <png.h>

#include <cstring>

namespace qb {

ImagePtr decodeWebImage(std::string_view bytes) {
    constexpr int kMaxSide = 4096;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // The size is judged from the header, before memory is set aside for the pixels.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    auto img = std::make_shared<Image>(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, img->pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    // Integer division rounds down: a channel of 200 at alpha 128 becomes 100, and alpha 0 blacks
    // out the colour.
    for (size_t i = 0; i + 3 < img->pixels.size(); i += 4) {
        unsigned a = img->pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            img->pixels[i + c] = static_cast<std::uint8_t>(img->pixels[i + c] * a / 255);
    }
    return img;
}

}  // namespace qb
