// The car templates: the chase car's speed rules for turning and grip, its
// one explosion, the lap timer's text, and the top-down car's pedal, steering,
// drift marks and boost.
#include <gtest/gtest.h>

#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"
#include "prototypes/car_behavior.h"
#include "prototypes/game_master_loop.h"
#include "prototypes/simple_car_controller.h"
#include "prototypes_fixture.h"

namespace qb::proto {
namespace {

using testing::PrototypeFixture;

TEST(LapTimer, ShowsMinutesSecondsAndHundredths) {
    EXPECT_EQ(lapTimeText(0), "00:00:00");
    // 75.5 seconds split into 1 minute, 15 seconds and 50 hundredths. The case below sits just
    // under the hour and must not round up to 60 minutes.
    EXPECT_EQ(lapTimeText(75.5), "01:15:50");
    EXPECT_EQ(lapTimeText(3599.99), "59:59:99");
}

struct ChaseCar {
    // Gravity is off in the world and on the body, so the velocity changes the tests read come
    // from the car's own rules or from contacts.
    PrototypeFixture w{[](Scene& s) {
        s.engine().system<Physics>().setGravity(Vec3(0));
        Object& loop = s.create("Loop");
        loop.setTag("gamemasterloop");
        loop.add<GameMasterLoop>().gameStarted = true;
        Object& car = s.create("Car");
        car.setTag("Player");
        car.add<BoxCollider>().setSize({2, 1, 4});
        auto& body = car.add<RigidBody>();
        body.setUseGravity(false);
        body.setAngularDrag(0);
        car.add<SimpleCarController>();
        Object& parked = s.create("Parked");
        parked.setTag("parked_car");
        parked.setPosition({0, 0, 30});
        parked.add<BoxCollider>().setSize({2, 1, 4});
    }};
    SimpleCarController& car() { return w.component<SimpleCarController>("Car"); }
    RigidBody& body() { return w.component<RigidBody>("Car"); }
};

TEST(ChaseCar, TurnsOnlyAboveWalkingPaceAndWhileItsTyresHold) {
    // The last two cases share the forward speed of 20 and differ only sideways, 5 against 15, so
    // the sideways speed alone decides whether the car still turns.
    struct Case {
        Vec3 velocity;
        bool turns;
        bool grips;
    } cases[] = {
        {{0, 0, 10}, false, false},  // too slow: the engine alone
        {{5, 0, 20}, true, true},    // holding: turn and grip
        {{15, 0, 20}, false, true},  // sliding: the grip pulls it straight
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.velocity.x);
        ChaseCar c;
        c.w.steps(1);
        c.car().turnRight();
        // Set directly before the one step under test, so the car judges exactly this velocity.
        c.body().setVelocity(k.velocity);
        c.w.steps(1);
        EXPECT_EQ(std::abs(c.body().angularVelocity().y) > 1e-3f, k.turns);
        // The sideways speed has to fall to count as grip: from 5 it must end below 4.999, while
        // in the slow case 0 must not drop below zero by more than the margin.
        EXPECT_EQ(c.body().velocity().x < k.velocity.x - 1e-3f, k.grips);
        EXPECT_GT(c.body().velocity().z, k.velocity.z);  // the engine pushes on below top speed
    }
}

TEST(ChaseCar, ExplodesOnceOnAParkedCarAndStops) {
    ChaseCar c;
    c.w.steps(1);
    c.body().setVelocity({0, 0, 30});
    // At 30 units a second the parked car, 30 units ahead, is reached in about one second, so 1.5
    // seconds leaves time for the crash.
    c.w.seconds(1.5);
    EXPECT_TRUE(c.car().exploded);
    EXPECT_TRUE(c.w.component<GameMasterLoop>("Loop").gameOver);
    EXPECT_FLOAT_EQ(c.car().throttle, 0);
    c.car().onContactBegin(Contact{*c.w.get("Parked").get<Collider>(), c.w.get("Parked"), nullptr,
                                   *c.w.get("Car").get<Collider>(), Vec3(0), Vec3(0), Vec3(0)});
    EXPECT_TRUE(c.car().exploded);  // and a second contact changes nothing
}

struct TopDownCar {
    PrototypeFixture w{[](Scene& s) {
        Object& car = s.create("Car");
        car.add<BoxCollider2D>().setSize({1, 2});
        car.add<Body2D>().setGravityScale(0);
        auto& c = car.add<CarBehavior>();
        c.OnlyKeyboard_setFalseToTouchControl = true;
        c.maxsteer = 3;
        for (const char* mark : {"sledLB", "sledRB", "sledLF", "sledRF"}) {
            Object& o = s.create(mark, &car);
            // A starting rate of 2 differs from both 0 and 5, so the steering test can tell a mark
            // left alone from one silenced or raised.
            o.add<ParticleSystem>().emissionRate = 2;
        }
        Object& strip = s.create(CarBehavior::kBoostStrip);
        // Far off to the side of the car, which drives along y. The boost test calls the trigger
        // callback itself and needs no real overlap.
        strip.setPosition({50, 0, 0});
        strip.add<BoxCollider2D>().setTrigger(true);
    }};
    CarBehavior& car() { return w.component<CarBehavior>("Car"); }
    float rate(const char* mark) { return w.get(mark).get<ParticleSystem>()->emissionRate; }
};

TEST(TopDownCar, HeldBrakeGivesWayToTheAutomaticThrottle) {
    TopDownCar t;
    t.w.seconds(0.5);  // under way, the pedal well up
    float before = t.w.component<Body2D>("Car").velocity().y;
    // The key is never let go, so the brake stays held for the whole second that follows.
    t.w.input->keyDown("S");
    t.w.seconds(1);
    EXPECT_GT(t.car().gas_pedal, 0);
    EXPECT_GT(t.w.component<Body2D>("Car").velocity().y, before);
}

TEST(TopDownCar, KeysSteerToFullLockWhereOnlyFastCarsMarkTheFront) {
    TopDownCar t;
    t.w.input->keyDown("A");
    t.w.seconds(0.5);
    EXPECT_FLOAT_EQ(t.car().cursteer, 3);  // full lock left
    // Speed is written by hand and Left is called with no step between, so no frame can replace
    // the value first. The front marks stay off at 20 and come on at 30.
    t.car().speed = 20;
    t.car().Left();
    EXPECT_FLOAT_EQ(t.rate("sledLF"), 0);
    EXPECT_FLOAT_EQ(t.rate("sledRF"), 0);
    EXPECT_FLOAT_EQ(t.rate("sledLB"), 2);  // the rear keeps its rate
    t.car().speed = 30;
    t.car().Left();
    for (const char* mark : {"sledLB", "sledRB", "sledLF", "sledRF"}) EXPECT_FLOAT_EQ(t.rate(mark), 5);
}

TEST(TopDownCar, ABoostLastsTwoSecondsFromTheLastEntry) {
    TopDownCar t;
    auto& strip = *t.w.get(CarBehavior::kBoostStrip).get<Collider2D>();
    t.car().onTriggerEnter2D(strip);
    EXPECT_FLOAT_EQ(t.car().maxGasPedalThrottle, 150);
    // The second entry comes at 1.5 s and the check at 3.3 s. That is past two seconds from the
    // first entry but only 1.8 s from the second, so the boost holds only if the later entry
    // restarts the time. At 3.6 s it has run out.
    t.w.seconds(1.5);
    t.car().onTriggerEnter2D(strip);
    t.w.seconds(1.8);
    EXPECT_FLOAT_EQ(t.car().maxGasPedalThrottle, 150);
    EXPECT_FLOAT_EQ(t.car().power1, 25);
    t.w.seconds(0.3);
    EXPECT_FLOAT_EQ(t.car().maxGasPedalThrottle, 85);
    EXPECT_FLOAT_EQ(t.car().power1, 5);
}

}  // namespace
}  // namespace qb::proto
