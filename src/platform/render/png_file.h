#pragma once
// PNG files to and from images. Files hold straight alpha; images premultiplied.
#include <string>

#include "platform/render/image.h"

namespace qb {

// Throws std::runtime_error naming the file when it cannot be written.
void savePng(const Image& image, const std::string& path);
// Throws std::runtime_error naming the file when it cannot be read.
ImagePtr loadPng(const std::string& path);

}  // namespace qb
