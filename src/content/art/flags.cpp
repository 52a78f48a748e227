#include "content/art/flags.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/render/canvas.h"

namespace qb::art {
namespace {

using Draw = std::function<void(Canvas&, float w, float h)>;

Color hex(unsigned v) { return Color::hex(v); }
const Color kWhite = Color(1, 1, 1);

void stripes(Canvas& c, float w, float h, std::vector<Color> colours, std::vector<float> weights,
             bool across) {
    float total = 0;
    for (float k : weights) total += k;
    float at = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        float part = weights[i] / total;
        if (across)
            c.rect(0, at * h, w, part * h + 0.5f);
        else
            c.rect(at * w, 0, part * w + 0.5f, h);
        c.fill(colours[i]);
        at += part;
    }
}
void across(Canvas& c, float w, float h, std::vector<Color> colours, std::vector<float> weights = {}) {
    if (weights.empty()) weights.assign(colours.size(), 1);
    stripes(c, w, h, std::move(colours), std::move(weights), true);
}
void upright(Canvas& c, float w, float h, std::vector<Color> colours) {
    std::vector<float> weights(colours.size(), 1);
    stripes(c, w, h, std::move(colours), std::move(weights), false);
}

// A five-pointed star round `centre`, one point towards `degrees` (0 right, 90 down).
void star(Canvas& c, Vec2 centre, float radius, float degrees, Color colour) {
    for (int i = 0; i < 10; ++i) {
        float a = (degrees + i * 36.0f) * kDegToRad;
        float r = i % 2 ? radius * 0.382f : radius;
        Vec2 p = centre + Vec2(std::cos(a), std::sin(a)) * r;
        i == 0 ? c.moveTo(p) : c.lineTo(p);
    }
    c.closePath();
    c.fill(colour);
}

// A cross of bars through (x, y) of width t.
void cross(Canvas& c, float w, float h, float x, float y, float t, Color colour) {
    c.rect(x - t / 2, 0, t, h);
    c.fill(colour);
    c.rect(0, y - t / 2, w, t);
    c.fill(colour);
}

const std::map<std::string, Draw>& designs() {
    static const std::map<std::string, Draw> d = {
        {"TUR",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(hex(0xE30A17));
             float cx = 0.5f * h, cy = h / 2;
             c.circle({cx, cy}, 0.25f * h);
             c.fill(kWhite);
             c.circle({cx + 0.0625f * h, cy}, 0.2f * h);
             c.fill(hex(0xE30A17));
             star(c, {cx + 0.0625f * h + h / 3, cy}, 0.125f * h, 180, kWhite);
             (void)w;
         }},
        {"BRA",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(hex(0x009C3B));
             float mx = w * 1.7f / 20, my = h * 1.7f / 14;
             c.moveTo({mx, h / 2});
             c.lineTo({w / 2, my});
             c.lineTo({w - mx, h / 2});
             c.lineTo({w / 2, h - my});
             c.closePath();
             c.fill(hex(0xFFDF00));
             Vec2 o{w / 2, h / 2};
             float r = 0.25f * h;
             c.circle(o, r);
             c.fill(hex(0x002776));
             c.moveTo(o + Vec2(-0.97f, 0.2f) * r);
             c.curveTo(o + Vec2(-0.45f, -0.3f) * r, o + Vec2(0.4f, -0.32f) * r, o + Vec2(0.99f, 0.1f) * r);
             c.stroke(kWhite, 0.05f * h);
             for (Vec2 p : {Vec2(-0.45f, 0.35f), Vec2(-0.1f, 0.55f), Vec2(0.25f, 0.4f), Vec2(0.5f, 0.62f),
                            Vec2(0.05f, 0.25f), Vec2(-0.25f, 0.7f)}) {
                 c.circle(o + p * r, 0.018f * h);
                 c.fill(kWhite);
             }
         }},
        {"ARG",
         [](Canvas& c, float w, float h) {
             across(c, w, h, {hex(0x74ACDF), kWhite, hex(0x74ACDF)});
             Vec2 o{w / 2, h / 2};
             float r = 0.085f * h;
             for (int i = 0; i < 16; ++i) {
                 float a = i * kPi / 8, s = kPi / 26;
                 float len = i % 2 ? 1.65f : 1.9f;
                 c.moveTo(o + Vec2(std::cos(a - s), std::sin(a - s)) * r);
                 c.lineTo(o + Vec2(std::cos(a), std::sin(a)) * r * len);
                 c.lineTo(o + Vec2(std::cos(a + s), std::sin(a + s)) * r);
                 c.closePath();
                 c.fill(hex(0xF6B40E));
             }
             c.circle(o, r);
             c.fill(hex(0xF6B40E), true);
             c.stroke(hex(0x85340A), 0.01f * h);
         }},
        {"GER",
         [](Canvas& c, float w, float h) {
             across(c, w, h, {hex(0x000000), hex(0xDD0000), hex(0xFFCE00)});
         }},
        {"FRA",
         [](Canvas& c, float w, float h) {
             upright(c, w, h, {hex(0x0055A4), kWhite, hex(0xEF4135)});
         }},
        {"ITA",
         [](Canvas& c, float w, float h) {
             upright(c, w, h, {hex(0x009246), kWhite, hex(0xCE2B37)});
         }},
        {"ESP",
         [](Canvas& c, float w, float h) {
             across(c, w, h, {hex(0xAA151B), hex(0xF1BF00), hex(0xAA151B)}, {1, 2, 1});
         }},
        {"NED",
         [](Canvas& c, float w, float h) {
             across(c, w, h, {hex(0xAE1C28), kWhite, hex(0x21468B)});
         }},
        {"BEL",
         [](Canvas& c, float w, float h) {
             upright(c, w, h, {hex(0x000000), hex(0xFDDA24), hex(0xEF3340)});
         }},
        {"SWE",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(hex(0x006AA7));
             cross(c, w, h, w * 6 / 16, h / 2, h / 5, hex(0xFECC00));
         }},
        {"DEN",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(hex(0xC8102E));
             cross(c, w, h, w * 14 / 37, h / 2, h / 7, kWhite);
         }},
        {"SUI",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(hex(0xDA291C));
             float arm = 0.6f * h, t = arm * 6 / 20;
             c.rect(w / 2 - t / 2, h / 2 - arm / 2, t, arm);
             c.fill(kWhite);
             c.rect(w / 2 - arm / 2, h / 2 - t / 2, arm, t);
             c.fill(kWhite);
         }},
        {"JPN",
         [](Canvas& c, float w, float h) {
             c.rect(0, 0, w, h);
             c.fill(kWhite);
             c.circle({w / 2, h / 2}, 0.3f * h);
             c.fill(hex(0xBC002D));
         }},
        {"NGA",
         [](Canvas& c, float w, float h) {
             upright(c, w, h, {hex(0x008751), kWhite, hex(0x008751)});
         }},
        {"USA",
         [](Canvas& c, float w, float h) {
             for (int i = 0; i < 13; ++i) {
                 c.rect(0, i * h / 13, w, h / 13 + 0.5f);
                 c.fill(i % 2 ? kWhite : hex(0xB22234));
             }
             float cw = 0.4f * w, ch = 7 * h / 13;
             c.rect(0, 0, cw, ch);
             c.fill(hex(0x3C3B6E));
             for (int row = 0; row < 9; ++row) {
                 int count = row % 2 ? 5 : 6;
                 for (int k = 0; k < count; ++k) {
                     float x = (row % 2 ? 2 * k + 2 : 2 * k + 1) * cw / 12;
                     star(c, {x, (row + 1) * ch / 10}, 0.031f * h, -90, kWhite);
                 }
             }
         }},
        {"GRE",
         [](Canvas& c, float w, float h) {
             for (int i = 0; i < 9; ++i) {
                 c.rect(0, i * h / 9, w, h / 9 + 0.5f);
                 c.fill(i % 2 ? kWhite : hex(0x0D5EAF));
             }
             float side = 5 * h / 9;
             c.rect(0, 0, side, side);
             c.fill(hex(0x0D5EAF));
             c.rect(side / 2 - h / 18, 0, h / 9, side);
             c.fill(kWhite);
             c.rect(0, side / 2 - h / 18, side, h / 9);
             c.fill(kWhite);
         }},
    };
    return d;
}

struct FlagCache {
    std::map<std::string, ImagePtr> images;
};

}  // namespace

bool hasCountryFlag(const std::string& ioc) { return designs().count(ioc) > 0; }

ImagePtr countryFlag(const std::string& ioc, int width) {
    auto& slot = Engine::current().shared<FlagCache>().images[ioc + "/" + std::to_string(width)];
    if (slot) return slot;
    int height = width * 2 / 3;
    int border = std::max(2, width / 40);
    Canvas c(width, height);
    float w = static_cast<float>(width - 2 * border), h = static_cast<float>(height - 2 * border);
    c.save();
    c.translate({static_cast<float>(border), static_cast<float>(border)});
    auto it = designs().find(ioc);
    if (it != designs().end()) {
        it->second(c, w, h);
    } else {
        c.rect(0, 0, w, h);
        c.fill(hex(0x9AA3AE));
    }
    // A soft sheen across the cloth.
    c.rect(0, 0, w, h);
    c.fillLinear({0, 0}, {w, h},
                 {{0, Color(1, 1, 1, 0.18f)}, {0.45f, Color(1, 1, 1, 0)}, {1, Color(0, 0, 0, 0.12f)}});
    c.restore();
    c.rect(border / 2.0f, border / 2.0f, width - border, height - border);
    c.stroke(kInk, static_cast<float>(border));
    slot = c.makeImage();
    return slot;
}

}  // namespace qb::art
