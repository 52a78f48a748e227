// Particles and lines: their life on game time, and what they leave on screen.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_fixture.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

using testing::pixelAt;

ParticleSystem& addPuff(Scene& s, bool looping) {
    Object& o = s.create("Puff");
    auto& p = o.add<ParticleSystem>();
    p.looping = looping;
    p.duration = 0.5f;
    p.lifetime = {0.2f, 0.3f};
    p.emissionRate = 0;
    p.bursts = {{0, 12}};
    return p;
}

TEST(Particles, PlayingFollowsGameTimeWithoutAWindow) {
    testing::BareEngine e;
    ParticleSystem& once = addPuff(e.scene(), false);
    ParticleSystem& loop = addPuff(e.scene(), true);
    e.frames(1);
    EXPECT_TRUE(once.isPlaying());  // started by being enabled
    e.seconds(0.7);
    EXPECT_TRUE(once.isPlaying());  // its last particles are still alive
    e.seconds(0.2);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
    loop.stop();
    e.seconds(0.35);
    EXPECT_FALSE(loop.isPlaying());

    once.play();
    EXPECT_TRUE(once.isPlaying());
    once.object().setActive(false);
    EXPECT_FALSE(once.isPlaying());
    once.object().setActive(true);  // enabling plays again
    EXPECT_TRUE(once.isPlaying());
}

TEST(Particles, BurstsAndRatesEmitAndParticlesDie) {
    testing::DrawingEngine e(160, 90, {});
    ParticleSystem& burst = addPuff(e.scene(), true);
    ParticleSystem& stream = addPuff(e.scene(), false);
    stream.bursts.clear();
    stream.emissionRate = 100;
    stream.duration = 1;
    e.frames(1, 0.05);
    EXPECT_EQ(burst.particles().size(), 12u);
    EXPECT_EQ(stream.particles().size(), 5u);
    e.frames(10, 0.05);  // past half a second: the first burst has died, the second cycle's is alive
    EXPECT_EQ(burst.particles().size(), 12u);
    // At 100 a second, those younger than the least lifetime (0.2 s) all live,
    // none older than the most (0.3 s).
    EXPECT_GE(stream.particles().size(), 20u);
    EXPECT_LE(stream.particles().size(), 30u);
    // Gravity pulls them down; they start at the object.
    for (const auto& p : burst.particles()) EXPECT_LT(glm::length(p.position), 3.0f);
    burst.clear();
    EXPECT_TRUE(burst.particles().empty());
}

TEST(Lines, APolylineShowsAsACameraFacingBand) {
    testing::DrawingEngine e(320, 180, [](Scene& s) {
        Object& cam = s.create("Camera");
        cam.setPosition({0, 0, -10});
        auto& c = cam.add<Camera>();
        c.clear = CameraClear::Color;
        c.clearColor = Color::hex(0x000000);
        c.orthographic = true;
        c.size = 5;
        auto& line = s.create("Laser").add<LineRenderer>();
        line.points = {{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}};
        line.width = 0.5f;
        line.color = Color::hex(0xF0503C);
    });
    Image shot = e.frames();
    auto* cam = e.scene().findComponent<Camera>();
    auto at = [&](Vec3 w) {
        Vec2 p = e.screen().toPixels(Vec2(cam->worldToCanvas(w)));
        return pixelAt(shot, int(p.x), int(p.y));
    };
    EXPECT_EQ(at({-2, 0, 0}).r, 0xF0);
    EXPECT_EQ(at({0, 2, 0}).r, 0xF0);
    EXPECT_EQ(at({-2, 0.5f, 0}).r, 0);  // beyond half the width
    EXPECT_EQ(at({2, 0, 0}).r, 0);
}

}  // namespace
}  // namespace qb
