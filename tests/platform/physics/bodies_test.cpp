// Bodies under gravity, forces, teleports and kinematic switches.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace qb {
namespace {

using testing::addBall;
using testing::addBox;
using testing::addGround;
using testing::PhysicsFixture;

// The physics step is 0.02 s, so 50 steps make one second. Speeds gained from pushes are worked
// out below from this length.
constexpr float kDt = Time::kPhysicsStep;

TEST(Bodies, DroppedBoxSettlesOnTheGroundAndIsDrawnBetweenSteps) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s);
        addBox(s, "Box", {0, 3, 0});
    });
    // At most 0.2 s of fall, far too short to cover the 2.5 m down to rest, so the box is still
    // moving when its drawn pose is compared.
    w.bare.engine->frame(kDt * 10);
    // Half a step after the last one the box is drawn half-way back towards it.
    w.bare.engine->frame(kDt / 2);
    Object& box = w.get("Box");
    ASSERT_TRUE(box.drawPose.has_value());
    float drawnY = (*box.drawPose)[3].y;
    // The way covered in the last step. Velocity points down, hence the minus; position plus fall
    // is the height one step earlier, the upper bound for the drawn one.
    float fall = -w.body("Box").velocity().y * kDt;
    EXPECT_GT(drawnY, box.position().y);
    EXPECT_LT(drawnY, box.position().y + fall);

    w.seconds(3);
    // Half the box's 1 m side above the ground's top at 0.
    EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(w.body("Box").velocity()), 0, 0.05f);
}

struct ForceCase {
    ForceMode mode;
    int subSteps;
    float atOnce;     // m/s before any step
    float afterStep;  // m/s after one step
};

// Mass 2 kg, push 10 along x: a force spreads over one step, an impulse lands now.
TEST(Bodies, ForceActsForOneStepAndAnImpulseAtOnce) {
    // Worked through: a force gives 10 * 0.02 / 2 = 0.1 m/s, an acceleration leaves out the mass
    // and gives 0.2, an impulse gives 10 / 2 = 5 and a velocity change 10. The second row repeats
    // the force with four sub-steps, which must neither multiply nor divide the push.
    const ForceCase cases[] = {
        {ForceMode::Force, 1, 0, 10 * kDt / 2},    {ForceMode::Force, 4, 0, 10 * kDt / 2},
        {ForceMode::Acceleration, 1, 0, 10 * kDt}, {ForceMode::Impulse, 1, 10.0f / 2, 10.0f / 2},
        {ForceMode::VelocityChange, 1, 10, 10},
    };
    for (const ForceCase& c : cases) {
        // Mode and sub-steps in one number, so the two Force rows can be told apart when one
        // fails.
        SCOPED_TRACE(int(c.mode) * 10 + c.subSteps);
        PhysicsFixture w([&](Scene& s, Physics& p) {
            p.setSubSteps(c.subSteps);
            addBox(s, "Box", {0, 5, 0}, 2).get<RigidBody>()->setUseGravity(false);
        });
        RigidBody& rb = w.body("Box");
        rb.setAngularDrag(0);
        rb.addForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb.velocity().x, c.atOnce, 1e-4f);
        w.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f);
        // Two more steps with no new push: the speed must hold, so a force has to be dropped after
        // its step.
        w.steps(2);
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f);
    }
}

TEST(Bodies, TorqueTurnsByItsInertiaAndConstantForcePushesEveryStep) {
    PhysicsFixture w([](Scene& s, Physics&) {
        Object& spinner = addBox(s, "Spinner", {0, 5, 0}, 2);
        spinner.get<RigidBody>()->setUseGravity(false);
        // A set inertia makes the spin exact: torque 1 for 0.02 s over 0.5 gives 0.04 rad/s.
        spinner.get<RigidBody>()->setInertia({0.5f, 0.5f, 0.5f});
        spinner.get<RigidBody>()->setAngularDrag(0);
        Object& pushed = addBox(s, "Pushed", {5, 5, 0}, 2);
        pushed.get<RigidBody>()->setUseGravity(false);
        pushed.add<ConstantForce>().force = {0, 0, 4};
    });
    w.steps(1);
    // Read after a first step, so only the gain over the next three is measured.
    float before = w.body("Pushed").velocity().z;
    w.body("Spinner").addTorque({0, 1, 0});
    // Over the same three steps the torque must count once and the constant force three times: 3 *
    // 4 * 0.02 / 2 = 0.12 m/s.
    w.steps(3);
    EXPECT_NEAR(w.body("Spinner").angularVelocity().y, 1 * kDt / 0.5f, 1e-4f);
    EXPECT_NEAR(w.body("Pushed").velocity().z - before, 3 * 4 * kDt / 2, 1e-4f);
}

TEST(Bodies, MaxAngularVelocityCapsSpin) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addBall(s, "Ball", {0, 5, 0}).get<RigidBody>()->setUseGravity(false);
    });
    RigidBody& rb = w.body("Ball");
    rb.setMaxAngularVelocity(3);
    rb.setAngularVelocity({0, 50, 0});
    // The cap is looked at after a step, not straight after the speed of 50 is set.
    w.steps(1);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 3, 0.1f);
}

TEST(Bodies, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    PhysicsFixture w([](Scene& s, Physics&) {
        Object& holder = s.create("Holder");
        Object& box = addBox(s, "Box", {0, 10, 0});
        box.setParent(&holder);
        box.get<RigidBody>()->setUseGravity(false);
    });
    RigidBody& rb = w.body("Box");
    rb.setVelocity({1, 0, 0});
    w.get("Box").setPosition({20, 10, 0});
    w.steps(1);
    // One step at 1 m/s adds 0.02 m to the new place. Had the 20 m jump been taken for movement,
    // the velocity checked next would be huge.
    EXPECT_NEAR(w.get("Box").position().x, 20 + kDt, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4f);
    // Moving a parent moves the body below it.
    w.get("Holder").setPosition({0, 0, 5});
    w.steps(1);
    EXPECT_NEAR(w.get("Box").position().z, 5, 1e-3f);
}

TEST(Bodies, TeleportTreeMovesAJointedFigureWholeAndStill) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s);
        Object& root = addBox(s, "Root", {0, 1, 0});
        // Centres 1.2 m apart leave 0.2 m between the two boxes, so only the joint acts between
        // them.
        Object& arm = addBox(s, "Arm", {1.2f, 1, 0});
        arm.setParent(&root, true);
        auto& joint = arm.add<FixedJoint>();
        joint.connectedBody = root.get<RigidBody>();
    });
    w.body("Root").setVelocity({0, 0, 6});
    // Both parts get the same velocity, so the joint is not strained before the teleport.
    w.body("Arm").setVelocity({0, 0, 6});
    w.steps(5);
    w.physics->teleportTree(w.get("Root"), {30, 2, 0}, kIdentity);
    // Read before any step runs: the teleport itself has to clear the velocities.
    EXPECT_NEAR(glm::length(w.body("Root").velocity()), 0, 1e-5f);
    EXPECT_NEAR(glm::length(w.body("Arm").velocity()), 0, 1e-5f);
    w.steps(1);
    Vec3 gap = w.get("Arm").position() - w.get("Root").position();
    EXPECT_NEAR(w.get("Root").position().x, 30, 0.05f);
    EXPECT_NEAR(glm::length(gap), 1.2f, 0.02f);
    // One step of gravity adds only about 0.2 m/s. More than 0.5 would mean the joint was
    // stretched by the move and is pulling the parts back together.
    EXPECT_LT(glm::length(w.body("Root").velocity()), 0.5f);
}

TEST(Bodies, KinematicSwitchKeepsNoVelocity) {
    PhysicsFixture w([](Scene& s, Physics&) { addBox(s, "Box", {0, 10, 0}); });
    RigidBody& rb = w.body("Box");
    rb.setVelocity({3, 0, 0});
    // Adds some falling speed to the sideways 3 m/s, so there are two parts of the velocity to
    // lose.
    w.steps(5);
    rb.setKinematic(true);
    EXPECT_EQ(rb.velocity(), Vec3(0));
    Vec3 held = w.get("Box").position();
    w.steps(10);
    EXPECT_NEAR(glm::length(w.get("Box").position() - held), 0, 1e-5f);
    EXPECT_EQ(rb.velocity(), Vec3(0));
    rb.setKinematic(false);
    // The speed from before the switch must not come back; the step below may add gravity's share
    // along y and nothing along x.
    EXPECT_EQ(rb.velocity(), Vec3(0));
    w.steps(1);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-5f);
    EXPECT_LT(rb.velocity().y, 0);  // falls again
}

TEST(Bodies, KinematicMovePushesWhatIsInTheWay) {
    PhysicsFixture w([](Scene& s, Physics&) {
        Object& paddle = addBox(s, "Paddle", {0, 5, 0});
        paddle.get<RigidBody>()->setKinematic(true);
        // The ball's near side is at 0.6 and the paddle's face at 0.5, so they meet after about
        // one move of 0.1 m.
        addBall(s, "Ball", {1.1f, 5, 0}).get<RigidBody>()->setUseGravity(false);
    });
    for (int i = 1; i <= 10; ++i) {
        // 0.1 m in each 0.02 s step is a paddle speed of 5 m/s, which the ball has to pick up from
        // the contact.
        w.body("Paddle").movePosition({0.1f * float(i), 5, 0});
        w.steps(1);
    }
    // The ball must not slow a kinematic body: it stands exactly at the last target.
    EXPECT_NEAR(w.get("Paddle").position().x, 1, 1e-4f);
    EXPECT_GT(w.body("Ball").velocity().x, 1);
}

}  // namespace
}  // namespace qb
