// The kicker's pitch, side on: a grass strip between two goals, a red ragdoll
// kicker and the ball "Top".
#include "content/scenes/prototypes/kicker.h"

#include <vector>

#include "content/art/palette.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/prototypes/prototype_parts.h"
#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/hinge_joint2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/canvas.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "prototypes/area_effector.h"
#include "prototypes/fireballs.h"
#include "prototypes/ground_check.h"
#include "prototypes/player_controller.h"
#include "prototypes/projectile.h"
#include "prototypes/shoot.h"
#include "prototypes/shooter_shoot.h"

namespace qb::content {
namespace {

constexpr float kGroundY = -6;  // top of the grass
// The walls' inner faces stand at x = ±16: each wall is 1 wide and centred half a unit further
// out. Goals, zones, launchers and the cannon are all placed from this number, so changing it
// moves them together.
constexpr float kHalfWidth = 16;
constexpr float kGravity = -20;  // a toy's gravity: quick hops
constexpr int kKickerGroup = 1;
constexpr float kJumpForce = 2600;
constexpr Color kGrass = Color::hex(0x6EC828);
constexpr Color kEarth = Color::hex(0xB5743E);

// A cloud of five puffs on a flat foot, about 4.5 units wide.
MeshPtr cloudMesh() {
    // One unit sphere serves all five puffs. The parts hold raw pointers, so puff and foot must
    // stay alive until merge has read them at the end of the function.
    MeshPtr puff = Mesh::sphere(1, 16);
    struct Puff {
        Vec3 at;
        float r;
    };
    constexpr Puff kPuffs[] = {{{-1.6f, 0.1f, 0}, 0.7f},
                               {{-0.6f, 0.5f, 0}, 1.0f},
                               {{0.6f, 0.6f, 0}, 1.1f},
                               {{1.6f, 0.15f, 0}, 0.75f},
                               {{0, -0.1f, 0.3f}, 0.8f}};
    std::vector<Mesh::Part> parts;
    // The scale acts before the translation, so a puff grows around its own centre. The largest, r
    // 1.1 at x 0.6, spans x from -0.5 to 1.7 but is flattened to 0.44 either way in z.
    for (const Puff& p : kPuffs)
        parts.push_back({puff.get(), glm::scale(glm::translate(Mat4(1), p.at), Vec3(p.r, p.r, 0.4f * p.r)),
                         Color(1, 1, 1)});
    MeshPtr foot = Mesh::capsule(0.45f, 4.2f, 12);
    // The capsule stands upright; the foot lies along x.
    Mat4 lying = glm::rotate(glm::translate(Mat4(1), Vec3(0, -0.3f, 0)), glm::radians(90.0f), Vec3(0, 0, 1));
    parts.push_back({foot.get(), glm::scale(lying, Vec3(1, 1, 0.5f)), Color(1, 1, 1)});
    return Mesh::merge(parts);
}

void pitch(Scene& s, Object& arena) {
    // The block is 3 high and centred 1.5 below kGroundY, so its top lies exactly at -6 and its
    // underside at -9. At 36 wide it reaches x = ±18, past the walls' outer faces at ±17. The tag
    // comes from GroundCheck's own constant, which keeps the two in step.
    Object& ground = block2d(s, &arena, "Ground", {2 * kHalfWidth + 4, 3}, kGrass, {0, kGroundY - 1.5f}, 4);
    ground.setTag(proto::GroundCheck::kGroundTag);
    ground.add<BoxCollider2D>().setSize({2 * kHalfWidth + 4, 3});
    // Earth spans y from -14.5 to -8.5 and overlaps the ground by half a unit, so no gap opens
    // between them. It has no collider. The camera's normal view ends at y = -9, so it mostly
    // shows when a narrow window reveals more below.
    block2d(s, &arena, "Earth", {2 * kHalfWidth + 4, 6}, kEarth, {0, kGroundY - 5.5f}, 4);
    // Both ends come from one mirrored pass: side is -1 on the left and 1 on the right, and
    // multiplying an x offset by it flips the offset. A goal centres on x = ±14.4, its front post
    // at ±12.95 and its back post at ±15.7. Posts and net get no collider, so the ball passes
    // through them and meets just the crossbar and the wall.
    for (float side : {-1.0f, 1.0f}) {
        Object& wall = block2d(s, &arena, side < 0 ? "WallLeft" : "WallRight", {1, 16}, art::kPanel,
                               {side * (kHalfWidth + 0.5f), kGroundY + 8});
        wall.add<BoxCollider2D>().setSize({1, 16});
        // The goal: a post, the crossbar the ball bounces off, and a pale net behind.
        float x = side * (kHalfWidth - 1.6f);
        Object& net =
            block2d(s, &arena, "Net", {2.6f, 4.6f}, art::kPaper.withAlpha(0.45f), {x, kGroundY + 2.3f}, 0.1f);
        // block2d puts its block at z 0, so depth is set afterwards. The camera looks along +z,
        // which makes a larger z further back: the net goes behind the play, and the back post
        // behind the net.
        net.setLocalPosition({x, kGroundY + 2.3f, 1.2f});
        net.get<MeshRenderer>()->material.transparent = true;
        block2d(s, &arena, "Post", {0.3f, 4.7f}, art::kPaper, {x - side * 1.45f, kGroundY + 2.35f});
        block2d(s, &arena, "BackPost", {0.3f, 4.7f}, art::kPaper, {x + side * 1.3f, kGroundY + 2.35f})
            .setLocalPosition({x + side * 1.3f, kGroundY + 2.35f, 1.3f});
        Object& bar = block2d(s, &arena, "Crossbar", {3.2f, 0.3f}, art::kPaper, {x, kGroundY + 4.7f});
        bar.add<BoxCollider2D>().setSize({3.2f, 0.3f});
    }
    // Clouds and hills far behind.
    for (int i = 0; i < 5; ++i)
        block2d(s, &arena, "Hill", {9, 5}, Color::hex(0x57B85A), {-16 + i * 8.0f, kGroundY + 0.5f}, 1)
            .setLocalPosition({-16 + i * 8.0f, kGroundY + 0.5f, 8});
    MeshPtr cloud = cloudMesh();
    // Four clouds share one mesh. Odd ones hang 1.5 lower and are wider: x runs -12, -4, 4, 12
    // while y alternates between 5.5 and 4. At z 9 they stay behind the hills at z 8.
    for (int i = 0; i < 4; ++i) {
        Object& c = s.create("Cloud", &arena);
        c.setLocalPosition({-12 + i * 8.0f, 5.5f - i % 2 * 1.5f, 9});
        c.setLocalScale(Vec3(i % 2 ? 1.25f : 0.9f, 1, 1));
        auto& r = c.add<MeshRenderer>(cloud, mat(Color(1, 1, 1)));
        r.castShadows = false;
    }
}

// Each zone is a see-through panel with a trigger box of the same size, so the ball enters it
// instead of bouncing off. With centres at x = ±11 and a width of 3, they cover 9.5 to 12.5 on
// either side, just short of the front posts.
void slowingZones(Scene& s, Object& arena) {
    for (const char* name : {proto::areaEffector::kLeftZone, proto::areaEffector::kRightZone}) {
        // This compares addresses, not text. It works because name was taken from the very same
        // constant; a copy of the string from elsewhere would not have to match.
        float side = name == proto::areaEffector::kLeftZone ? -1 : 1;
        Object& zone = block2d(s, &arena, name, {3, 5}, art::kOnline.withAlpha(0.25f),
                               {side * (kHalfWidth - 5), kGroundY + 2.5f}, 0.05f);
        zone.get<MeshRenderer>()->material.transparent = true;
        zone.get<MeshRenderer>()->castShadows = false;
        auto& box = zone.add<BoxCollider2D>();
        box.setSize({3, 5});
        box.setTrigger(true);
        zone.add<proto::areaEffector>();
    }
}

ImagePtr lampImage() {
    Canvas c(64, 64);
    c.circle({32, 32}, 28);
    c.fill(Color(1, 1, 1));
    c.circle({32, 32}, 28);
    c.stroke(art::kInk, 6);
    c.circle({24, 24}, 8);
    c.fill(Color(1, 1, 1, 0.8f));
    return c.makeImage();
}

// Pads are 0.8 wide and centred 0.4 inside the wall face, so they sit flush against it, from y =
// -0.5 to 2.5. They are solid, unlike the slowing zones, so the ball can hit them.
void launchers(Scene& s, Object& arena) {
    ImagePtr lamp = lampImage();
    for (const char* name : {proto::shooterShoot::kLeftLauncher, "shooterRight"}) {
        float side = name == proto::shooterShoot::kLeftLauncher ? -1 : 1;
        Object& pad =
            block2d(s, &arena, name, {0.8f, 3}, art::kGold, {side * (kHalfWidth - 0.4f), kGroundY + 7});
        pad.add<BoxCollider2D>().setSize({0.8f, 3});
        pad.add<proto::shooterShoot>();
        Object& light = s.create(proto::shooterShoot::kLamp, &pad);
        // The lamp is a child, so its place is relative to the pad. The pad is 0.6 deep with its
        // front face at z = -0.3; at -0.45 the lamp is clear of that face and not buried in it.
        light.setLocalPosition({-side * 0.1f, 0, -0.45f});
        light.add<SpriteRenderer>(lamp, Vec2(0.7f));
    }
}

Object& explosionTemplate(Scene& s, Object& arena) {
    BurstLook look;
    look.count = 24;
    look.speed = {2, 6};
    look.size = {0.3f, 0.7f};
    look.a = art::kGold;
    look.b = art::kStop;
    look.spread = 180;
    return burst(s, arena, "Explosion", {0, 0, 0}, look);
}

// A cannon high on the left fires one shell across the pitch; a fireball
// drops from the sky on the right. Both burst where they land.
void projectiles(Scene& s, Object& arena) {
    // The explosion is made first because the shell and the fireball both refer to this one
    // template.
    Object& boom = explosionTemplate(s, arena);
    // The shell is a template too: it is fitted out completely, switched off, and then handed to
    // the cannon as its Bullet. Its collider radius of 0.25 is half the block's width. A gravity
    // scale of 0.3 turns the scene's -20 into -6, which gives a flatter flight.
    Object& shell = block2d(s, &arena, "Bullet", {0.5f, 0.5f}, art::kInk, {0, 0});
    shell.add<Body2D>().setGravityScale(0.3f);
    shell.add<CircleCollider2D>().setRadius(0.25f);
    auto& p = shell.add<proto::Projectile>();
    p.ExplosionPrefab = boom;
    p.Velocity = {9, 3};
    shell.setActive(false);

    Object& cannon = block2d(s, &arena, "Cannon", {1.4f, 0.7f}, art::kInk, {-kHalfWidth + 1.2f, 4});
    block2d(s, &cannon, "Band", {0.25f, 0.8f}, art::kGold, {0.3f, 0}, 0.8f);
    block2d(s, &cannon, "Bracket", {0.5f, 1.2f}, art::kPanel, {-0.6f, -0.3f}, 0.5f);
    cannon.add<proto::Shoot>().Bullet = shell;

    // Unlike the shell, the fireball is live from the start and falls from y = 8 under full
    // gravity.
    Object& fireball = s.create("Fireball", &arena);
    fireball.setLocalPosition({9, 8, 0});
    fireball.add<MeshRenderer>(Mesh::sphere(0.45f, 16), mat(art::kStop));
    fireball.add<Body2D>();
    fireball.add<CircleCollider2D>().setRadius(0.45f);
    fireball.add<proto::Fireballs>().ExplosionPrefab = boom;
}

void ball(Scene& s, Object& arena) {
    Object& top = s.create(proto::areaEffector::kBall, &arena);
    // The centre lies one radius above the grass, so the ball starts at rest on it and neither
    // drops nor overlaps. If the radius changes, this offset, the mesh and the collider must
    // change with it.
    top.setLocalPosition({-1.6f, kGroundY + 0.6f, 0});
    Mesh m;
    m.append(*Mesh::sphere(0.6f, 20), Mat4(1), art::kPaper);
    // Reading the matrices from the right, a patch is first moved 0.5 up and 0.2 towards the
    // camera, then turned about the ball's centre in steps of 72 degrees. Its centre is about 0.54
    // out, so with a radius of 0.16 it pokes through the white surface at 0.6.
    for (float a : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        m.append(*Mesh::sphere(0.16f, 8),
                 glm::mat4_cast(eulerDegrees(0, 0, a)) * glm::translate(Mat4(1), {0, 0.5f, -0.2f}),
                 art::kInk);
    top.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1)));
    auto& body = top.add<Body2D>();
    body.setDrag(0.1f, 0.3f);
    auto& c = top.add<CircleCollider2D>();
    c.setRadius(0.6f);
    c.setDensity(0.6f);
    c.setMaterial(0.4f, 0.55f);
}

// The red kicker stands on the left and kicks to the right.
void kicker(Scene& s, Object& arena) {
    Object& root = block2d(s, &arena, "RedPlayer1", {1, 1.8f}, art::kSeatRed, {-3, kGroundY + 2.6f});
    Body2D& body = root.add<Body2D>();
    auto& torso = root.add<BoxCollider2D>();
    torso.setSize({1, 1.8f});
    torso.setGroup(kKickerGroup);
    Body2D& head = part2d(s, root, "Head", {0.8f, 0.8f}, art::kSkin, {0, 1.35f}, kKickerGroup);
    block2d(s, &head.object(), "Hair", {0.84f, 0.25f}, art::kHair, {0, 0.34f}, 0.64f);
    block2d(s, &head.object(), "Eye", {0.12f, 0.18f}, art::kInk, {0.2f, 0.05f}, 0.7f);
    Body2D& leftArm =
        part2d(s, root, "LeftArm", {0.3f, 1.1f}, Color::hex(0xA82A1A), {-0.1f, 0.2f}, kKickerGroup);
    Body2D& rightArm = part2d(s, root, "RightArm", {0.3f, 1.1f}, art::kSeatRed, {0.1f, 0.2f}, kKickerGroup);
    // Depth changes the drawing, not the 2D physics: the left arm goes behind the torso, the right
    // arm and the right leg in front.
    leftArm.object().setLocalPosition({-0.1f, 0.2f, 0.35f});
    rightArm.object().setLocalPosition({0.1f, 0.2f, -0.35f});
    Body2D& leftLeg = part2d(s, root, "LeftLeg", {0.4f, 1.3f}, art::kPaper, {-0.25f, -1.45f}, kKickerGroup);
    Body2D& rightLeg = part2d(s, root, "RightLeg", {0.4f, 1.3f}, art::kPaper, {0.25f, -1.45f}, kKickerGroup);
    rightLeg.object().setLocalPosition({0.25f, -1.45f, -0.3f});

    auto& c = root.add<proto::PlayerController>();
    c.ziplama_factor = kJumpForce;
    c.tekmebacak = rightLeg.object();
    // Makes a hinge with its limits switched on and returns it, so that the caller can list it or
    // add a motor. The anchor is in the space of the object that carries the hinge.
    auto hinge = [&](Object& on, Body2D& to, Vec2 anchor, JointLimits2D limits) -> HingeJoint2D& {
        auto& h = on.add<HingeJoint2D>();
        h.connectedBody = to;
        h.anchor = anchor;
        h.setLimits(limits);
        h.setUseLimits(true);
        return h;
    };
    // The body's own hinges hold the head and swing the arms from the shoulders.
    c.hingeJoints.push_back(hinge(root, head, {0, 0.9f}, {-15, 15}));
    c.hingeJoints.push_back(hinge(root, leftArm, {0, 0.65f}, {-80, 80}));
    c.hingeJoints.push_back(hinge(root, rightArm, {0, 0.65f}, {-80, 80}));
    // Starts at 1 because entry 0 is the head: it stays within its 15 degrees without a motor,
    // while both arms get one. The order of the three push_back calls matters here.
    for (size_t i = 1; i < c.hingeJoints.size(); ++i) c.hingeJoints[i]->setUseMotor(true);
    // Leg hinges sit on the legs and are not in hingeJoints. Their anchor, 0.55 up from the leg's
    // centre at -1.45, falls at -0.9, the torso's lower edge. The right leg is the kicking one: it
    // alone of the two has a motor and may swing as far as 110 degrees.
    hinge(leftLeg.object(), body, {0, 0.55f}, {-20, 20});
    hinge(rightLeg.object(), body, {0, 0.55f}, {-25, 110}).setUseMotor(true);
    for (auto [leg, left] : {std::pair{&leftLeg, true}, std::pair{&rightLeg, false}}) {
        Object& foot = block2d(s, &leg->object(), left ? "LeftFoot" : "RightFoot", {0.55f, 0.25f}, art::kShoe,
                               {0.08f, -0.7f}, 0.45f);
        // The sensor is a trigger that reaches 0.875 below the leg's centre, while the leg's solid
        // box ends at 0.65. A leg standing upright on the grass therefore has its sensor 0.225
        // deep in the ground, enough to overlap it steadily.
        auto& sensor = foot.add<BoxCollider2D>();
        sensor.setSize({0.6f, 0.35f});
        sensor.setTrigger(true);
        foot.add<proto::GroundCheck>().isLeft = left;
    }
}

}  // namespace

void buildKicker(Scene& s) {
    // Gravity belongs to the engine's physics system, not to the scene, so the builder sets its
    // own value before it places anything.
    s.engine().system<Physics2D>().setGravity({0, kGravity});
    addPlaneCamera(s, {0, 0}, 9);
    addSoundPlayer(s);
    Object& arena = s.create("Arena");
    pitch(s, arena);
    slowingZones(s, arena);
    launchers(s, arena);
    projectiles(s, arena);
    ball(s, arena);
    kicker(s, arena);
    prototypeCanvas(s, "KICKER", "[FFC531]Space[-] hold to jump and kick, let go to swing back");
}

}  // namespace qb::content
