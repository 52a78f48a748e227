// The run game: four stacked corridors seen side on, one per runner, with the
// same blocks on floor and ceiling, boost pads and a finish far down the track.
#include "content/scenes/run/run.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/view_fit.h"
#include "content/sounds/sounds.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/run_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace qb::content {
namespace {

// The lanes fill the height of the view, so that the runners read at a glance.
constexpr float kLaneFloor[] = {-30, -14, 2, 18};  // seat 1's lane at the bottom
constexpr float kCorridor = 11.2f;                 // floor to ceiling
constexpr float kSlab = 1.6f;                      // floor and ceiling thickness
constexpr float kTrackStart = 90;                  // the track runs from here towards -x
constexpr float kTrackEnd = -1180;
constexpr float kRunnerStartX = 8;
constexpr float kBlockGap = 26;  // units between obstacles
constexpr float kBlockHeight = 4.2f;
constexpr float kBlockLength = 2.4f;
constexpr float kWarnLength = 11.5f;  // the bots' warning zone before a block
constexpr float kPadEvery = 130;
constexpr float kCameraSize = 40.5f;  // half height: the triggers sit just outside the view
constexpr float kLaneMiddle = -0.4f;
constexpr float kRunSpeed = 16;
constexpr float kCameraSeconds = 75;          // the travel of 1000 units: about 13 units a second
constexpr Vec3 kRunnerBox{2.2f, 5.3f, 2.2f};  // with a block below, a runner on the ceiling still clears it
constexpr float kNameSize = 36;
// A runner shows the camera three quarters of his front, not his thin side.
constexpr float kFigureTurn = 32;
// The disc behind each runner: paper, ringed in the seat's colour, between him and the wall.
constexpr float kBadgeRadius = 3.6f, kBadgeRing = 0.55f;
constexpr float kBadgeDepth = 1.4f;  // along the seat's x, which points away from the camera

// The lanes fill the view's height and leave a low band above and below them: the seat
// buttons keep small in the corners of those bands, clear of the outer lanes' ends,
// where the runners pass at the finish and fall behind at the start of the track.
// A 4:3 window's bands are tall enough for their full size, and there they take it.
constexpr float kSeatScale = 0.5f;

constexpr float kNameAboveHead = 1.9f;
constexpr float kNameHalfHeight = 2.2f;  // of the name's type, in track units

// Keeps the name over the runner's head: above him on the floor and below him when he
// hangs from the ceiling. While he crosses, it keeps to his own lane, clear of the
// others and of the bar at the top.
class NameOverHead : public ComponentOf<NameOverHead> {
public:
    float laneFloor = 0;
    void onAfterFrame() override {
        Object* seat = object().parent();
        if (!seat) return;
        Object* figure = seat->child("SumoGuy");
        float upright = figure ? figure->up().y : 1;
        float y = seat->position().y + kRunnerBox.y / 2 + (kRunnerBox.y / 2 + kNameAboveHead) * upright;
        y = std::clamp(y, laneFloor + kNameHalfHeight, laneFloor + kCorridor - kNameHalfHeight);
        object().setLocalPosition({0, y - seat->position().y, 0});
    }
};

// Keeps the figure turned towards the camera, on the floor and, upside down, on the
// ceiling: the turn follows the flip of the figure it is in, through side-on halfway.
class TurnToCamera : public ComponentOf<TurnToCamera> {
public:
    void onAfterFrame() override {
        Object* flipped = object().parent();
        float upright = flipped ? flipped->up().y : 1;
        object().setLocalEuler({0, -kFigureTurn * upright, 0});
    }
};

bool blockOnFloor(int i) { return (i * 7 + i / 3) % 2 == 0; }

void lane(Scene& s, Object& track, int k) {
    float y0 = kLaneFloor[k - 1];
    Color wall = lerp(art::kSeatColors[k - 1], art::kPaper, 0.75f);
    Mesh m;
    float length = kTrackStart - kTrackEnd;
    float mid = (kTrackStart + kTrackEnd) / 2;
    m.append(*Mesh::box({length, kSlab, 4}), glm::translate(Mat4(1), {mid, y0 - kSlab / 2, 0}),
             Color::hex(0x4A4E63));
    m.append(*Mesh::box({length, kSlab, 4}), glm::translate(Mat4(1), {mid, y0 + kCorridor + kSlab / 2, 0}),
             Color::hex(0x4A4E63));
    // The back wall takes no shadows: the shadow map covers only the track near
    // the start, and the ceiling's shadow would darken half of the view.
    Mesh back;
    back.append(*Mesh::box({length, kCorridor, 0.2f}), glm::translate(Mat4(1), {mid, y0 + kCorridor / 2, 2}),
                wall);
    MeshPtr post = Mesh::box({0.4f, kCorridor, 0.22f});
    for (float x = kTrackStart; x > kTrackEnd; x -= 10)
        back.append(*post, glm::translate(Mat4(1), {x, y0 + kCorridor / 2, 1.95f}),
                    lerp(wall, art::kInk, 0.12f));
    scenery(s, track, "LaneWall", std::move(back), true, false).get<MeshRenderer>()->material.receiveShadows =
        false;
    for (float y : {y0, y0 + kCorridor}) {
        Object& slab = s.create(party::RunController::kTrack, &track);
        slab.setPosition({mid, y + (y == y0 ? -kSlab / 2 : kSlab / 2), 0});
        auto& c = slab.add<BoxCollider>();
        c.setSize({length, kSlab, 4});
        c.setMaterial(PhysicMaterial{0, 0});
    }
    // Every block and pad is the same few parts, made once and placed many times.
    MeshPtr blockPart = Mesh::roundedBox({kBlockLength, kBlockHeight, 3}, 0.2f);
    MeshPtr stripePart = Mesh::box({kBlockLength + 0.1f, 0.45f, 3.05f});
    MeshPtr padPart = Mesh::box({4, 0.12f, 2.4f});
    MeshPtr chevronPart = Mesh::box({0.5f, 0.14f, 1.6f});
    int i = 0;
    for (float x = kRunnerStartX - 40; x > kTrackEnd + 40; x -= kBlockGap, ++i) {
        bool floor = blockOnFloor(i);
        float by = floor ? y0 + kBlockHeight / 2 : y0 + kCorridor - kBlockHeight / 2;
        m.append(*blockPart, glm::translate(Mat4(1), {x, by, 0}), art::kStop);
        m.append(*stripePart, glm::translate(Mat4(1), {x, by, 0}), art::kPaper);
        Object& block = s.create(party::RunController::kBlock, &track);
        block.setPosition({x, by, 0});
        auto& c = block.add<BoxCollider>();
        c.setSize({kBlockLength, kBlockHeight, 3});
        c.setMaterial(PhysicMaterial{0, 0});
        Object& warn = s.create(party::RunController::kBlock, &track);
        warn.setPosition({x + kBlockLength / 2 + kWarnLength / 2, by, 0});
        auto& w = warn.add<BoxCollider>();
        w.setSize({kWarnLength, kBlockHeight, 3});
        w.setTrigger(true);
    }
    for (float x = kRunnerStartX - 60; x > kTrackEnd + 40; x -= kPadEvery) {
        for (float y : {y0 + 0.06f, y0 + kCorridor - 0.06f}) {
            m.append(*padPart, glm::translate(Mat4(1), {x, y, 0}), art::kOnline);
            for (int c = 0; c < 3; ++c)
                m.append(*chevronPart, glm::translate(Mat4(1), {x + 1.2f - c * 1.2f, y, -0.1f}), art::kGold);
        }
        Object& pad = s.create(party::RunController::kBoostPad, &track);
        pad.setPosition({x, y0 + kCorridor / 2, 0});
        auto& c = pad.add<BoxCollider>();
        c.setSize({4, kCorridor, 3});
        c.setTrigger(true);
    }
    scenery(s, track, "Lane", std::move(m));
}

void skyline(Scene& s, Object& track) {
    Mesh m;
    // The houses behind the start, at positive x, count below zero: their steps and
    // shades are taken round to positive ones, so that they rise from the ground like
    // the rest instead of hanging below it.
    auto turn = [](int n, int m) { return (n % m + m) % m; };
    for (float x = kTrackStart + 60; x > kTrackEnd - 80; x -= 14) {
        int i = static_cast<int>(-x / 14);
        float h = 14 + turn(i * 37, 5) * 6.0f;
        m.append(*Mesh::box({11, h, 6}), glm::translate(Mat4(1), {x, -30 + h / 2, 40}),
                 (turn(i, 3) == 0   ? Color::hex(0x9FB6E0)
                  : turn(i, 3) == 1 ? Color::hex(0xB8C9EC)
                                    : Color::hex(0x8AA3D6)));
    }
    for (float x = kTrackStart + 100; x > kTrackEnd - 120; x -= 60)
        m.append(*Mesh::sphere(40, 16), glm::translate(Mat4(1), {x, -40, 70}), Color::hex(0x6CBF5A));
    scenery(s, track, "Skyline", std::move(m), false, false);
}

Object& finishBanner(Scene& s) {
    Object& f = s.create("FinishBanner");
    Mesh m;
    for (int row = 0; row < 46; ++row)
        for (int col = 0; col < 2; ++col)
            m.append(*Mesh::box({1.4f, 1, 0.3f}), glm::translate(Mat4(1), {col * 1.4f, -18 + row * 1.0f, -1}),
                     (row + col) % 2 ? art::kInk : art::kPaper);
    f.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1), false)).castShadows = false;
    f.setActive(false);
    return f;
}

Object& trigger(Scene& s, const char* name) {
    Object& t = s.create(name);
    auto& box = t.add<BoxCollider>();
    // The frame places it at depth 100; the collider reaches back to the lanes.
    box.setSize({2, 80, 8});
    box.setCenter({0, kLaneMiddle, -100});
    box.setTrigger(true);
    return t;
}

void runner(Scene& s, party::GameController& gm, int k) {
    auto& r = runRunner(s, "Run_" + std::to_string(k), k);
    r.GM = gm;
    r.tankControlButton = gm.seatButton(k);
    gm.seats[k - 1] = r;
}

}  // namespace

RunTrack buildRunTrack(Scene& s) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    RunTrack t;
    Object& cam = s.create("Main Camera");
    cam.setPosition({0, kLaneMiddle, -60});
    cam.setRotation(lookRotation({0, 0, 1}));
    auto& c = cam.add<Camera>();
    c.orthographic = true;
    c.size = kCameraSize;
    c.farPlane = 300;
    cam.add<KeepViewWidth>();
    t.camera = &cam;
    addSun(s, {0.3f, -1, 0.5f}, {0, kLaneMiddle, 0}, 80);

    Object& track = s.create("Track");
    for (int k = 1; k <= party::kSeats; ++k) lane(s, track, k);
    skyline(s, track);
    t.deadTrigger = &trigger(s, party::RunController::kDeadTrigger);
    t.winTrigger = &trigger(s, party::RunController::kWinTrigger);
    t.finishBanner = &finishBanner(s);
    t.finishPlace = {0, kLaneMiddle, 0};
    t.cameraSeconds = kCameraSeconds;
    return t;
}

party::RunController& runRunner(Scene& s, const std::string& name, int k) {
    Object& seat = s.create(name);
    seat.setPosition({kRunnerStartX, kLaneFloor[k - 1] + 0.02f, 0});
    seat.setRotation(lookRotation({-1, 0, 0}));
    auto& body = seat.add<RigidBody>();
    body.setMass(1);
    body.setUseGravity(false);
    body.setAngularFactor(Vec3(0));
    body.setLinearFactor({1, 1, 0});
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    auto& box = seat.add<BoxCollider>();
    box.setSize(kRunnerBox);
    box.setCenter({0, kRunnerBox.y / 2, 0});
    box.setMaterial(PhysicMaterial{0, 0});
    auto& force = seat.add<ConstantForce>();
    force.setEnabled(false);
    auto& r = seat.add<party::RunController>();
    r.thisPlayerColor = party::colorOf(k);
    r.tankName = name;
    r.m_Rigidbody = body;
    r.gravityForce = force;
    r.runSpeedFactor = kRunSpeed;
    r.ceilingHeight = kRunnerBox.y;
    r.sumoGuyScale = Vec3(kRunnerBox.y);
    r.st = seat.add<SoundSource>();
    r.sumoHitSumo = sounds::bump();
    r.sumoWalkSound = sounds::softStep();
    r.scoreSumoSound = sounds::startHorn();
    r.hitHurtSound = sounds::hurt();
    r.boostSound = sounds::boost();
    r.tankFiring = sounds::cannonShot();
    Object& figure = figureTemplate(s, seat, k);
    if (Object* body = figure.child("SC_Character_WeightLifter")) body->add<TurnToCamera>();
    r.DummySumoObject = figure;
    Object& badge = solid(s, &seat, "Badge", Mesh::disc(kBadgeRadius, 40), art::kPaper,
                          {kBadgeDepth, kRunnerBox.y / 2, 0}, false);
    badge.setLocalEuler({0, 0, 90});  // the disc's face from up to the camera
    Object& ring = solid(s, &badge, "BadgeRing", Mesh::ring(kBadgeRadius - kBadgeRing, kBadgeRadius, 40),
                         art::kSeatColors[k - 1], {0, 0.02f, 0}, false);
    for (Object* o : {&badge, &ring}) {
        o->get<MeshRenderer>()->material.lit = false;
        o->get<MeshRenderer>()->castShadows = false;
        o->get<MeshRenderer>()->material.doubleSided = true;
    }
    r.deathParticleFX = deathPuff(s, seat);
    Object& nameAnchor = s.create("NameAnchor", &seat);
    nameAnchor.add<NameOverHead>().laneFloor = kLaneFloor[k - 1];
    addHudText(s, seat).get<party::ColliderDisplayText>()->target = nameAnchor;
    return r;
}

void buildRun(Scene& s) {
    PartyFrame frame = addPartyFrame(s, "Run");
    auto& gm = *frame.controller;
    giveTrack(gm, buildRunTrack(s));

    PartyHudSpec hud;
    hud.scores = false;
    hud.nameHeight = 0;  // each runner's anchor stands where his name goes
    // The lanes fill the view: the tip rests in the band under the lowest one.
    hud.tip = PartyHudSpec::Tip::LowStrip;
    hud.nameSize = kNameSize;
    hud.seatScale = kSeatScale;
    hud.marks = PartyHudSpec::Marks::Beside;  // within the band, not over the lane
    buildPartyHud(s, gm, hud);
    for (int k = 1; k <= party::kSeats; ++k) runner(s, gm, k);
    for (int k = 1; k <= party::kSeats; ++k) {
        auto* b = gm.seatButton(k)->get<Button>();
        auto* r = dynamic_cast<party::RunController*>(gm.seats[k - 1].get());
        if (b && r) b->onPress(*r, &party::RunController::moveTank_2);
    }
}

}  // namespace qb::content
