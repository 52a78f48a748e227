/*
 * Builds trophy and podium meshes out of simple solids and paints the textures the trophies wear.
 * One texture holds metal rows above wood rows, and each trophy part has its uvs squeezed into one
 * of the two, so a merged trophy needs a single picture. The source parts are made once and
 * reused, and finished meshes are kept with the current engine. Trophy textures are painted anew
 * on each call, so a caller that needs one repeatedly should hold on to it.
 */
#include "content/art/trophies.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "content/art/palette.h"
#include "platform/core/per_engine.h"
#include "platform/render/canvas.h"

namespace qb::art {
namespace {

// The texture's rows: the metal above, the plinth's dark wood below.
constexpr Vec4 kMetalUv{0, 0, 1, 0.78f};
// The wood is painted from 0.78 down, but the plinths start at 0.84, about 8 pixels lower, which
// keeps texture filtering from mixing metal into their edge.
constexpr Vec4 kPlinthUv{0, 0.84f, 1, 1};
constexpr int kTexture = 128;

// Maps uvs of 0 to 1 into rect on a copy, leaving the source mesh as it was: v = 0.5 on a plinth
// becomes 0.84 + 0.5 * 0.16 = 0.92.
MeshPtr withUvRect(const MeshPtr& mesh, Vec4 rect) {
    auto copy = std::make_shared<Mesh>(*mesh);
    // The copy begins with the source's gpu state, which belongs to the old uvs. Dropping it and
    // changing both version numbers marks the copy as not yet uploaded.
    copy->gpu.reset();
    copy->gpuVersion = ~0u;
    for (Vertex& v : copy->vertices)
        v.uv = {rect.x + v.uv.x * (rect.z - rect.x), rect.y + v.uv.y * (rect.w - rect.y)};
    ++copy->version;
    return copy;
}

// A five-pointed star plate in the xy plane, `depth` thick, facing -z.
MeshPtr starPlate(float radius, float depth) {
    auto m = std::make_shared<Mesh>();
    std::vector<Vec2> ring;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so that a tip points up, then alternates tips and notches every 36
        // degrees, counterclockwise seen from +z.
        float a = (90 + i * 36.0f) * kDegToRad;
        float r = i % 2 ? radius * 0.45f : radius;
        ring.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    // Vertices are never shared between the faces and the rim, so each surface keeps its own flat
    // normal.
    auto vertex = [&](Vec3 p, Vec3 n) {
        Vertex v;
        v.position = p;
        v.normal = n;
        v.uv = {0.5f + p.x / (2 * radius), 0.5f - p.y / (2 * radius)};
        m->vertices.push_back(v);
        return static_cast<std::uint32_t>(m->vertices.size() - 1);
    };
    float d = depth / 2;
    for (int side = 0; side < 2; ++side) {
        float z = side == 0 ? -d : d;
        Vec3 n{0, 0, side == 0 ? -1.0f : 1.0f};
        std::uint32_t c = vertex({0, 0, z}, n);
        std::vector<std::uint32_t> at;
        at.reserve(ring.size());
        for (Vec2 p : ring) at.push_back(vertex({p, z}, n));
        for (size_t i = 0; i < ring.size(); ++i) {
            // The fan from the centre works although the outline has notches, since the centre
            // sees every point of it. The two sides need opposite windings to face outwards.
            std::uint32_t a = at[i], b = at[(i + 1) % ring.size()];
            if (side == 0)
                m->indices.insert(m->indices.end(), {c, b, a});
            else
                m->indices.insert(m->indices.end(), {c, a, b});
        }
    }
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
        Vec2 e = q - p;
        // For a counterclockwise outline, (e.y, -e.x) points away from the centre.
        Vec3 n = glm::normalize(Vec3(e.y, -e.x, 0));
        std::uint32_t f0 = vertex({p, -d}, n), f1 = vertex({q, -d}, n), b0 = vertex({p, d}, n),
                      b1 = vertex({q, d}, n);
        m->indices.insert(m->indices.end(), {f0, b1, b0, f0, f1, b1});
    }
    return m;
}

// Scales first, then turns, then moves, so a scale applies along the part's own axes before it is
// turned.
Mat4 place(Vec3 at, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
    Mat4 t = glm::translate(Mat4(1), at) * glm::mat4_cast(eulerDegrees(euler));
    return glm::scale(t, scale);
}

struct Parts {
    MeshPtr plinthBox, plinthBig, plinthRound, cap, stem, thinStem, knob, bowl, bowlTop, rim, handle, goblet,
        ball, column, ring, star;
};

const Parts& parts() {
    return madeOnce<Parts>([] {
        Parts p;
        p.plinthBox = withUvRect(Mesh::roundedBox({0.8f, 0.3f, 0.8f}, 0.05f), kPlinthUv);
        p.plinthBig = withUvRect(Mesh::roundedBox({1.05f, 0.2f, 1.05f}, 0.05f), kPlinthUv);
        p.plinthRound = withUvRect(Mesh::cylinder(0.4f, 0.26f, 32), kPlinthUv);
        p.cap = withUvRect(Mesh::cylinder(0.3f, 0.08f, 32), kMetalUv);
        p.stem = withUvRect(Mesh::cylinder(0.08f, 0.36f, 16), kMetalUv);
        p.thinStem = withUvRect(Mesh::cylinder(0.065f, 0.56f, 16), kMetalUv);
        p.knob = withUvRect(Mesh::sphere(0.14f, 16), kMetalUv);
        p.bowl = withUvRect(Mesh::cone(0.42f, 0.42f, 32), kMetalUv);
        p.bowlTop = withUvRect(Mesh::cylinder(0.42f, 0.3f, 32), kMetalUv);
        p.rim = withUvRect(Mesh::torus(0.42f, 0.045f, 32, 8), kMetalUv);
        p.handle = withUvRect(Mesh::torus(0.17f, 0.045f, 20, 8), kMetalUv);
        p.goblet = withUvRect(Mesh::cone(0.34f, 0.42f, 32), kMetalUv);
        p.ball = withUvRect(Mesh::sphere(0.25f, 20), kMetalUv);
        p.column = withUvRect(Mesh::roundedBox({0.3f, 0.62f, 0.3f}, 0.05f), kMetalUv);
        p.ring = withUvRect(Mesh::torus(0.33f, 0.045f, 32, 8), kMetalUv);
        p.star = withUvRect(starPlate(0.3f, 0.12f), kMetalUv);
        return p;
    });
}

struct Meshes {
    std::map<int, MeshPtr> trophies;  // shape * 2 + big
    MeshPtr podium;
};

struct Shades {
    Color light, mid, dark;
};
Shades shadesOf(Metal m) {
    switch (m) {
        case Metal::Bronze:
            return {Color::hex(0xF6C08A), Color::hex(0xCD7F32), Color::hex(0x7E4516)};
        case Metal::Silver:
            return {Color::hex(0xFFFFFF), Color::hex(0xC3CCD6), Color::hex(0x6F7B88)};
        case Metal::Gold:
        // Shares its label with default, so a value outside the enum comes out as gold.
        default:
            return {Color::hex(0xFFF0A0), Color::hex(0xF4B400), Color::hex(0xA26C00)};
    }
}

// The texture rows: metal with a sheen and a band, then the plinth's wood.
ImagePtr paintTexture(Shades body, std::optional<Shades> band) {
    Canvas c(kTexture, kTexture);
    float metal = kTexture * kMetalUv.w;
    c.rect(0, 0, kTexture, metal);
    c.fillLinear({0, 0}, {0, metal}, {{0, body.light}, {0.35f, body.mid}, {0.7f, body.dark}, {1, body.mid}});
    // A highlight down the metal that turns with the round parts.
    c.rect(kTexture * 0.18f, 0, kTexture * 0.1f, metal);
    c.fillLinear({kTexture * 0.18f, 0}, {kTexture * 0.28f, 0},
                 {{0, Color(1, 1, 1, 0)}, {0.5f, Color(1, 1, 1, 0.55f)}, {1, Color(1, 1, 1, 0)}});
    // Painted after the highlight and so covers it. Every metal part stretches its own uvs over
    // all the metal rows, so the band belongs to each part, not once to the whole trophy.
    if (band) {
        c.rect(0, metal * 0.44f, kTexture, metal * 0.12f);
        c.fillLinear({0, metal * 0.44f}, {0, metal * 0.56f}, {{0, band->light}, {1, band->dark}});
    }
    c.rect(0, metal, kTexture, kTexture - metal);
    c.fillLinear({0, metal}, {0, kTexture}, {{0, Color::hex(0x6A4528)}, {1, Color::hex(0x3A2415)}});
    return c.makeImage();
}

}  // namespace

float trophyHeight(int shape, bool big) {
    // In shape 2 the ball ends at 1.47 + 0.25 = 1.72. The 1.12 and 0.2 below repeat the scale and
    // lift in trophyMesh and must change with them: a big shape 2 is 1.72 * 1.12 + 0.2 = 2.13
    // high.
    float h = shape == 2 ? 1.72f : shape == 3 ? 1.6f : 1.62f;
    return big ? h * 1.12f + 0.2f : h;
}

MeshPtr trophyMesh(int shape, bool big) {
    auto& slot = Engine::current().shared<Meshes>().trophies[shape * 2 + (big ? 1 : 0)];
    if (slot) return slot;
    const Parts& p = parts();
    std::vector<Mesh::Part> q;
    // The parts stay white and the key holds no metal, because one mesh serves all metals and the
    // texture brings the colour.
    Color white(1, 1, 1);
    float lift = 0;
    if (big) {
        q.push_back({p.plinthBig.get(), place({0, 0.1f, 0}), white});
        // The extra plinth is 0.2 high and is not scaled by k; everything else stands on top of
        // it.
        lift = 0.2f;
    }
    float k = big ? 1.12f : 1;
    auto add = [&](const MeshPtr& m, Vec3 at, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
        // Heights below are given for the small trophy. Scaling both position and size by k keeps
        // touching parts in contact.
        q.push_back({m.get(), place({at.x * k, lift + at.y * k, at.z * k}, euler, scale * k), white});
    };
    if (shape == 1) {
        add(p.plinthBox, {0, 0.15f, 0});
        add(p.cap, {0, 0.34f, 0});
        add(p.stem, {0, 0.56f, 0});
        add(p.knob, {0, 0.76f, 0});
        // Turned over so that the wide end is up and meets the bowl's top at 1.06 + 0.21 = 1.27.
        add(p.bowl, {0, 1.06f, 0}, {180, 0, 0});
        add(p.bowlTop, {0, 1.42f, 0});
        add(p.rim, {0, 1.57f, 0});
        // The tori lie flat, so 90 degrees stands this one upright. It reaches in to 0.47 - 0.17 =
        // 0.30, inside the bowl's radius of 0.42.
        add(p.handle, {-0.47f, 1.34f, 0}, {90, 0, 0});
        add(p.handle, {0.47f, 1.34f, 0}, {90, 0, 0});
    } else if (shape == 2) {
        add(p.plinthRound, {0, 0.13f, 0});
        add(p.cap, {0, 0.3f, 0});
        add(p.thinStem, {0, 0.62f, 0});
        add(p.knob, {0, 0.9f, 0}, Vec3(0), Vec3(0.8f));
        add(p.goblet, {0, 1.13f, 0}, {180, 0, 0});
        // 0.42 * 0.81 = 0.34 fits the rim to the goblet, while the y scale of 1 keeps its height.
        add(p.rim, {0, 1.34f, 0}, Vec3(0), Vec3(0.81f, 1, 0.81f));
        add(p.ball, {0, 1.47f, 0});
    } else {
        add(p.plinthBox, {0, 0.15f, 0});
        add(p.cap, {0, 0.34f, 0});
        add(p.column, {0, 0.68f, 0});
        add(p.ring, {0, 1.27f, 0}, {90, 0, 0});
        // The tips reach 0.3, past the ring's inner edge at 0.285, so the star is joined to the
        // ring.
        add(p.star, {0, 1.27f, 0});
        add(p.knob, {0, 1.0f, 0}, Vec3(0), Vec3(0.8f));
    }
    slot = Mesh::merge(q);
    return slot;
}

ImagePtr trophyTexture(Metal body, Metal band) {
    // Equal metals mean no band at all.
    return paintTexture(shadesOf(body), body == band ? std::nullopt : std::optional<Shades>(shadesOf(band)));
}

ImagePtr unwonTrophyTexture() {
    return paintTexture({Color::hex(0x9AA3B0), Color::hex(0x6E7786), Color::hex(0x474E5B)}, std::nullopt);
}

// Slots count from left to right, not by rank: 1, 2 and 3 stand at -1.75, 0 and 1.75, and the
// middle one is the highest.
float podiumStepX(int slot) { return (slot - 2) * 1.75f; }
float podiumStepTop(int slot) { return slot == 2 ? 1.15f : slot == 1 ? 0.8f : 0.55f; }

MeshPtr podiumMesh() {
    auto& slot = Engine::current().shared<Meshes>().podium;
    if (slot) return slot;
    // One unit high, so that scaling y by a step's top gives its height. The rounding shrinks
    // along with it in y.
    MeshPtr step = Mesh::roundedBox({1.6f, 1, 1.6f}, 0.08f, 3);
    // Wider than the step by 0.01 on each side, so that their faces do not coincide and flicker.
    MeshPtr stripe = Mesh::box({1.62f, 0.12f, 1.62f});
    MeshPtr floor = Mesh::cylinder(3.6f, 0.12f, 48);
    std::vector<Mesh::Part> q;
    // Centred at -0.06 with a height of 0.12, so its upper face is at y = 0, where the steps
    // stand.
    q.push_back({floor.get(), place({0, -0.06f, 0.3f}), Color::hex(0x2E3A66)});
    const Color stripes[] = {Color::hex(0xC3CCD6), Color::hex(0xF4B400), Color::hex(0xCD7F32)};
    for (int s = 1; s <= 3; ++s) {
        float top = podiumStepTop(s), x = podiumStepX(s);
        q.push_back({step.get(), place({x, top / 2, 0}, Vec3(0), {1, top, 1}), Color::hex(0xF3EBDD)});
        q.push_back({stripe.get(), place({x, top - 0.1f, 0}), stripes[s - 1]});
    }
    // The parts hold raw pointers, so step, stripe and floor must live until the merge is done.
    slot = Mesh::merge(q);
    return slot;
}

}  // namespace qb::art
