// The street pitch: tarmac with painted lines, two goals with nets, walls,
// stands with a bobbing crowd, the houses of the street around it, and the
// rain and snow.
#include <cmath>
#include <optional>

#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "soccer/match/crowd_control.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::content::soccerscene {
namespace {

constexpr float kBlueLine = -10.5f, kRedLine = 10.39f;
constexpr float kOutBehind = 1.2f;
constexpr float kPlayerWallBehind = 0.3f;
constexpr float kNetDepth = 1.8f;
constexpr int kPlayerWallLayer = 14;
constexpr int kBallLayer = 9;
// The goal's unit frame: its object stands at y 3.18 with scale (4.34, 5, 4.7).
constexpr float kGoalY = 3.18f, kGoalScaleY = 5, kGoalScaleZ = 4.705307f, kGoalScaleX = 4.34f;

Material mat(Color c, bool lit = true) {
    Material m;
    m.color = c;
    m.lit = lit;
    return m;
}

// Where the match's cameras can stand: the chase, keeper and wide rigs, with
// room for their shake.
constexpr Vec3 kEyesLow{1, 3, -16}, kEyesHigh{21, 15, 16};

// The triangles of `mesh`, placed by `pose`, that some camera can face: the
// backs and undersides of the stands and houses are never seen. The whole
// mesh stays for the shadows.
MeshPtr facingEyes(const MeshPtr& mesh, const Mat4& pose) {
    auto out = std::make_shared<Mesh>();
    out->shadowMesh = mesh->shadowMesh ? mesh->shadowMesh : mesh;
    std::vector<std::uint32_t> remap(mesh->vertices.size(), ~0u);
    auto keep = [&](std::uint32_t i) {
        if (remap[i] == ~0u) {
            remap[i] = static_cast<std::uint32_t>(out->vertices.size());
            out->vertices.push_back(mesh->vertices[i]);
        }
        out->indices.push_back(remap[i]);
    };
    const auto& idx = mesh->indices;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vec3 a(pose * Vec4(mesh->vertices[idx[t]].position, 1)),
            b(pose * Vec4(mesh->vertices[idx[t + 1]].position, 1)),
            c(pose * Vec4(mesh->vertices[idx[t + 2]].position, 1));
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, n) <= 0) continue;
        n = glm::normalize(n);
        Vec3 centre = (a + b + c) / 3.0f;
        bool seen = false;
        // Facing is linear in the eye's place, so the box's corners decide; a
        // little slack covers the fans' bobbing.
        for (int k = 0; k < 8 && !seen; ++k) {
            Vec3 eye{k & 1 ? kEyesHigh.x : kEyesLow.x, k & 2 ? kEyesHigh.y : kEyesLow.y,
                     k & 4 ? kEyesHigh.z : kEyesLow.z};
            seen = glm::dot(n, glm::normalize(eye - centre)) > -0.05f;
        }
        if (!seen) continue;
        for (int k = 0; k < 3; ++k) keep(idx[t + k]);
    }
    return out;
}

// The street's still scenery, gathered into one mesh drawn in one call and
// casting its shadow once. Parts come in drawing order: what lies on top
// first, so that the ground beneath is not shaded twice.
struct Scenery {
    std::vector<Mesh::Part> parts;
    std::vector<MeshPtr> keep;

    void add(const MeshPtr& mesh, Color c, const Mat4& pose) {
        keep.push_back(mesh);
        parts.push_back({mesh.get(), pose, c});
    }
    void add(const MeshPtr& mesh, Color c, Vec3 at) { add(mesh, c, glm::translate(Mat4(1), at)); }
    void finish(Scene& s, Object& parent) {
        Object& o = s.create("Street", &parent);
        o.add<MeshRenderer>(facingEyes(Mesh::merge(parts), o.worldMatrix()), mat(Color(1, 1, 1))).isStatic =
            true;
    }
};

// The goals grow and shrink with the power-ups but stand still otherwise:
// while a goal stands still its shadow is kept with the street's, and while it
// changes it is drawn afresh each frame.
class StillGoal : public ComponentOf<StillGoal> {
public:
    // Shows a part of the goal.
    void show(Object& o, MeshPtr mesh, const Material& m) {
        auto& r = o.add<MeshRenderer>(std::move(mesh), m);
        r.isStatic = true;
        parts_.push_back(r);
    }

    void onFrame() override {
        Mat4 pose = object().worldMatrix();
        still_ = last_ && *last_ == pose ? still_ + 1 : 0;
        last_ = pose;
        // The first frame counts as still: the goals are built where they stand.
        bool keep = still_ >= kStillFrames || frames_++ == 0;
        for (auto& r : parts_) {
            if (!r || r->isStatic == keep) continue;
            // Leaving and joining the drawn meshes tells the renderer that its
            // kept shadows are out of date.
            r->setEnabled(false);
            r->isStatic = keep;
            r->setEnabled(true);
        }
    }

private:
    static constexpr int kStillFrames = 2;
    std::vector<Ref<MeshRenderer>> parts_;
    std::optional<Mat4> last_;
    int still_ = 0, frames_ = 0;
};

Object& solid(Scene& s, Object* parent, const std::string& name, MeshPtr mesh, Color c, Vec3 at,
              StillGoal& goal) {
    Object& o = s.create(name, parent);
    o.setLocalPosition(at);
    goal.show(o, std::move(mesh), mat(c));
    return o;
}

BoxCollider& box(Object& o, Vec3 size, Vec3 centre = Vec3(0)) {
    auto& b = o.add<BoxCollider>();
    b.setSize(size);
    b.setCenter(centre);
    return b;
}

// In the goal's unit frame: x across (a post at ±0.5), y up from the ground at
// -kGoalY / kGoalScaleY, z behind the line towards negative values.
float unitY(float worldY) { return (worldY - kGoalY) / kGoalScaleY; }
float unitZ(float worldDepth) { return -worldDepth / kGoalScaleZ; }

void goal(Scene& s, Object& parent, bool blue, const SoccerTuning& t) {
    Object& g = s.create(blue ? soccer::kGoalBlue : soccer::kGoalRed, &parent);
    g.setLocalPosition({0, kGoalY, blue ? kBlueLine : kRedLine});
    g.setLocalScale({kGoalScaleX, kGoalScaleY, blue ? kGoalScaleZ : -kGoalScaleZ});
    // Each net is one sheet seen from both sides, as dense as a thin box's two
    // faces of 0.45 each, at half the blended pixels.
    Color frame = Color::hex(0xF4F4F0), net = Color(1, 1, 1, 1 - 0.55f * 0.55f);
    float ground = unitY(0), bar = unitY(t.barHeight);
    float postW = 0.18f;
    auto& still = g.add<StillGoal>();
    Material netMat = mat(net);
    netMat.transparent = true;
    netMat.doubleSided = true;
    // The posts stand beside the pitch's plane and stop nothing.
    for (float x : {-0.5f, 0.5f})
        solid(s, &g, "Post", Mesh::box({postW / kGoalScaleX, bar - ground, postW / kGoalScaleZ}), frame,
              {x, (bar + ground) / 2, 0}, still);
    Object& crossbar = solid(s, &g, "Crossbar",
                             Mesh::box({1 + postW / kGoalScaleX, postW / kGoalScaleY, postW / kGoalScaleZ}),
                             frame, {0, bar, 0}, still);
    crossbar.setTag(soccer::kTagCrossbar);
    box(crossbar, {1, postW / kGoalScaleY, postW / kGoalScaleZ})
        .setMaterial(PhysicMaterial{0.4f, 2 * 0.6f - 0.86f});
    if (!blue) crossbar.setName("redkalebox");
    float depth = unitZ(kNetDepth);
    // The back of the net, and a roof that slopes back and down so that no ball rests on it.
    Object& back = s.create("NetBack", &g);
    back.setLocalPosition({0, (bar + ground) / 2, depth});
    still.show(back, Mesh::quad({1, bar - ground}), netMat);
    box(back, {1, bar - ground, 0.05f}).setMaterial(PhysicMaterial{0.4f, 0});
    Object& roof = s.create("NetRoof", &g);
    float rise = 0.35f / kGoalScaleY;
    roof.setLocalPosition({0, bar - rise / 2, depth / 2});
    float len =
        std::sqrt(depth * depth * kGoalScaleZ * kGoalScaleZ + rise * rise * kGoalScaleY * kGoalScaleY);
    float tilt = std::atan2(rise * kGoalScaleY, -depth * kGoalScaleZ) * kRadToDeg;
    Object& roofLook = s.create("NetRoofPlane", &roof);
    roofLook.setLocalEuler({-tilt, 0, 0});
    roofLook.setLocalScale({1, 1 / kGoalScaleY, 1 / kGoalScaleZ});
    still.show(roofLook, Mesh::plane({1, len}), netMat);
    box(roofLook, {1, 0.06f, len}).setMaterial(PhysicMaterial{0.1f, 0});
    MeshPtr sideSheet = Mesh::quad({-depth, bar - ground});
    Mesh::Part sidePart{sideSheet.get(), glm::rotate(Mat4(1), kPi / 2, Vec3(0, 1, 0))};
    MeshPtr sideNet = Mesh::merge({&sidePart, 1});
    for (float x : {-0.5f, 0.5f}) {
        Object& side = s.create("NetSide", &g);
        side.setLocalPosition({x, (bar + ground) / 2, depth / 2});
        still.show(side, sideNet, netMat);
    }
    Object& trigger = s.create("GoalTrigger", &g);
    trigger.setTag(blue ? "blueGoalTrigger" : "redGoalTrigger");
    trigger.setLocalPosition({0, (bar + ground) / 2 - 0.02f, unitZ(0.75f)});
    box(trigger, {1, bar - ground - 0.06f, 0.9f / kGoalScaleZ}).setTrigger(true);
}

void walls(Scene& s, Object& parent, Physics& physics, Scenery& scenery) {
    physics.ignoreLayerCollision(kPlayerWallLayer, kBallLayer);
    for (bool blue : {true, false}) {
        float line = blue ? kBlueLine : kRedLine, out = blue ? -1.0f : 1.0f;
        Object& wall = s.create("PlayerWall", &parent);
        wall.layer = kPlayerWallLayer;
        wall.setLocalPosition({0, 10, line + out * (kPlayerWallBehind + 0.5f)});
        box(wall, {4, 20, 1}).setMaterial(PhysicMaterial{0, 0});
        Object& outZone = s.create("OutTrigger", &parent);
        outZone.setTag(blue ? "blueAutTrigger" : "redAutTrigger");
        outZone.setLocalPosition({0, 20, line + out * (kOutBehind + 5)});
        box(outZone, {6, 40, 10}).setTrigger(true);
        // The street's end wall keeps the ball from rolling away for good.
        Object& end = s.create("EndWall", &parent);
        end.setLocalPosition({0, 1.6f, line + out * 6.6f});
        scenery.add(Mesh::box({26, 3.2f, 0.6f}), Color::hex(0xC9704A), end.localPosition());
        box(end, {26, 30, 0.6f}, {0, 13.4f, 0}).setMaterial(PhysicMaterial{0.4f, 0.3f});
    }
}

void lines(Scenery& scenery) {
    Color paint = Color::hex(0xFFFBF0);
    MeshPtr across = Mesh::box({9, 0.02f, 0.14f}), boxSide = Mesh::box({0.14f, 0.02f, 6});
    scenery.add(across, paint, {0, 0.012f, 0});
    scenery.add(Mesh::ring(1.9f, 2.05f, 48), paint, {0, 0.013f, 0});
    for (float line : {kBlueLine, kRedLine}) {
        float in = line < 0 ? 1.0f : -1.0f;
        scenery.add(across, paint, {0, 0.012f, line});
        scenery.add(across, paint, {0, 0.012f, line + in * 6});
        for (float x : {-4.5f, 4.5f}) scenery.add(boxSide, paint, {x, 0.012f, line + in * 3});
    }
    for (float x : {-4.5f, 4.5f}) scenery.add(Mesh::box({0.14f, 0.02f, 21}), paint, {x, 0.012f, 0});
}

// A stand of three steps with two layers of fans that bob.
void stand(Scene& s, Object& parent, Wiring& w, Scenery& scenery) {
    Object& holder = s.create("Stands", &parent);
    Vec3 at{-9, 0, 0};
    holder.setLocalPosition(at);
    scenery.add(Mesh::box({3, 1, 24}), Color::hex(0x8D93A8), at + Vec3(-0.5f, 0.5f, 0));
    scenery.add(Mesh::box({2, 2, 24}), Color::hex(0x7B8196), at + Vec3(-1.5f, 1, 0));
    scenery.add(Mesh::box({4, 0.2f, 25}), Color::hex(0xE04F3A), at + Vec3(-1, 5.2f, 0));
    MeshPtr roofPost = Mesh::box({0.2f, 5, 0.2f});
    for (float z : {-12.0f, 12.0f}) scenery.add(roofPost, Color::hex(0x565B70), at + Vec3(-2.6f, 2.6f, z));
    // The crowd layers keep their own frame, in which their swing is given.
    Object& crowdFrame = s.create("CrowdFrame", &holder);
    crowdFrame.setLocalPosition({0, 0, 0});
    static constexpr Color kShirts[] = {Color::hex(0x3E7AC2), Color::hex(0xD43823), Color::hex(0xFFC531),
                                        Color::hex(0xFFF6E0), Color::hex(0x6EC828), Color::hex(0x38A8F0)};
    auto layer = [&](const char* name, Vec3 at, float rowY, float rowX, int seed,
                     Vec3 frameShift) -> Object& {
        Object& layerObj = s.create(name, &crowdFrame);
        layerObj.setLocalPosition(at);
        std::vector<Mesh::Part> parts;
        // Fans are a few pixels wide: a bevel lit round reads as a rounded edge.
        MeshPtr body = art::bevelledBox({0.42f, 0.6f, 0.36f}, 0.08f);
        MeshPtr head = art::bevelledBox({0.32f, 0.3f, 0.3f}, 0.06f);
        for (int i = 0; i < 22; ++i) {
            float z = -10.5f + i + (seed % 2) * 0.5f;
            Color shirt = kShirts[(i * 7 + seed * 3) % 6];
            Vec3 p = frameShift + Vec3(rowX, rowY, z);
            parts.push_back({body.get(), glm::translate(Mat4(1), p), shirt});
            parts.push_back({head.get(), glm::translate(Mat4(1), p + Vec3(0, 0.45f, 0)), art::kSkin});
        }
        MeshPtr fans = Mesh::merge(parts);
        layerObj.add<MeshRenderer>(facingEyes(fans, layerObj.worldMatrix()), mat(Color(1, 1, 1)))
            .castShadows = false;
        // The fans bob by a hand's breadth: their shadow is cast once, where
        // they stand at rest, by a stand-in that no camera shows.
        Object& shade = s.create("CrowdShadow", &crowdFrame);
        shade.setLocalPosition(at);
        shade.layer = kShadowOnlyLayer;
        shade.add<MeshRenderer>(fans->shadowMesh, mat(Color(1, 1, 1))).isStatic = true;
        return layerObj;
    };
    // Each side's layers sit at the table's positions; the shift brings the fans onto the steps.
    Vec3 blueShift = Vec3(7.6f, 12.32f + 1.35f, -14.9f - 6),
         redShift = Vec3(30.83f, 12.32f + 1.35f, -14.9f + 6);
    Object& c1 = layer("crowd1", {-7.6f, -12.32f, 14.9f}, 0, -0.5f, 1, blueShift - Vec3(0, 0, 0));
    Object& c11 = layer("crowd1_1", {-8.490974f, -9.740001f, 13.16f}, 0, -1.6f, 2,
                        Vec3(8.490974f, 9.740001f + 1.9f, -13.16f - 6));
    Object& c2 = layer("crowd2", {-30.83f, -12.32f, 14.9f}, 0, -0.5f, 3, redShift);
    Object& c21 = layer("crowd2_1", {-8.39214f, -9.739999f, 13.14205f}, 0, -1.6f, 4,
                        Vec3(8.39214f, 9.739999f + 1.9f, -13.14205f + 6));
    if (w.crowd) {
        w.crowd->crowd1 = c1;
        w.crowd->crowd1_1 = c11;
        w.crowd->crowd2 = c2;
        w.crowd->crowd2_1 = c21;
    }
}

void street(Scenery& scenery) {
    // Houses along the far side and behind the goals, lamps and trees.
    static constexpr Color kWalls[] = {Color::hex(0xF2B880), Color::hex(0xE8D7B5), Color::hex(0xB8D4E8),
                                       Color::hex(0xF0A8A0), Color::hex(0xC8E0A8)};
    MeshPtr house = Mesh::box({4, 1, 5});
    MeshPtr roof = Mesh::box({4.4f, 0.5f, 5.4f});
    MeshPtr window = Mesh::box({0.1f, 0.9f, 0.8f});
    for (int i = 0; i < 8; ++i) {
        float z = -19 + i * 5.4f;
        float h = 5 + (i * 37 % 5);
        // The windows first: the wall behind them is not shaded where they are.
        for (float wy = 1.6f; wy < h - 0.8f; wy += 1.7f)
            for (float wz : {-1.2f, 1.2f}) scenery.add(window, Color::hex(0x4A6A8A), {-13.45f, wy, z + wz});
        Vec3 at{-15.5f, h / 2, z};
        scenery.add(house, kWalls[i % 5], glm::scale(glm::translate(Mat4(1), at), Vec3(1, h, 1)));
        scenery.add(roof, Color::hex(0x9A4A3A), {-15.5f, h + 0.25f, z});
    }
    for (float z : {-24.0f, 24.0f})
        for (int i = 0; i < 4; ++i) {
            float x = -12 + i * 6.5f, h = 6 + (i * 13 % 4);
            scenery.add(house, kWalls[(i + 2) % 5],
                        glm::scale(glm::translate(Mat4(1), {x, h / 2, z}), Vec3(1.4f, h, 1)));
        }
    // The near side, behind the camera's view, is a low fence.
    scenery.add(Mesh::box({0.15f, 1, 26}), Color::hex(0x6B4A3A), {6.5f, 0.5f, 0});
    // Posts a few pixels wide and lamps seen from afar need few sides.
    MeshPtr lampPost = Mesh::cylinder(0.08f, 6, 8), lamp = Mesh::sphere(0.3f, 12);
    for (float z : {-9.0f, 0.0f, 9.0f}) {
        scenery.add(lampPost, Color::hex(0x3A3F55), {-6.6f, 3, z});
        scenery.add(lamp, Color::hex(0xFFF1B0), {-6.6f, 6.1f, z});
    }
    MeshPtr trunk = Mesh::cylinder(0.25f, 2.5f, 12), crown = Mesh::sphere(1.8f, 16);
    for (float z : {-18.0f, 18.0f}) {
        scenery.add(trunk, Color::hex(0x7A5236), {8, 1.25f, z});
        scenery.add(crown, Color::hex(0x4FA83A), {8, 3.6f, z});
    }
}

Object& weather(Scene& s, Object& parent, const char* name, bool snow) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition({0, 14, 0});
    auto& p = o.add<ParticleSystem>();
    p.looping = true;
    p.duration = 1;
    p.emissionRate = snow ? 90 : 260;
    p.maxParticles = snow ? 500 : 900;
    p.lifetime = snow ? Vec2(4, 6) : Vec2(1.2f, 1.6f);
    p.startSpeed = snow ? Vec2(0.6f, 1.2f) : Vec2(9, 12);
    p.startSize = snow ? Vec2(0.12f, 0.22f) : Vec2(0.05f, 0.09f);
    p.gravity = snow ? 0.04f : 0.6f;
    p.direction = {0, -1, 0};
    p.spreadDegrees = snow ? 25 : 4;
    p.shapeRadius = 14;
    p.sizeOverLife = {1, 1};
    p.alphaOverLife = {0.9f, 0.6f};
    p.startColorA = snow ? Color(1, 1, 1) : Color::hex(0xBFD8F0);
    p.startColorB = snow ? Color::hex(0xE8F2FF) : Color::hex(0x9FC0E0);
    o.setActive(false);
    return o;
}

}  // namespace

void buildPitch(Scene& s, Wiring& w, const SoccerTuning& t) {
    Physics& physics = s.engine().system<Physics>();
    Object& pitch = s.create("Pitch");
    Scenery scenery;
    Object& ground = s.create("Zemin", &pitch);
    ground.setLocalPosition({0, -0.1f, 0});
    ground.setTag(soccer::kTagGround);
    box(ground, {40, 0.2f, 60}).setMaterial(PhysicMaterial{1.4f, 2 * t.groundBounce - 0.86f});
    goal(s, pitch, true, t);
    goal(s, pitch, false, t);
    walls(s, pitch, physics, scenery);
    stand(s, pitch, w, scenery);
    street(scenery);
    // The ground last, from the paint down to the pavement.
    lines(scenery);
    scenery.add(Mesh::box({9.4f, 0.02f, 21.4f}), Color::hex(0x3F8F4A), {0, 0.005f, 0});
    scenery.add(Mesh::box({11, 0.2f, 34}), Color::hex(0x5E6470), ground.localPosition());
    scenery.add(Mesh::box({40, 0.1f, 60}), Color::hex(0xB9B2A6), {0, -0.06f, 0});
    scenery.finish(s, pitch);
    if (w.main) {
        w.main->rainObj = weather(s, pitch, "Rain", false);
        w.main->snowObj = weather(s, pitch, "Snow", true);
    }
}

}  // namespace qb::content::soccerscene
