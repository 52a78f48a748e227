#include "platform/render/png_file.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace qb {
namespace {

std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
    return a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

}  // namespace

void savePng(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> straight(image.pixels.size());
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint8_t a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) straight[i + c] = unpremultiply(image.pixels[i + c], a);
        straight[i + 3] = a;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, png.message));
}

ImagePtr loadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, png.message));
    png.format = PNG_FORMAT_RGBA;
    auto image = std::make_shared<Image>(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, png.message));
    }
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
        std::uint8_t a = image->pixels[i + 3];
        for (int c = 0; c < 3; ++c) image->pixels[i + c] = premultiply(image->pixels[i + c], a);
    }
    return image;
}

}  // namespace qb
