/*
 * Paints small square kit textures from a table of patterns and colours, and hands them out by
 * seat and kit number. A request goes through kitTexture, which checks the kit number, looks in a
 * map kept with the current engine and, on a miss, resolves the table row and paints it. The shirt
 * is laid down first, then the shorts and their hem. The lists and the shop swatch use the same
 * function, so they share its pictures.
 */
#include "content/art/kits.h"

#include <map>

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/render/canvas.h"

namespace qb::art {
namespace {

constexpr int kSize = 64;  // pixels a side; upper half shirt, lower half shorts

// Plain must stay first: it is the zero value, which a table row without an initialiser would get.
enum class Pattern { Plain, Stripes, Hoops, Halves, Sash, Chevron, Checks, Pinstripes, Band, Quarters };

struct Kit {
    Pattern pattern;
    Color a, b;  // main and second colour of the shirt
    Color shorts;
};

constexpr Color c(unsigned hex) { return Color::hex(hex); }

// Kits 1..39: every pattern in several colourings, so that each tells at a glance.
const std::array<Kit, menu::kKitCount>& table() {
    // A row's position is its kit number, so inserting or reordering rows changes what a stored
    // number shows. Too many rows for kKitCount do not compile, but too few do.
    static const std::array<Kit, menu::kKitCount> kits = {{
        {Pattern::Plain, kSeatBlue, kSeatBlue, c(0xFFFFFF)},  // kit 0: the seat's own, below
        {Pattern::Stripes, c(0xFFFFFF), c(0x111111), c(0x111111)},
        {Pattern::Stripes, c(0xD42A2A), c(0xFFFFFF), c(0x1B1F3B)},
        {Pattern::Stripes, c(0x2A6BD4), c(0x111111), c(0x111111)},
        {Pattern::Stripes, c(0xFFC531), c(0x2A6BD4), c(0x2A6BD4)},
        {Pattern::Hoops, c(0x1E9E4A), c(0xFFFFFF), c(0xFFFFFF)},
        {Pattern::Hoops, c(0x111111), c(0xF0503C), c(0x111111)},
        {Pattern::Hoops, c(0x5B2A86), c(0xFFC531), c(0x5B2A86)},
        {Pattern::Hoops, c(0x38A8F0), c(0x1B1F3B), c(0xFFFFFF)},
        {Pattern::Halves, c(0xF0503C), c(0x2A6BD4), c(0xFFFFFF)},
        {Pattern::Halves, c(0x111111), c(0xFFFFFF), c(0x111111)},
        {Pattern::Halves, c(0xFF8A1E), c(0x1B1F3B), c(0x1B1F3B)},
        {Pattern::Halves, c(0x6EC828), c(0xFFF6E0), c(0x6EC828)},
        {Pattern::Sash, c(0xFFFFFF), c(0xD42A2A), c(0xFFFFFF)},
        {Pattern::Sash, c(0x1B1F3B), c(0xFFC531), c(0x1B1F3B)},
        {Pattern::Sash, c(0x9ED8F5), c(0x1B1F3B), c(0x1B1F3B)},
        {Pattern::Sash, c(0xF7E13B), c(0x1E9E4A), c(0x1E9E4A)},
        {Pattern::Chevron, c(0xFFFFFF), c(0x2A6BD4), c(0x2A6BD4)},
        {Pattern::Chevron, c(0xD42A2A), c(0xFFC531), c(0xD42A2A)},
        {Pattern::Chevron, c(0x111111), c(0x6EC828), c(0x111111)},
        {Pattern::Chevron, c(0xE86FB0), c(0xFFFFFF), c(0xE86FB0)},
        {Pattern::Checks, c(0xD42A2A), c(0xFFFFFF), c(0xFFFFFF)},
        {Pattern::Checks, c(0x2A6BD4), c(0xFFFFFF), c(0x2A6BD4)},
        {Pattern::Checks, c(0x111111), c(0xFFC531), c(0x111111)},
        {Pattern::Checks, c(0x1E9E4A), c(0xF7E13B), c(0x1E9E4A)},
        {Pattern::Pinstripes, c(0x1B1F3B), c(0xFFFFFF), c(0x1B1F3B)},
        {Pattern::Pinstripes, c(0xFFFFFF), c(0x2A6BD4), c(0xFFFFFF)},
        {Pattern::Pinstripes, c(0x8A1E2E), c(0xFFC531), c(0x8A1E2E)},
        {Pattern::Pinstripes, c(0x6B7078), c(0x111111), c(0x111111)},
        {Pattern::Band, c(0xFFFFFF), c(0x1E9E4A), c(0x1B1F3B)},
        {Pattern::Band, c(0x2A6BD4), c(0xFFFFFF), c(0xFFFFFF)},
        {Pattern::Band, c(0xFFC531), c(0x111111), c(0x111111)},
        {Pattern::Band, c(0xF0503C), c(0x1B1F3B), c(0xF0503C)},
        {Pattern::Quarters, c(0x2A6BD4), c(0xFFFFFF), c(0x2A6BD4)},
        {Pattern::Quarters, c(0xD42A2A), c(0x111111), c(0x111111)},
        {Pattern::Quarters, c(0x6EC828), c(0x1B1F3B), c(0xFFFFFF)},
        {Pattern::Quarters, c(0xFF8A1E), c(0xFFFFFF), c(0xFF8A1E)},
        {Pattern::Plain, c(0xFFC531), c(0xFFC531), c(0x1B1F3B)},
        {Pattern::Plain, c(0x111111), c(0x111111), c(0x111111)},
        {Pattern::Plain, c(0xE86FB0), c(0xE86FB0), c(0xFFFFFF)},
    }};
    return kits;
}

// Fills the whole upper half with the main colour, then lays the pattern over it in the second.
// The shapes end at h = 32, where the shorts begin.
void drawShirt(Canvas& cv, const Kit& k) {
    const float w = kSize, h = kSize / 2.0f;
    cv.rect(0, 0, w, h);
    cv.fill(k.a);
    switch (k.pattern) {
        case Pattern::Plain:
            break;
        case Pattern::Stripes:
            for (int i = 0; i < 4; ++i) {
                // Second-colour stripes cover 8 to 16, 24 to 32, 40 to 48 and 56 to 64, so the
                // left edge shows the main colour and the right edge the second.
                cv.rect(i * 16.0f + 8, 0, 8, h);
                cv.fill(k.b);
            }
            break;
        case Pattern::Hoops:
            for (int i = 0; i < 4; ++i) {
                cv.rect(0, i * 8.0f + 4, w, 4);
                cv.fill(k.b);
            }
            break;
        case Pattern::Halves:
            cv.rect(w / 2, 0, w / 2, h);
            cv.fill(k.b);
            break;
        case Pattern::Sash:
            // Both long edges fall 18 over a run of 50, so they are parallel. The points (0, 0)
            // and (w, h) carry the sash right into the two corners.
            cv.moveTo({0, 0});
            cv.lineTo({14, 0});
            cv.lineTo({w, h - 14});
            cv.lineTo({w, h});
            cv.lineTo({w - 14, h});
            cv.lineTo({0, 14});
            cv.closePath();
            cv.fill(k.b);
            break;
        case Pattern::Chevron:
            // A V with its tip at the bottom middle, 8 px tall throughout: 4 to 12 at the sides,
            // 18 to 26 in the centre.
            cv.moveTo({0, 4});
            cv.lineTo({w / 2, 18});
            cv.lineTo({w, 4});
            cv.lineTo({w, 12});
            cv.lineTo({w / 2, 26});
            cv.lineTo({0, 12});
            cv.closePath();
            cv.fill(k.b);
            break;
        case Pattern::Checks:
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2) {
                        cv.rect(x * 8.0f, y * 8.0f, 8, 8);
                        cv.fill(k.b);
                    }
            break;
        case Pattern::Pinstripes:
            for (int i = 0; i < 8; ++i) {
                // The 3 px offset leaves equal margins: the first line covers 3 to 5, the last 59
                // to 61 of 64.
                cv.rect(i * 8.0f + 3, 0, 2, h);
                cv.fill(k.b);
            }
            break;
        case Pattern::Band:
            cv.rect(0, h / 2 - 5, w, 10);
            cv.fill(k.b);
            break;
        case Pattern::Quarters:
            cv.rect(w / 2, 0, w / 2, h / 2);
            cv.fill(k.b);
            cv.rect(0, h / 2, w / 2, h / 2);
            cv.fill(k.b);
            break;
    }
}

// Works on a copy, so the shared row stays as it is. The kit must already be in range, since the
// table index is not checked here.
Kit kitFor(int seat, int kit) {
    Kit k = table()[kit];
    if (kit == 0) {
        // The mask keeps the index within the four seat colours: seat 5 gives entry 1, red.
        Color own = kSeatColors[seat & 3];
        k = {Pattern::Plain, own, own, Color::hex(0xFFFFFF)};
    }
    return k;
}

ImagePtr draw(const Kit& k) {
    Canvas cv(kSize, kSize);
    drawShirt(cv, k);
    cv.rect(0, kSize / 2.0f, kSize, kSize / 2.0f);
    cv.fill(k.shorts);
    cv.rect(0, kSize - 6.0f, kSize, 6);  // the shorts' hem
    cv.fill(lerp(k.shorts, Color(0, 0, 0), 0.25f));
    return cv.makeImage();
}

}  // namespace

ImagePtr kitTexture(int seat, int kit) {
    // This comes before the key is made, so a kit number out of range finds the seat's own kit 0
    // and adds no entry of its own.
    if (kit < 0 || kit >= menu::kKitCount) kit = 0;
    struct Cache {
        std::map<std::pair<int, int>, ImagePtr> images;
    };
    auto& cache = Engine::current().shared<Cache>().images;
    // Seat 2 with kit 5 looks up {-1, 5}, as does any other seat; seat 2 with kit 0 looks up {2,
    // 0}.
    int key = kit == 0 ? seat : -1;  // shared kits are drawn once
    auto& slot = cache[{key, kit}];
    if (!slot) slot = draw(kitFor(seat, kit));
    return slot;
}

// The position in a seat's list is the kit number. The first call draws whatever is still undrawn:
// with four seats and forty kits, up to 4 + 39 = 43 pictures for 160 entries.
menu::KitLists kitLists() {
    menu::KitLists lists;
    for (int seat = 0; seat < menu::kKitSeats; ++seat)
        for (int k = 0; k < menu::kKitCount; ++k) lists.lists[seat].push_back(kitTexture(seat, k));
    return lists;
}

// The arguments are in the other order from kitTexture's, and as both are int the compiler will
// not catch a swap.
ImagePtr kitSwatch(int kit, int seat) { return kitTexture(seat, kit); }

}  // namespace qb::art
