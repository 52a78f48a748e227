#pragma once
// The house style: colours, the type face and the default art of controls
// (rounded shapes with a thick ink outline, drawn white so a tint colours them).
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb::style {

inline constexpr Color kInk = Color::hex(0x1B1F3B);
inline constexpr Color kPanel = Color::hex(0x3A3F8F);
inline constexpr Color kPaper = Color::hex(0xFFF6E0);
inline constexpr Color kGo = Color::hex(0x6EC828);
inline constexpr Color kOnline = Color::hex(0x38A8F0);
inline constexpr Color kGold = Color::hex(0xFFC531);
inline constexpr Color kStop = Color::hex(0xF0503C);
inline constexpr Color kTrack = Color::hex(0xD9D3C7);

inline const std::string kFontFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";

// A 9-slice picture: its border in pixels (left, bottom, right, top) and how
// many canvas units one of its pixels spans.
struct SlicedArt {
    ImagePtr image;
    Vec4 border{0};
    float unitsPerPixel = 0.5f;
};

struct Art {
    SlicedArt button;    // raised, with a lip below
    SlicedArt panel;     // flat, rounded
    SlicedArt pill;      // fully rounded ends: slider tracks and bars
    SlicedArt flatPill;  // no outline: fills inside tracks
    ImagePtr disc;       // a round button
    ImagePtr knob;       // a slider's handle
    ImagePtr caret;      // a drop-down's arrow
};

Art makeArt();

}  // namespace qb::style
