// The car chase: a long road through a grassy town with a roadblock of
// parked cars and a police car at its end, a 3-2-1, a lap timer, two turn
// buttons and a pause menu that also serves as the crash menu.
#include "content/scenes/prototypes/car_chase.h"

#include <vector>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/game.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/prototypes/prototype_parts.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "prototypes/camera_follow_script.h"
#include "prototypes/control_button_script.h"
#include "prototypes/countdown_script.h"
#include "prototypes/game_master_loop.h"
#include "prototypes/simple_car_controller.h"

namespace qb::content {
namespace {

// The restart button loads the scene by this name, so it must match the name the scene is
// registered under.
constexpr const char* kSceneName = "CarChase";
constexpr float kRoadLength = 420;
// A quarter of the asphalt's width: town() lays 4 * 14 = 56 units, and the houses and trees are
// placed outward from that.
constexpr float kRoadWidth = 14;
constexpr float kBlockZ = 260;  // the roadblock
// Width, height and length of a car that points along z; the player's car and the roadblock share
// it.
constexpr Vec3 kCarBox{2, 1.3f, 4};
constexpr float kCarMass = 2;
// A heavy, damped turn: a held button swings the car some 40 degrees a second.
constexpr float kCarTurnInertia = 30;
constexpr float kCarTurnDrag = 3;
constexpr Color kAsphalt = Color::hex(0x4A4E63);
// The menu's buttons stand in a column around this height, this far apart.
constexpr float kMenuMiddle = -45, kMenuStep = 105;

// As the crash menu the pause menu has no resume button: the buttons left close up
// in the middle of the room under the hint instead of leaving a bare gap above them.
class MenuColumn : public ComponentOf<MenuColumn> {
public:
    std::vector<Ref<Object>> buttons;  // top to bottom
    void onFrame() override {
        // Gathered anew each frame, so the column closes up or opens out as soon as a button is
        // switched off or on.
        std::vector<Object*> shown;
        for (const Ref<Object>& b : buttons)
            if (b && b->activeSelf()) shown.push_back(b.get());
        // Three buttons stand at 60, -45 and -150, two at 7.5 and -97.5. The count becomes a float
        // before 1 is taken off, since an unsigned zero would wrap round.
        const float top = kMenuMiddle + kMenuStep * (static_cast<float>(shown.size()) - 1) / 2;
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i]->setLocalPosition({0, top - kMenuStep * static_cast<float>(i), 0});
    }
};
constexpr Color kGrass = Color::hex(0x6CBF5A);

// The toy car of the party games, turned to drive along +z.
Object& carShape(Scene& s, Object& parent, const char* name, Color paint) {
    Object& shape = s.create(name, &parent);
    shape.setLocalEuler({0, 90, 0});
    // toyCar builds its length along x, so the box is passed as length, height, width, and the
    // quarter turn above brings the length onto z.
    Mesh m = toyCar(paint, {kCarBox.z, kCarBox.y, kCarBox.x});
    shape.add<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), mat(Color(1, 1, 1)));
    return shape;
}

void town(Scene& s, Object& arena) {
    Mesh m;
    // Grass, asphalt and lane marks lie at -0.02, 0 and 0.01; at one height they would flicker
    // through each other.
    m.append(*Mesh::plane({400, kRoadLength + 200}), glm::translate(Mat4(1), {0, -0.02f, kRoadLength / 2}),
             kGrass);
    // Reaches from z = -20 to 400, so there is road behind the car at its start as well.
    m.append(*Mesh::plane({kRoadWidth * 4, kRoadLength}),
             glm::translate(Mat4(1), {0, 0, kRoadLength / 2 - 20}), kAsphalt);
    for (int i = 0; i < 50; ++i)
        m.append(*Mesh::plane({0.3f, 3}), glm::translate(Mat4(1), {0, 0.01f, i * 8.0f}), art::kPaper);
    const Color walls[] = {Color::hex(0xF2D49A), Color::hex(0xF5B5A0), Color::hex(0xBDEBFA),
                           Color::hex(0xE9C07E)};
    // Houses stand 16 apart, centred 36 out on both sides. Adding (side > 0) shifts the colour by
    // one, so two facing houses never match.
    for (int i = 0; i < 26; ++i)
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (kRoadWidth * 2 + 8);
            float z = i * 16.0f;
            m.append(*Mesh::roundedBox({8, 6, 8}, 0.3f), glm::translate(Mat4(1), {x, 3, z}),
                     walls[(i + (side > 0)) % 4]);
            // A cone of four sides is a pyramid; the 45 degree turn squares it with the walls, and
            // its radius of 6.5 gives eaves about 0.6 beyond them.
            m.append(*Mesh::cone(6.5f, 3, 4),
                     glm::translate(Mat4(1), {x, 6, z}) * glm::mat4_cast(eulerDegrees(0, 45, 0)),
                     Color::hex(0xC4553B));
            // The tree stands 30 out, between the asphalt's edge at 28 and the house fronts at 32,
            // and halfway along to the next house.
            m.append(*Mesh::sphere(1.8f, 10), glm::translate(Mat4(1), {x - side * 6, 2.8f, z + 8}),
                     Color::hex(0x57B85A));
            m.append(*Mesh::cylinder(0.3f, 1.8f), glm::translate(Mat4(1), {x - side * 6, 0.9f, z + 8}),
                     Color::hex(0x8A5A32));
        }
    scenery(s, arena, "Town", std::move(m));
    Object& road = s.create("Road", &arena);
    // The box is 1 thick, so half a unit down puts its top at 0, level with the asphalt. It is as
    // wide as the grass, so a car that leaves the road still has ground under it.
    road.setLocalPosition({0, -0.5f, kRoadLength / 2});
    auto& box = road.add<BoxCollider>();
    box.setSize({400, 1, kRoadLength + 200});
    // No friction and no bounce, like the player's box, so the ground does not brake the car.
    box.setMaterial(PhysicMaterial{0, 0});
}

void roadblock(Scene& s, Object& arena) {
    // Eleven cars, 5 apart from x = -25 to 25, with the police car in the middle. Lying across the
    // road they leave gaps of about a unit, too narrow for a car 2 wide.
    for (int i = -5; i <= 5; ++i) {
        bool police = i == 0;
        Object& car = s.create(police ? "PoliceCar" : "ParkedCar", &arena);
        car.setTag(police ? "police_car" : "parked_car");
        // In C++ i % 2 is -1 for a negative odd i, so odd cars on the negative side stand 1.5
        // nearer and those on the positive side 1.5 farther; even ones stay on the line.
        car.setPosition({i * 5.0f, 0, kBlockZ + (i % 2) * 1.5f});
        // The police car stands square across the road, and the others turn 7 degrees more per
        // place, from 55 to 125.
        car.setEuler({0, 90.0f + i * 7, 0});
        auto& box = car.add<BoxCollider>();
        box.setSize(kCarBox);
        box.setCenter({0, kCarBox.y / 2, 0});
        // Adding 5 keeps the index from going negative: i = -5 gives colour 0.
        Color paint = police ? art::kInk : art::kSeatColors[(i + 5) % 4];
        carShape(s, car, "Paint", paint);
        if (police) {
            solid(s, &car, "SirenRed", Mesh::box({0.5f, 0.3f, 0.4f}), art::kStop, {-0.35f, 1.75f, 0}, false);
            solid(s, &car, "SirenBlue", Mesh::box({0.5f, 0.3f, 0.4f}), art::kOnline, {0.35f, 1.75f, 0},
                  false);
        }
    }
}

// A template for the controller to copy, kept inactive so that it leaves no trail of its own.
Object& skidTrailTemplate(Scene& s, Object& arena) {
    Object& t = s.create("SkidTrail", &arena);
    auto& trail = t.add<TrailRenderer>();
    trail.lifetime = 12;
    trail.width = 0.35f;
    trail.color = Color::hex(0x23263A);
    t.setActive(false);
    return t;
}

Object& explosionTemplate(Scene& s, Object& arena) {
    BurstLook look;
    look.count = 60;
    look.speed = {4, 12};
    look.size = {0.6f, 1.6f};
    look.life = {0.6f, 1.4f};
    look.a = art::kGold;
    look.b = art::kStop;
    look.spread = 90;
    return burst(s, arena, "CarExplosion", {0, 1, 0}, look);
}

// Builds the car with its look, its templates and its skid points, and returns the controller so
// that the camera can be given its object to follow.
proto::SimpleCarController& playerCar(Scene& s, Object& arena) {
    Object& car = s.create("PlayerCar");
    car.setTag(proto::GameMasterLoop::kPlayerTag);
    car.setPosition({0, 0.05f, 0});
    auto& body = car.add<RigidBody>();
    body.setMass(kCarMass);
    body.setAngularDrag(kCarTurnDrag);
    // Set by hand in place of what the light mass and the box would give. Just the y value counts,
    // as the next line locks the other two axes.
    body.setInertia({kCarTurnInertia, kCarTurnInertia, kCarTurnInertia});
    body.setAngularFactor({0, 1, 0});
    // The car stands still at first; a sleeping body might not answer when it is time to drive.
    body.setSleepingAllowed(false);
    auto& box = car.add<BoxCollider>();
    box.setSize(kCarBox);
    // Lifted by 0.1 on top of the car's own 0.05, the box starts clear of the road instead of
    // inside it.
    box.setCenter({0, kCarBox.y / 2 + 0.1f, 0});
    box.setMaterial(PhysicMaterial{0, 0});
    // The look hangs on a child of its own, so it can be moved or hidden without touching the
    // collider on the car.
    Object& shell = s.create("CarBody", &car);
    carShape(s, shell, "Paint", art::kSeatBlue);
    Object& com = s.create("CenterOfMass", &car);
    com.setLocalPosition({0, 0.3f, 0});
    auto& c = car.add<proto::SimpleCarController>();
    c.carBody = shell;
    c.centerOfMass = com;
    c.explodePrefab = explosionTemplate(s, arena);
    c.skidTrailPrefab = skidTrailTemplate(s, arena);
    // Both points lie near the back, within the car's outline; the sign of x decides which of the
    // controller's two fields takes the point.
    for (auto [name, x] : {std::pair{"RearLeftSkid", -0.8f}, std::pair{"RearRightSkid", 0.8f}}) {
        Object& g = s.create(name, &car);
        g.setLocalPosition({x, 0.06f, -1.4f});
        (x < 0 ? c.rearLeftSkidGenerator : c.rearRightSkidGenerator) = g;
    }
    return c;
}

// Makes the widgets and hands them to the loop and the countdown, which must both exist by now.
// The timer, the three driving buttons and the menu start hidden; the countdown's number starts
// visible.
void hud(Scene& s, proto::GameMasterLoop& loop, proto::CountdownScript& countdown) {
    Object& ui = prototypeCanvas(
        s, "CAR CHASE", "[FFC531]Left[-] and [FFC531]Right[-] or the buttons turn   [FFC531]P[-] pause");
    Object& timer =
        kit::label(s, ui, "TimerText", "00:00:00", 48, {{0, -135}, {400, 60}, Anchor::Top}, art::kPaper);
    timer.setActive(false);
    loop.guiTimeText = timer.get<Label>();
    Object& count = kit::label(s, ui, "CountdownText", "3", 220, {{0, 40}, {400, 260}}, art::kGold);
    countdown.countDownText = count.get<Label>();

    auto pause = kit::button(s, ui, "pauseButton", art::kPanel, "",
                             {{-70, -70}, {100, 100}, Anchor::TopRight}, art::Icon::Pause);
    pause.button->key = "P";
    pause.button->onClick(loop, &proto::GameMasterLoop::pause);
    loop.pauseButton = *pause.root;
    for (auto [name, action, anchor, x, icon] :
         {std::tuple{"turnLeftButton", proto::myAction::left, Anchor::BottomLeft, 120.0f, art::Icon::Left},
          std::tuple{"turnRightButton", proto::myAction::right, Anchor::BottomRight, -120.0f,
                     art::Icon::Right}}) {
        auto b = kit::button(s, ui, name, art::kGold, "", {{x, 150}, {170, 170}, anchor}, icon);
        // The turn buttons carry a script with their direction instead of a click handler, because
        // a turn lasts as long as the button is held.
        b.root->add<proto::ControlButtonScript>().action = action;
        (action == proto::myAction::left ? loop.turnLeftButton : loop.turnRightButton) = *b.root;
    }
    // Has to follow the lines that fill these three refs, since each is dereferenced here.
    for (const Ref<Object>& o : {loop.pauseButton, loop.turnLeftButton, loop.turnRightButton})
        o->setActive(false);

    auto menu = kit::panel(s, ui, "pauseMenu", "CAR CHASE", {{0, -40}, {540, 500}});
    Object& body = *menu.body;
    kit::label(s, body, "Hint", "Dodge the parked cars\nand the police!", 34, {{0, 145}, {440, 90}},
               art::kInk);
    // The three heights written here are the ones MenuColumn works out when all the buttons show,
    // so nothing jumps on its first frame.
    auto resume = kit::button(s, body, "resumeButton", art::kGo, "RESUME", {{0, 60}, {340, 86}});
    resume.button->onClick(loop, &proto::GameMasterLoop::resume);
    auto restart = kit::button(s, body, "restartButton", art::kGold, "RESTART", {{0, -45}, {340, 86}});
    restart.button->onClick(loop, &proto::GameMasterLoop::restart);
    // A second handler beside the loop's own. It captures the engine and not the scene, which is
    // replaced by the load.
    restart.button->onClick([&e = s.engine()] { e.loadScene(kSceneName); });
    auto toMenu = kit::button(s, body, "menuButton", art::kStop, "MENU", {{0, -150}, {340, 86}});
    toMenu.button->onClick(loop, &proto::GameMasterLoop::mainMenu);
    toMenu.button->onClick([&e = s.engine()] { e.loadScene(kMenuScene); });
    body.add<MenuColumn>().buttons = {*resume.root, *restart.root, *toMenu.root};
    loop.pauseMenu = *menu.root;
    loop.resumeButton = *resume.root;
    menu.root->setActive(false);
}

}  // namespace

// The order follows the needs: the camera takes the car as its target, and hud() fills in the loop
// and the countdown.
void buildCarChase(Scene& s) {
    // Gravity belongs to the engine's physics system, not to the scene, so it is set here instead
    // of relying on what another scene left.
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    addSoundPlayer(s);
    Object& arena = s.create("Arena");
    town(s, arena);
    roadblock(s, arena);
    auto& car = playerCar(s, arena);

    Object& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    // Starts 5 above and 10 behind the car, which stands at the origin facing +z.
    cam.setPosition({0, 5, -10});
    cam.add<Camera>().fieldOfView = 55;
    auto& follow = cam.add<proto::CameraFollowScript>();
    follow.target = car.object();
    follow.includeRotationFollow = true;
    addSun(s, {0.35f, -1, 0.5f}, {0, 0, 40}, 80);

    Object& master = s.create("GameMasterLoop");
    master.setTag("gamemasterloop");
    auto& loop = master.add<proto::GameMasterLoop>();
    auto& countdown = s.create("Countdown").add<proto::CountdownScript>();
    hud(s, loop, countdown);
}

}  // namespace qb::content
