/*
 * Builds the shooter maps side by side along x and tells the game controller where their cameras
 * and seats go. Each map gets a floor collider, merged surroundings without colliders, four border
 * walls, and the inner walls and crates of its layout. Layouts are written as one quarter and
 * mirrored into the rest. Positions are worked out around a map's own middle, then shifted by that
 * map's place in the row. The outline and start positions are also offered to other code, still
 * relative to a middle.
 */
#include "content/scenes/party/shooter_maps.h"

#include <cmath>
#include <vector>

#include "content/scenes/party/scene_parts.h"
#include "partygames/combat_controller.h"
#include "partygames/game_controller.h"
#include "partygames/shooter_seat.h"
#include "platform/physics/colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

constexpr float kMapSpacing = 120;  // units between the maps' middles along x
constexpr float kWallHeight = 1.8f;
constexpr float kWallThickness = 1.4f;
constexpr float kCrateSize = 1.7f;

struct Wall {
    Vec2 at;    // middle, x and z
    Vec2 size;  // x and z
};

// Each layout is symmetric under both mirrors, so no corner has the better start.
std::vector<Wall> mirrored(std::initializer_list<Wall> quarter) {
    std::vector<Wall> out;
    for (const Wall& w : quarter)
        for (float sx : {1.0f, -1.0f})
            for (float sz : {1.0f, -1.0f}) {
                Wall m{{w.at.x * sx, w.at.y * sz}, w.size};
                // A piece on an axis mirrors onto itself, so repeats are dropped by comparing
                // middles: {8.5, 4.5} yields four walls, {0, 5.5} two and {0, 0} one. Sizes are
                // not compared, so two different walls sharing a middle would become one.
                bool repeat = false;
                for (const Wall& o : out) repeat |= glm::length(o.at - m.at) < 0.01f;
                if (!repeat) out.push_back(m);
            }
    return out;
}

// A wall carries its own size; a crate is just a middle in x and z, since crates share kCrateSize.
struct Layout {
    std::vector<Wall> walls;
    std::vector<Vec2> crates;
};

Layout layoutOf(int map) {
    // Mirrors crate middles by the same rule as mirrored(), so {4.5, 0} gives two crates, at x 4.5
    // and -4.5.
    auto crateList = [](std::initializer_list<Vec2> quarter) {
        std::vector<Vec2> out;
        for (Vec2 c : quarter)
            for (float sx : {1.0f, -1.0f})
                for (float sz : {1.0f, -1.0f}) {
                    Vec2 m{c.x * sx, c.y * sz};
                    bool repeat = false;
                    for (Vec2 o : out) repeat |= glm::length(o - m) < 0.01f;
                    if (!repeat) out.push_back(m);
                }
        return out;
    };
    switch (map) {
        case 1:  // the yard: corner shelters and a low block in the middle
            // The first two walls join into an L: one covers x 6 to 11 at z 4 to 5, the other x 10
            // to 11 at z 1 to 4. Mirrored, the map has nine walls and ten crates.
            return {mirrored({{{8.5f, 4.5f}, {5, 1}}, {{10.5f, 2.5f}, {1, 3}}, {{0, 0}, {4, 2}}}),
                    crateList({{3.5f, 6.5f}, {13.5f, 1.5f}, {4.5f, 0}})};
        case 2:  // the cross: a broken plus in the middle, crates in the quarters
            // The plus stays open in the middle: its side arms cover x 1.2 to 5.2 and -5.2 to
            // -1.2, leaving a gap 2.4 wide.
            return {mirrored({{{0, 5.5f}, {1, 4}}, {{3.2f, 0}, {4, 1}}, {{12, 0}, {4, 1}}}),
                    crateList({{7, 4}, {8.5f, 6.5f}, {0, 1.4f}, {3.5f, 7}})};
        default:  // the pillars: two rows of posts, crates between
            return {mirrored({{{4, 3.8f}, {1.6f, 1.6f}},
                              {{10, 3.8f}, {1.6f, 1.6f}},
                              {{0, 0}, {1.6f, 1.6f}},
                              {{7, 0}, {1.6f, 1.6f}}}),
                    crateList({{7, 7}, {13.5f, 0}, {3.5f, 0}, {1.2f, 6}})};
    }
}

// `size` is the footprint in x and z. The middle sits at half the height, so the wall stands on y
// = 0, and the collider is a plain box of the mesh's full size. The top is a child centred on the
// upper face, overhanging it by 0.05 on each side.
void wall(Scene& s, Object& map, const ShooterTheme& t, Vec2 at, Vec2 size) {
    Object& w = solid(s, &map, "Wall", Mesh::roundedBox({size.x, kWallHeight, size.y}, 0.12f), t.wall,
                      {at.x, kWallHeight / 2, at.y});
    w.setTag(party::ShooterSeat::kWallTag);
    w.add<BoxCollider>().setSize({size.x, kWallHeight, size.y});
    solid(s, &w, "WallTop", Mesh::box({size.x + 0.1f, 0.14f, size.y + 0.1f}), t.wallTop,
          {0, kWallHeight / 2, 0});
}

// The name and tag come from the game classes' own constants, so a change there carries over to
// the crates built here.
void crate(Scene& s, Object& map, const ShooterTheme& t, Vec2 at, int i) {
    Object& c = solid(s, &map, party::CombatController::kCrateName, Mesh::roundedBox(Vec3(kCrateSize), 0.08f),
                      t.crate, {at.x, kCrateSize / 2, at.y});
    c.setTag(party::ShooterSeat::kCrateTag);
    // `i` counts through the map's crates, so they turn by 0, 12, 24 and then 0 degrees again.
    // Collider and bands turn along, being on the crate or under it.
    c.setLocalEuler({0, (i % 3) * 12.0f, 0});
    c.add<BoxCollider>().setSize(Vec3(kCrateSize));
    // The bands are 0.04 wider than the crate, so they stand out 0.02 on each side instead of
    // sharing its faces.
    for (float y : {-0.45f, 0.45f})
        solid(s, &c, "Band", Mesh::box({kCrateSize + 0.04f, 0.18f, kCrateSize + 0.04f}), t.crateBand,
              {0, y, 0});
}

void surroundings(Scene& s, Object& map, const ShooterTheme& t) {
    Mesh land;
    // Outside land, arena ground and lines lie at y -0.02, 0 and 0.01, which keeps flat layers
    // from flickering through each other. The land is shifted 20 along z, so it covers z -35 to 75
    // and reaches further behind the far wall.
    land.append(*Mesh::plane({160, 110}), glm::translate(Mat4(1), {0, -0.02f, 20}), t.outside);
    land.append(*Mesh::plane({2 * kMapHalfX + 2, 2 * kMapHalfZ + 2}), glm::translate(Mat4(1), {0, 0, 0}),
                t.ground);
    // Faint lines on the floor: a centre circle and the starting squares.
    land.append(*Mesh::ring(2.6f, 2.85f, 48), glm::translate(Mat4(1), {0, 0.01f, 0}), t.groundLine);
    for (int k = 1; k <= 4; ++k) {
        Vec3 p = shooterStart(k);
        land.append(*Mesh::ring(1.9f, 2.1f, 32), glm::translate(Mat4(1), {p.x, 0.01f, p.z}), t.groundLine);
    }
    // Things out past the walls, never between the camera and the floor.
    using Land = ShooterTheme::Land;
    // The remainders of `i` scatter the pieces without random numbers, so each build looks the
    // same. For i = 5, x is -34 + 26.5 + 2.2 = -5.3 and z is 6.5 beyond kMapHalfZ.
    for (int i = 0; i < 14; ++i) {
        float x = -34 + i * 5.3f + (i % 3) * 1.1f;
        float z = kMapHalfZ + 4 + (i % 4) * 2.5f;
        if (t.land == Land::Desert) {
            // The sphere's centre is at ground level, so only the upper half of the flattened rock
            // shows.
            land.append(*Mesh::sphere(1.2f + (i % 3) * 0.5f, 10),
                        glm::translate(Mat4(1), {x, 0, z}) * glm::scale(Mat4(1), {1.3f, 0.7f, 1}),
                        Color::hex(i % 2 ? 0xC98F5A : 0xB57B4C));
            if (i % 3 == 0) {
                land.append(*Mesh::capsule(0.45f, 3.2f), glm::translate(Mat4(1), {x + 2, 1.6f, z + 1}),
                            Color::hex(0x4E9F4A));
                land.append(
                    *Mesh::capsule(0.3f, 1.4f),
                    glm::translate(Mat4(1), {x + 2.6f, 2, z + 1}) * glm::mat4_cast(eulerDegrees(0, 0, -50)),
                    Color::hex(0x4E9F4A));
            }
        } else if (t.land == Land::Snow) {
            // Snowy pines, with drifts between them.
            land.append(*Mesh::cylinder(0.3f, 1.4f), glm::translate(Mat4(1), {x, 0.7f, z}),
                        Color::hex(0x7A5232));
            land.append(*Mesh::cone(1.7f + (i % 2) * 0.3f, 3.4f, 12), glm::translate(Mat4(1), {x, 2.9f, z}),
                        Color::hex(i % 2 ? 0x2F7F5A : 0x3C9468));
            land.append(*Mesh::cone(0.8f, 1.3f, 12), glm::translate(Mat4(1), {x, 4.5f, z}),
                        Color::hex(0xFFFFFF));
            land.append(*Mesh::sphere(1.1f, 10),
                        glm::translate(Mat4(1), {x + 2.6f, 0, z - 1}) * glm::scale(Mat4(1), {1.5f, 0.5f, 1}),
                        Color::hex(0xFFFFFF));
        } else {
            land.append(*Mesh::cylinder(0.35f, 2.2f), glm::translate(Mat4(1), {x, 1.1f, z}),
                        Color::hex(0x8A5A32));
            land.append(*Mesh::sphere(1.8f + (i % 2) * 0.4f, 12), glm::translate(Mat4(1), {x, 3.2f, z}),
                        Color::hex(i % 2 ? 0x3F9E4A : 0x57B85A));
        }
    }
    // Four pieces stand beyond each side wall, at z -6, -1, 4 and 9, each 1.5 further out than the
    // one before.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) {
            Vec3 at{side * (kMapHalfX + 5 + i * 1.5f), 0, -6.0f + i * 5};
            if (t.land == Land::Desert)
                land.append(*Mesh::sphere(1.4f, 10),
                            glm::translate(Mat4(1), at) * glm::scale(Mat4(1), {1, 0.6f, 1.2f}),
                            Color::hex(0xC98F5A));
            else if (t.land == Land::Snow)
                land.append(*Mesh::sphere(1.5f, 10),
                            glm::translate(Mat4(1), at) * glm::scale(Mat4(1), {1, 0.55f, 1.3f}),
                            Color::hex(0xFFFFFF));
            else
                land.append(*Mesh::roundedBox({1.6f, 1.4f, 4}, 0.5f),
                            glm::translate(Mat4(1), at + Vec3(0, 0.7f, 0)), Color::hex(0x3F8F3F));
        }
    scenery(s, map, "Surroundings", std::move(land));
}

}  // namespace

// Walks the outer edge of the border walls once at the floor and once at wall height, around a map
// centred on the origin.
std::vector<Vec3> shooterMapOutline() {
    const float x = kMapHalfX + kWallThickness, z = kMapHalfZ + kWallThickness;
    const Vec2 corners[] = {{-x, -z}, {x, -z}, {x, z}, {-x, z}};
    std::vector<Vec3> out;
    for (float y : {0.0f, kWallHeight})
        for (int i = 0; i < 4; ++i) {
            Vec2 a = corners[i], b = corners[(i + 1) % 4];
            // Two steps per unit, rounded up, keep neighbouring points at most 0.5 apart: a side
            // 10 long gets 20. The loop stops short of `b`, which the next side adds as its own
            // first point.
            int steps = static_cast<int>(std::ceil(glm::length(b - a) * 2));
            for (int k = 0; k < steps; ++k) {
                Vec2 p = glm::mix(a, b, static_cast<float>(k) / steps);
                out.push_back({p.x, y, p.y});
            }
        }
    return out;
}

// `seat` must be 1 to 4, as it indexes the table directly. The result is relative to the map's
// middle: seat 1 starts at (14, 0, -6.6).
Vec3 shooterStart(int seat) {
    // Blue near right, Red near left, Green far left, Yellow far right: each by its button.
    static constexpr Vec2 kDir[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    return {kDir[seat - 1].x * 14, 0, kDir[seat - 1].y * 6.6f};
}

// The barrel (local -z) points at the middle.
Quat shooterStartRotation(int seat) {
    // The start position doubles as the direction away from the middle, so looking along it turns
    // the back, local -z, inwards.
    Vec3 p = shooterStart(seat);
    return lookRotation(glm::normalize(Vec3(p.x, 0, p.z)));
}

// `themes` needs an entry for each map built. The positions given to gm leave out any offset of
// `parent`, so they match the maps only while it stays unmoved at the origin.
void buildShooterMaps(Scene& s, Object& parent, const ShooterThemes& themes, party::GameController& gm) {
    for (int m = 1; m <= kShooterMaps; ++m) {
        const ShooterTheme& theme = themes[m - 1];
        Vec3 middle{(m - 1) * kMapSpacing, 0, 0};
        Object& map = s.create("Map" + std::to_string(m), &parent);
        map.setLocalPosition(middle);
        Object& floor = s.create("Floor", &map);
        floor.setLocalPosition({0, -0.5f, 0});
        // One unit thick and centred at -0.5, the collider has its top at y = 0. It reaches 2 past
        // the play area, further than the border walls' 1.4.
        floor.add<BoxCollider>().setSize({2 * kMapHalfX + 4, 1, 2 * kMapHalfZ + 4});
        surroundings(s, map, theme);
        // Moving the middles out by half a thickness puts the inner faces exactly on the play
        // area's edge. The two walls along x also fill the corners, so the side walls need only 2
        // * kMapHalfZ.
        float bx = kMapHalfX + kWallThickness / 2, bz = kMapHalfZ + kWallThickness / 2;
        wall(s, map, theme, {0, bz}, {2 * kMapHalfX + 2 * kWallThickness, kWallThickness});
        wall(s, map, theme, {0, -bz}, {2 * kMapHalfX + 2 * kWallThickness, kWallThickness});
        wall(s, map, theme, {bx, 0}, {kWallThickness, 2 * kMapHalfZ});
        wall(s, map, theme, {-bx, 0}, {kWallThickness, 2 * kMapHalfZ});
        Layout l = layoutOf(m);
        for (const Wall& w : l.walls) wall(s, map, theme, w.at, w.size);
        int i = 0;
        for (Vec2 c : l.crates) crate(s, map, theme, c, i++);
    }
    for (int m = 1; m <= 4; ++m) {
        // The controller's tables have four map slots. A slot past the last built map reuses map
        // 1, so its camera and seats still land on a real arena.
        int built = m > kShooterMaps ? 1 : m;
        Vec3 middle{(built - 1) * kMapSpacing, 0, 0};
        gm.mapCamPositions[m - 1] = middle + kShooterCamera;
        // Slots run map by map, four seats each: map 2, seat 3 is index 4 * 1 + 2 = 6 and holds
        // (120 - 14, 0, 6.6) = (106, 0, 6.6).
        for (int k = 1; k <= 4; ++k) gm.mapObjectPositions[4 * (m - 1) + (k - 1)] = middle + shooterStart(k);
    }
}

}  // namespace qb::content
