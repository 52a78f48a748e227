#pragma once
// Pictures that come over the web: PNG bytes decoded in memory, within a size limit.
#include <string_view>

#include "platform/render/image.h"

namespace qb {

// Empty when the bytes are not a PNG or the picture is larger than 4096 a side.
ImagePtr decodeWebImage(std::string_view bytes);

}  // namespace qb
