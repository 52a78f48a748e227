// The reflex game: four figures round a pond on a lawn; a golden fish and a
// spiky purple one take turns jumping out of the water.
#include "content/scenes/reflex/reflex.h"

#include <cmath>

#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/sounds/sounds.h"
#include "partygames/game_controller.h"
#include "partygames/reflex_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

constexpr float kPondRadius = 4.2f;
// The rim ends at 4.2 + 0.8 = 5, and a seat's box reaches 0.5 inwards from 6.3, to 5.8, so the
// figures stand clear of the stones. A wider pond needs a wider ring of seats.
constexpr float kSeatRadius = 6.3f;
// Deep enough to hide a fish: the golden one's back fin tops out 0.95 above its origin, so at rest
// it ends at -1.55, well under the water drawn at 0.01.
constexpr Vec3 kFishRest{0, -2.5f, 0};
constexpr float kFishTop = 4.2f;

void garden(Scene& s, Object& arena) {
    Mesh m;
    // Heights set what covers what: lawns at -0.05 and -0.02, water at 0.01, its darker middle at
    // 0.015, lily pads at 0.02 and the rim at 0.05.
    m.append(*Mesh::disc(90, 48), glm::translate(Mat4(1), {0, -0.05f, 0}), Color::hex(0x6CBF5A));
    m.append(*Mesh::disc(kSeatRadius + 2.2f, 48), glm::translate(Mat4(1), {0, -0.02f, 0}),
             Color::hex(0x8AD46E));
    m.append(*Mesh::ring(kPondRadius, kPondRadius + 0.8f, 48), glm::translate(Mat4(1), {0, 0.05f, 0}),
             Color::hex(0xC9C2B4));
    m.append(*Mesh::disc(kPondRadius, 48), glm::translate(Mat4(1), {0, 0.01f, 0}), Color::hex(0x2E9BD6));
    m.append(*Mesh::disc(kPondRadius * 0.6f, 32), glm::translate(Mat4(1), {0, 0.015f, 0}),
             Color::hex(0x2380BF));
    // Stones round the rim, lily pads, reeds, and trees and hedges further out.
    for (int i = 0; i < 18; ++i) {
        float a = i * 2 * kPi / 18;
        // Stones sit at 4.6, the middle of the rim, one every 20 degrees. The scale stands to the
        // right of the translation, so it flattens the stone about its own centre; swapped, it
        // would shift the stone as well.
        m.append(*Mesh::sphere(0.45f, 8),
                 glm::translate(Mat4(1), {std::sin(a) * (kPondRadius + 0.4f), 0.1f,
                                          std::cos(a) * (kPondRadius + 0.4f)}) *
                     glm::scale(Mat4(1), {1.2f, 0.5f, 1}),
                 Color::hex(i % 2 ? 0xA9A295 : 0xBDB6A8));
    }
    for (int i = 0; i < 4; ++i) {
        float a = 0.7f + i * 1.6f;
        m.append(*Mesh::disc(0.5f, 16),
                 glm::translate(Mat4(1), {std::sin(a) * 2.8f, 0.02f, std::cos(a) * 2.8f}),
                 Color::hex(0x4CA852));
    }
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * kPi / 16 + 0.2f;
        // The radius cycles through 16, 19 and 22. The test below then drops i = 5 to 10, leaving
        // ten of the sixteen trees.
        float r = 16 + (i % 3) * 3;
        Vec3 at{std::sin(a) * r, 0, std::cos(a) * r};
        if (at.z < -8) continue;  // keep the near side open to the camera
        m.append(*Mesh::cylinder(0.4f, 2.4f), glm::translate(Mat4(1), at + Vec3(0, 1.2f, 0)),
                 Color::hex(0x8A5A32));
        m.append(*Mesh::sphere(2 + (i % 2) * 0.5f, 12), glm::translate(Mat4(1), at + Vec3(0, 3.6f, 0)),
                 Color::hex(i % 2 ? 0x3F9E4A : 0x57B85A));
    }
    for (int i = 0; i < 8; ++i) {
        float x = -14 + i * 4.0f;
        m.append(*Mesh::roundedBox({3, 1.2f, 1.2f}, 0.5f), glm::translate(Mat4(1), {x, 0.6f, 12}),
                 Color::hex(0x3F8F3F));
    }
    scenery(s, arena, "Garden", std::move(m));
}

// The good fish: round, golden, with a fan tail.
Object& goodFish(Scene& s, Object& arena) {
    Object& fish = s.create("GoodFish", &arena);
    fish.setPosition(kFishRest);
    // The model is a child with its own transform, so it can be turned without moving the fish.
    // buildReflex finds it by this name, so the two strings must match.
    Object& model = s.create("GoodFishModel", &fish);
    Mesh m;
    m.append(*Mesh::sphere(0.75f, 18), glm::scale(Mat4(1), {0.8f, 1, 1.25f}), Color::hex(0xFFC531));
    m.append(*Mesh::cone(0.6f, 0.8f, 12),
             glm::translate(Mat4(1), {0, 0, -1.2f}) * glm::mat4_cast(eulerDegrees(-90, 0, 0)),
             Color::hex(0xF0A020));
    for (float x : {-0.42f, 0.42f})
        m.append(*Mesh::sphere(0.14f, 8), glm::translate(Mat4(1), {x, 0.25f, 0.6f}), art::kInk);
    m.append(*Mesh::box({0.08f, 0.5f, 0.6f}), glm::translate(Mat4(1), {0, 0.7f, 0}), Color::hex(0xF0A020));
    model.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1)));
    return fish;
}

// The bad fish: a long purple eel-like body covered in spikes.
Object& badFish(Scene& s, Object& arena) {
    Object& fish = s.create("BadFish", &arena);
    fish.setPosition(kFishRest);
    Object& model = s.create("BadFishModel", &fish);
    Mesh m;
    Color body = Color::hex(0x7A3FA8), spike = Color::hex(0x2B1B3B);
    m.append(*Mesh::sphere(0.6f, 14), Mat4(1), body);
    auto cone = Mesh::cone(0.16f, 0.55f, 8);
    for (int i = 0; i < 14; ++i) {
        float a = i * 2 * kPi / 14;
        // Spikes alternate above and below the middle: after normalising, y is 0.5 / 1.118 =
        // 0.447, about 27 degrees up or down. The count is even, so the pattern also closes where
        // the ring meets itself.
        float b = (i % 2 ? 0.5f : -0.5f);
        Vec3 dir = glm::normalize(Vec3(std::sin(a), b, std::cos(a)));
        // The 90 degree turn lays the cone, which is made pointing up y, along z, and lookRotation
        // then aims z along dir. Its base sits at 0.55, inside the 0.6 body, so no gap shows.
        m.append(
            *cone,
            glm::translate(Mat4(1), dir * 0.55f) * glm::mat4_cast(lookRotation(dir) * eulerDegrees(90, 0, 0)),
            spike);
    }
    for (float x : {-0.3f, 0.3f})
        m.append(*Mesh::sphere(0.13f, 8), glm::translate(Mat4(1), {x, 0.2f, 0.5f}), art::kStop);
    m.append(*Mesh::box({0.06f, 0.5f, 0.5f}), glm::translate(Mat4(1), {0, 0, -0.75f}), spike);
    model.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1)));
    return fish;
}

void figure(Scene& s, party::GameController& gm, int k) {
    std::string name = "Reflex_" + std::to_string(k);
    Object& seat = s.create(name);
    // The second number is z, and the camera stands at negative z, so seats 1 and 2 are the near
    // ones. Normalised, seat 1's {1, -1} becomes {0.707, -0.707}, which puts it at x = 4.45, z =
    // -4.45.
    static constexpr Vec2 kDir[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    Vec2 d = glm::normalize(kDir[k - 1]);
    seat.setPosition({d.x * kSeatRadius, 0, d.y * kSeatRadius});
    seat.setRotation(lookRotation({-d.x, 0, -d.y}));
    auto& body = seat.add<RigidBody>();
    // Kinematic, so gravity and knocks do not move the figure; he needs no floor collider under
    // him to hold his place.
    body.setKinematic(true);
    auto& box = seat.add<BoxCollider>();
    box.setSize({1, 2.4f, 1});
    box.setCenter({0, 1.2f, 0});
    auto& r = seat.add<party::ReflexController>();
    r.GM = gm;
    r.thisPlayerColor = party::colorOf(k);
    r.tankName = name;
    r.m_Rigidbody = body;
    r.st = seat.add<SoundSource>();
    r.sumoHitSumo = sounds::bump();
    r.sumoWalkSound = sounds::footstep();
    r.scoreSumoSound = sounds::startHorn();
    r.hitHurtSound = sounds::hurt();
    r.tankControlButton = gm.seatButton(k);
    r.DummySumoObject = figureTemplate(s, seat, k);
    r.deathParticleFX = deathPuff(s, seat);
    r.arrowIndicatorObj = seatMarker(s, seat, art::kSeatColors[k - 1], 3.3f);
    solid(s, &seat, "Stool", Mesh::cylinder(0.7f, 0.15f), Color::hex(0xB5743E), {0, 0.07f, 0}, false);
    addHudText(s, seat);
    gm.seats[k - 1] = r;
}

}  // namespace

void buildReflex(Scene& s) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    PartyFrame frame = addPartyFrame(s, "Reflex");
    auto& gm = *frame.controller;

    Object& cam = s.create("Main Camera");
    cam.setPosition({0, 19, -17});
    // Reads the position set above. The view tilts down about 46 degrees, steep enough to look
    // into the pond over the near figures.
    cam.setRotation(lookRotation(Vec3(0, 0.5f, 0.6f) - cam.position()));
    cam.add<Camera>().fieldOfView = 40;
    gm.MainCam = cam;
    addSun(s, {0.45f, -1, 0.6f}, {0, 0, 0}, 12);

    Object& arena = s.create("Arena");
    garden(s, arena);
    Object& good = goodFish(s, arena);
    Object& bad = badFish(s, arena);
    gm.goodFish_ = good;
    gm.goodFish_Model = good.child("GoodFishModel");
    gm.badFish_ = bad;
    gm.badFish_Model = bad.child("BadFishModel");
    // The controller gets the same rest point the fish were placed at, and a top 6.7 above it.
    // Change the constants rather than one of the places that use them.
    gm.fishRestPosition = kFishRest;
    gm.fishTopY = kFishTop;

    PartyHudSpec hud;
    // The far fighters stand under the top bar and the fish leaps over the pond's far
    // rim, so the tip rests as a low strip under the near fighters' feet.
    hud.tip = PartyHudSpec::Tip::LowStrip;
    buildPartyHud(s, gm, hud);
    // figure() takes the seat's button from the controller, and the second loop dereferences it
    // without a null check, so the buttons must exist by now.
    for (int k = 1; k <= party::kSeats; ++k) figure(s, gm, k);
    for (int k = 1; k <= party::kSeats; ++k) bindSeatButton(*gm.seatButton(k), gm, k);
}

}  // namespace qb::content
