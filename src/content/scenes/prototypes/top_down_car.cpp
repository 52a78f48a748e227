// The top-down car's lot, seen from above: asphalt inside four walls, two
// parked cars, a boost strip with arrows, and the player's car with its
// smoke and drift marks.
#include "content/scenes/prototypes/top_down_car.h"

#include <fmt/format.h>
#include "content/art/palette.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/prototypes/prototype_parts.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "prototypes/car_behavior.h"

namespace qb::content {
namespace {

constexpr Vec2 kLot{90, 70};  // inside the walls
constexpr float kWall = 2;
constexpr Vec2 kCarSize{1.3f, 2.6f};
constexpr float kCarDrag = 2.2f, kCarTurnDrag = 25;
constexpr Vec2 kBoostAt{0, 14};
constexpr Vec2 kBoostSize{24, 3};
// Walls are padded: a car that hits one straight bounces well back.
constexpr float kWallBounce = 0.9f, kCarBounce = 0.5f;
constexpr Color kAsphalt = Color::hex(0x4A4E63);

// The dashboard: the speedometer, and the boost while it lasts.
class CarDashboard : public ComponentOf<CarDashboard> {
public:
    // These are filled in by dashboard() after the component is added. If the car is gone, onFrame
    // returns early and the last reading stays.
    Ref<proto::CarBehavior> car;
    Ref<Label> speed, boost;
    void onFrame() override {
        proto::CarBehavior* c = car.get();
        if (!c) return;
        // The sign is dropped, so reversing reads as a positive speed: -12.6 shows as 13.
        speed->setText(fmt::format("{:.0f} [FFC531]km/h[-]", std::abs(c->speedometer)));
        // This component sits on the canvas and not on the boost label. Hiding the label therefore
        // does not stop the update that has to show it again.
        boost->object().setActive(c->isRunning("speedIncreaser"));
    }
};

// Things stand up towards the camera, along -z.
Object& topBlock(Scene& s, Object* parent, const std::string& name, Vec2 size, Color c, Vec2 at,
                 float height) {
    Object& o = block2d(s, parent, name, size, c, at, height);
    // Shifting by half the height puts the base on the parent's z 0 and the top at -height. A wall
    // 1.6 high fills z from -1.6 to 0.
    o.setLocalPosition({at, -height / 2});
    return o;
}

void lot(Scene& s, Object& arena) {
    // The lot's surface lies at z 0 and below; paint and pieces stand in front.
    Mesh m;
    m.append(*Mesh::box({kLot.x + 30, kLot.y + 30, 0.2f}), glm::translate(Mat4(1), {0, 0, 0.2f}),
             Color::hex(0x6CBF5A));
    m.append(*Mesh::box({kLot.x, kLot.y, 0.2f}), glm::translate(Mat4(1), {0, 0, 0.1f}), kAsphalt);
    for (int i = -4; i <= 4; ++i)
        m.append(*Mesh::box({0.4f, 5, 0.1f}), glm::translate(Mat4(1), {i * 9.0f, -kLot.y / 2 + 3, -0.02f}),
                 art::kPaper);
    // Dashed lanes across the lot, so that speed shows.
    for (int x = -4; x <= 4; ++x)
        for (int y = -6; y <= 6; ++y)
            if (x % 2 == 0)
                m.append(*Mesh::box({0.25f, 2.5f, 0.1f}),
                         glm::translate(Mat4(1), {x * 10.0f, y * 5.0f, -0.02f}), Color::hex(0x8A8FA8));
    // Seven arrows, 3 apart, run from x = -9 to 9. Each is two bars set half a unit left and right
    // and turned 35 degrees in opposite directions, so that their upper ends meet and the arrow
    // points along +y. Their near face lies in front of the gold strip's at -0.04, which keeps
    // them visible on it.
    for (int i = 0; i < 7; ++i)  // the boost strip's arrows
        for (float side : {-1.0f, 1.0f})
            m.append(*Mesh::box({0.5f, 2.2f, 0.1f}),
                     glm::translate(Mat4(1), {kBoostAt.x - 9 + i * 3 + side * 0.5f, kBoostAt.y, -0.06f}) *
                         glm::mat4_cast(eulerDegrees(0, 0, side * 35)),
                     art::kPaper);
    scenery(s, arena, "Lot", std::move(m));
    Object& strip = topBlock(s, &arena, "speedUpperCol", kBoostSize, art::kGold, kBoostAt, 0.04f);
    auto& zone = strip.add<BoxCollider2D>();
    zone.setSize(kBoostSize);
    // As a trigger the strip reports a car without stopping it, so cars drive across.
    zone.setTrigger(true);
    // Walls all share one name: the car knows them by it.
    const std::pair<Vec2, Vec2> walls[] = {{{0, kLot.y / 2 + kWall / 2}, {kLot.x + 2 * kWall, kWall}},
                                           {{0, -kLot.y / 2 - kWall / 2}, {kLot.x + 2 * kWall, kWall}},
                                           {{kLot.x / 2 + kWall / 2, 0}, {kWall, kLot.y}},
                                           {{-kLot.x / 2 - kWall / 2, 0}, {kWall, kLot.y}}};
    // The inner faces lie exactly on the edge of the lot: the top wall is centred at y = 36 and 2
    // thick, so it begins at 35. Top and bottom walls are 94 long and close the corners, while the
    // side walls are 70 and fit between them.
    for (auto [at, size] : walls) {
        Object& w = topBlock(s, &arena, "WallCollider", size, art::kPanel, at, 1.6f);
        auto& c = w.add<BoxCollider2D>();
        c.setSize(size);
        c.setMaterial(0.2f, kWallBounce);
    }
}

// Builds the looks alone; parkedCars and playerCar add their own body and box. The nose points
// along +y, where the windscreen is. Child depths count from the middle of the 0.9 high body,
// whose top is at -0.45: the roof, centred at -0.6 and 0.5 deep, rises 0.4 above it.
Object& carShape(Scene& s, Object* parent, const std::string& name, Color paint, Vec2 at) {
    Object& car = topBlock(s, parent, name, kCarSize, paint, at, 0.9f);
    block2d(s, &car, "Roof", {1.1f, 1.3f}, paint, {0, -0.2f}, 0.5f).setLocalPosition({0, -0.2f, -0.6f});
    block2d(s, &car, "Windscreen", {1.05f, 0.35f}, Color::hex(0x5CC6EC), {0, 0.55f}, 0.4f)
        .setLocalPosition({0, 0.55f, -0.55f});
    for (float x : {-0.7f, 0.7f})
        for (float y : {-0.85f, 0.85f})
            block2d(s, &car, "Wheel", {0.3f, 0.6f}, art::kShoe, {x, y}, 0.6f).setLocalPosition({x, y, -0.1f});
    return car;
}

void parkedCars(Scene& s, Object& arena) {
    for (auto [name, at, paint] : {std::tuple{"Car1", Vec2(-20, -12), art::kSeatGreen},
                                   std::tuple{"Car2", Vec2(22, 8), art::kSeatYellow}}) {
        Object& car = carShape(s, &arena, name, paint, at);
        auto& body = car.add<Body2D>();
        // With no gravity in this scene there is no weight to press a car onto the ground, so drag
        // is what brings a pushed car back to rest.
        body.setDrag(3, 4);
        auto& box = car.add<BoxCollider2D>();
        box.setSize(kCarSize);
        box.setDensity(2);
        box.setMaterial(0.3f, 0.3f);
    }
}

// Sets up a looping emitter that stays silent at a rate of 0 until something else makes it emit.
// Size and life vary upwards from the given values: a tyre mark of 0.35 and 3 seconds ranges up to
// 0.455 and 3.6. Both start colours are equal, so the tint does not vary.
ParticleSystem& marks(Object& parent, const char* name, Vec2 at, Color c, float size, float life) {
    Object& o = parent.scene().create(name, &parent);
    o.setLocalPosition({at, -0.05f});
    auto& p = o.add<ParticleSystem>();
    p.looping = true;
    p.emissionRate = 0;
    p.startSpeed = {0, 0.2f};
    p.startSize = {size, size * 1.3f};
    p.lifetime = {life, life * 1.2f};
    p.gravity = 0;
    p.startColorA = c;
    p.startColorB = c;
    return p;
}

proto::CarBehavior& playerCar(Scene& s) {
    Object& car = carShape(s, nullptr, "PlayerCar", art::kSeatRed, {0, -20});
    car.setTag("Player");
    auto& body = car.add<Body2D>();
    body.setDrag(kCarDrag, kCarTurnDrag);
    auto& box = car.add<BoxCollider2D>();
    box.setSize(kCarSize);
    box.setMaterial(0.3f, kCarBounce);
    Object& wl = s.create("wheel L", &car);
    wl.setLocalPosition({-0.7f, 0.85f, 0});
    Object& wr = s.create("wheel R", &car);
    wr.setLocalPosition({0.7f, 0.85f, 0});
    // Smoke starts at y = -1.4, just behind the tail at -1.3. The four sled emitters use the same
    // offsets as the wheels in carShape, so they must move along with them.
    marks(car, "smokeLB", {-0.5f, -1.4f}, Color(1, 1, 1, 0.6f), 0.5f, 0.8f);
    marks(car, "smokeRB", {0.5f, -1.4f}, Color(1, 1, 1, 0.6f), 0.5f, 0.8f);
    const Color tyre = Color::hex(0x1B1F3B, 0.7f);
    marks(car, "sledLB", {-0.7f, -0.85f}, tyre, 0.35f, 3);
    marks(car, "sledRB", {0.7f, -0.85f}, tyre, 0.35f, 3);
    marks(car, "sledLF", {-0.7f, 0.85f}, tyre, 0.35f, 3);
    marks(car, "sledRF", {0.7f, 0.85f}, tyre, 0.35f, 3);
    auto& c = car.add<proto::CarBehavior>();
    c.OnlyKeyboard_setFalseToTouchControl = true;
    c.moveCamera = true;
    c.power1 = 5;
    c.power2 = 1;
    c.power3 = 1;
    c.min_power = -25;
    c.maxsteer = 3;
    c.destabilization = 0.05f;
    return c;
}

void dashboard(Scene& s, Object& ui, proto::CarBehavior& car) {
    auto& d = ui.add<CarDashboard>();
    d.car = car;
    d.speed =
        kit::label(s, ui, "Speedometer", "0", 44, {{-220, 120}, {320, 60}, Anchor::BottomRight}).get<Label>();
    d.boost = kit::label(s, ui, "BoostText", "BOOST!", 56, {{0, -150}, {400, 70}, Anchor::Top}, art::kGold)
                  .get<Label>();
    // Hidden at the start, so that BOOST! does not flash up before the first update.
    d.boost->object().setActive(false);
}

}  // namespace

void buildTopDownCar(Scene& s) {
    // The lot is seen from above, so a pull along y would drag the cars across it.
    s.engine().system<Physics2D>().setGravity({0, 0});
    Object& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    // Starts right above the player's car, which playerCar puts at the same x and y.
    cam.setPosition({0, -20, -8});
    auto& c = cam.add<Camera>();
    c.fieldOfView = 80;  // wide: the camera hangs close above the car
    c.nearPlane = 0.5f;
    addSun(s, {0.3f, 0.5f, 1}, {0, 0, 0}, 60);
    Object& arena = s.create("Arena");
    lot(s, arena);
    parkedCars(s, arena);
    // The car comes before the dashboard, which needs both it and the canvas.
    auto& car = playerCar(s);
    Object& ui = prototypeCanvas(s, "TOP-DOWN CAR",
                                 "[FFC531]W[-] gas  [FFC531]S[-] brake  [FFC531]A[-] [FFC531]D[-] steer");
    dashboard(s, ui, car);
}

}  // namespace qb::content
