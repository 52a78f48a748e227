#pragma once
// The cups of the career as 3D meshes of simple rounded parts, in the chunky
// look of the figures: a two-handled cup, a goblet under a ball and a star on a
// column, each on a plinth, and the podium they stand on. The metal shows
// through a texture: a won cup wears its metals, a cup not won a dull grey.
#include <string>

#include "platform/render/image.h"
#include "platform/render/mesh.h"

namespace qb::art {

enum class Metal { Bronze, Silver, Gold };

// Shape 1, 2 or 3; `big` adds a second plinth and a taller body.
MeshPtr trophyMesh(int shape, bool big);
// The height of a trophy mesh above its base, for placing it.
float trophyHeight(int shape, bool big);
// The texture of a won cup: its body's metal with a band of the second metal.
ImagePtr trophyTexture(Metal body, Metal band);
// The texture of every cup not yet won.
ImagePtr unwonTrophyTexture();
// Three steps, the middle one highest, with their numbers' stripes.
MeshPtr podiumMesh();
// The tops of the podium's three steps, left to right.
float podiumStepTop(int slot);
float podiumStepX(int slot);

}  // namespace qb::art
