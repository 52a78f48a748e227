#pragma once
// Pictures of the soccer scene: power-up badges, the goal and out banners and
// the patterns of the balls.
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"

namespace qb::art {

// A round badge in its colour with a picture and a word of what it does.
// `glyph` is a code point of the icon font; `sign` is "+", "-" or "".
ImagePtr powerUpBadge(Color colour, unsigned glyph, const std::string& sign, const std::string& words);
// A wide banner: a big word on a ribbon of the team's colour.
ImagePtr banner(const std::string& word, Color ribbon);
// The pattern of a ball: panels of `b` on `a`.
ImagePtr ballPattern(Color a, Color b);

// A box whose edges and corners are cut off by `bevel`, smooth-lit across the
// cuts so that it reads as rounded: a rounded box's look for the small shapes
// of the crowd and the players' limbs, at 44 triangles. It casts the shadow of
// the plain box.
MeshPtr bevelledBox(Vec3 size, float bevel);

// Code points of the icon font used by the badges.
inline constexpr unsigned kGlyphBall = 0xea2f, kGlyphUp = 0xe5d8, kGlyphDown = 0xe5db, kGlyphFreeze = 0xeb3b,
                          kGlyphGoal = 0xe3c6, kGlyphFace = 0xe87c;

}  // namespace qb::art
