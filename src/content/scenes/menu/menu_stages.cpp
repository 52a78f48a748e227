// The carousel's six stages: small animated scenes of each game, side by side
// 100 units apart; the carousel slides the chosen one to the middle.
#include <cmath>

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/scenes/party/arena_dressing.h"
#include "menu/customization.h"
#include "menu/menu_controller.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace qb::content::menu_scene {
namespace {

// Builds six small stages under one root, with plain meshes for the ground and props and moving
// parts driven by small frame components. Each stage function places its root through stage, adds
// scenery with solid, and then adds its figures, cars, tanks or fish. Figures are also registered
// by seat in the kits component, and some in the controller, which lets those reach them later.
// Heights are worked out by hand so that things stand on the surface below them.
constexpr float kStageSpacing = 100;
// Shared by all figures; runStage has to undo its lane's small scale to reach the same size.
constexpr float kFigureScale = 2.2f;

// Turns its object about y.
class Spin : public ComponentOf<Spin> {
public:
    float degreesPerSecond = 20;
    // Scales the turn by the frame's time, so the speed does not depend on the frame rate: 12
    // degrees a second make a full turn in 30 seconds.
    void onFrame() override {
        object().setLocalEuler(object().localEulerAngles() + Vec3(0, degreesPerSecond * time().deltaTime, 0));
    }
};

// Drives its object back and forth along its local x.
class Shuttle : public ComponentOf<Shuttle> {
public:
    // The ends may be in either order; with from 4.5 and to -2 the swing simply starts from the
    // other side. At 0.8 radians a second one round trip takes about 7.9 seconds.
    float from = -4, to = 4, rate = 0.8f;  // radians a second
    float phase = 0;
    void onFrame() override {
        phase += rate * time().deltaTime;
        Vec3 p = object().localPosition();
        // The sine runs from -1 to 1, so 0.5 * (1 + sin) runs from 0 to 1: phase 0 gives the
        // middle, a sine of -1 gives from and 1 gives to. Only x is replaced, which keeps the
        // object in its lane and at its height.
        p.x = from + (to - from) * 0.5f * (1 + std::sin(phase));
        object().setLocalPosition(p);
    }
};

Material mat(Color c) {
    Material m;
    m.color = c;
    return m;
}

Object& solid(Scene& s, Object& parent, const char* name, MeshPtr mesh, Color c, Vec3 at,
              Vec3 euler = Vec3(0)) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition(at);
    o.setLocalEuler(euler);
    o.add<MeshRenderer>(std::move(mesh), mat(c));
    return o;
}

// A figure standing at `at` facing the way `yaw` (degrees) points, in kit `seat`'s colour.
Object& figure(Scene& s, Object& parent, const std::string& name, int seat, Vec3 at, float yaw) {
    // The holder carries place, turn and size, and the child "SumoGuy" carries the body. Callers
    // look that child up by name to register or animate it.
    Object& holder = s.create(name, &parent);
    holder.setLocalPosition(at);
    holder.setLocalEuler({0, yaw, 0});
    holder.setLocalScale(Vec3(kFigureScale));
    Object& guy = s.create("SumoGuy", &holder);
    art::addBlockFigure(s, guy, {art::kSkin, art::kHair, art::kitTexture(seat, 0)}, true);
    return holder;
}

// The yaw that turns something at `at` towards the origin of its parent, with yaw 0 looking along
// +z. For (1.4, 0.03, -1.6) it is atan2(-1.4, 1.6), about -41 degrees. To face another point,
// subtract that point first.
float faceCentre(Vec3 at) { return std::atan2(-at.x, -at.z) * kRadToDeg; }

// Counts from 1: stage 1 stands at x 0 and stage 6 at 500.
Object& stage(Scene& s, Object& parent, int n, const char* name) {
    Object& st = s.create(name, &parent);
    st.setLocalPosition({kStageSpacing * (n - 1), 0, 0});
    return st;
}

void sumoStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 1, "Sumo_Scale");
    solid(s, st, "Water", Mesh::disc(7.5f, 64), Color::hex(0x5CC6EC), {0, -0.62f, 0});
    solid(s, st, "RingBase", Mesh::cylinder(5.0f, 0.9f, 64), Color::hex(0xB5743E), {0, -0.5f, 0});
    // Its top lies at -0.42 + 0.45 = 0.03, the height the wrestlers stand at. The line ring is
    // 0.01 higher, so the two surfaces do not flicker through each other.
    solid(s, st, "Ring", Mesh::cylinder(4.7f, 0.9f, 64), Color::hex(0xF5D9A0), {0, -0.42f, 0});
    solid(s, st, "RingLine", Mesh::ring(4.05f, 4.3f, 64), Color::hex(0xFFFBF0), {0, 0.04f, 0});
    // Only the wrestlers hang on the spinner, so they circle while the ring stays still, and they
    // keep facing the centre as they go.
    Object& spinner = s.create("Wrestlers", &st);
    spinner.add<Spin>().degreesPerSecond = 12;
    const Vec3 spots[] = {
        {1.4f, 0.03f, -1.6f}, {-2.0f, 0.03f, -0.9f}, {-0.8f, 0.03f, 1.9f}, {2.2f, 0.03f, 1.2f}};
    for (int k = 0; k < 4; ++k) {
        Object& f = figure(s, spinner, "MenuSumo" + std::to_string(k + 1), k, spots[k], faceCentre(spots[k]));
        m.kits.menuPlayers[k].push_back(f.child("SumoGuy"));
    }
}

void runStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 2, "Run_Scale");
    solid(s, st, "Grass", Mesh::box({22, 0.4f, 9}), Color::hex(0x7CC850), {0, -0.45f, 1});
    solid(s, st, "Track", Mesh::box({22, 0.42f, 3.6f}), Color::hex(0xD9644A), {0, -0.43f, 0});
    for (float z : {-0.6f, 0.6f})
        solid(s, st, "Lane", Mesh::box({22, 0.02f, 0.08f}), Color::hex(0xFFF6E0), {0, -0.21f, z});
    solid(s, st, "FinishPole", Mesh::cylinder(0.08f, 3, 12), Color::hex(0xFFF6E0), {5.6f, 1.3f, 2.1f});
    solid(s, st, "Flag", Mesh::box({1.1f, 0.7f, 0.05f}), art::kStop, {6.15f, 2.4f, 2.1f});
    // The runner walks between x -535 and -430.4 of this holder, a twentieth in scale.
    Object& lane = s.create("RunnerLane", &st);
    // The offset centres the walk: 24.14 - 430.4 * 0.05 is 2.62 and 24.14 - 535 * 0.05 is -2.61.
    lane.setLocalPosition({24.14f, 0, 0});
    lane.setLocalScale(Vec3(0.05f));
    Object& runner = s.create("MenuRunner", &lane);
    // After the scale of 0.05 the height of -4 is -0.2, the top of the lane lines.
    runner.setLocalPosition({-430.4f, -4, -8});
    runner.setLocalEuler({0, -90, 0});
    Object& guy = s.create("SumoGuy", &runner);
    // The factor 20 cancels the lane's 0.05, so the runner is as big as the other figures.
    guy.setLocalScale(Vec3(kFigureScale * 20));
    art::addBlockFigure(s, guy, {art::kSkin, art::kHair, art::kitTexture(0, 0)}, true);
    m.menu.menuRunRunnerObj = runner;
    m.kits.menuPlayers[0].push_back(&guy);
    // Starts at 1 because seat 0 is the runner, so each seat has one figure on this stage. The
    // fans stand at y -0.25, the top of the grass, at x -0.9, 1.7 and 4.3.
    for (int k = 1; k < 4; ++k) {
        Object& f = figure(s, st, "MenuRunFan" + std::to_string(k), k, {-3.5f + 2.6f * k, -0.25f, 2.6f}, 180);
        f.child("SumoGuy")->get<Animator>()->setBool("Win_b", true);
        m.kits.menuPlayers[k].push_back(f.child("SumoGuy"));
    }
}

void combatStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 3, "Combat_Scale");
    solid(s, st, "Yard", Mesh::box({16, 0.4f, 10}), Color::hex(0xC9B08A), {0, -0.2f, 1});
    for (Vec3 at : {Vec3{-2.6f, 0.6f, 0.6f}, Vec3{2.8f, 0.6f, 1.6f}, Vec3{0.2f, 0.6f, 3.4f}})
        solid(s, st, "Crate", Mesh::roundedBox({1.2f, 1.2f, 1.2f}, 0.08f), Color::hex(0xB07A3C), at,
              {0, 20, 0});
    const Vec3 spots[] = {{-4.2f, 0, -1.2f}, {4.2f, 0, -1.0f}, {-3.6f, 0, 3.2f}, {3.8f, 0, 3.6f}};
    for (int k = 0; k < 4; ++k) {
        // Taking off (0, 0, 1) makes them face the middle of the yard, which lies at z 1. The
        // first, at (-4.2, 0, -1.2), turns about 62 degrees.
        Object& f = figure(s, st, "MenuCombat" + std::to_string(k + 1), k, spots[k],
                           faceCentre(spots[k] - Vec3(0, 0, 1)));
        // A child of the body, so it moves with the figure and takes on its scale.
        Object& gun = s.create("Gun", f.child("SumoGuy"));
        gun.setLocalPosition({0.12f, 0.55f, 0.22f});
        gun.add<MeshRenderer>(Mesh::box({0.08f, 0.08f, 0.32f}), mat(art::kInk));
        m.menu.menuCombatPlayers.push_back(f.child("SumoGuy"));
        m.kits.menuPlayers[k].push_back(f.child("SumoGuy"));
    }
}

// Built lengthwise along x, the axis Shuttle moves along. The wheels have radius 0.28 and centres
// at 0.28, so they touch y 0, and the turn of 90 degrees about x lays their axles across the car.
Object& car(Scene& s, Object& parent, const std::string& name, Color c, Vec3 at) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition(at);
    solid(s, o, "Body", Mesh::roundedBox({2.2f, 0.6f, 1.2f}, 0.12f), c, {0, 0.55f, 0});
    solid(s, o, "Cabin", Mesh::roundedBox({1.1f, 0.5f, 1.0f}, 0.1f), Color::hex(0xBFE6FA), {-0.1f, 1.05f, 0});
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.62f, 0.62f})
            solid(s, o, "Wheel", Mesh::cylinder(0.28f, 0.2f, 16), art::kInk, {x, 0.28f, z}, {90, 0, 0});
    return o;
}

void pushCarStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 4, "PushCar_Scale");
    solid(s, st, "Pavement", Mesh::box({24, 0.4f, 10}), Color::hex(0xC7C2B8), {0, -0.22f, 1});
    solid(s, st, "Street", Mesh::box({24, 0.42f, 5}), Color::hex(0x4A4E5C), {0, -0.21f, 0.5f});
    for (int i = -5; i <= 5; ++i)
        solid(s, st, "Dash", Mesh::box({1.2f, 0.02f, 0.15f}), Color::hex(0xFFF6E0), {i * 2.2f, 0.01f, 0.5f});
    for (int k = 0; k < 4; ++k) {
        Object& c =
            car(s, st, "MenuCar" + std::to_string(k + 1), art::kSeatColors[k], {0, 0, k < 2 ? -0.6f : 1.6f});
        // Even cars swing between -4.5 and 2, odd ones between 4.5 and -2. The phase grows by 1.3
        // per car so that they do not move in step. Shuttle sets x from its first frame on, so the
        // 0 given above is only a placeholder.
        auto& sh = c.add<Shuttle>();
        sh.from = k % 2 ? 4.5f : -4.5f;
        sh.to = k % 2 ? -2.0f : 2.0f;
        sh.phase = k * 1.3f;
    }
}

Object& tank(Scene& s, Object& parent, const std::string& name, Color c, Vec3 at, float yaw) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition(at);
    o.setLocalEuler({0, yaw, 0});
    solid(s, o, "Tracks", Mesh::roundedBox({1.7f, 0.45f, 2.2f}, 0.1f), art::kInk, {0, 0.23f, 0});
    solid(s, o, "Hull", Mesh::roundedBox({1.5f, 0.5f, 1.9f}, 0.12f), c, {0, 0.65f, 0});
    // Dome and barrel share this holder, so Spin turns them together about the hull's middle while
    // the tank stays put.
    Object& turret = s.create("Turret", &o);
    turret.setLocalPosition({0, 1.05f, 0});
    solid(s, turret, "Dome", Mesh::cylinder(0.5f, 0.4f, 20), c, {0, 0, 0});
    // A cylinder stands upright, so 90 degrees about x lays it along z, the way the tank faces.
    solid(s, turret, "Barrel", Mesh::cylinder(0.1f, 1.3f, 12), art::kInk, {0, 0.05f, 0.8f}, {90, 0, 0});
    turret.add<Spin>().degreesPerSecond = 25;
    return o;
}

void tankStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 5, "Tank_Scale");
    solid(s, st, "Meadow", Mesh::box({18, 0.4f, 11}), Color::hex(0x86C95A), {0, -0.2f, 1});
    for (Vec3 at : {Vec3{-5.5f, 0, 4.5f}, Vec3{5.8f, 0, 4.2f}}) {
        solid(s, st, "Trunk", Mesh::cylinder(0.15f, 1.2f, 10), Color::hex(0x8A5A34), at + Vec3(0, 0.6f, 0));
        solid(s, st, "Crown", Mesh::cone(0.9f, 2.2f, 14), Color::hex(0x3E9B45), at + Vec3(0, 2.2f, 0));
    }
    // Tanks and cars take their colours from kSeatColors and are not registered with the kits,
    // unlike the figures.
    const Vec3 spots[] = {{-3.6f, 0, -1.2f}, {3.6f, 0, -1.0f}, {-2.4f, 0, 2.8f}, {2.8f, 0, 2.6f}};
    for (int k = 0; k < 4; ++k)
        tank(s, st, "MenuTank" + std::to_string(k + 1), art::kSeatColors[k], spots[k], faceCentre(spots[k]));
}

void reflexStage(MenuParts& m, Object& root) {
    Scene& s = m.s;
    Object& st = stage(s, root, 6, "Reflex_Scale");
    solid(s, st, "Bank", Mesh::cylinder(6.5f, 0.4f, 48), Color::hex(0x7CC850), {0, -0.25f, 1});
    solid(s, st, "Pond", Mesh::disc(3.6f, 48), Color::hex(0x2E9BD6), {0, -0.03f, 1});
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians, about 120 degrees, spread the three fish round the pond.
        float a = i * 2.1f;
        Object& fish =
            solid(s, st, "Fish", Mesh::roundedBox({0.8f, 0.35f, 0.25f}, 0.1f), Color::hex(0xFF8A3D),
                  {std::cos(a) * 1.6f, 0.2f, 1 + std::sin(a) * 1.4f}, {0, a * kRadToDeg, 0});
        auto& bob = fish.add<Bob>();
        bob.height = 0.35f;
        bob.amplitude = 0.6f;
        // A different rate for each fish, 2.5, 3.5 and 4.5, keeps them from rising together.
        bob.rate = 2.5f + i;
    }
    const Vec3 spots[] = {{-4.6f, 0, -0.8f}, {4.6f, 0, -0.6f}, {-3.4f, 0, 3.5f}, {3.6f, 0, 3.3f}};
    for (int k = 0; k < 4; ++k) {
        Object& f = figure(s, st, "MenuReflex" + std::to_string(k + 1), k, spots[k],
                           faceCentre(spots[k] - Vec3(0, 0, 1)));
        m.menu.menuReflexPlayers.push_back(f.child("SumoGuy"));
        m.kits.menuPlayers[k].push_back(f.child("SumoGuy"));
    }
}

}  // namespace

// The number inside each stage function sets its place, while the order of these calls sets the
// order in menuPlayers: each seat's list gets its sumo, run, combat and reflex figure in turn.
void addStages(MenuParts& m) {
    Object& root = m.s.create("Stages");
    sumoStage(m, root);
    runStage(m, root);
    combatStage(m, root);
    pushCarStage(m, root);
    tankStage(m, root);
    reflexStage(m, root);
}

}  // namespace qb::content::menu_scene
