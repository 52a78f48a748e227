// The 2D world: degrees at the edge, hinge motors and limits, contacts and
// trigger overlaps as the components hear them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/physics2d/angles2d.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact2d.h"
#include "platform/physics2d/hinge_joint2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

struct World2DFixture {
    explicit World2DFixture(std::function<void(Scene&)> build) {
        physics = &bare.engine->addSystem<Physics2D>();
        bare.builder = std::move(build);
        bare.engine->loadSceneNow("Test");
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) bare.engine->frame(Time::kPhysicsStep);
    }
    Object& get(const std::string& name) { return *bare.scene().find(name); }
    Body2D& body(const std::string& name) { return *get(name).get<Body2D>(); }

    testing::BareEngine bare;
    Physics2D* physics = nullptr;
};

struct Journal2D : ComponentOf<Journal2D>, Contact2DListener {
    std::vector<std::string> heard;
    Vec2 normal{0};
    void onContactBegin2D(const Contact2D& c) override {
        heard.push_back("begin " + c.object.name());
        normal = c.normal;
    }
    void onContactEnd2D(const Contact2D& c) override { heard.push_back("end " + c.object.name()); }
    void onTriggerEnter2D(Collider2D& c) override { heard.push_back("enter " + c.object().name()); }
    void onTriggerStay2D(Collider2D& c) override {
        ++stays;
        stayedWith.push_back(c.object().name());
    }
    void onTriggerLeave2D(Collider2D& c) override { heard.push_back("leave " + c.object().name()); }
    int stays = 0;
    std::vector<std::string> stayedWith;
    int count(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }
};

Object& addBox2D(Scene& s, const std::string& name, Vec2 at, Vec2 size, bool body) {
    Object& o = s.create(name);
    o.setPosition({at, 0});
    o.add<BoxCollider2D>().setSize(size);
    if (body) o.add<Body2D>();
    return o;
}

TEST(Physics2DDegrees, TurnsReadAndWriteInDegrees) {
    World2DFixture w([](Scene& s) {
        Object& spinner = addBox2D(s, "Spinner", {0, 0}, {1, 1}, true);
        spinner.setRotation(planeRotation(300));
        spinner.get<Body2D>()->setGravityScale(0);
        spinner.get<Body2D>()->setDrag(0, 0);
    });
    Body2D& b = w.body("Spinner");
    // Read back in 0..360, as a placed object stands.
    EXPECT_NEAR(b.rotation(), 300, 0.01);
    b.setAngularVelocity(90);
    EXPECT_NEAR(b.angularVelocity(), 90, 0.01);
    w.steps(50);                         // one second
    EXPECT_NEAR(b.rotation(), 30, 0.5);  // 300 + 90 wraps past 360
    EXPECT_NEAR(w.get("Spinner").eulerAngles().z, 30, 0.5);
    // The up vector follows the turn: at 90 degrees it points to -x.
    b.setAngularVelocity(0);
    w.get("Spinner").setRotation(planeRotation(90));
    w.steps(1);
    EXPECT_NEAR(b.up().x, -1, 1e-3);
    EXPECT_NEAR(b.up().y, 0, 1e-3);
}

TEST(Physics2DBodies, CentreOfMassIsInTheObjectsFrameAndAForceLastsOneStep) {
    World2DFixture w([](Scene& s) {
        Object& o = addBox2D(s, "Crate", {5, 0}, {2, 2}, true);
        o.get<Body2D>()->setGravityScale(0);
        o.get<Body2D>()->setMass(2);
    });
    Body2D& b = w.body("Crate");
    b.setCenterOfMass({0.3f, -1});
    EXPECT_NEAR(b.centerOfMass().x, 0.3f, 1e-4);
    EXPECT_NEAR(b.worldCenterOfMass().y, -1, 1e-4);
    EXPECT_NEAR(b.mass(), 2, 1e-4);  // moving the centre keeps the mass
    b.addForce({100, 0});            // 2 N·s over one step of 0.02 s, on 2 kg
    w.steps(5);
    EXPECT_NEAR(b.velocity().x, 1, 1e-3);
}

TEST(Physics2DHinges, MotorDrivesTheTurnAtItsSpeedUntilTheLimit) {
    World2DFixture w([](Scene& s) {
        Object& arm = addBox2D(s, "Arm", {0, -1}, {0.3f, 2}, true);
        arm.get<Body2D>()->setGravityScale(0);
        auto& h = arm.add<HingeJoint2D>();
        h.anchor = {0, 1};  // the arm's top, pinned to the world
        h.setMotor({90, 1000});
        h.setUseMotor(true);
    });
    auto& hinge = *w.get("Arm").get<HingeJoint2D>();
    w.steps(50);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(hinge.jointAngle(), 90, 3);
    // Counter-clockwise about the pin: the arm's foot swings from below to the right.
    EXPECT_GT(w.get("Arm").position().x, 0.9f);
    // Reversed and held by a limit, it stops there.
    hinge.setLimits({-30, 120});
    hinge.setUseLimits(true);
    hinge.setMotor({-400, 1000});
    w.steps(100);
    EXPECT_NEAR(hinge.jointAngle(), -30, 1.5);
    EXPECT_NEAR(hinge.jointSpeed(), 0, 2);
}

TEST(Physics2DHinges, WeakMotorLosesToAHeavierLoad) {
    World2DFixture w([](Scene& s) {
        Object& arm = addBox2D(s, "Arm", {1, 0}, {2, 0.3f}, true);
        arm.get<Body2D>()->setMass(10);
        auto& h = arm.add<HingeJoint2D>();
        h.anchor = {-1, 0};
        h.setMotor({90, 1});  // far too weak to lift the arm
        h.setUseMotor(true);
    });
    w.steps(25);
    EXPECT_LT(w.get("Arm").get<HingeJoint2D>()->jointAngle(), 0);  // it sags under gravity
}

TEST(Physics2DContacts, BothSidesHearBeginAndEndWithTheNormalTowardsThemselves) {
    World2DFixture w([](Scene& s) {
        addBox2D(s, "Floor", {0, -0.5f}, {20, 1}, false).add<Journal2D>();
        addBox2D(s, "Crate", {0, 2}, {1, 1}, true).add<Journal2D>();
    });
    w.steps(60);
    auto& crate = *w.get("Crate").get<Journal2D>();
    auto& floor = *w.get("Floor").get<Journal2D>();
    EXPECT_EQ(crate.count("begin Floor"), 1);
    EXPECT_EQ(floor.count("begin Crate"), 1);
    EXPECT_NEAR(crate.normal.y, 1, 1e-3);  // from the floor up into the crate
    EXPECT_NEAR(floor.normal.y, -1, 1e-3);
    w.body("Crate").setVelocity({0, 10});
    w.steps(5);
    EXPECT_EQ(crate.count("end Floor"), 1);
    EXPECT_EQ(floor.count("end Crate"), 1);
}

TEST(Physics2DTriggers, EnterStayLeaveAndNoLeaveWhenSwitchedOff) {
    World2DFixture w([](Scene& s) {
        Object& gate = addBox2D(s, "Gate", {0, 0}, {2, 2}, false);
        gate.get<BoxCollider2D>()->setTrigger(true);
        gate.add<Journal2D>();
        Object& runner = addBox2D(s, "Runner", {-3, 0}, {0.5f, 0.5f}, true);
        runner.get<Body2D>()->setGravityScale(0);
        runner.add<Journal2D>();
        Object& sitter = addBox2D(s, "Sitter", {0.5f, 0.5f}, {0.3f, 0.3f}, true);
        sitter.get<Body2D>()->setGravityScale(0);
    });
    w.body("Runner").setVelocity({10, 0});
    w.steps(50);
    auto& gate = *w.get("Gate").get<Journal2D>();
    auto& runner = *w.get("Runner").get<Journal2D>();
    EXPECT_EQ(gate.count("enter Runner"), 1);
    EXPECT_EQ(gate.count("leave Runner"), 1);
    EXPECT_EQ(runner.count("enter Gate"), 1);
    EXPECT_EQ(runner.count("leave Gate"), 1);
    EXPECT_EQ(gate.count("enter Sitter"), 1);
    // The sitter stays inside: a stay every step on top of the runner's few.
    EXPECT_GE(gate.stays, 48);
    // Switching the sitter's collider off sends no leave, and the stays stop.
    w.get("Sitter").get<BoxCollider2D>()->setEnabled(false);
    int before = gate.stays;
    w.steps(5);
    EXPECT_EQ(gate.count("leave Sitter"), 0);
    EXPECT_EQ(gate.stays, before);
}

// Overlaps that begin in one step are heard in the order their colliders were
// made, wherever the allocator put them: freed blocks of a collider's size are
// handed out again last-freed first, so the sitters below lie in memory in the
// reverse of their making. The stays of each later step keep that order.
TEST(Physics2DTriggers, OneStepsOverlapsAreHeardInTheOrderTheCollidersWereMade) {
    constexpr int kSitters = 8;
    World2DFixture w([](Scene& s) {
        Object& gate = addBox2D(s, "Gate", {0, 0}, {20, 4}, false);
        gate.get<BoxCollider2D>()->setTrigger(true);
        gate.add<Journal2D>();
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < kSitters * 2; ++i)
            blocks.push_back(std::make_unique<char[]>(sizeof(BoxCollider2D)));
        blocks.clear();
        for (int i = 0; i < kSitters; ++i) {
            Object& o = addBox2D(s, "Sitter" + std::to_string(i), {i * 2.0f - 8, 0}, {0.5f, 0.5f}, true);
            o.get<Body2D>()->setGravityScale(0);
        }
    });
    w.steps(3);
    auto& gate = *w.get("Gate").get<Journal2D>();
    std::vector<std::string> made;
    for (int i = 0; i < kSitters; ++i) made.push_back("Sitter" + std::to_string(i));
    std::vector<std::string> entered;
    for (const std::string& h : gate.heard)
        if (h.starts_with("enter ")) entered.push_back(h.substr(6));
    EXPECT_EQ(entered, made);
    ASSERT_GE(gate.stayedWith.size(), made.size());
    std::vector<std::string> lastStep(gate.stayedWith.end() - kSitters, gate.stayedWith.end());
    EXPECT_EQ(lastStep, made);
}

TEST(Physics2DBodies, MovingAnObjectByHandTeleportsItsBodyAndChildPartsFollowTheirOwn) {
    World2DFixture w([](Scene& s) {
        Object& root = addBox2D(s, "Root", {0, 0}, {1, 1}, true);
        root.get<Body2D>()->setGravityScale(0);
        Object& part = s.create("Part", &root);
        part.setLocalPosition({0, 2, 0});
        part.add<BoxCollider2D>();
        part.add<Body2D>().setGravityScale(0);
    });
    w.steps(1);
    w.get("Root").setPosition({10, 0, 0});  // the part goes along, as a child
    w.steps(1);
    EXPECT_NEAR(w.body("Root").position().x, 10, 1e-4);
    EXPECT_NEAR(w.body("Part").position().x, 10, 1e-4);
    // Each body then moves on its own: the part's velocity does not drag the root.
    w.body("Part").setVelocity({5, 0});
    w.steps(10);
    EXPECT_NEAR(w.get("Root").position().x, 10, 1e-3);
    EXPECT_NEAR(w.get("Part").position().x, 11, 1e-2);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(Physics2DDrawing, BodiesAreDrawnBetweenTheirLastTwoSteps) {
    World2DFixture w([](Scene& s) {
        Object& o = addBox2D(s, "Runner", {0, 0}, {1, 1}, true);
        o.get<Body2D>()->setGravityScale(0);
        o.get<Body2D>()->setDrag(0, 0);
    });
    w.body("Runner").setVelocity({10, 0});
    w.steps(2);
    Object& o = w.get("Runner");
    float x = o.position().x;                      // 0.4 after two steps of 0.2
    w.bare.engine->frame(Time::kPhysicsStep / 2);  // half a step: no step, drawn half way back
    ASSERT_TRUE(o.drawPose.has_value());
    EXPECT_NEAR((*o.drawPose)[3].x, x - 0.1f, 1e-3);
    o.setPosition({5, 0, 0});  // moved by hand: drawn where it was put
    w.bare.engine->frame(0);
    EXPECT_FALSE(o.drawPose.has_value());
}

}  // namespace
}  // namespace qb
