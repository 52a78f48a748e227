// A small toy-box scene, drawn whole; kept as a picture when asked, for a person to judge.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/png_file.h"
#include "platform/render/render_fixture.h"

namespace qb {
namespace {

// Builds a whole scene of primitive shapes, jointless figures, a sun, a particle burst and a row
// of buttons, and draws it for eight frames. addThing and addFigure fill the 3D scene while the
// engine loads it. buttonSprite paints the buttons on a Canvas, and sprite places them as quads
// that a UiFiller hands to the renderer in each frame. The picture is written to a file on
// request, and the only value checked is its width.
constexpr unsigned kSand = 0xF2C98A, kSandSide = 0xC98A4E, kPaper = 0xFFF6E0, kWater = 0x7CCBEF;

// Gives the new object one renderer with a plain coloured material. Things that stay put can be
// marked static; the default is a moving one.
void addThing(Scene& s, const char* name, MeshPtr mesh, Color color, Vec3 at, Vec3 euler = Vec3(0),
              bool isStatic = false) {
    Object& o = s.create(name);
    o.setPosition(at);
    o.setEuler(euler);
    Material m;
    m.color = color;
    auto& r = o.add<MeshRenderer>(std::move(mesh), m);
    r.isStatic = isStatic;
}

// Hangs the parts under one root, so a single position and turn place the whole figure. The root
// lies at the soles: the legs are 0.5 high with their middle at 0.25, so they start at 0.
void addFigure(Scene& s, Vec3 at, float turn, unsigned shirt) {
    Object& root = s.create("Figure");
    root.setPosition(at);
    root.setEuler({0, turn, 0});
    auto part = [&](MeshPtr mesh, unsigned color, Vec3 local) {
        Object& o = s.create("Part", &root);
        o.setLocalPosition(local);
        Material m;
        m.color = Color::hex(color);
        o.add<MeshRenderer>(std::move(mesh), m);
    };
    // Both legs share this one mesh, as the lambda takes its pointer by value and moves only its
    // own copy.
    auto limb = Mesh::roundedBox({0.28f, 0.5f, 0.3f}, 0.06f);
    part(limb, 0xF1C7A0, {-0.17f, 0.25f, 0});
    part(limb, 0xF1C7A0, {0.17f, 0.25f, 0});
    part(Mesh::roundedBox({0.62f, 0.22f, 0.36f}, 0.06f), 0xFFFFFF, {0, 0.56f, 0});
    part(Mesh::roundedBox({0.66f, 0.5f, 0.38f}, 0.08f), shirt, {0, 0.9f, 0});
    part(Mesh::roundedBox({0.2f, 0.5f, 0.24f}, 0.06f), 0xF1C7A0, {-0.44f, 0.92f, 0});
    part(Mesh::roundedBox({0.2f, 0.5f, 0.24f}, 0.06f), 0xF1C7A0, {0.44f, 0.92f, 0});
    part(Mesh::roundedBox({0.56f, 0.52f, 0.52f}, 0.1f), 0xF1C7A0, {0, 1.45f, 0});
    part(Mesh::roundedBox({0.6f, 0.16f, 0.56f}, 0.06f), 0x4A2C1A, {0, 1.74f, 0});
    // The head's front is at z = -0.26. These boxes reach from -0.255 to -0.275, so they stand out
    // a little instead of lying in the same plane.
    part(Mesh::box({0.08f, 0.1f, 0.02f}), 0x1B1F3B, {-0.12f, 1.5f, -0.265f});
    part(Mesh::box({0.08f, 0.1f, 0.02f}), 0x1B1F3B, {0.12f, 1.5f, -0.265f});
}

// A thick-outlined button sprite, as the widget layer will make them.
ImagePtr buttonSprite(const char* label, unsigned fill, unsigned shade) {
    constexpr int kW = 360, kH = 120;
    Canvas c(kW, kH);
    // This dark shape ends at y = 116 and the face drawn over it at 108, which leaves a lip of 8
    // pixels below the face.
    c.roundedRect(4, 10, kW - 8, kH - 14, 26);
    c.fill(Color::hex(0x1B1F3B));
    c.roundedRect(4, 4, kW - 8, kH - 16, 26);
    // The gradient runs from 4 to 108, exactly the height of the face. The path is kept for the
    // outline.
    c.fillLinear({0, 4}, {0, kH - 12}, {{0, Color::hex(fill)}, {1, Color::hex(shade)}}, true);
    c.stroke(Color::hex(0x1B1F3B), 6);
    c.setFont(Font::load("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"), 64);
    TextMetrics m = c.measure(label);
    Vec2 pen((kW - m.width) / 2, 84);
    // A dark copy of the label 4 pixels lower goes first, so the outlined white one covers all but
    // its lower edge.
    c.textPath(label, pen + Vec2(0, 4));
    c.fill(Color::hex(0x1B1F3B));
    c.textPath(label, pen);
    c.stroke(Color::hex(0x1B1F3B), 8, true);
    c.fill(Color::hex(0xFFFFFF));
    return c.makeImage();
}

UiQuad sprite(ImagePtr image, Vec2 centre, Vec2 size) {
    UiQuad q;
    q.image = std::move(image);
    // The matrix is filled column by column: two columns of scale, then the centre as the
    // translation.
    q.transform = glm::mat3(size.x, 0, 0, 0, size.y, 0, centre.x, centre.y, 1);
    return q;
}

TEST(Look, ToyBoxSceneSavesAPicture) {
    testing::DrawingEngine e(1280, 720, [](Scene& s) {
        Object& cam = s.create("Camera");
        cam.setPosition({0, 7.5f, -11});
        // Reads the position back, so it must come after setPosition.
        cam.setRotation(lookRotation(Vec3(0, 0.4f, 0) - cam.position()));
        auto& c = cam.add<Camera>();
        c.fieldOfView = 40;

        Object& sun = s.create("Sun");
        sun.setRotation(lookRotation({0.45f, -1, 0.55f}));
        auto& l = sun.add<Light>();
        l.shadowExtent = 9;

        // The arena: water, a sand disc on a darker base, a paper ring on top.
        addThing(s, "Water", Mesh::disc(9.5f), Color::hex(kWater), {0, -0.3f, 0}, {}, true);
        addThing(s, "Base", Mesh::cylinder(5.2f, 0.8f, 64), Color::hex(kSandSide), {0, -0.35f, 0}, {}, true);
        // The sand's top is at 0.1, above the base's at 0.05. The ring at 0.105 lies just clear of
        // the sand, so the two don't fight over the same depth, and the figures stand at 0.1.
        addThing(s, "Sand", Mesh::cylinder(5.0f, 0.2f, 64), Color::hex(kSand), {0, 0.0f, 0}, {}, true);
        addThing(s, "Ring", Mesh::ring(4.3f, 4.55f, 64), Color::hex(kPaper), {0, 0.105f, 0}, {}, true);

        addFigure(s, {-1.6f, 0.1f, -0.8f}, 20, 0xF0503C);
        addFigure(s, {-0.6f, 0.1f, 1.4f}, -10, 0x6EC828);
        addFigure(s, {1.2f, 0.1f, -1.2f}, -25, 0x38A8F0);
        addFigure(s, {2.2f, 0.1f, 1.1f}, 15, 0xFFC531);
        addThing(s, "Ball", Mesh::sphere(0.35f), Color::hex(0xFFFFFF), {0.3f, 0.45f, 0.2f});
        addThing(s, "Post", Mesh::capsule(0.25f, 1.4f), Color::hex(0x3A3F8F), {-3.2f, 0.8f, 1.5f});
        addThing(s, "Cone", Mesh::cone(0.35f, 0.8f), Color::hex(0xF0503C), {3.4f, 0.5f, -0.6f});
        addThing(s, "Crate", Mesh::roundedBox({0.9f, 0.9f, 0.9f}, 0.12f), Color::hex(0xFFC531),
                 {-3.0f, 0.55f, -1.6f}, {0, 30, 0});

        Object& puff = s.create("Puff");
        puff.setPosition({0.3f, 0.8f, 0.2f});
        auto& p = puff.add<ParticleSystem>();
        p.bursts = {{0, 30}};
        p.emissionRate = 0;
    });
    e.scene().create("Ui").add<testing::UiFiller>().quads = {
        sprite(buttonSprite("PLAY", 0x8EE048, 0x5FB520), {0, -270}, {300, 100}),
        sprite(buttonSprite("ONLINE", 0x5CC0FF, 0x2E93DB), {-380, -270}, {270, 90}),
        sprite(buttonSprite("SOCCER", 0xFF7563, 0xD9402E), {380, -270}, {270, 90}),
    };
    // Eight frames of a sixtieth make about 0.13 seconds, time for the burst to spread before the
    // picture is read.
    Image shot = e.frames(8);
    // QB_RENDER_SHOT names a file to keep the picture in, for a person to look at.
    if (const char* file = std::getenv("QB_RENDER_SHOT")) savePng(shot, file);
    EXPECT_EQ(shot.width, 1280);
}

}  // namespace
}  // namespace qb
