// The 2D prototypes: the kicker's kick motors by side, the slowing zones,
// the launchers' reload and the projectiles' bursts.
#include <gtest/gtest.h>

#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/hinge_joint2d.h"
#include "prototypes/area_effector.h"
#include "prototypes/player_controller.h"
#include "prototypes/projectile.h"
#include "prototypes/shooter_shoot.h"
#include "prototypes_fixture.h"

namespace qb::proto {
namespace {

using testing::PrototypeFixture;

Object& box(Scene& s, const std::string& name, Vec2 at, Vec2 size, bool body, Object* parent = nullptr) {
    Object& o = s.create(name, parent);
    o.setPosition({at, 0});
    o.add<BoxCollider2D>().setSize(size);
    if (body) o.add<Body2D>();
    return o;
}

// A kicker of one torso and one kicking leg, floating, under `name`.
void kickerNamed(Scene& s, const std::string& name) {
    Object& root = box(s, name, {0, 5}, {1, 2}, true);
    root.get<Body2D>()->setGravityScale(0);
    Object& leg = box(s, "RightLeg", {0, 3.5f}, {0.4f, 1.2f}, true, &root);
    leg.get<Body2D>()->setGravityScale(0);
    auto& hinge = leg.add<HingeJoint2D>();
    hinge.connectedBody = *root.get<Body2D>();
    hinge.setLimits({-30, 110});
    hinge.setUseLimits(true);
    hinge.setUseMotor(true);
    Object& arm = box(s, "LeftArm", {0, 5}, {0.3f, 1}, true, &root);
    arm.get<Body2D>()->setGravityScale(0);
    auto& shoulder = root.add<HingeJoint2D>();
    shoulder.connectedBody = *arm.get<Body2D>();
    auto& c = root.add<PlayerController>();
    c.tekmebacak = leg;
    c.motor2d.motorSpeed = 25;  // a scene value the kick keeps when it knows no side
    c.hingeJoints.push_back(shoulder);
}

TEST(Kicker, KickMotorsFollowTheSideTheNameGives) {
    struct Case {
        const char* name;
        float hold, release;  // the kicking leg's motor speed
        float armHold;        // the left arm's, where the body's hinges take it
    } cases[] = {
        {"RedPlayer1", 1100, -1100, -1540},
        {"BluePlayer1", -1100, 1100, 1540},
        {"RedPlayer2", 1100, -1100, 0},  // the second players' arms keep their own motors
        {"Goalie", 25, 25, 0},           // neither side: the speed stays, the leg still gets it
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PrototypeFixture w([&](Scene& s) { kickerNamed(s, k.name); });
        w.steps(10);  // past the warm-up kick
        auto& c = w.component<PlayerController>(k.name);
        auto& leg = w.component<HingeJoint2D>("RightLeg");
        auto& shoulder = w.component<HingeJoint2D>(k.name);
        c.KickHold();
        EXPECT_FLOAT_EQ(leg.motor().motorSpeed, k.hold);
        EXPECT_FLOAT_EQ(leg.motor().maxMotorTorque, PlayerController::kLegTorque);
        EXPECT_FLOAT_EQ(shoulder.motor().motorSpeed, k.armHold);
        c.KickRelease();
        EXPECT_FLOAT_EQ(leg.motor().motorSpeed, k.release);
    }
}

TEST(Kicker, JumpsOnlyWithAFootDownAndOncePerCooldown) {
    PrototypeFixture w([](Scene& s) { kickerNamed(s, "RedPlayer1"); });
    w.steps(10);
    auto& c = w.component<PlayerController>("RedPlayer1");
    auto& body = w.component<Body2D>("RedPlayer1");
    c.ziplama_factor = 500;
    c.KickHold();  // airborne: no jump, only the swing's stir
    w.steps(1);
    EXPECT_NEAR(body.velocity().y, 0, 0.3);
    c.leftOnGround = true;
    c.KickHold();
    c.KickHold();  // within 0.1 s: the same jump
    w.steps(1);
    float once = body.velocity().y;
    EXPECT_GT(once, 0.5f);
    w.seconds(0.12);
    c.KickHold();  // the cooldown is over
    w.steps(1);
    EXPECT_GT(body.velocity().y, once + 0.5f);
}

// The torque acts in the step after the turn rate is capped, so a kicker
// leaning 60 degrees is upright again within half a second.
TEST(Kicker, StandsUpFromALeanOnlyWithAFootDown) {
    struct Case {
        float lean;
        bool footDown;
        float after;  // degrees off upright, half a second later
    } cases[] = {{60, true, 0}, {300, true, 0}, {60, false, 60}, {180, true, 180}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.lean << (k.footDown ? " standing" : " airborne"));
        PrototypeFixture w([](Scene& s) { kickerNamed(s, "RedPlayer1"); });
        w.steps(10);
        w.component<PlayerController>("RedPlayer1").rightOnGround = k.footDown;
        w.get("RedPlayer1").setLocalEuler({0, 0, k.lean});
        w.steps(25);
        float z = w.component<Body2D>("RedPlayer1").rotation();
        float off = z > 180 ? 360 - z : z;
        EXPECT_NEAR(off, k.after, 5);
    }
}

Object& ballAt(Scene& s, Vec2 at) {
    Object& top = s.create(areaEffector::kBall);
    top.setPosition({at, 0});
    top.add<CircleCollider2D>().setRadius(0.3f);
    top.add<Body2D>().setGravityScale(0);
    return top;
}

TEST(SlowingZones, FirstEntryPassesLaterOnesSlowAndRestTheZone) {
    PrototypeFixture w([](Scene& s) {
        Object& zone = box(s, areaEffector::kRightZone, {0, 0}, {2, 2}, false);
        zone.get<BoxCollider2D>()->setTrigger(true);
        zone.add<areaEffector>();
        ballAt(s, {-3, 0});
    });
    auto& ball = w.component<Body2D>(areaEffector::kBall);
    auto pass = [&](float speed) {
        w.get(areaEffector::kBall).setPosition({-3, 0, 0});
        ball.setVelocity({speed, 0});
        w.steps(10);
        return ball.velocity().x;
    };
    EXPECT_FLOAT_EQ(pass(36), 36);  // the first entry only counts
    EXPECT_NEAR(pass(36), 10, 1e-3);
    EXPECT_FLOAT_EQ(pass(36), 36);  // resting for a second
    w.seconds(1);
    EXPECT_NEAR(pass(36), 10, 1e-3);
}

TEST(Launchers, PushOncePerReloadAwayFromTheirWall) {
    for (auto [name, direction] : {std::pair{"shooterLeft", 1.0f}, std::pair{"shooterRight", -1.0f}}) {
        SCOPED_TRACE(name);
        PrototypeFixture w([name = name](Scene& s) {
            box(s, name, {0, 0}, {1, 4}, false).add<shooterShoot>();
            ballAt(s, {5, 0});
        });
        auto& launcher = w.component<shooterShoot>(name);
        auto& ball = w.component<Body2D>(areaEffector::kBall);
        // The ball meets the launcher on the side it is pushed to; the push
        // acts in the step after the contact.
        auto hit = [&, direction = direction] {
            ball.setVelocity(Vec2(0));
            w.get(areaEffector::kBall).setPosition({direction * 0.75f, 0, 0});
            w.steps(2);
            Vec2 v = ball.velocity();
            w.get(areaEffector::kBall).setPosition({5, 0, 0});
            ball.setVelocity(Vec2(0));
            w.steps(1);
            return v;
        };
        w.steps(1);  // the launcher readies itself on its first frame
        Vec2 first = hit();
        EXPECT_GT(first.x * direction, 1);
        EXPECT_GT(first.y, 1);
        EXPECT_FALSE(launcher.canShoot);
        EXPECT_LT(std::abs(hit().x), 0.5f);  // reloading
        w.seconds(1);
        EXPECT_TRUE(launcher.canShoot);
        EXPECT_GT(hit().x * direction, 1);
    }
}

TEST(Projectiles, SetOffAndBurstOnTheirFirstContact) {
    PrototypeFixture w([](Scene& s) {
        box(s, "Wall", {4, 0}, {1, 10}, false);
        Object& boom = s.create("Boom");
        boom.setActive(false);
        Object& shell = s.create("Shell");
        shell.add<CircleCollider2D>().setRadius(0.2f);
        shell.add<Body2D>().setGravityScale(0);
        auto& p = shell.add<Projectile>();
        p.ExplosionPrefab = boom;
        p.DestroyExplosion = 0.5f;
        p.Velocity = {20, 0};
    });
    w.steps(1);
    EXPECT_FLOAT_EQ(w.component<Body2D>("Shell").velocity().x, 20);
    w.seconds(0.3);
    EXPECT_EQ(w.bare.scene().find("Shell"), nullptr);
    Object* boom = w.bare.scene().find("Boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_TRUE(boom->active());
    EXPECT_NEAR(boom->position().x, 3.3f, 0.4f);  // where the shell met the wall
    w.seconds(0.6);
    Object* left = w.bare.scene().find("Boom");
    EXPECT_TRUE(left == nullptr || !left->active());  // only the inactive template stays
}

}  // namespace
}  // namespace qb::proto
