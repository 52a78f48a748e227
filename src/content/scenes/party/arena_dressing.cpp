/*
 * Builds an arena's scenery and the markers over its players. The lagoon joins many simple shapes
 * into three meshes, for sea, land and clouds, each part with its own colour, and adds each mesh
 * as one static object. A seat marker is a moving parent with a turned cone below it; Bob rewrites
 * the parent's height each frame.
 */
#include "content/scenes/party/arena_dressing.h"

#include <cmath>
#include <vector>

#include "content/art/palette.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

void addStatic(Scene& s, Object& parent, const char* name, MeshPtr mesh, bool lit = true,
               bool shadows = true) {
    Object& o = s.create(name, &parent);
    Material m;
    // White leaves the colours that the parts got in append() as they are.
    m.color = Color(1, 1, 1);
    m.lit = lit;
    auto& r = o.add<MeshRenderer>(std::move(mesh), m);
    r.isStatic = true;
    r.castShadows = shadows;
}

void palm(Mesh& into, Vec3 at, float height, float lean) {
    Mat4 base = glm::translate(Mat4(1), at) * glm::mat4_cast(eulerDegrees(0, lean * 57, lean * 8));
    auto trunk = Mesh::cylinder(0.22f, 1);
    for (int i = 0; i < 5; ++i) {
        // Five pieces, each centred on its fifth of the height and 5% longer than it, so that they
        // overlap and the bent trunk shows no gaps. At height 5 the centres are 0.5, 1.5 and so
        // on, and each piece is 1.05 long.
        float y = height * (i + 0.5f) / 5;
        Mat4 t = base * glm::translate(Mat4(1), {lean * y * 0.12f, y, 0}) *
                 glm::scale(Mat4(1), {1 - i * 0.08f, height / 5 * 1.05f, 1 - i * 0.08f});
        into.append(*trunk, t, i % 2 ? Color::hex(0x9A6B3F) : Color::hex(0x85592F));
    }
    // The trunk's sideways rule taken at full height, so the crown sits on its end: height 6 and
    // lean 0.3 give 0.216.
    Vec3 top{lean * height * 0.12f, height, 0};
    auto leaf = Mesh::roundedBox({0.55f, 0.08f, 2.2f}, 0.04f);
    for (int i = 0; i < 6; ++i) {
        // Read from right to left: the leaf, 2.2 long, moves out by 1 so that its inner end lies
        // just past the stem, then tilts, turns by steps of 60 degrees and rises to the top.
        Mat4 t = base * glm::translate(Mat4(1), top) * glm::mat4_cast(eulerDegrees(28, i * 60.0f, 0)) *
                 glm::translate(Mat4(1), {0, 0, 1.0f});
        into.append(*leaf, t, i % 2 ? Color::hex(0x3FA34D) : Color::hex(0x57C05E));
    }
    auto nut = Mesh::sphere(0.2f, 10);
    into.append(*nut, base * glm::translate(Mat4(1), top + Vec3(0.15f, -0.2f, 0.1f)), Color::hex(0x6B4A2B));
}

}  // namespace

// The radius moves only the shallow, its rim and the buoys. Banks, palms, hills and clouds have
// fixed places, and the nearest bank begins about 16.5 from the centre.
void lagoon(Scene& s, Object& parent, float radius) {
    // Sea and a lighter shallow round the arena.
    Mesh sea;
    // The three flat layers lie at slightly different heights, since surfaces at one height would
    // flicker through each other.
    sea.append(*Mesh::disc(160, 64), glm::translate(Mat4(1), {0, -0.9f, 0}), Color::hex(0x2E9BD6));
    sea.append(*Mesh::disc(radius + 5.5f, 64), glm::translate(Mat4(1), {0, -0.88f, 0}), Color::hex(0x5CC6EC));
    sea.append(*Mesh::ring(radius + 5.5f, radius + 6.2f, 64), glm::translate(Mat4(1), {0, -0.875f, 0}),
               Color::hex(0xBDEBFA));
    addStatic(s, parent, "Sea", std::make_shared<Mesh>(std::move(sea)), true, false);

    // Sandbanks with palm trees, out of the way of the ring and the buttons.
    Mesh land;
    struct Bank {
        Vec3 at;
        float r;
    };
    const std::vector<Bank> banks = {{{-19, -0.9f, 9}, 4.5f}, {{20, -0.9f, 12}, 5.5f}, {{-5, -0.9f, 26}, 6}};
    for (const Bank& b : banks) {
        // Flattened spheres centred at sea level: a radius of 5.5 gives a bank 1.21 high, with its
        // top at 0.31.
        Mat4 t = glm::translate(Mat4(1), b.at) * glm::scale(Mat4(1), {1, 0.22f, 1});
        land.append(*Mesh::sphere(b.r, 20), t, Color::hex(0xF2D49A));
    }
    palm(land, {-19.5f, -0.2f, 9.5f}, 5.5f, 0.6f);
    palm(land, {-17.5f, -0.3f, 7.5f}, 4.2f, -0.5f);
    palm(land, {19.5f, -0.2f, 12.5f}, 6.2f, -0.7f);
    palm(land, {22, -0.3f, 10.5f}, 4.5f, 0.4f);
    palm(land, {-4, -0.2f, 26}, 6, 0.3f);
    // Hills on the horizon.
    for (float x : {-40.0f, -12.0f, 22.0f, 48.0f}) {
        Mat4 t =
            glm::translate(Mat4(1), {x, -2, 70 + std::abs(x) * 0.2f}) * glm::scale(Mat4(1), {1.6f, 0.8f, 1});
        land.append(*Mesh::sphere(14, 18), t, x < 0 ? Color::hex(0x5DB85A) : Color::hex(0x4CA852));
    }
    // Striped buoys round the shallows.
    auto buoy = Mesh::cylinder(0.35f, 0.6f);
    // An even count keeps the two colours alternating where the circle closes.
    for (int i = 0; i < 10; ++i) {
        float a = i * 2 * kPi / 10 + 0.3f;
        Vec3 at{std::sin(a) * (radius + 7.5f), -0.6f, std::cos(a) * (radius + 7.5f)};
        land.append(*buoy, glm::translate(Mat4(1), at), i % 2 ? Color::hex(0xF0503C) : Color::hex(0xFFF6E0));
    }
    addStatic(s, parent, "Shores", std::make_shared<Mesh>(std::move(land)));

    Mesh sky;
    for (int i = 0; i < 7; ++i) {
        Vec3 at{-60.0f + i * 20, 22.0f + (i % 3) * 4, 80.0f + (i % 2) * 15};
        for (int k = 0; k < 3; ++k)
            sky.append(*Mesh::sphere(4.0f - k, 12),
                       glm::translate(Mat4(1), at + Vec3(k * 3.5f - 3.5f, k == 1 ? 1.5f : 0, 0)),
                       Color::hex(0xFFFFFF));
    }
    addStatic(s, parent, "Clouds", std::make_shared<Mesh>(std::move(sky)), false, false);
}

void Bob::onFrame() {
    // Height follows the shared clock, so markers with the same rate move in step. At height 2 the
    // object swings between 1.85 and 2.15. The whole local position is set, so any sideways offset
    // belongs on the parent.
    object().setLocalPosition({0, height + amplitude * std::sin(static_cast<float>(time().time) * rate), 0});
}

Object& seatMarker(Scene& s, Object& parent, Color color, float height) {
    Object& m = s.create("SeatMarker", &parent);
    m.setLocalPosition({0, height, 0});
    Object& cone = s.create("Cone", &m);
    // The point is turned down on the child, since Bob writes the position of the parent.
    cone.setLocalEuler({180, 0, 0});
    Material mat;
    mat.color = color;
    cone.add<MeshRenderer>(Mesh::cone(0.32f, 0.55f, 16), mat).castShadows = false;
    // Bob needs the height as well, or its first frame would drop the marker to its own default of
    // 0.
    m.add<Bob>().height = height;
    return m;
}

}  // namespace qb::content
