/*
 * Makes the pictures and one mesh for a soccer scene. The picture functions look up a key of kind,
 * text and colour in a map kept with the current engine, and paint on a Canvas only if that slot
 * is still empty. They share one helper that fits and outlines words, and two fonts that are
 * loaded on the first access to the cache. The bevelled box stands apart: it computes its vertices
 * and triangles anew on each call and is not cached.
 */
#include "content/art/soccer_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/render/canvas.h"
#include "platform/ui/style.h"

namespace qb::art {
namespace {
constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// The unnamed namespace makes this a different type from any Cache elsewhere, so shared<Cache>()
// asks for this one.
struct Cache {
    FontPtr icons, text;
    std::map<std::string, ImagePtr> images;
};
Cache& cache() {
    Cache& c = Engine::current().shared<Cache>();
    if (!c.icons) c.icons = Font::load(kIconFont);
    if (!c.text) c.text = Font::load(style::kFontFile);
    return c;
}

// Expects a code point from 0x80 to 0xFFFF, as the shortest form here has two bytes. kGlyphBall,
// 0xea2f, becomes EE A8 AF.
std::string utf8(unsigned cp) {
    std::string s;
    if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Only the colour goes through the fixed buffer, so a long text is not cut short in the key. Alpha
// is not part of it.
std::string key(const char* kind, const std::string& a, Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/%.3f,%.3f,%.3f", c.r, c.g, c.b);
    return std::string(kind) + "/" + a + buf;
}

// Text centred on `centre`, outlined in ink, shrunk to `maxWidth`.
void word(Canvas& cv, const std::string& text, Vec2 centre, float size, float maxWidth, Color fill) {
    cv.setFont(cache().text, size);
    TextMetrics m = cv.measure(text);
    if (m.inkWidth > maxWidth) {
        // Ink 1100 wide at size 150 with a limit of 880 gives size 120. The text is measured again
        // because the ink's offsets change with the size too. The outline is not counted and adds
        // 0.08 of the size on each side.
        size *= maxWidth / m.inkWidth;
        cv.setFont(cache().text, size);
        m = cv.measure(text);
    }
    Vec2 at{centre.x - m.inkWidth / 2 - m.inkLeft, centre.y - m.inkHeight / 2 - m.inkTop};
    cv.textPath(text, at);
    cv.stroke(kInk, size * 0.16f, true);
    cv.fill(fill);
}
}  // namespace

ImagePtr powerUpBadge(Color colour, unsigned glyph, const std::string& sign, const std::string& words) {
    // The reference outlasts the calls to word, which use the cache again but add no pictures.
    auto& slot = cache().images[key("badge", std::to_string(glyph) + sign + words, colour)];
    if (slot) return slot;
    constexpr int px = 256;
    Canvas cv(px, px);
    Vec2 c{px / 2.0f, px / 2.0f};
    // The discs scale with px, but the offsets and text sizes further down are plain pixels for
    // 256, so a new px means changing those as well.
    cv.circle(c, px * 0.47f);
    cv.fill(kInk);
    cv.circle(c, px * 0.43f);
    cv.fillLinear({0, 0}, {0, static_cast<float>(px)},
                  {{0, lerp(colour, Color(1, 1, 1), 0.35f)}, {1, colour}});
    cv.circle(c, px * 0.34f);
    cv.fill(kPaper);
    cv.setFont(cache().icons, px * 0.38f);
    std::string g = utf8(glyph);
    TextMetrics m = cv.measure(g);
    // Sits 18 px above the centre to leave room for the words below.
    Vec2 at{c.x - m.inkWidth / 2 - m.inkLeft, c.y - 18 - m.inkHeight / 2 - m.inkTop};
    cv.textPath(g, at);
    cv.stroke(kInk, 10, true);
    cv.fill(colour);
    if (!sign.empty()) word(cv, sign, {c.x + 62, c.y - 62}, 90, 80, kPaper);
    // Fill and outline are both ink here, so the outline simply makes the letters bolder.
    word(cv, words, {c.x, c.y + 62}, 34, 170, kInk);
    slot = cv.makeImage();
    return slot;
}

ImagePtr banner(const std::string& text, Color ribbon) {
    auto& slot = cache().images[key("banner", text, ribbon)];
    if (slot) return slot;
    Canvas cv(1024, 256);
    cv.roundedRect(20, 40, 984, 176, 40);
    cv.fill(kInk);
    // Inset by 14 px on all four sides, which leaves the ink behind it as an even border. The
    // gradient runs over exactly this height, 54 to 202.
    cv.roundedRect(34, 54, 956, 148, 32);
    cv.fillLinear({0, 54}, {0, 202}, {{0, lerp(ribbon, Color(1, 1, 1), 0.3f)}, {1, ribbon}});
    word(cv, text, {512, 128}, 150, 880, kPaper);
    slot = cv.makeImage();
    return slot;
}

ImagePtr ballPattern(Color a, Color b) {
    auto& slot =
        cache().images[key("ball", std::to_string(b.r) + std::to_string(b.g) + std::to_string(b.b), a)];
    if (slot) return slot;
    constexpr int px = 256;
    Canvas cv(px, px / 2);
    cv.rect(0, 0, px, px / 2.0f);
    cv.fill(a);
    // Pentagons in rows: the sphere's texture wraps round once.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) {
            // Odd rows shift by half a panel: row 0 starts at x = 0, row 1 at 25.6. The rows lie
            // at y = 16, 64 and 112.
            Vec2 centre{(i + (row % 2) * 0.5f) * px / 5.0f, 16 + row * 48.0f};
            for (int k = 0; k < 5; ++k) {
                float ang = (k * 72 - 90) * kDegToRad;
                Vec2 p = centre + 16.0f * Vec2(std::cos(ang), std::sin(ang));
                k == 0 ? cv.moveTo(p) : cv.lineTo(p);
            }
            cv.closePath();
            cv.fill(b);
        }
    slot = cv.makeImage();
    return slot;
}

// Builds 24 vertices, four for each face, and joins them with 12 face triangles, 24 along the
// edges and 8 at the corners. The cuts reuse the faces' vertices, so the normals blend across
// them. Each part of size must be above zero, because the uv divides by its half.
MeshPtr bevelledBox(Vec3 size, float bevel) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    // The bevel cannot pass the smallest half side: a box of 0.4 by 1 by 0.2 with bevel 0.3 gets
    // 0.1.
    Vec3 inner = h - Vec3(std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z})));
    // Each face's flat part: four corners that carry the face's normal.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
            for (float su : {-1.0f, 1.0f})
                for (float sv : {-1.0f, 1.0f}) {
                    int ua = (axis + 1) % 3, va = (axis + 2) % 3;
                    Vertex v;
                    v.position[axis] = side * h[axis];
                    v.position[ua] = su * inner[ua];
                    v.position[va] = sv * inner[va];
                    v.normal = Vec3(0);
                    v.normal[axis] = side;
                    v.uv = {(v.position[ua] / h[ua] + 1) / 2, (1 - v.position[va] / h[va]) / 2};
                    m->vertices.push_back(v);
                }
    // The corner of face `axis` (on the side of `sign[axis]`) nearest the signs' corner of the box.
    auto corner = [&](int axis, Vec3 sign) {
        int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        // Recomputes the position at which the loops above pushed the vertex, so their order must
        // not change. Axis 1 with signs (+, -, +) gives ((2 + 0) * 2 + 1) * 2 + 1 = 11.
        return static_cast<std::uint32_t>(((axis * 2 + (sign[axis] > 0)) * 2 + (sign[ua] > 0)) * 2 +
                                          (sign[va] > 0));
    };
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 &pa = m->vertices[a].position, &pb = m->vertices[b].position,
                   &pc = m->vertices[c].position;
        // The box is convex about its centre: outwards is away from it.
        if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
        m->indices.insert(m->indices.end(), {a, b, c});
    };
    // The corners must go round the outline in order, since the split runs from a to c. Either
    // direction will do, as triangle sets the winding.
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1}) {
                Vec3 sign(sx, sy, sz);
                // The corner's cut joins the three faces that meet there.
                triangle(corner(0, sign), corner(1, sign), corner(2, sign));
                for (int axis = 0; axis < 3; ++axis) {
                    // Faces once each, from the corner of all-positive signs on the far axes.
                    int ua = (axis + 1) % 3, va = (axis + 2) % 3;
                    if (sign[ua] > 0 && sign[va] > 0) {
                        Vec3 b = sign, c = sign, d = sign;
                        b[ua] = -1;
                        c[ua] = c[va] = -1;
                        d[va] = -1;
                        quad(corner(axis, sign), corner(axis, b), corner(axis, c), corner(axis, d));
                    }
                    // The cut along the edge between this face and the next axis's,
                    // once per edge, from its positive end on the remaining axis.
                    int other = ua, along = va;
                    if (sign[along] > 0) {
                        Vec3 far = sign;
                        far[along] = -1;
                        quad(corner(axis, sign), corner(axis, far), corner(other, far), corner(other, sign));
                    }
                }
            }
    m->shadowMesh = Mesh::box(size);
    return m;
}

}  // namespace qb::art
