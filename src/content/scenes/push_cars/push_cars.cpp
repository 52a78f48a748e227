// The push-cars game: four figures shove four toy cars down a town street to
// a chequered line.
#include "content/scenes/push_cars/push_cars.h"

#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/view_fit.h"
#include "content/sounds/sounds.h"
#include "partygames/game_controller.h"
#include "partygames/push_car_finish.h"
#include "partygames/push_cars_controller.h"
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

constexpr float kStartX = 13;    // the cars' noses start here
constexpr float kFinishX = -15;  // and race to this line
// Lane centres, 2.8 apart. Seat k uses entry k - 1 here and in kCarNames, so both arrays need an
// entry for every seat up to party::kSeats.
constexpr float kLaneZ[] = {-4.2f, -1.4f, 1.4f, 4.2f};
constexpr Vec3 kCarBox{3.4f, 1.3f, 1.8f};
constexpr float kCarMass = 3;
constexpr float kPusherMass = 1;
constexpr float kPushForce = 320;  // one press moves a figure by about 6 units a second
// The names stand just over the roofs: the lanes lie close on screen, and a name
// higher up would float over the car of the lane behind.
constexpr float kNameHeight = 2.2f;
const char* const kCarNames[] = {"SR_Veh_MuscleCar_Blue", "SR_Veh_MuscleCar_Red", "SR_Veh_MuscleCar_Green",
                                 "SR_Veh_MuscleCar_Yellow"};

// Collects the visible street in one mesh, then makes two colliders separately: the solid road and
// the finish zone. Moving a drawn piece therefore leaves the physics as it was, and the other way
// round.
void street(Scene& s, Object& arena) {
    Mesh m;
    // The flat layers are stacked by tiny height steps: lawn at -0.05, asphalt at 0, dashes at
    // 0.01, start and finish marks at 0.012. At equal heights they would flicker through one
    // another.
    m.append(*Mesh::plane({140, 90}), glm::translate(Mat4(1), {0, -0.05f, 20}), Color::hex(0x6CBF5A));
    m.append(*Mesh::plane({60, 12.5f}), Mat4(1), Color::hex(0x4A4E63));
    // The dashes run midway between neighbouring lanes: (-4.2 + -1.4) / 2 = -2.8. Moving kLaneZ
    // means moving these too.
    for (float z : {-2.8f, 0.0f, 2.8f})
        for (int i = 0; i < 14; ++i)
            m.append(*Mesh::plane({1.6f, 0.14f}), glm::translate(Mat4(1), {-26 + i * 4.0f, 0.01f, z}),
                     art::kPaper);
    for (float z : {-7.0f, 7.0f})
        m.append(*Mesh::box({60, 0.3f, 1.4f}), glm::translate(Mat4(1), {0, 0.15f, z}), Color::hex(0xC9C2B4));
    // The chequered finish and the start line.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 2; ++j)
            m.append(*Mesh::plane({0.8f, 0.78f}),
                     glm::translate(Mat4(1), {kFinishX - 0.4f + j * 0.8f, 0.012f, -6 + i * 0.78f + 0.39f}),
                     (i + j) % 2 ? art::kInk : art::kPaper);
    m.append(*Mesh::plane({0.3f, 12}), glm::translate(Mat4(1), {kStartX + 0.5f, 0.012f, 0}), art::kPaper);
    // Houses and trees along the far side; the near side stays open to the camera.
    const Color walls[] = {Color::hex(0xF2D49A), Color::hex(0xF5B5A0), Color::hex(0xBDEBFA),
                           Color::hex(0xE9C07E)};
    for (int i = 0; i < 8; ++i) {
        float x = -28 + i * 8.0f;
        m.append(*Mesh::roundedBox({5.5f, 4.5f, 4}, 0.2f), glm::translate(Mat4(1), {x, 2.25f, 12}),
                 walls[i % 4]);
        m.append(*Mesh::cone(4.4f, 2.5f, 4),
                 glm::translate(Mat4(1), {x, 4.5f, 12}) * glm::mat4_cast(eulerDegrees(0, 45, 0)),
                 Color::hex(0xC4553B));
        m.append(*Mesh::box({1.2f, 1.2f, 0.1f}), glm::translate(Mat4(1), {x - 1.2f, 2.4f, 9.95f}),
                 Color::hex(0x5CC6EC));
        m.append(*Mesh::sphere(1.5f, 10), glm::translate(Mat4(1), {x + 4, 2.6f, 9}), Color::hex(0x57B85A));
        m.append(*Mesh::cylinder(0.25f, 1.6f), glm::translate(Mat4(1), {x + 4, 0.8f, 9}),
                 Color::hex(0x8A5A32));
    }
    for (int i = 0; i < 7; ++i)
        m.append(*Mesh::cylinder(0.12f, 3), glm::translate(Mat4(1), {-24 + i * 8.0f, 1.5f, -7.5f}),
                 Color::hex(0x6B6F80));
    scenery(s, arena, "Street", std::move(m));

    Object& road = s.create("Road", &arena);
    // A box 1 high centred at -0.5 puts the road's top at y = 0, level with the drawn asphalt.
    road.setLocalPosition({0, -0.5f, 0});
    auto& box = road.add<BoxCollider>();
    box.setSize({70, 1, 16});
    box.setMaterial(PhysicMaterial{0.1f, 0});
    Object& line = s.create(party::PushCarsController2::kEndLine, &arena);
    // The zone is 1 wide around x = -16.5, so its near edge is at -16, just past the chequers,
    // which end at -15.8. A car's box reaches 1.7 ahead of its centre and touches the zone when
    // the centre is at -14.3.
    line.setLocalPosition({kFinishX - 1.5f, 1, 0});
    auto& zone = line.add<BoxCollider>();
    zone.setSize({1, 2, 14});
    zone.setTrigger(true);
}

Object& car(Scene& s, int k) {
    Object& c = s.create(kCarNames[k - 1]);
    // Puts the back of the box at kStartX: the centre is 13 - 1.7 = 11.3 and the box spans 9.6 to
    // 13, with the race going towards -x.
    c.setPosition({kStartX - kCarBox.x / 2, 0, kLaneZ[k - 1]});
    auto& body = c.add<RigidBody>();
    body.setMass(kCarMass);
    body.setDrag(1);
    // No rotation and no movement along z: a shove off centre can neither spin the car nor push it
    // into the next lane. x stays free for the race and y for gravity.
    body.setAngularFactor(Vec3(0));
    body.setLinearFactor({1, 1, 0});
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    auto& box = c.add<BoxCollider>();
    box.setSize(kCarBox);
    box.setCenter({0, kCarBox.y / 2 + 0.15f, 0});
    box.setMaterial(PhysicMaterial{0.05f, 0});
    Mesh m = toyCar(art::kSeatColors[k - 1], kCarBox);
    c.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1)));
    return c;
}

// Builds seat k, counted from 1, as two separate bodies: a figure and the car in front of him.
// Nothing here joins them; they meet through their colliders.
void pusher(Scene& s, party::GameController& gm, int k) {
    Object& carObj = car(s, k);
    std::string name = "PushCars_" + std::to_string(k);
    Object& seat = s.create(name);
    // The figure's box is 0.9 deep, so at 13.7 its front is at 13.25, a quarter unit behind the
    // car. If they overlapped, the physics would thrust them apart at the start.
    seat.setPosition({kStartX + 0.7f, 0, kLaneZ[k - 1]});
    seat.setRotation(lookRotation({-1, 0, 0}));
    auto& body = seat.add<RigidBody>();
    body.setMass(kPusherMass);
    body.setDrag(1);
    body.setAngularFactor(Vec3(0));
    body.setLinearFactor({1, 1, 0});
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    auto& box = seat.add<BoxCollider>();
    box.setSize({0.9f, 2.3f, 0.9f});
    box.setCenter({0, 1.15f, 0});
    auto& p = seat.add<party::PushCarsController>();
    wireSeat(s, p, gm, k, seat, sounds::footstep(), 3.3f);
    p.sumoHitSumo = sounds::carKnock();
    p.pm = PhysicMaterial{0.6f, 0};
    p.thisPushCar = carObj;
    p.SumoForwardSpeed = kPushForce;
    addHudText(s, carObj);
    gm.seats[k - 1] = p;
    gm.pushCarObjs[k - 1] = carObj;

    // The finish controller sits on the car because the car's collider is what enters the end
    // zone; the seat goes along as thisPlayer, so that the car can be tied to its player.
    auto& finish = carObj.add<party::PushCarsController2>();
    finish.GM = gm;
    finish.thisPlayerColor = party::colorOf(k);
    finish.thisPlayer = seat;
    Object& trophy =
        solid(s, &carObj, "WinnerTrophy", Mesh::cylinder(0.5f, 0.2f), art::kGold, {0, 3, 0}, false);
    solid(s, &trophy, "Cup", Mesh::cone(0.55f, 0.9f, 16), art::kGold, {0, 0.9f, 0}, false)
        .setLocalEuler({180, 0, 0});
    trophy.setActive(false);
    finish.winnerTextObj = trophy;
}

}  // namespace

// Order matters: the frame supplies the controller that the rest fills in, and the HUD and the
// seats are in place before the last loop, which dereferences the seat buttons without a null
// check.
void buildPushCars(Scene& s) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    PartyFrame frame = addPartyFrame(s, "PushCars");
    auto& gm = *frame.controller;

    Object& cam = s.create("Main Camera");
    cam.setPosition({0, 17, -24});
    // Reads the position just set, so the two lines cannot be swapped. From 17 up and 25.5 back,
    // the view tilts down about 34 degrees.
    cam.setRotation(lookRotation(Vec3(0, 0, 1.5f) - cam.position()));
    cam.add<Camera>().fieldOfView = 40;
    cam.add<KeepViewWidth>();  // the start and the finish line stay on screen in narrow windows
    gm.MainCam = cam;
    addSun(s, {0.35f, -1, 0.6f}, {0, 0, 0}, 20);

    Object& arena = s.create("Arena");
    street(s, arena);

    PartyHudSpec hud;
    hud.scores = false;
    hud.nameHeight = kNameHeight;
    // The near pusher stands over the lower right button: its marks stand beside it.
    hud.marks = PartyHudSpec::Marks::Beside;
    buildPartyHud(s, gm, hud);
    for (int k = 1; k <= party::kSeats; ++k) pusher(s, gm, k);
    for (int k = 1; k <= party::kSeats; ++k) bindSeatButton(*gm.seatButton(k), gm, k);
}

}  // namespace qb::content
