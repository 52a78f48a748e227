// Contacts, triggers, rays, layers and scale.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace qb {
namespace {

using testing::addBall;
using testing::addBox;
using testing::addGround;
using testing::PhysicsFixture;
using testing::PhysicsJournal;

// A 2 m cube, reaching 1 m to each side of the given point, with no body of its own. Its journal
// records what passes through.
Object& addTrigger(Scene& s, const std::string& name, Vec3 at) {
    Object& o = s.create(name);
    o.setPosition(at);
    o.add<BoxCollider>().setSize({2, 2, 2});
    o.get<BoxCollider>()->setTrigger(true);
    o.add<PhysicsJournal>();
    return o;
}

// Without gravity the ball keeps to a straight line, so the time it reaches a trigger follows from
// its start and velocity alone.
Object& addRunner(Scene& s, Vec3 at, Vec3 velocity) {
    Object& o = addBall(s, "Runner", at, 0.25f);
    o.add<PhysicsJournal>();
    o.get<RigidBody>()->setUseGravity(false);
    o.get<RigidBody>()->setVelocity(velocity);
    return o;
}

TEST(Triggers, BodyPassingThroughIsHeardOnceOnBothSides) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addTrigger(s, "Gate", {0, 0, 0});
        // Touches the gate from x = -1.25 to 1.25, the gate's half size plus the ball's radius. At
        // 0.2 m a step that is about twelve steps of overlap, which must still give a single
        // enter.
        addRunner(s, {-3, 0, 0}, {10, 0, 0});
    });
    w.seconds(1);
    for (const char* name : {"Gate", "Runner"}) {
        SCOPED_TRACE(name);
        const auto& journal = *w.get(name).get<PhysicsJournal>();
        EXPECT_EQ(journal.count("enter"), 1);
        EXPECT_EQ(journal.count("leave"), 1);
        // Overlaps with a trigger are told through the trigger calls alone, not as contacts as
        // well.
        EXPECT_EQ(journal.count("begin"), 0);
    }
    EXPECT_EQ(w.get("Gate").get<PhysicsJournal>()->entries.front().other, "Runner");
    EXPECT_GT(w.get("Runner").position().x, 3);  // a trigger stops nothing
}

TEST(Triggers, SwitchingAColliderOffSendsNoLeave) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addTrigger(s, "Gate", {0, 0, 0});
        // The ball's front is 0.25 m short of the gate, and after one second its centre is near
        // -0.5, well inside.
        addRunner(s, {-1.5f, 0, 0}, {1, 0, 0});
    });
    w.seconds(1);
    ASSERT_EQ(w.get("Gate").get<PhysicsJournal>()->count("enter"), 1);
    // Switched off while the runner is inside. The runner is then made inactive too, so both ways
    // of ending an overlap without moving apart are tried, and neither side may hear a leave.
    w.get("Gate").get<BoxCollider>()->setEnabled(false);
    w.seconds(0.2f);
    w.get("Runner").setActive(false);
    w.seconds(0.2f);
    EXPECT_EQ(w.get("Gate").get<PhysicsJournal>()->count("leave"), 0);
    EXPECT_EQ(w.get("Runner").get<PhysicsJournal>()->count("leave"), 0);
}

TEST(Triggers, AMovedTriggerWithoutBodyFindsAStillBody) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addTrigger(s, "Gate", {10, 0, 0});
        // Neither object has a velocity, so only the written position below can bring about the
        // overlap.
        addRunner(s, {0, 0, 0}, {0, 0, 0});
    });
    w.steps(2);
    EXPECT_EQ(w.get("Gate").get<PhysicsJournal>()->count("enter"), 0);
    // The gate now spans -0.5 to 1.5 and holds the runner at 0.
    w.get("Gate").setPosition({0.5f, 0, 0});
    w.steps(1);
    EXPECT_EQ(w.get("Gate").get<PhysicsJournal>()->count("enter"), 1);
    EXPECT_EQ(w.get("Runner").get<PhysicsJournal>()->count("enter"), 1);
}

// Two balls meet head on; the moving one's collider sits on a child of its body.
TEST(Contacts, BeginStayEndBetweenTwoBodies) {
    PhysicsFixture w([](Scene& s, Physics&) {
        Object& left = s.create("Left");
        left.setPosition({-2, 0, 0});
        left.add<RigidBody>().setUseGravity(false);
        left.add<PhysicsJournal>();
        // The collider is on the child and the body on its parent, so the journal beside the body
        // hears contacts made by a collider on another object.
        Object& shell = s.create("Shell", &left);
        // The second value is the bounce. Both balls have 1, so the combined bounce is 1 as well.
        shell.add<SphereCollider>().setMaterial(PhysicMaterial{0, 1});
        Object& right = addBall(s, "Right", {0, 0, 0});
        right.get<RigidBody>()->setUseGravity(false);
        right.get<SphereCollider>()->setMaterial(PhysicMaterial{0, 1});
        right.add<PhysicsJournal>();
    });
    // The surfaces are 1 m apart, so they meet after about a quarter of a second, with the left
    // centre at -1 and the touching point at -0.5.
    w.body("Left").setVelocity({4, 0, 0});
    w.seconds(1);
    const auto& left = *w.get("Left").get<PhysicsJournal>();
    const auto& right = *w.get("Right").get<PhysicsJournal>();
    EXPECT_EQ(left.count("begin"), 1);
    EXPECT_EQ(left.count("end"), 1);
    EXPECT_EQ(right.count("begin"), 1);
    EXPECT_EQ(right.count("end"), 1);
    ASSERT_NE(left.first("begin"), nullptr);
    EXPECT_EQ(left.first("begin")->other, "Right");
    // The other side is named by the object that holds the collider, Shell, not by the one that
    // holds the body.
    EXPECT_EQ(right.first("begin")->other, "Shell");
    // The normal points towards the listener: -x for the left ball, +x for the right one.
    EXPECT_NEAR(left.first("begin")->normal.x, -1, 0.05f);
    EXPECT_NEAR(right.first("begin")->normal.x, 1, 0.05f);
    EXPECT_NEAR(left.first("begin")->point.x, -0.5f, 0.15f);
    // The closing speed from before the bounce, although the bounce itself leaves the left ball
    // almost still.
    EXPECT_NEAR(left.first("begin")->relativeVelocity.x, 4, 0.01f);
    // Equal masses, full bounce: the moving ball hands on its speed.
    EXPECT_GT(w.body("Right").velocity().x, 3.5f);
}

// Contacts that begin in one step are heard in the order their colliders were
// made, wherever the allocator put them: freed blocks of a collider's size are
// handed out again last-freed first, so the boxes below lie in memory in the
// reverse of their making.
TEST(Contacts, OneStepsContactsAreHeardInTheOrderTheCollidersWereMade) {
    constexpr int kBoxes = 12;
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s).add<PhysicsJournal>();
        std::vector<std::unique_ptr<char[]>> blocks;
        // More blocks than boxes, each of the collider's size; they are all held at once and then
        // freed together before the first box is made.
        for (int i = 0; i < kBoxes * 2; ++i) blocks.push_back(std::make_unique<char[]>(sizeof(BoxCollider)));
        blocks.clear();
        // Spaced 1.5 m apart from -8 to 8.5, the boxes don't touch each other. Each starts resting
        // on the ground, so all twelve contacts begin in the same step.
        for (int i = 0; i < kBoxes; ++i) addBox(s, "Box" + std::to_string(i), {i * 1.5f - 8, 0.5f, 0});
    });
    w.steps(2);
    std::vector<std::string> heard;
    // The ground is one side of every contact, so its journal alone holds the whole order. The
    // filter leaves out stays.
    for (const auto& e : w.get("Ground").get<PhysicsJournal>()->entries)
        if (e.what == "begin") heard.push_back(e.other);
    ASSERT_EQ(heard.size(), static_cast<size_t>(kBoxes));
    for (int i = 0; i < kBoxes; ++i) EXPECT_EQ(heard[static_cast<size_t>(i)], "Box" + std::to_string(i));
}

TEST(Contacts, RestingBodyStaysInContact) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s).add<PhysicsJournal>();
        addBox(s, "Box", {0, 0.5f, 0}).add<PhysicsJournal>();
    });
    w.seconds(1);
    const auto& box = *w.get("Box").get<PhysicsJournal>();
    EXPECT_EQ(box.count("begin"), 1);
    // One second is 50 steps. Asking for 45 stays leaves a few steps for the first touch, but none
    // may go missing for long while the box rests.
    EXPECT_GE(box.count("stay"), 45);
    EXPECT_EQ(box.count("end"), 0);
    EXPECT_EQ(w.get("Ground").get<PhysicsJournal>()->count("begin"), 1);
}

// Bounces combine by average: a ball of full bounce on dead ground returns at half speed.
TEST(Contacts, BounceCombinesByAverage) {
    PhysicsFixture w([](Scene& s, Physics& p) {
        p.setSplitImpulsePenetrationThreshold(0);
        addGround(s).get<BoxCollider>()->setMaterial(PhysicMaterial{0.5f, 0});
        Object& ball = addBall(s, "Ball", {0, 1, 0});
        ball.get<SphereCollider>()->setMaterial(PhysicMaterial{0.5f, 1});
        ball.get<SphereCollider>()->setContactProcessingThreshold(0);
        ball.get<RigidBody>()->setUseGravity(false);
        ball.get<RigidBody>()->setVelocity({0, -5, 0});
    });
    // The ball has 0.5 m to fall at 5 m/s and lands after 0.1 s. With gravity off, the speed read
    // later is still that of the rebound: 5 * (1 + 0) / 2 = 2.5.
    w.seconds(0.5f);
    EXPECT_NEAR(w.body("Ball").velocity().y, 2.5f, 0.3f);
}

TEST(Contacts, DestroyingAnObjectMidContactIsSafe) {
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s);
        for (int i = 0; i < 4; ++i) {
            Object& box = addBox(s, "Box" + std::to_string(i), {float(i) * 2, 0.5f, 0});
            auto& journal = box.add<PhysicsJournal>();
            // Both captures are references to objects that outlive the loop body, so they still
            // hold when the contact begins in a later step.
            journal.onBegin = [&box, &s](const Contact& c) {
                s.destroy(box);
                s.destroy(c.object);  // the ground goes too, in the middle of the call-ins
            };
        }
    });
    w.steps(3);
    // The first call-in takes the ground away; the other boxes hear nothing of it.
    EXPECT_EQ(w.scene().find("Ground"), nullptr);
    // Four boxes less the one whose call-in ran; had the others heard their contacts too, they
    // would be gone as well.
    EXPECT_EQ(w.scene().findComponents<RigidBody>().size(), 3u);
    w.steps(30);
    // 0.6 s without ground is a fall of more than 1.5 m from a start of 0.5, so the boxes left
    // over must be below zero.
    for (RigidBody* rb : w.scene().findComponents<RigidBody>()) EXPECT_LT(rb->position().y, 0);
    w.bare.engine->loadSceneNow("Test");  // and a scene with live contacts unloads cleanly
    w.steps(3);
}

TEST(Layers, IgnoredLayersAndPairsPassThrough) {
    PhysicsFixture w([](Scene& s, Physics& p) {
        addGround(s).layer = 2;
        addBox(s, "Ghost", {0, 0.5f, 0}).layer = 3;
        addBox(s, "Loner", {5, 0.5f, 0});
        addBox(s, "Solid", {-5, 0.5f, 0});
        p.ignoreLayerCollision(2, 3);
    });
    // Switches off this one pair of colliders. Loner shares its layer with Solid, which must still
    // land.
    w.physics->ignoreCollision(*w.get("Loner").get<BoxCollider>(), *w.get("Ground").get<BoxCollider>());
    w.seconds(1);
    // The slab is 1 m thick, so a centre below -1 is past its underside and not merely sunk into
    // it.
    EXPECT_LT(w.get("Ghost").position().y, -1);
    EXPECT_LT(w.get("Loner").position().y, -1);
    EXPECT_NEAR(w.get("Solid").position().y, 0.5f, 0.02f);
    // The pair was given as 2 and 3 and is asked for as 3 and 2: the order must not matter.
    EXPECT_FALSE(w.physics->layersCollide(3, 2));
}

TEST(Rays, NearestHitHonoursLayersAndTriggers) {
    PhysicsFixture w([](Scene& s, Physics&) {
        // Along the x axis the ray meets Mist at 1, Near at 4.5 and Part at 9.5.
        addTrigger(s, "Mist", {2, 0, 0});
        s.create("Near").add<BoxCollider>();
        s.find("Near")->setPosition({5, 0, 0});
        s.find("Near")->layer = 4;
        Object& body = s.create("Body");
        body.setPosition({10, 0, 0});
        body.add<RigidBody>().setKinematic(true);
        s.create("Part", &body).add<SphereCollider>();
    });
    // No step is run in this test, so rays must find the colliders where the builder put them.
    Physics& p = *w.physics;
    // The last argument leaves triggers out; with it, Mist is passed over although it is nearer.
    auto hit = p.raycast({0, 0, 0}, {1, 0, 0}, Physics::kNoLimit, Physics::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);

    // Every layer but 4, the one Near is on, so the ray goes on to the sphere behind.
    auto past = p.raycast({0, 0, 0}, {1, 0, 0}, Physics::kNoLimit, ~(1u << 4), false);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->object->name(), "Part");
    // The hit gives the collider's own object and, apart from it, the body on the parent.
    EXPECT_EQ(past->body, w.get("Body").get<RigidBody>());
    EXPECT_NEAR(past->distance, 9.5f, 1e-3f);

    // A reach of 4 ends half a metre before Near's face.
    EXPECT_FALSE(p.raycast({0, 0, 0}, {1, 0, 0}, 4, Physics::kAllLayers, false));
    // Left to its defaults, a ray does hit triggers.
    EXPECT_EQ(p.raycast({0, 0, 0}, {1, 0, 0})->object->name(), "Mist");
    auto all = p.raycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].object->name(), "Part");
}

// The box is 1 m a side before scaling; a ray from +x finds its face.
TEST(Scale, ScalingAnObjectResizesItsCollider) {
    struct Case {
        Vec3 scale;
        float face;
    };
    // The face is at half the scaled side: 4 / 2 = 2. A mirrored side of -2 counts by its size,
    // giving 1.
    const Case cases[] = {{{1, 1, 1}, 0.5f}, {{4, 1, 1}, 2}, {{-2, 1, 1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale.x);
        PhysicsFixture w([](Scene& s, Physics&) { s.create("Wall").add<BoxCollider>(); });
        // The collider is already in the world at its old size before the scale is written. No
        // step follows the change, so the ray itself has to see the new size.
        w.steps(1);
        w.get("Wall").setLocalScale(c.scale);
        auto hit = w.physics->raycast({10, 0, 0}, {-1, 0, 0});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.x, c.face, 1e-3f);
    }
    // A body follows its scale as well: a doubled ball rests on its doubled radius.
    PhysicsFixture w([](Scene& s, Physics&) {
        addGround(s);
        addBall(s, "Ball", {0, 3, 0}).setLocalScale({2, 2, 2});
    });
    w.seconds(3);
    EXPECT_NEAR(w.get("Ball").position().y, 1, 0.03f);
}

TEST(Joints, HingeRespectsItsLimits) {
    PhysicsFixture w([](Scene& s, Physics&) {
        Object& door = addBox(s, "Door", {0, 5, 0});
        door.get<RigidBody>()->setUseGravity(false);
        // Raised so that the limit on spin doesn't hold the door back before it reaches its stops.
        door.get<RigidBody>()->setMaxAngularVelocity(50);
        // No connected body is set, so the hinge holds the door in place in the world, as the
        // position check below relies on.
        auto& hinge = door.add<HingeJoint>();
        hinge.axis = {1, 0, 0};
        hinge.setLimits({-30, 45});
        hinge.setUseLimits(true);
    });
    RigidBody& door = w.body("Door");
    auto& hinge = *w.get("Door").get<HingeJoint>();
    // Torque about the hinge and the range, in degrees, where the angle must end.
    struct Push {
        float torque;
        float lo, hi;
    };
    // The first push ends against the stop at 45, the second swings the door all the way back to
    // -30. The ranges allow a little give beyond each stop.
    for (Push push : {Push{20, 40, 47}, Push{-20, -32, -25}}) {
        SCOPED_TRACE(push.torque);
        for (int i = 0; i < 60; ++i) {
            // A torque lasts one step, so it is given anew before each.
            door.addTorque({push.torque, 0, 0});
            w.steps(1);
        }
        EXPECT_GE(hinge.angle(), push.lo);
        EXPECT_LE(hinge.angle(), push.hi);
        EXPECT_NEAR(glm::length(w.get("Door").position() - Vec3(0, 5, 0)), 0, 0.01f);
        float turned = glm::degrees(glm::angle(w.get("Door").rotation()));
        // The angle of a rotation has no sign, so it is compared with the size of the hinge's
        // angle.
        EXPECT_NEAR(turned, std::abs(hinge.angle()), 1.5f);
    }
    // Freed, a gentle push takes it on past the old stop.
    hinge.setUseLimits(false);
    // For a 1 kg cube of 1 m, ten steps at this torque turn it by roughly 20 degrees, enough to
    // get from -30 past -40.
    for (int i = 0; i < 10; ++i) {
        door.addTorque({-3, 0, 0});
        w.steps(1);
    }
    EXPECT_LT(hinge.angle(), -40);
}

}  // namespace
}  // namespace qb
