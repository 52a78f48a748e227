// The sumo arena: a sand ring on a lagoon, four wrestlers, and the party frame.
#include "content/scenes/sumo/sumos.h"

#include <cmath>

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/sounds/sounds.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/sumo_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

constexpr float kRingRadius = 6.5f;
constexpr float kRingHeight = 1.2f;
constexpr float kStartRadius = 3.0f;
// The ring trigger sits inside the edge so that a wrestler is out once his
// middle passes the edge.
constexpr float kOutRadius = kRingRadius - 0.45f;
// A ring of stop pads for the bots: a charge outwards meets it before the edge.
constexpr float kStopPadRadii[] = {kRingRadius - 1.3f};
constexpr int kStopPads = 28;
constexpr float kWrestlerMass = 4;
constexpr float kWrestlerDrag = 0.6f;  // share of speed lost a second: a bumped wrestler slides on
constexpr Vec3 kWrestlerBox{1.05f, 2.3f, 0.8f};
constexpr float kWrestlerRadius = 0.55f;
constexpr float kFigureScale = 2.5f;  // the figure's height
constexpr float kNameOverHead = 1.25f;

void ring(Scene& s, Object& arena) {
    // The raised sand ring with its clay rim and a white line near the edge.
    solid(s, &arena, "RingBase", Mesh::cylinder(kRingRadius + 0.45f, kRingHeight), Color::hex(0xB5743E),
          {0, -kRingHeight / 2 - 0.08f, 0});
    Object& top = solid(s, &arena, "Ring", Mesh::cylinder(kRingRadius, kRingHeight), Color::hex(0xF5D9A0),
                        {0, -kRingHeight / 2, 0});
    auto& floor = top.add<CylinderCollider>();
    floor.setRadius(kRingRadius);
    floor.setHeight(kRingHeight);
    floor.setMaterial(PhysicMaterial{0.15f, 0});
    solid(s, &arena, "RingLine", Mesh::ring(kOutRadius - 0.15f, kOutRadius + 0.15f, 64), Color::hex(0xFFFBF0),
          {0, 0.012f, 0});
    solid(s, &arena, "RingCentre", Mesh::ring(0.9f, 1.15f, 48), Color::hex(0xE9C07E), {0, 0.012f, 0});
    for (float x : {-1.5f, 1.5f})
        solid(s, &arena, "StartLine", Mesh::box({0.25f, 0.02f, 1.2f}), Color::hex(0xFFFBF0), {x, 0.012f, 0});

    Object& out = s.create(party::SumoController::kRingTrigger, &arena);
    out.setLocalPosition({0, 1.5f, 0});
    auto& zone = out.add<CylinderCollider>();
    zone.setRadius(kOutRadius);
    zone.setHeight(4);
    zone.setTrigger(true);

    for (float r : kStopPadRadii)
        for (int i = 0; i < kStopPads; ++i) {
            float a = i * 2 * kPi / kStopPads;
            Object& pad = s.create(party::SumoController::kBotStopTrigger, &arena);
            pad.setLocalPosition({std::sin(a) * r, 1, std::cos(a) * r});
            pad.setLocalEuler({0, a * kRadToDeg, 0});
            auto& box = pad.add<BoxCollider>();
            box.setSize({2 * kPi * r / kStopPads, 2, 0.25f});
            box.setTrigger(true);
        }
}

}  // namespace

party::SumoController& sumoWrestler(Scene& s, const std::string& name, int k) {
    Object& seat = s.create(name);
    // Seats stand near their button's corner: Blue near, right; Red near, left; Green far, left; Yellow far,
    // right.
    static constexpr Vec2 kDir[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    Vec2 d = glm::normalize(kDir[k - 1]);
    // The seat's origin is at the wrestler's feet, where the figure copy stands.
    seat.setPosition({d.x * kStartRadius, 0.02f, d.y * kStartRadius});
    seat.setRotation(lookRotation({-d.x, 0, -d.y}));
    auto& body = seat.add<RigidBody>();
    body.setMass(kWrestlerMass);
    body.setDrag(kWrestlerDrag);
    body.setAngularDrag(5);
    body.setAngularFactor({0, 1, 0});
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    // A round body: two wrestlers meeting head on glance off rather than lock.
    auto& round = seat.add<CylinderCollider>();
    round.setRadius(kWrestlerRadius);
    round.setHeight(kWrestlerBox.y);
    round.setCenter({0, kWrestlerBox.y / 2, 0});
    round.setMaterial(PhysicMaterial{0.05f, 0.35f});

    auto& sumo = seat.add<party::SumoController>();
    sumo.thisPlayerColor = party::colorOf(k);
    sumo.tankName = name;
    sumo.m_Rigidbody = body;
    sumo.sumoGuyScale = Vec3(kFigureScale);
    sumo.st = seat.add<SoundSource>();
    sumo.sumoHitSumo = sounds::bump();
    sumo.sumoWalkSound = sounds::softStep();
    sumo.scoreSumoSound = sounds::startHorn();
    sumo.hitHurtSound = sounds::hurt();

    // The figure template: an inactive child, copied at every reset.
    Object& tmpl = s.create("DummySumo", &seat);
    art::addBlockFigure(s, tmpl, {art::kSkin, art::kHair, art::kitTexture(k - 1, 0)}, false);
    tmpl.setActive(false);
    sumo.DummySumoObject = tmpl;
    sumo.deathParticleFX = deathPuff(s, seat);
    sumo.arrowIndicatorObj = seatMarker(s, seat, art::kSeatColors[k - 1], kWrestlerBox.y + 0.6f);
    addNameOverFigure(s, seat, kNameOverHead);
    return sumo;
}

Object& buildSumoArena(Scene& s) {
    Object& cam = s.create("Main Camera");
    cam.setPosition({0, 20, -16.8f});
    cam.setRotation(lookRotation(Vec3(0, -0.25f, 0.9f) - cam.position()));
    auto& c = cam.add<Camera>();
    c.fieldOfView = 40;
    c.clear = CameraClear::Color;  // the view looks down on the water and sees no sky
    c.clearColor = Color::hex(0x2E9BD6);

    addSun(s, {0.45f, -1, 0.6f}, {0, 0, 0}, 11);

    Object& arena = s.create("Arena");
    lagoon(s, arena, kRingRadius);
    ring(s, arena);
    return cam;
}

void buildSumos(Scene& s) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    PartyFrame frame = addPartyFrame(s, "Sumos");
    auto& gm = *frame.controller;
    gm.MainCam = buildSumoArena(s);

    PartyHudSpec hud;
    hud.nameHeight = kWrestlerNameHeight;
    buildPartyHud(s, gm, hud);
    for (int k = 1; k <= party::kSeats; ++k) {
        auto& sumo = sumoWrestler(s, "Sumo_" + std::to_string(k), k);
        sumo.GM = gm;
        sumo.tankControlButton = gm.seatButton(k);
        gm.seats[k - 1] = sumo;
    }
    for (int k = 1; k <= party::kSeats; ++k) bindSeatButton(*gm.seatButton(k), gm, k);
}

}  // namespace qb::content
