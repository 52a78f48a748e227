/*
 * Draws small square pictures on a Canvas, from glyphs of an icon font or from circles and lines.
 * Each drawing function makes a text key of its kind, number, colour and size, looks up that key's
 * slot in a map kept with the current engine, and returns the picture there if the slot is filled.
 * Otherwise it paints the picture, stores it in the slot and returns it, so equal requests share
 * one picture. The tick mark takes the same path by way of the icon function.
 */
#include "content/art/icons.h"

#include <cmath>
#include <map>

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/render/canvas.h"

namespace qb::art {
namespace {

constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// The icon font's code points.
unsigned codePoint(Icon i) {
    switch (i) {
        case Icon::Settings:
            return 0xe8b8;
        case Icon::Play:
            return 0xe037;
        case Icon::Globe:
            return 0xe80b;
        case Icon::Soccer:
            return 0xea2f;
        case Icon::Pause:
            return 0xe034;
        case Icon::Home:
            return 0xe88a;
        case Icon::Replay:
            return 0xe042;
        case Icon::Lock:
            return 0xe897;
        case Icon::Check:
            return 0xe5ca;
        case Icon::Close:
            return 0xe5cd;
        case Icon::Video:
            return 0xe63a;
        case Icon::Star:
            return 0xe838;
        case Icon::Back:
            return 0xe5c4;
        case Icon::Left:
            return 0xe5cb;
        case Icon::Right:
            return 0xe5cc;
        case Icon::Gift:
            return 0xe8f6;
        case Icon::Info:
            return 0xe88e;
        case Icon::Add:
            return 0xe145;
        case Icon::Remove:
            return 0xe15b;
        case Icon::SoundOn:
            return 0xe050;
        case Icon::SoundOff:
            return 0xe04f;
        case Icon::Language:
            return 0xe894;
        case Icon::Trophy:
            return 0xea23;
        case Icon::Touch:
            return 0xe913;
        case Icon::Calendar:
            return 0xe935;
        case Icon::Shop:
            return 0xe8cc;
        case Icon::Person:
            return 0xe7fd;
        case Icon::Group:
            return 0xe7ef;
        case Icon::Robot:
            return 0xe99a;
    }
    // Reached only for a value outside the enumerators, which then shows the same glyph as
    // Icon::Info.
    return 0xe88e;
}

// Encodes a code point up to 0xFFFF in one to three bytes: 0xe8b8 splits into 0xe, 0x22 and 0x38
// and becomes EE A2 B8.
std::string utf8(unsigned cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

struct Cache {
    FontPtr iconFont;
    std::map<std::string, ImagePtr> images;
};
Cache& cache() { return Engine::current().shared<Cache>(); }

// Colours enter the key to three decimals, so closer ones share a picture. The kind keeps the
// functions' entries apart where number, colour and size agree.
std::string keyOf(const char* kind, int a, Color c, int px) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s/%d/%.3f,%.3f,%.3f,%.3f/%d", kind, a, c.r, c.g, c.b, c.a, px);
    return buf;
}

}  // namespace

ImagePtr icon(Icon which, Color color, int px) {
    // A new key inserts a null slot. The reference stays valid through later insertions, since a
    // std::map does not move its elements.
    auto& slot = cache().images[keyOf("icon", static_cast<int>(which), color, px)];
    if (slot) return slot;
    if (!cache().iconFont) cache().iconFont = Font::load(kIconFont);
    Canvas cv(px, px);
    float size = px * 0.8f;
    cv.setFont(cache().iconFont, size);
    std::string glyph = utf8(codePoint(which));
    TextMetrics m = cv.measure(glyph);
    // Subtracting inkLeft and inkTop centres the visible ink, not the text origin: at 96 px, ink
    // 60 wide with inkLeft 5 gives x = 18 - 5 = 13, so the ink spans 18 to 78.
    Vec2 at{(px - m.inkWidth) / 2 - m.inkLeft, (px - m.inkHeight) / 2 - m.inkTop};
    cv.textPath(glyph, at);
    // The true keeps the path for the fill, which then covers the inner half of the outline and
    // leaves about 4.3 px of ink at 96 px.
    cv.stroke(kInk, px * 0.09f, true);
    cv.fill(color);
    slot = cv.makeImage();
    return slot;
}

ImagePtr coinFrame(int k, int px) {
    auto& slot = cache().images[keyOf("coin", k, kGold, px)];
    if (slot) return slot;
    Canvas cv(px, px);
    // The coin turns about its upright axis: its width follows the cosine.
    float turn = (k - 1) / 8.0f * 2 * kPi;
    // Frames 1 and 5 have full width and frame 2 has 0.71. Frames 3 and 7 are edge-on and get the
    // floor of 0.18, which also keeps the division by w below finite.
    float w = std::max(0.18f, std::abs(std::cos(turn)));
    float r = px * 0.42f;
    Vec2 c{px / 2.0f, px / 2.0f};
    cv.save();
    cv.translate(c);
    cv.scale({w, 1});
    cv.circle({0, 0}, r);
    cv.fill(Color::hex(0xE09A12), true);
    cv.stroke(kInk, px * 0.07f / w);
    cv.circle({0, 0}, r * 0.72f);
    cv.fill(kGold);
    // Only frames 3 and 7 are too narrow for the star.
    if (w > 0.5f) {
        // A five-pointed star on the face.
        for (int i = 0; i < 10; ++i) {
            float a = -kPi / 2 + i * kPi / 5;
            float rr = (i % 2 ? 0.18f : 0.42f) * r;
            Vec2 p{std::cos(a) * rr, std::sin(a) * rr};
            if (i == 0)
                cv.moveTo(p);
            else
                cv.lineTo(p);
        }
        cv.closePath();
        cv.fill(Color::hex(0xFFF2B0));
    }
    cv.restore();
    slot = cv.makeImage();
    return slot;
}

ImagePtr tutorialArrow(Color color) {
    auto& slot = cache().images[keyOf("arrow", 0, color, 96)];
    if (slot) return slot;
    Canvas cv(96, 96);
    cv.moveTo({48, 90});
    cv.lineTo({12, 46});
    cv.lineTo({34, 46});
    cv.lineTo({34, 6});
    cv.lineTo({62, 6});
    cv.lineTo({62, 46});
    cv.lineTo({84, 46});
    cv.closePath();
    cv.fill(color, true);
    cv.stroke(kInk, 7);
    slot = cv.makeImage();
    return slot;
}

ImagePtr tickMark() { return icon(Icon::Check, kGo); }

ImagePtr seatButton(Color color, int px) {
    auto& slot = cache().images[keyOf("seat", 0, color, px)];
    if (slot) return slot;
    Canvas cv(px, px);
    float r = px * 0.46f;
    float lip = px * 0.05f;
    // Raised by half the lip, so that the face and the darker disc below it are centred as a pair.
    Vec2 c{px / 2.0f, px / 2.0f - lip / 2};
    cv.circle({c.x, c.y + lip}, r);
    cv.fill(kInk);
    cv.circle({c.x, c.y + lip}, r - px * 0.045f);
    cv.fill(lerp(color, kInk, 0.35f));
    cv.circle(c, r - px * 0.045f);
    cv.fill(color);
    // The gloss reaches 0.28 + 0.62 = 0.90 of r above the centre, just inside the face's edge at
    // about 0.902.
    cv.circle({c.x, c.y - r * 0.28f}, r * 0.62f);
    cv.fill(Color(1, 1, 1, 0.18f));
    slot = cv.makeImage();
    return slot;
}

ImagePtr steeringWheel(Color color, int px) {
    auto& slot = cache().images[keyOf("wheel", 0, color, px)];
    if (slot) return slot;
    Canvas cv(px, px);
    Vec2 c{px / 2.0f, px / 2.0f};
    float rim = px * 0.4f, thick = px * 0.09f;
    // The spokes first, so that the rim and the hub lie over their ends.
    for (float degrees : {0.0f, 90.0f, 180.0f}) {
        // y runs downwards, so 90 degrees is the spoke to the bottom.
        float a = degrees * kDegToRad;
        cv.moveTo(c);
        cv.lineTo(c + Vec2(std::cos(a), std::sin(a)) * rim);
        cv.stroke(kInk, thick * 0.9f, true);
        cv.stroke(color, thick * 0.5f);
    }
    cv.circle(c, rim);
    cv.stroke(kInk, thick + px * 0.04f, true);
    cv.stroke(color, thick);
    cv.circle(c, px * 0.12f);
    cv.fill(color, true);
    cv.stroke(kInk, px * 0.025f);
    // A mark at the top of the rim shows how far the wheel is turned.
    cv.circle({c.x, c.y - rim}, thick * 0.45f);
    cv.fill(kStop, true);
    cv.stroke(kInk, px * 0.015f);
    slot = cv.makeImage();
    return slot;
}

}  // namespace qb::art
