#pragma once
// How a surface looks. Colours are as the artist picked them: an unlit surface
// shows exactly its colour (times its texture and vertex colours).
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

struct Material {
    Color color;                 // base colour; its alpha is the opacity when blended
    ImagePtr texture;            // optional; multiplies the colour
    bool lit = true;             // false: the colour as it is, no light or shadow
    Color emissive{0, 0, 0, 0};  // added after lighting
    bool transparent = false;    // alpha blending, drawn after the opaque world
    bool receiveShadows = true;
    bool doubleSided = false;

    bool operator==(const Material&) const = default;
};

}  // namespace qb
