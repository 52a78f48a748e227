#pragma once
// Copies a drawing surface's pixels (premultiplied ARGB words, rows `stride`
// bytes apart) into an image's premultiplied RGBA bytes.
#include "platform/render/image.h"

namespace qb {

void copyArgbPixels(const unsigned char* data, int stride, Image& out);

}  // namespace qb
