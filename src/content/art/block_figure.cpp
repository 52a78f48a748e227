/*
 * Builds a toy person out of boxes and poses it every frame. addBlockFigure() makes a tree of
 * joints and hands each box to a FigureMesh, which merges them into one mesh whose bones are those
 * joints. The animator chooses a state from its parameters, and FigurePose::onFrame() turns that
 * state into joint angles. Part meshes and merged meshes are kept per engine and shared between
 * figures, so changing one in place changes every figure that uses it.
 */
#include "content/art/block_figure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/art/palette.h"
#include "menu/figure_skin.h"
#include "platform/core/per_engine.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace qb::art {
namespace {

// A copy of `mesh` whose texture coordinates fall into `rect` (u0, v0, u1, v1).
MeshPtr withUvRect(const MeshPtr& mesh, Vec4 rect) {
    auto copy = std::make_shared<Mesh>(*mesh);
    // The copy would otherwise go on sharing the source's GPU buffers, which hold the old texture
    // coordinates.
    copy->gpu.reset();
    copy->gpuVersion = ~0u;
    for (Vertex& v : copy->vertices)
        v.uv = {rect.x + v.uv.x * (rect.z - rect.x), rect.y + v.uv.y * (rect.w - rect.y)};
    ++copy->version;
    return copy;
}

// One step round each rounded edge: a figure is small on screen, and a second
// step costs some 190 triangles a part for a difference nobody sees.
constexpr int kEdgeSteps = 1;
constexpr Vec4 kShirtUv{0, 0, 1, 0.5f};
constexpr Vec4 kShortsUv{0, 0.5f, 1, 1};

// One mesh for each kind of part; left and right limbs use the same one. The pointers stay the
// same from figure to figure, which lets PartKey compare meshes by address.
struct Parts {
    MeshPtr torso, sleeve, arm, shorts, leg, shoe, head, hair, eye, mouth;
};

// Shared by every figure of one engine; each engine draws with its own buffers.
const Parts& parts() {
    return madeOnce<Parts>([] {
        Parts q;
        q.torso = withUvRect(Mesh::roundedBox({0.38f, 0.34f, 0.24f}, 0.04f, kEdgeSteps), kShirtUv);
        q.sleeve = withUvRect(Mesh::roundedBox({0.12f, 0.13f, 0.13f}, 0.03f, kEdgeSteps), kShirtUv);
        q.arm = Mesh::roundedBox({0.09f, 0.2f, 0.09f}, 0.025f, kEdgeSteps);
        q.shorts = withUvRect(Mesh::roundedBox({0.16f, 0.13f, 0.2f}, 0.03f, kEdgeSteps), kShortsUv);
        q.leg = Mesh::roundedBox({0.12f, 0.17f, 0.12f}, 0.025f, kEdgeSteps);
        q.shoe = Mesh::roundedBox({0.14f, 0.06f, 0.2f}, 0.02f, kEdgeSteps);
        q.head = Mesh::roundedBox({0.3f, 0.28f, 0.28f}, 0.05f, kEdgeSteps);
        q.hair = Mesh::roundedBox({0.32f, 0.09f, 0.3f}, 0.03f, kEdgeSteps);
        q.eye = Mesh::box({0.045f, 0.06f, 0.01f});
        q.mouth = Mesh::box({0.1f, 0.022f, 0.01f});
        return q;
    });
}

// A figure's mesh by what it is made of, so that like figures share one.
struct PartKey {
    // An address, not an owner: it stands for one shape only while that mesh lives, as those from
    // parts() do.
    const Mesh* mesh;
    int bone;
    bool garment;
    float at[3], color[4];
    // Every field must take part. One left out would let two different figures share a single
    // mesh.
    bool operator<(const PartKey& o) const {
        return std::tie(mesh, bone, garment, at[0], at[1], at[2], color[0], color[1], color[2], color[3]) <
               std::tie(o.mesh, o.bone, o.garment, o.at[0], o.at[1], o.at[2], o.color[0], o.color[1],
                        o.color[2], o.color[3]);
    }
};
using FigureMeshes = std::map<std::vector<PartKey>, MeshPtr>;

// `at` is in the parent's space, so turning a joint carries everything hung below it.
Object& joint(Scene& s, Object& parent, const char* name, Vec3 at) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition(at);
    return o;
}

}  // namespace

void FigureMesh::add(Object& joint, Vec3 at, const MeshPtr& mesh, Color color, bool garment) {
    auto it = std::find(joints_.begin(), joints_.end(), &joint);
    // The bone number is the joint's index in joints_. For a new joint the search ends at size(),
    // which is just the index push_back gives it. It is worked out first because push_back can
    // invalidate the iterator, and a byte limits a figure to 256 joints.
    auto bone = static_cast<std::uint8_t>(it - joints_.begin());
    if (it == joints_.end()) joints_.push_back(&joint);
    Mesh::Part p;
    // A bare pointer, so the mesh must stay alive until finish() has merged the parts.
    p.mesh = mesh.get();
    p.transform = glm::translate(Mat4(1), at);
    p.color = color;
    p.bone = bone;
    p.textured = garment;
    parts_.push_back(p);
}

MeshRenderer& FigureMesh::finish(Object& holder, const ImagePtr& kit) {
    // The kit is not part of the key: figures in different kits share a mesh and differ only in
    // material. Skin and hair colours are in it, so a new colour means a new mesh. The position
    // alone describes the transform, because add() only translates.
    std::vector<PartKey> key;
    for (const Mesh::Part& p : parts_) {
        const Vec4& at = p.transform[3];
        key.push_back(
            {p.mesh, p.bone, p.textured, {at.x, at.y, at.z}, {p.color.r, p.color.g, p.color.b, p.color.a}});
    }
    MeshPtr& mesh = Engine::current().shared<FigureMeshes>()[key];
    if (!mesh) mesh = Mesh::merge(parts_);
    Material m;
    m.texture = kit;
    auto& r = holder.add<MeshRenderer>(mesh, m);
    // Kept in the order of joints_, since each part's bone number is an index into this list.
    for (Object* j : joints_) r.bones.push_back(*j);
    return r;
}

// Heights add up along the joints: the hair's centre is at 0.36 + 0.17 + 0.17 + 0.3 = 1.0, and a
// shoe's at 0.36 - 0.32 = 0.04.
Object& addBlockFigure(Scene& s, Object& parent, const FigureLook& look, bool animatorOnParent) {
    const Parts& p = parts();
    const Color white(1, 1, 1);
    FigureMesh figure;

    Object& root = s.create("SC_Character_WeightLifter", &parent);
    auto& skinComp = root.add<menu::FigureSkin>();
    Object& hips = joint(s, root, "Hips", {0, 0.36f, 0});
    Object& torso = joint(s, hips, "Torso", {0, 0.17f, 0});
    figure.add(torso, {0, 0, 0}, p.torso, white, true);
    Object& head = joint(s, torso, "Head", {0, 0.17f, 0});
    figure.add(head, {0, 0.14f, 0}, p.head, look.skin);
    figure.add(head, {0, 0.3f, -0.01f}, p.hair, look.hair);
    figure.add(head, {-0.065f, 0.16f, 0.142f}, p.eye, kInk);
    figure.add(head, {0.065f, 0.16f, 0.142f}, p.eye, kInk);
    figure.add(head, {0, 0.07f, 0.142f}, p.mouth, Color::hex(0xA0463C));
    auto arm = [&](const char* name, float side) -> Object& {
        // `side` mirrors the joint, to x -0.25 or 0.25; the parts below have no x offset and need
        // no mirroring.
        Object& j = joint(s, torso, name, {side * 0.25f, 0.12f, 0});
        figure.add(j, {0, -0.02f, 0}, p.sleeve, white, true);
        figure.add(j, {0, -0.16f, 0}, p.arm, look.skin);
        return j;
    };
    Object& armL = arm("ArmL", -1);
    Object& armR = arm("ArmR", 1);
    auto leg = [&](const char* name, float side) -> Object& {
        Object& j = joint(s, hips, name, {side * 0.09f, 0, 0});
        figure.add(j, {0, -0.04f, 0}, p.shorts, white, true);
        figure.add(j, {0, -0.19f, 0}, p.leg, look.skin);
        figure.add(j, {0, -0.32f, 0.03f}, p.shoe, kShoe);
        return j;
    };
    Object& legL = leg("LegL", -1);
    Object& legR = leg("LegR", 1);
    // Must follow the last add(), because the merge takes only the parts gathered so far.
    skinComp.garments.push_back(&figure.finish(root, look.kit));

    Object& animHolder = animatorOnParent ? parent : root;
    Animator* a = animHolder.get<Animator>();
    // An animator already on the holder is used as it is; setting it up again would add the states
    // and transitions twice.
    if (!a) {
        a = &animHolder.add<Animator>();
        setUpFigureAnimator(*a);
    }
    auto& pose = root.add<FigurePose>();
    pose.animator = a;
    pose.hips = hips;
    pose.torso = torso;
    pose.head = head;
    pose.armL = armL;
    pose.armR = armR;
    pose.legL = legL;
    pose.legR = legR;
    return root;
}

// An empty source name stands for any state. The Death_b tests keep a fallen figure down even
// while Win_b, Jump_b or Crouch_b is set. Cheer serves both winning and jumping, so it ends only
// when both are off.
void setUpFigureAnimator(Animator& a) {
    using Op = Animator::Condition::Op;
    for (const char* st : {"Idle", "Walk", "Crouch", "Aim", "Cheer", "Death"}) a.addState(st);
    a.addTransition({"", "Death", {{"Death_b", Op::IsTrue}}, 0.1f});
    a.addTransition({"Death", "Idle", {{"Death_b", Op::IsFalse}}, 0.2f});
    a.addTransition({"", "Cheer", {{"Win_b", Op::IsTrue}, {"Death_b", Op::IsFalse}}, 0.15f});
    a.addTransition({"", "Cheer", {{"Jump_b", Op::IsTrue}, {"Death_b", Op::IsFalse}}, 0.15f});
    a.addTransition({"Cheer", "Idle", {{"Jump_b", Op::IsFalse}, {"Win_b", Op::IsFalse}}, 0.2f});
    a.addTransition({"", "Crouch", {{"Crouch_b", Op::IsTrue}, {"Death_b", Op::IsFalse}}, 0.15f});
    a.addTransition({"Crouch", "Idle", {{"Crouch_b", Op::IsFalse}}, 0.15f});
    a.addTransition({"Idle", "Walk", {{"Speed_f", Op::Greater, 0.1f}}, 0.12f});
    a.addTransition({"Aim", "Walk", {{"Speed_f", Op::Greater, 0.1f}}, 0.12f});
    // WeaponType_int is compared with 0.5 to tell 0 from 1 and up: a figure that stops goes to
    // Idle with 0 and to Aim with 1.
    a.addTransition(
        {"Walk", "Idle", {{"Speed_f", Op::Less, 0.1f}, {"WeaponType_int", Op::Less, 0.5f}}, 0.12f});
    a.addTransition(
        {"Walk", "Aim", {{"Speed_f", Op::Less, 0.1f}, {"WeaponType_int", Op::Greater, 0.5f}}, 0.12f});
    a.addTransition({"Idle", "Aim", {{"WeaponType_int", Op::Greater, 0.5f}}, 0.12f});
}

namespace {
// Joint angles in degrees about x (forward swing), and the hips' drop.
struct Pose {
    float legL = 0, legR = 0, armL = 0, armR = 0, armSpreadL = 0, armSpreadR = 0, torso = 0, head = 0,
          drop = 0, fall = 0;
};

// The names must match those in setUpFigureAnimator(); any other name gets the idle pose. `t` is
// the time in the state, while `phase` drives only the walk.
Pose poseOf(const std::string& state, float t, float phase) {
    Pose p;
    if (state == "Walk") {
        float sw = std::sin(phase);
        // Each arm swings against the leg on its side: at a phase of pi/2, legL is at 38 and armL
        // at -32.
        p.legL = 38 * sw;
        p.legR = -38 * sw;
        p.armL = -32 * sw;
        p.armR = 32 * sw;
        p.torso = 6;
        p.drop = -0.02f * std::abs(std::cos(phase));
    } else if (state == "Crouch") {
        p.legL = p.legR = -55;
        p.torso = 30;
        p.armL = p.armR = -40;
        p.drop = -0.12f;
    } else if (state == "Aim") {
        p.armL = p.armR = -85;
        p.armSpreadL = 12;
        p.armSpreadR = -12;
        p.head = -5;
    } else if (state == "Cheer") {
        // The absolute sine repeats every pi/7, about 0.45 seconds, so the figure makes a little
        // over two hops a second.
        float hop = std::abs(std::sin(t * 7));
        p.armL = p.armR = -170;
        p.armSpreadL = -20;
        p.armSpreadR = 20;
        p.drop = 0.1f * hop;
        p.legL = p.legR = -12 * hop;
    } else if (state == "Death") {
        float k = std::min(1.0f, t / 0.45f);
        // Fast at first, then slowing to a stop: halfway, at 0.225 seconds, k is 0.5 and the fall
        // is already -67.5 of its -90 degrees.
        p.fall = -90 * (1 - (1 - k) * (1 - k));
        p.armL = p.armR = -150 * k;
        p.armSpreadL = -30 * k;
        p.armSpreadR = 30 * k;
        p.legL = 20 * k;
        p.legR = -10 * k;
    } else {
        p.drop = 0.008f * std::sin(t * 3);  // breathing
        p.armSpreadL = -4;
        p.armSpreadR = 4;
    }
    return p;
}

// The values are matched to Pose by position, so a field added there needs its line here in the
// same place.
Pose mix(const Pose& a, const Pose& b, float k) {
    auto m = [k](float x, float y) { return x + (y - x) * k; };
    return {m(a.legL, b.legL),
            m(a.legR, b.legR),
            m(a.armL, b.armL),
            m(a.armR, b.armR),
            m(a.armSpreadL, b.armSpreadL),
            m(a.armSpreadR, b.armSpreadR),
            m(a.torso, b.torso),
            m(a.head, b.head),
            m(a.drop, b.drop),
            m(a.fall, b.fall)};
}
}  // namespace

void FigurePose::onFrame() {
    Animator* a = animator.get();
    if (!a || !hips) return;
    // A Speed_f of 0.6 swings at the plain walkRate. Below 0.36 the factor stays at 0.6, so a slow
    // walk still moves its legs.
    phase_ += time().deltaTime * walkRate * std::max(0.6f, a->getFloat("Speed_f") / 0.6f);
    Pose now = poseOf(a->state(), a->stateTime(), phase_);
    // During a transition each angle lies between two poses: a quarter of the way from Idle to
    // Aim, an arm is at -21.25.
    Pose p = a->blend() < 1 ? mix(poseOf(a->previousState(), a->stateTime(), phase_), now, a->blend()) : now;
    // An attack lunges forward: the parameter runs from 0 at rest to -1 at full reach.
    float lunge = -a->getFloat("Body_Vertical_f");
    // Added after the blend, so a lunge works on top of any state; at full reach the torso gains
    // 35 degrees.
    p.torso += 35 * lunge;
    p.armL -= 80 * lunge;
    p.armR -= 80 * lunge;
    // The 0.36 repeats the hips' rest height from addBlockFigure(); the two must change together.
    hips->setLocalPosition({0, 0.36f + p.drop, 0});
    // A fall tips the whole figure backwards about its heels.
    object().setLocalRotation(eulerDegrees(p.fall, 0, 0));
    // A full fall of -90 gives z = -0.1. The root's place is overwritten every frame, so a figure
    // is moved through its parent.
    object().setLocalPosition({0, 0, p.fall / -90.0f * -0.1f});
    if (torso) torso->setLocalRotation(eulerDegrees(p.torso, 0, 0));
    if (head) head->setLocalRotation(eulerDegrees(p.head, 0, 0));
    if (legL) legL->setLocalRotation(eulerDegrees(p.legL, 0, 0));
    if (legR) legR->setLocalRotation(eulerDegrees(p.legR, 0, 0));
    if (armL) armL->setLocalRotation(eulerDegrees(p.armL, 0, p.armSpreadL));
    if (armR) armR->setLocalRotation(eulerDegrees(p.armR, 0, p.armSpreadR));
}

}  // namespace qb::art
