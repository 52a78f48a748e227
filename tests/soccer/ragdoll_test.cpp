#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/soccer_names.h"
#include "support/game_host.h"

namespace qb {
namespace {

using soccer::PlayerController2;

struct Soccer : ::testing::Test {
    testing::GameHost g{3, "Soccer"};
    void SetUp() override {
        g.host->start();
        g.seconds(1);
    }
    PlayerController2& player(const char* name) { return *g.engine().find(name)->get<PlayerController2>(); }
    // Tips a player forward by `degrees` where he stands.
    void lean(PlayerController2& pc, float degrees) {
        Object& o = pc.object();
        float side = pc.isBlue() ? 1.0f : -1.0f;
        g.engine().system<Physics>().teleportTree(o, o.position(), eulerDegrees(side * degrees, 0, 0));
    }
    // How far ahead of the root, towards the goal he attacks, the kicking leg's foot is.
    float footAhead(PlayerController2& pc) {
        Object& leg = *pc.shooterLeg;
        Vec3 foot = leg.toWorld({0, -0.4f, 0});
        float d = foot.z - pc.object().position().z;
        return pc.isBlue() ? d : -d;
    }
};

// A press swings the kicking leg towards the goal the player attacks, for
// either team, and the release brings it back.
TEST_F(Soccer, APressSwingsTheKickingLegForwardAndTheReleaseBringsItBack) {
    for (const char* name : {soccer::kBlue1, soccer::kBlue2, soccer::kRed1, soccer::kRed2}) {
        EngineScope scope(g.engine());
        PlayerController2& pc = player(name);
        float rest = footAhead(pc);
        pc.KickHold();
        g.seconds(0.3);
        float swung = footAhead(pc);
        EXPECT_GT(swung, rest + 0.5f) << name;
        EXPECT_TRUE(pc.isShootingNow) << name;
        pc.KickRelease();
        g.seconds(0.8);
        EXPECT_LT(footAhead(pc), swung - 0.4f) << name;
        EXPECT_FALSE(pc.isShootingNow) << name;
    }
}

// Pushed over, a player on his feet rights himself, back to the slight forward
// lean he stands in.
TEST_F(Soccer, ALeaningPlayerRightsHimself) {
    EngineScope scope(g.engine());
    for (const char* name : {soccer::kRed2, soccer::kBlue2}) {
        PlayerController2& pc = player(name);
        float standing = pc.forwardLean();
        lean(pc, 35);
        float tipped = 0;
        for (int i = 0; i < 60; ++i) {
            g.seconds(1.0 / 60);
            tipped = std::max(tipped, std::abs(pc.forwardLean() - standing));
        }
        EXPECT_GT(tipped, 25) << name;
        g.seconds(6);
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            g.seconds(1.0 / 60);
            widest = std::max(widest, std::abs(pc.forwardLean() - standing));
        }
        EXPECT_LT(widest, tipped / 2) << name;
    }
}

// A jump goes the way the player leans: forward when he leans forward.
TEST_F(Soccer, AJumpGoesTheWayThePlayerLeans) {
    EngineScope scope(g.engine());
    for (const char* name : {soccer::kRed2, soccer::kBlue2}) {
        PlayerController2& pc = player(name);
        float side = pc.isBlue() ? 1.0f : -1.0f;
        // Tipped back, he swings forward through upright; jump on the forward swing.
        lean(pc, -30);
        g.until([&] { return pc.forwardLean() > 12 && (pc.leftLegOnGround || pc.rightLegOnGround); }, 4);
        ASSERT_GT(pc.forwardLean(), 12) << name;
        float z0 = pc.object().position().z;
        pc.KickHold();
        g.seconds(0.4);
        pc.KickRelease();
        EXPECT_GT(side * (pc.object().position().z - z0), 0.4f) << name;
        EXPECT_GT(pc.object().position().y, 0.6f) << name;
        g.seconds(3);
    }
}

}  // namespace
}  // namespace qb
