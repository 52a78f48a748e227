// The racing game: four toy cars on a town street, from the start line on the
// right to the chequered line on the left. The first car also follows the
// wheel; a car that leaves the street is out.
#include "content/scenes/racing/racing.h"

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/view_fit.h"
#include "content/sounds/sounds.h"
#include "content/widgets/widget_kit.h"
#include "partygames/game_controller.h"
#include "partygames/racing_controller.h"
#include "partygames/steering_wheel.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace qb::content {
namespace {

// The seats never turn and drive along -z, so the street runs along z.
constexpr float kStartZ = 21;
constexpr float kFinishZ = -21;
constexpr float kStreetHalfWidth = 7;    // x
constexpr float kStreetHalfLength = 29;  // z
constexpr float kLaneX[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr Vec3 kCarBox{3.4f, 1.3f, 1.8f};  // length along x before the model is turned
constexpr float kCarMass = 10;
constexpr float kCarDrag = 6;  // per second: straight on, the car tops out at force / (mass x drag)
// The pushing force while a button is held, and the wheel's speed factor: the
// wheel drives the first car at this times the physics step units a second.
constexpr float kDriveForce = 540;
constexpr float kDriverScale = 1.1f;

void street(Scene& s, Object& arena) {
    Mesh m;
    m.append(*Mesh::plane({120, 140}), glm::translate(Mat4(1), {-20, -0.05f, 0}), Color::hex(0x6CBF5A));
    m.append(*Mesh::plane({2 * kStreetHalfWidth, 2 * kStreetHalfLength}), Mat4(1), Color::hex(0x4A4E63));
    for (float x : {-3.0f, 0.0f, 3.0f})
        for (int i = 0; i < 14; ++i)
            m.append(*Mesh::plane({0.14f, 1.6f}), glm::translate(Mat4(1), {x, 0.01f, -26 + i * 4.0f}),
                     art::kPaper);
    for (float x : {-kStreetHalfWidth - 0.7f, kStreetHalfWidth + 0.7f})
        m.append(*Mesh::box({1.4f, 0.3f, 2 * kStreetHalfLength}), glm::translate(Mat4(1), {x, 0.15f, 0}),
                 Color::hex(0xC9C2B4));
    // The chequered finish and the start line.
    for (int i = 0; i < 18; ++i)
        for (int j = 0; j < 2; ++j)
            m.append(*Mesh::plane({0.78f, 0.8f}),
                     glm::translate(Mat4(1), {-kStreetHalfWidth + i * 0.78f + 0.39f, 0.012f,
                                              kFinishZ - 0.4f + j * 0.8f}),
                     (i + j) % 2 ? art::kInk : art::kPaper);
    m.append(*Mesh::plane({2 * kStreetHalfWidth, 0.3f}), glm::translate(Mat4(1), {0, 0.012f, kStartZ + 0.6f}),
             art::kPaper);
    // Houses and trees along the far side; the near side stays open to the camera.
    const Color walls[] = {Color::hex(0xF2D49A), Color::hex(0xF5B5A0), Color::hex(0xBDEBFA),
                           Color::hex(0xE9C07E)};
    for (int i = 0; i < 8; ++i) {
        float z = -28 + i * 8.0f;
        m.append(*Mesh::roundedBox({4, 4.5f, 5.5f}, 0.2f), glm::translate(Mat4(1), {-12, 2.25f, z}),
                 walls[i % 4]);
        m.append(*Mesh::cone(4.4f, 2.5f, 4),
                 glm::translate(Mat4(1), {-12, 4.5f, z}) * glm::mat4_cast(eulerDegrees(0, 45, 0)),
                 Color::hex(0xC4553B));
        m.append(*Mesh::box({0.1f, 1.2f, 1.2f}), glm::translate(Mat4(1), {-9.95f, 2.4f, z - 1.2f}),
                 Color::hex(0x5CC6EC));
        m.append(*Mesh::sphere(1.5f, 10), glm::translate(Mat4(1), {-9.5f, 2.6f, z + 4}),
                 Color::hex(0x57B85A));
        m.append(*Mesh::cylinder(0.25f, 1.6f), glm::translate(Mat4(1), {-9.5f, 0.8f, z + 4}),
                 Color::hex(0x8A5A32));
    }
    // A finish arch over the line.
    for (float x : {-kStreetHalfWidth - 0.9f, kStreetHalfWidth + 0.9f})
        m.append(*Mesh::cylinder(0.2f, 4), glm::translate(Mat4(1), {x, 2, kFinishZ}), Color::hex(0x6B6F80));
    m.append(*Mesh::box({2 * kStreetHalfWidth + 2.2f, 0.8f, 0.3f}),
             glm::translate(Mat4(1), {0, 4.2f, kFinishZ}), art::kStop);
    scenery(s, arena, "Street", std::move(m));

    Object& road = s.create("Road", &arena);
    road.setLocalPosition({0, -0.5f, 0});
    auto& box = road.add<BoxCollider>();
    box.setSize({2 * kStreetHalfWidth + 30, 1, 2 * kStreetHalfLength + 30});
    box.setMaterial(PhysicMaterial{0.1f, 0});
    // The street itself: a car that leaves it is out.
    Object& zone = s.create(party::RacingController::kRingTrigger, &arena);
    zone.setLocalPosition({0, 1.5f, 0});
    auto& trigger = zone.add<BoxCollider>();
    trigger.setSize({2 * kStreetHalfWidth + 2, 4, 2 * kStreetHalfLength});
    trigger.setTrigger(true);
}

void racer(Scene& s, party::GameController& gm, party::SteeringWheel& wheel, int k) {
    std::string name = "Race_" + std::to_string(k);
    Object& seat = s.create(name);
    seat.setPosition({kLaneX[k - 1], 0.02f, kStartZ - kCarBox.x / 2});
    seat.setEuler({0, 180, 0});
    auto& body = seat.add<RigidBody>();
    body.setMass(kCarMass);
    body.setDrag(kCarDrag);
    body.setAngularFactor(Vec3(0));
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    auto& box = seat.add<BoxCollider>();
    box.setSize({kCarBox.z, kCarBox.y, kCarBox.x});
    box.setCenter({0, kCarBox.y / 2 + 0.15f, 0});
    box.setMaterial(PhysicMaterial{0.05f, 0.2f});

    // The car model turns toward the way it drives; its nose is its +z.
    Object& carObj = s.create("Car", &seat);
    Object& shell = s.create("CarBody", &carObj);
    shell.setLocalEuler({0, 90, 0});
    shell.add<MeshRenderer>(std::make_shared<Mesh>(toyCar(art::kSeatColors[k - 1], kCarBox)),
                            mat(Color(1, 1, 1)));
    Object& driver = s.create("DriverSeat", &carObj);
    driver.setLocalPosition({0, 0.55f, -0.3f});

    auto& r = seat.add<party::RacingController>();
    wireSeat(s, r, gm, k, driver, sounds::engineHum(), 3.2f);
    r.thisCar = carObj;
    r.SumoForwardSpeed = kDriveForce;
    r.sumoGuyScale = Vec3(kDriverScale);
    if (k == 1) r.steeringWheelController = wheel;
    addHudText(s, seat);
    gm.seats[k - 1] = r;

    // Held, the seat button drives the car; let go, it stops.
    if (auto* button = gm.seatButton(k)->get<Button>()) {
        Ref<party::RacingController> ref(r);
        button->onPress([ref] {
            if (!ref) return;
            ref->goLeft();
            ref->moveTank();
        });
        button->onRelease([ref] {
            if (!ref) return;
            ref->stopCar();
            ref->stopTank();
        });
    }
}

party::SteeringWheel& steeringWheel(Scene& s, Object& ui) {
    Object& w = kit::sprite(s, ui, "SteeringWheel", art::steeringWheel(art::kPaper),
                            {{0, 130}, {200, 200}, Anchor::Bottom});
    auto& wheel = w.add<party::SteeringWheel>();
    wheel.clickedScale = Vec3(1.08f);
    wheel.normalScale = Vec3(1);
    wheel.freeWheel = true;
    wheel.defaultAlpha = 0.8f;
    return wheel;
}

}  // namespace

void buildRacing(Scene& s) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    PartyFrame frame = addPartyFrame(s, "Racing");
    auto& gm = *frame.controller;

    Object& cam = s.create("Main Camera");
    cam.setPosition({34, 34, 0});
    cam.setRotation(lookRotation(Vec3(-2, 0, 0) - cam.position()));
    cam.add<Camera>().fieldOfView = 40;
    cam.add<KeepViewWidth>();  // the start and the finish line stay on screen in narrow windows
    gm.MainCam = cam;
    addSun(s, {-0.5f, -1, 0.35f}, {0, 0, 0}, 34);

    Object& arena = s.create("Arena");
    street(s, arena);

    PartyHudSpec hud;
    hud.scores = false;
    party::SteeringWheel* wheel = nullptr;
    hud.controls = [&](Object& ui) { wheel = &steeringWheel(s, ui); };
    buildPartyHud(s, gm, hud);
    for (int k = 1; k <= party::kSeats; ++k) racer(s, gm, *wheel, k);
}

}  // namespace qb::content
