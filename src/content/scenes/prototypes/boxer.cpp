// The boxing ring, side on: two weighted boxers face each other and punch on
// the same key; knocked over, each stands up again by himself.
#include "content/scenes/prototypes/boxer.h"

#include "content/art/palette.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/prototypes/prototype_parts.h"
#include "platform/core/engine.h"
#include "platform/physics2d/angles2d.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/hinge_joint2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "prototypes/head_collider.h"
#include "prototypes/leg_graund_check.h"
#include "prototypes/player_script.h"

namespace qb::content {
namespace {

constexpr float kFloorY = -5;  // top of the ring's floor
constexpr float kGravity = -20;
constexpr float kDensity = 5;  // heavy: the hop of a punch stays a hop
constexpr float kDropHeight = 1.5f;
constexpr float kEntryLean = 30;  // degrees: they jump into the ring off balance
constexpr Color kCanvas = Color::hex(0xE9DCC0);
constexpr Color kRope = Color::hex(0xF0503C);

void ring(Scene& s, Object& arena) {
    Object& floor = block2d(s, &arena, "Floor", {26, 2}, kCanvas, {0, kFloorY - 1}, 5);
    floor.setTag(proto::LegGraundCheck::kGroundTag);
    floor.add<BoxCollider2D>().setSize({26, 2});
    // Deep enough to reach the bottom of a 4:3 window, which shows more below the ring.
    block2d(s, &arena, "Apron", {28, 6}, art::kPanel, {0, kFloorY - 5}, 3);
    for (float side : {-1.0f, 1.0f}) {
        Object& post = block2d(s, &arena, "Post", {0.6f, 7}, art::kInk, {side * 12, kFloorY + 3.5f});
        post.add<BoxCollider2D>().setSize({0.6f, 7});
    }
    for (int i = 0; i < 3; ++i)
        block2d(s, &arena, "Rope", {24, 0.16f}, i == 1 ? art::kPaper : kRope, {0, kFloorY + 2 + i * 1.6f},
                0.16f)
            .setLocalPosition({0, kFloorY + 2 + i * 1.6f, 1.5f});
    // The crowd: rows of heads in the dark behind the ring.
    Mesh crowd;
    const Color shirts[] = {art::kSeatBlue, art::kSeatRed, art::kSeatGreen, art::kSeatYellow, art::kOnline};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 16; ++i) {
            float x = -19 + i * 2.5f + row * 1.2f;
            float y = kFloorY - 0.5f + row * 1.7f;
            crowd.append(*Mesh::roundedBox({1.6f, 1.6f, 1}, 0.3f),
                         glm::translate(Mat4(1), {x, y, 6 + row * 2.0f}), shirts[(i + row * 2) % 5]);
            crowd.append(*Mesh::sphere(0.55f, 10), glm::translate(Mat4(1), {x, y + 1.2f, 6 + row * 2.0f}),
                         art::kSkin);
        }
    scenery(s, arena, "Crowd", std::move(crowd));
}

std::vector<ImagePtr> mouthPictures() {
    std::vector<ImagePtr> out;
    for (int k = 0; k < 3; ++k) {
        Canvas c(64, 32);
        if (k == 1) {
            c.roundedRect(12, 12, 40, 8, 4);  // resting: a flat line
        } else {
            c.roundedRect(16 - k * 2, 4, 32 + k * 4, 24, 10);  // a shout
        }
        c.fill(art::kInk);
        out.push_back(c.makeImage());
    }
    return out;
}

// An arm in two parts, hanging from the shoulder: the upper arm "RightArm"
// or "LeftArm" and its forearm "Leg1" with the glove.
void arm(Scene& s, Object& root, Body2D& torso, const char* name, int sign, int group, float depth) {
    Color sleeve = name[0] == 'R' ? art::kSkin : Color::hex(0xD9A982);
    Body2D& upper = part2d(s, root, name, {0.32f, 1}, sleeve, {0, 0.35f}, group, kDensity);
    upper.object().setLocalPosition({0, 0.35f, depth});
    auto& shoulder = upper.object().add<HingeJoint2D>();
    shoulder.connectedBody = torso;
    shoulder.anchor = {0, 0.45f};
    // The guard holds one end of each range and the punch the other.
    shoulder.setLimits(sign > 0 ? JointLimits2D{-110, 10} : JointLimits2D{-10, 110});
    shoulder.setUseLimits(true);
    shoulder.setUseMotor(true);
    Body2D& lower = part2d(s, upper.object(), "Leg1", {0.3f, 0.9f}, sleeve, {0, -0.9f}, group, kDensity);
    block2d(s, &lower.object(), "Glove", {0.55f, 0.55f}, name[0] == 'R' ? art::kStop : Color::hex(0xB83A2A),
            {0, -0.5f}, 0.55f);
    auto& glove = lower.object().add<CircleCollider2D>();
    glove.setRadius(0.3f);
    glove.setOffset({0, -0.5f});
    glove.setGroup(group);
    auto& elbow = lower.object().add<HingeJoint2D>();
    elbow.connectedBody = upper;
    elbow.anchor = {0, 0.42f};
    elbow.setLimits(sign > 0 ? JointLimits2D{-130, 0} : JointLimits2D{0, 130});
    elbow.setUseLimits(true);
    elbow.setUseMotor(true);
}

// A boxer whose `sign` 1 faces left and -1 faces right.
void boxer(Scene& s, Object& arena, const char* name, float x, int sign, Color trunks, int group,
           const std::vector<ImagePtr>& mouths) {
    Object& root = block2d(s, &arena, name, {1.2f, 1.8f}, art::kSkin, {x, kFloorY + 2.3f + kDropHeight});
    root.setLocalRotation(planeRotation(sign * kEntryLean));
    Body2D& torso = root.add<Body2D>();
    torso.setDrag(0.2f, 1);
    auto& box = root.add<BoxCollider2D>();
    box.setSize({1.2f, 1.8f});
    box.setGroup(group);
    box.setDensity(kDensity);
    block2d(s, &root, "Trunks", {1.26f, 0.6f}, trunks, {0, -0.7f}, 0.66f);
    for (auto [legName, left] : {std::pair{"LeftLeg", true}, std::pair{"RightLeg", false}}) {
        Object& leg = block2d(s, &root, legName, {0.42f, 1.2f}, left ? art::kSkin : Color::hex(0xD9A982),
                              {left ? -0.32f : 0.32f, -1.45f}, 0.5f);
        auto& c = leg.add<BoxCollider2D>();
        c.setSize({0.42f, 1.2f});
        c.setGroup(group);
        c.setDensity(kDensity);
        leg.add<proto::LegGraundCheck>().LeftOrLeg = left;
        block2d(s, &leg, "Boot", {0.5f, 0.3f}, art::kShoe, {0, -0.55f}, 0.55f);
    }
    Object& head = block2d(s, &root, "Head", {0.9f, 0.9f}, art::kSkin, {0, 1.4f}, 0.8f);
    auto& skull = head.add<CircleCollider2D>();
    skull.setRadius(0.45f);
    skull.setGroup(group);
    head.add<proto::HeadCollider>().tag = "glove";
    block2d(s, &head, "Hair", {0.95f, 0.3f}, art::kHair, {0, 0.38f}, 0.85f);
    block2d(s, &head, "Eye", {0.12f, 0.2f}, art::kInk, {-sign * 0.22f, 0.08f}, 0.86f);
    Object& mouth = s.create("Mouth", &head);
    mouth.setLocalPosition({-sign * 0.2f, -0.2f, -0.45f});
    mouth.add<SpriteRenderer>(mouths[1], Vec2(0.4f, 0.2f));
    arm(s, root, torso, "LeftArm", sign, group, 0.4f);
    arm(s, root, torso, "RightArm", sign, group, -0.4f);
    auto& p = root.add<proto::PlayerScript>();
    p.sign = sign;
    p.mouths = mouths;
}

}  // namespace

void buildBoxer(Scene& s) {
    s.engine().system<Physics2D>().setGravity({0, kGravity});
    addPlaneCamera(s, {0, 0}, 8);
    Object& arena = s.create("Arena");
    ring(s, arena);
    auto mouths = mouthPictures();
    boxer(s, arena, "Boxer", 2.2f, 1, art::kSeatBlue, 1, mouths);
    boxer(s, arena, "Sparring", -2.2f, -1, art::kSeatRed, 2, mouths);
    prototypeCanvas(s, "BOXER", "[FFC531]Right Arrow[-] hold to punch, let go to pull back");
}

}  // namespace qb::content
