// The 3D passes, judged by the pixels they leave in the window.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_fixture.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

using testing::DrawingEngine;
using testing::hexRgb;
using testing::pixelAt;
using testing::Rgb;

// Builds small 3D scenes, draws them in DrawingEngine's offscreen window and judges single pixels,
// whole pictures and the renderer's counts of draws and shadow passes. The builders put a camera,
// a sun and meshes together, and seen() finds the pixel where a world point should show. Some
// tests compare places within one picture; others draw the same scene by two routes, such as still
// and moving, and expect the same result. The counts describe the latest frame, so they are read
// straight after drawing it.
constexpr int kWidth = 320, kHeight = 180;
const Vec3 kLightTravel = glm::normalize(Vec3(1, -1, 0.3f));  // towards +x: shadows fall to the right

// Clears to black, so a pixel of 0 means that nothing was drawn there; several tests rely on this.
// Returns the object, through which a test can reach the camera and change it.
Object& addCamera(Scene& s, Vec3 at, Vec3 lookAt) {
    Object& o = s.create("Camera");
    o.setPosition(at);
    o.setRotation(lookRotation(lookAt - at));
    auto& c = o.add<Camera>();
    c.clear = CameraClear::Color;
    c.clearColor = Color::hex(0x000000);
    c.fieldOfView = 50;
    return o;
}

// Returns the renderer so that the caller can mark it static or change its material before the
// first frame. Pass lit as false where a test needs the exact colour back.
MeshRenderer& addMesh(Scene& s, const char* name, MeshPtr mesh, Color color, Vec3 at, bool lit = true) {
    Object& o = s.create(name);
    o.setPosition(at);
    Material m;
    m.color = color;
    m.lit = lit;
    return o.add<MeshRenderer>(std::move(mesh), m);
}

// A sun whose shadows cover the middle of the ground.
void addSun(Scene& s) {
    Object& sun = s.create("Sun");
    sun.setRotation(lookRotation(kLightTravel));
    auto& light = sun.add<Light>();
    light.shadowExtent = 6;
    light.shadowStrength = 0.8f;
}

// The box is 1 high with its middle at 0.5, so it stands on the ground with its top at y = 1. It
// counts as moving unless the caller marks it static afterwards.
void buildLitBox(Scene& s, bool staticGround) {
    addCamera(s, {0, 4, -8}, {0, 0.5f, 0});
    addSun(s);
    addMesh(s, "Ground", Mesh::plane({12, 12}), Color::hex(0xC0C0C0), {0, 0, 0}).isStatic = staticGround;
    addMesh(s, "Box", Mesh::box({1, 1, 1}), Color::hex(0xC0C0C0), {0, 0.5f, 0});
}

// Goes from world to canvas to window pixel with the camera as it stands now, so the camera must
// not have moved since the shot. The point has to be inside the window, and nothing nearer may
// cover it.
Rgb seen(DrawingEngine& e, const Image& shot, Vec3 world) {
    auto* cam = e.scene().findComponent<Camera>();
    Vec2 px = e.screen().toPixels(Vec2(cam->worldToCanvas(world)));
    return pixelAt(shot, static_cast<int>(px.x), static_cast<int>(px.y));
}

TEST(SceneDrawing, LitBoxIsBrightTowardsTheLightAndShadowsTheGround) {
    for (bool staticGround : {false, true}) {
        SCOPED_TRACE(staticGround ? "static ground" : "moving ground");
        DrawingEngine e(kWidth, kHeight, [&](Scene& s) { buildLitBox(s, staticGround); });
        Image shot = e.frames(2);
        Rgb top = seen(e, shot, {0, 1, 0});
        Rgb front = seen(e, shot, {0, 0.5f, -0.5f});  // faces the camera, at a glancing angle to the light
        // Follows the light from the middle of the box's top to the ground. Dividing by the
        // downward part makes the step (1, -1, 0.3), which lands at (1, 0, 0.3). The last term
        // moves the point back to x = 0.8, inside the shadow but clear of the box, which ends at
        // 0.5.
        Vec3 shadowPoint = Vec3(0, 1, 0) + kLightTravel * (1.0f / -kLightTravel.y) + Vec3(-0.2f, 0, 0);
        Rgb shadowed = seen(e, shot, shadowPoint);
        Rgb litGround = seen(e, shot, {-2.5f, 0, 0});
        EXPECT_GT(top.brightness(), front.brightness());
        // Brightness adds up three channels, so 60 means about 20 steps in each.
        EXPECT_LT(shadowed.brightness() + 60, litGround.brightness());
        EXPECT_GT(litGround.brightness(), 300);
    }
}

TEST(SceneDrawing, StaticShadowsAreDrawnOnceAndKept) {
    DrawingEngine e(kWidth, kHeight, [](Scene& s) {
        buildLitBox(s, true);
        s.find("Box")->get<MeshRenderer>()->isStatic = true;
    });
    Image first = e.frames(1);
    // With ground and box both static, the one pass of this first frame fills the map that later
    // frames keep.
    EXPECT_EQ(e.renderer->stats().shadowRenders, 1);
    Image later = e.frames(3);
    // Counts the last of the three frames, in which nothing had to be drawn into the map.
    EXPECT_EQ(e.renderer->stats().shadowRenders, 0);
    Vec3 shadowPoint = Vec3(0, 1, 0) + kLightTravel * (1.0f / -kLightTravel.y) + Vec3(-0.2f, 0, 0);
    EXPECT_EQ(seen(e, first, shadowPoint).brightness(), seen(e, later, shadowPoint).brightness());
    EXPECT_LT(seen(e, later, shadowPoint).brightness() + 60, seen(e, later, {-2.5f, 0, 0}).brightness());

    // A moving caster brings one dynamic pass a frame, over the kept map.
    addMesh(e.scene(), "Mover", Mesh::box({1, 1, 1}), Color::hex(0xFFFFFF), {-2, 0.5f, 2});
    e.frames(2);
    // Still one and not two: the mover is drawn anew, while the static casters come from the kept
    // map.
    EXPECT_EQ(e.renderer->stats().shadowRenders, 1);
}

TEST(SceneDrawing, AMovingCastersShadowLeavesNoTraceWhereItWas) {
    const Vec3 first{-2.5f, 0.3f, 0}, second{2.5f, 0.3f, -2};
    auto build = [](Vec3 at) {
        // The inner function takes the position by value, because it runs after the outer call has
        // returned.
        return [at](Scene& s) {
            buildLitBox(s, true);
            s.find("Box")->get<MeshRenderer>()->isStatic = true;
            addMesh(s, "Mover", Mesh::box({0.6f, 0.6f, 0.6f}), Color::hex(0xFFFFFF), at);
        };
    };
    DrawingEngine moved(kWidth, kHeight, build(first));
    // Where the mover's shadow falls at first: beside it, away from the light.
    Vec3 firstShadow = first + Vec3(0, 0.3f, 0) + kLightTravel * (0.6f / -kLightTravel.y) + Vec3(-0.1f, 0, 0);
    // The mover's top is at 0.6, so its shadow point lies 0.6 to the right, less 0.1: x = -2.0,
    // with the mover itself ending at -2.2.
    Image before = moved.frames(2);
    EXPECT_LT(seen(moved, before, firstShadow).brightness() + 60,
              seen(moved, before, {-2.5f, 0, -2.5f}).brightness());
    moved.scene().find("Mover")->setPosition(second);
    Image after = moved.frames(2);
    // The same as a mover that was always at its second place: the map is whole again.
    DrawingEngine still(kWidth, kHeight, build(second));
    // The reference never had a mover at the first place. Any remains of the old shadow in the
    // kept map would make the two pictures differ at firstShadow.
    Image reference = still.frames(2);
    Vec3 boxShadow = Vec3(0, 1, 0) + kLightTravel * (1.0f / -kLightTravel.y) + Vec3(-0.2f, 0, 0);
    Vec3 secondShadow =
        second + Vec3(0, 0.3f, 0) + kLightTravel * (0.6f / -kLightTravel.y) + Vec3(-0.1f, 0, 0);
    for (Vec3 p : {firstShadow, boxShadow, secondShadow})
        EXPECT_EQ(seen(moved, after, p).brightness(), seen(still, reference, p).brightness());
}

TEST(SceneDrawing, UnlitColoursComeOutExactly) {
    const unsigned palette[] = {0x1B1F3B, 0x3A3F8F, 0xFFF6E0, 0x6EC828, 0x38A8F0, 0xFFC531, 0xF0503C};
    for (unsigned hex : palette) {
        SCOPED_TRACE(fmt::format("{:06X}", hex));
        DrawingEngine e(kWidth, kHeight, [&](Scene& s) {
            addCamera(s, {0, 0, -5}, {0, 0, 0});
            // The light is there to show that it leaves an unlit material alone.
            s.create("Sun").add<Light>();
            addMesh(s, "Card", Mesh::box({3, 3, 0.1f}), Color::hex(hex), {0, 0, 0}, false);
        });
        Image shot = e.frames(1);
        Rgb c = pixelAt(shot, kWidth / 2, kHeight / 2), want = hexRgb(hex);
        EXPECT_EQ(c.r, want.r);
        EXPECT_EQ(c.g, want.g);
        EXPECT_EQ(c.b, want.b);
    }
}

TEST(SceneDrawing, DisabledRenderersAndInactiveObjectsDoNotShow) {
    DrawingEngine e(kWidth, kHeight, [](Scene& s) {
        addCamera(s, {0, 0, -5}, {0, 0, 0});
        addMesh(s, "Card", Mesh::quad({3, 3}), Color::hex(0x6EC828), {0, 0, 0}, false);
    });
    auto* card = e.scene().find("Card");
    EXPECT_EQ(pixelAt(e.frames(), kWidth / 2, kHeight / 2).g, 0xC8);
    // Just one frame is drawn after each change, so hiding and showing must take effect in the
    // very next picture.
    card->get<MeshRenderer>()->setEnabled(false);
    EXPECT_EQ(pixelAt(e.frames(), kWidth / 2, kHeight / 2).g, 0);
    card->get<MeshRenderer>()->setEnabled(true);
    card->setActive(false);
    EXPECT_EQ(pixelAt(e.frames(), kWidth / 2, kHeight / 2).g, 0);
    card->setActive(true);
    EXPECT_EQ(pixelAt(e.frames(), kWidth / 2, kHeight / 2).g, 0xC8);
}

TEST(SceneDrawing, PositiveXIsOnTheRightAndDrawPosesMoveChildren) {
    DrawingEngine e(kWidth, kHeight, [](Scene& s) {
        addCamera(s, {0, 0, -10}, {0, 0, 0});
        Object& body = s.create("Body");
        Object& part = s.create("Part", &body);
        part.setLocalPosition({0, 1, 0});
        Material m;
        m.color = Color::hex(0xF0503C);
        m.lit = false;
        part.add<MeshRenderer>(Mesh::box({1, 1, 1}), m);
        // The body moves after the part was attached with a local offset of (0, 1, 0), so the part
        // ends up at (3, 1, 0).
        body.setPosition({3, 0, 0});
    });
    Image shot = e.frames();
    auto* cam = e.scene().findComponent<Camera>();
    Vec2 right = e.screen().toPixels(Vec2(cam->worldToCanvas({3, 1, 0})));
    EXPECT_GT(right.x, kWidth / 2);
    EXPECT_EQ(pixelAt(shot, int(right.x), int(right.y)).r, 0xF0);

    // Physics blends the body to x = -3 for drawing; the child goes along.
    e.scene().find("Body")->drawPose = glm::translate(Mat4(1), Vec3(-3, 0, 0));
    shot = e.frames();
    Vec2 left = e.screen().toPixels(Vec2(cam->worldToCanvas({-3, 1, 0})));
    EXPECT_EQ(pixelAt(shot, int(left.x), int(left.y)).r, 0xF0);
    // The old place must be empty again: the draw pose replaces the object's own position, it
    // doesn't add a second copy.
    EXPECT_EQ(pixelAt(shot, int(right.x), int(right.y)).r, 0);
}

TEST(SceneDrawing, ACameraTargetShowsInAUiQuadTheRightWayUp) {
    auto target = RenderTarget::make(64, 64);
    DrawingEngine e(kWidth, kHeight, [&](Scene& s) {
        Object& o = addCamera(s, {0, 0, -5}, {0, 0, 0});
        auto* c = o.get<Camera>();
        c->orthographic = true;
        // With a square target the view reaches from -2 to 2 both ways. The quad, 4 by 2 around y
        // = 1, therefore covers exactly the upper half.
        c->size = 2;
        c->target = target;
        c->clearColor = Color::hex(0x3A3F8F);
        // Fills the upper half of the target's view only.
        addMesh(s, "Upper", Mesh::quad({4, 2}), Color::hex(0xFFC531), {0, 1, 0}, false);
    });
    UiQuad q;
    q.target = target;
    // Shows the target 200 units square around the middle of the canvas, so the points 50 above
    // and below lie well inside its two halves.
    q.transform = glm::mat3(200, 0, 0, 0, 200, 0, 0, 0, 1);
    e.scene().create("Panel").add<testing::UiFiller>().quads = {q};
    Image shot = e.frames(2);
    Vec2 upper = e.screen().toPixels({0, 50}), lower = e.screen().toPixels({0, -50});
    EXPECT_EQ(pixelAt(shot, int(upper.x), int(upper.y)).r, 0xFF);
    // The lower half shows the target's own clear colour, not the window's.
    EXPECT_EQ(pixelAt(shot, int(lower.x), int(lower.y)).r, 0x3A);

    // Hidden, the picture is not drawn at all; shown again, it is whole at once.
    auto& filler = *e.scene().find("Panel")->get<testing::UiFiller>();
    filler.quads[0].color.a = 0;
    e.frames();
    // The target's camera is the only one here, so with its quad fully transparent there is
    // nothing left to draw.
    EXPECT_EQ(e.renderer->stats().drawCalls, 0);
    // Moved while hidden, so a picture left over from before would show the colours the wrong way
    // round below.
    e.scene().find("Upper")->setPosition({0, -1, 0});
    filler.quads[0].color.a = 1;
    shot = e.frames();
    EXPECT_EQ(pixelAt(shot, int(upper.x), int(upper.y)).r, 0x3A);
    EXPECT_EQ(pixelAt(shot, int(lower.x), int(lower.y)).r, 0xFF);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(SceneDrawing, SkyGradientRunsFromTopToBottom) {
    testing::DrawingEngine e(kWidth, kHeight, [](Scene& s) {
        auto& c = s.create("Camera").add<Camera>();
        c.clear = CameraClear::Sky;
        c.skyTop = Color::hex(0x2F86E0);
        c.skyBottom = Color::hex(0xFFF6E0);
    });
    Image shot = e.frames();
    Rgb top = pixelAt(shot, kWidth / 2, 0), bottom = pixelAt(shot, kWidth / 2, kHeight - 1);
    // The outermost rows lie half a pixel inside the gradient's ends, so the colours are close to
    // the stops but need not equal them.
    EXPECT_NEAR(top.r, 0x2F, 3);
    EXPECT_NEAR(top.b, 0xE0, 3);
    EXPECT_NEAR(bottom.r, 0xFF, 3);
    EXPECT_NEAR(bottom.b, 0xE0, 3);
    // Halfway down, the red should be near 151, between 47 and 255. This rules out a picture that
    // holds the top colour for too long.
    EXPECT_GT(pixelAt(shot, kWidth / 2, kHeight / 2).r, top.r + 40);
}

TEST(SceneDrawing, TransparentMaterialsBlendOverWhatIsBehind) {
    testing::DrawingEngine e(kWidth, kHeight, [](Scene& s) {
        addCamera(s, {0, 0, -5}, {0, 0, 0});
        addMesh(s, "Back", Mesh::quad({4, 4}), Color::hex(0xFFFFFF), {0, 0, 1}, false);
        MeshRenderer& glass =
            addMesh(s, "Glass", Mesh::quad({2, 2}), Color::hex(0xF0503C, 0.5f), {0, 0, 0}, false);
        glass.material.transparent = true;
    });
    Rgb mixed = pixelAt(e.frames(), kWidth / 2, kHeight / 2);
    // Half of the glass over white: (240 + 255) / 2 is 247.5 for red and (80 + 255) / 2 is 167.5
    // for green.
    EXPECT_NEAR(mixed.r, (0xF0 + 0xFF) / 2, 2);
    EXPECT_NEAR(mixed.g, (0x50 + 0xFF) / 2, 2);
}

TEST(SceneDrawing, ARendererInstalledLateFindsWhatIsAlreadyThere) {
    Window window(WindowConfig{"test", kWidth, kHeight, false, false, true});  // outlives the renderer
    // The scene is built in here, before there is a renderer, so the renderer has to pick up
    // components that were already enabled.
    testing::BareEngine bare([](Scene& s) {
        addCamera(s, {0, 0, -5}, {0, 0, 0});
        addMesh(s, "Card", Mesh::quad({3, 3}), Color::hex(0x6EC828), {0, 0, 0}, false);
    });
    Renderer& r = bare.engine->addSystem<Renderer>(window);
    // Draws directly, without running an engine frame first, so nothing but the installation can
    // have made the card known.
    r.draw();
    EXPECT_EQ(pixelAt(window.readPixels(), kWidth / 2, kHeight / 2).g, 0xC8);
    EXPECT_EQ(r.stats().drawCalls, 1);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(SceneDrawing, TexturedMaterialsShowTheImageTopUp) {
    auto img = std::make_shared<Image>(1, 2);
    // With smoothing the two rows would blend into each other and the exact colours checked below
    // would be lost.
    img->smooth = false;
    const std::uint8_t texels[8] = {0xF0, 0x50, 0x3C, 255, 0x38, 0xA8, 0xF0, 255};  // stop over online
    std::copy(texels, texels + 8, img->pixels.begin());
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "lit" : "unlit");
        testing::DrawingEngine e(kWidth, kHeight, [&](Scene& s) {
            addCamera(s, {0, 0, -5}, {0, 0, 0});
            MeshRenderer& card = addMesh(s, "Card", Mesh::quad({3, 3}), Color::hex(0xFFFFFF), {0, 0, 0}, lit);
            card.material.texture = img;
        });
        Image shot = e.frames();
        // The card reaches from -1.5 to 1.5 and the rows meet at 0, so both points lie near the
        // middle of their row.
        Rgb upper = seen(e, shot, {0, 0.7f, 0}), lower = seen(e, shot, {0, -0.7f, 0});
        EXPECT_GT(upper.r, upper.b);
        EXPECT_GT(lower.b, lower.r);
        // Lighting changes the brightness, so the lit card is judged only by which channel is
        // stronger.
        if (!lit) {
            EXPECT_EQ(upper.r, 0xF0);
            EXPECT_EQ(lower.g, 0xA8);
        }
    }
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// Two jointed parts, a textured one and a plain one, with a ground to shadow:
// as a renderer per part, or as one skinned renderer on the same joints.
void buildJointedParts(Scene& s, bool skinned, const ImagePtr& kit) {
    addCamera(s, {1, 3, -6}, {0, 1, 0});
    addSun(s);
    addMesh(s, "Ground", Mesh::plane({12, 12}), Color::hex(0xC0C0C0), {0, 0, 0});
    Object& hip = s.create("Hip");
    hip.setPosition({-0.5f, 1.2f, 0});
    hip.setRotation(eulerDegrees(20, 30, 10));
    Object& knee = s.create("Knee", &hip);
    knee.setLocalPosition({0.9f, -0.3f, 0.2f});
    knee.setLocalRotation(eulerDegrees(-40, 0, 25));
    // The scale belongs to the joint, so it enlarges the shin's offset as well as its mesh. The
    // bones must carry it through in the same way.
    knee.setLocalScale(Vec3(1.3f));
    MeshPtr thigh = Mesh::roundedBox({0.6f, 0.9f, 0.5f}, 0.1f), shin = Mesh::box({0.4f, 0.8f, 0.4f});
    const Vec3 thighAt{0, -0.2f, 0}, shinAt{0.1f, -0.4f, 0};
    const Color thighColor = Color::hex(0xFFFFFF), shinColor = Color::hex(0x6EC828);
    if (!skinned) {
        auto part = [&](Object& joint, const MeshPtr& mesh, Vec3 at, Color color, const ImagePtr& texture) {
            Object& o = s.create("Part", &joint);
            o.setLocalPosition(at);
            Material m;
            m.color = color;
            m.texture = texture;
            o.add<MeshRenderer>(mesh, m);
        };
        part(hip, thigh, thighAt, thighColor, kit);
        part(knee, shin, shinAt, shinColor, nullptr);
        return;
    }
    Mesh::Part parts[2];
    // The last two values are the index of the bone that carries the part and whether the part
    // takes the material's texture. The shin has to stay plain although both parts now share one
    // material.
    parts[0] = {thigh.get(), glm::translate(Mat4(1), thighAt), thighColor, 0, true};
    parts[1] = {shin.get(), glm::translate(Mat4(1), shinAt), shinColor, 1, false};
    Material m;
    m.texture = kit;
    // The renderer's own object stands elsewhere: the bones alone place the parts.
    Object& holder = s.create("Figure");
    holder.setPosition({5, 0, 5});
    auto& r = holder.add<MeshRenderer>(Mesh::merge(parts), m);
    // The order must match the indices given to the parts: 0 for the hip, 1 for the knee.
    r.bones = {hip, knee};
}

TEST(SceneDrawing, ASkinnedRendererDrawsEachPartWhereItsBoneHoldsIt) {
    auto kit = std::make_shared<Image>(2, 2);
    kit->smooth = false;
    // Four different colours, so that a flipped or shifted texture would show up in the
    // comparison.
    const std::uint8_t texels[16] = {0xF0, 0x50, 0x3C, 255, 0x38, 0xA8, 0xF0, 255,
                                     0xFF, 0xC5, 0x31, 255, 0x3A, 0x3F, 0x8F, 255};
    std::copy(texels, texels + 16, kit->pixels.begin());
    Image shots[2];
    int draws[2] = {};
    for (bool skinned : {false, true}) {
        DrawingEngine e(kWidth, kHeight, [&](Scene& s) { buildJointedParts(s, skinned, kit); });
        // The bool serves as the index: 0 holds the separate parts, 1 the skinned figure.
        shots[skinned] = e.frames(2);
        draws[skinned] = e.renderer->stats().drawCalls;
    }
    EXPECT_EQ(draws[0], draws[1] + 2);  // one draw fewer in the view and one in the shadow map
    int lit = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgb a = pixelAt(shots[0], x, y), b = pixelAt(shots[1], x, y);
            // Keeps the largest difference of a single channel anywhere in the picture, so one
            // wrong pixel is enough to fail.
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            lit += a.brightness() > 0;
        }
    // Two black pictures would agree as well, so more than half of the window must show something.
    EXPECT_GT(lit, kWidth * kHeight / 2);
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// Scenery of differently coloured, turned and mirrored parts, drawn as still
// parts (merged into batches) or as moving ones (each on its own).
void buildScenery(Scene& s, bool still) {
    addCamera(s, {1, 4, -7}, {0, 0.5f, 0});
    addSun(s);
    addMesh(s, "Ground", Mesh::plane({12, 12}), Color::hex(0xC0C0C0), {0, 0, 0}).isStatic = still;
    // A rail longer than a region, cut where the regions meet.
    MeshPtr rail = Mesh::capsule(0.15f, 150, 8);
    // Turned on its side, the rail lies along x from 40 - 75 = -35 to 40 + 75 = 115, passing
    // through the view.
    addMesh(s, "Rail", rail, Color::hex(0x3A3F8F), {40, 0.3f, 2.5f}).isStatic = still;
    s.find("Rail")->setRotation(eulerDegrees(0, 0, 90));
    const Color colours[] = {Color::hex(0xF0503C), Color::hex(0x38A8F0), Color::hex(0x6EC828),
                             Color::hex(0xFFC531)};
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& r =
            addMesh(s, fmt::format("Part{}", i).c_str(), Mesh::roundedBox({1, 0.8f, 0.6f}, 0.1f), colours[i],
                    {-2.2f + i * 1.5f, 0.4f, i % 2 * 1.2f});
        r.object().setRotation(eulerDegrees(0, i * 25.0f, 0));
        // The mirrored part reverses its triangles, which a batch has to make up for when it bakes
        // the part in.
        if (i == 3) r.object().setLocalScale({-1, 1, 1});
        r.isStatic = still;
    }
}

TEST(SceneDrawing, StillPartsAreDrawnInOneBatchThatFollowsTheirChanges) {
    // Returns the largest difference of one channel over all pixels; 0 means equal pictures.
    auto worstDifference = [](const Image& a, const Image& b) {
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
                worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return worst;
    };
    DrawingEngine still(kWidth, kHeight, [](Scene& s) { buildScenery(s, true); });
    DrawingEngine moving(kWidth, kHeight, [](Scene& s) { buildScenery(s, false); });
    // The same changes to both, each picture compared after each.
    const std::function<void(Scene&)> changes[] = {
        [](Scene&) {},
        [](Scene& s) { s.find("Part1")->get<MeshRenderer>()->material.color = Color::hex(0x3A3F8F); },
        [](Scene& s) {
            s.find("Part2")->setPosition({0.5f, 0.4f, -1.5f});
        },
        [](Scene& s) { s.destroy(*s.find("Part0")); },
        [](Scene& s) { s.find("Part3")->get<MeshRenderer>()->setEnabled(false); },
    };
    // The changes add up: each is made on top of the earlier ones, to both scenes alike. The first
    // does nothing, so the untouched scenes are compared too.
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(fmt::format("change {}", i));
        changes[i](still.scene());
        changes[i](moving.scene());
        Image a = still.frames(2), b = moving.frames(2);
        // Two steps are left for rounding, as batched vertices are placed and coloured by another
        // route than single parts.
        EXPECT_LE(worstDifference(a, b), 2);
        if (i == 0) {
            // A draw for each region near the view, none for the kept shadows;
            // the moving parts draw one each, in the view and in the shadow map.
            EXPECT_LE(still.renderer->stats().drawCalls, 3);
            // Six renderers, the ground, the rail and four parts, each drawn twice: 12 draws.
            EXPECT_EQ(moving.renderer->stats().drawCalls, 2 * 6);
        }
    }
}

}  // namespace
}  // namespace qb
