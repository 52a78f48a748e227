#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/game.h"
#include "content/scenes/party/party_hud.h"
#include "partygames/game_controller.h"
#include "partygames/racing_controller.h"
#include "partygames/steering_wheel.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"
#include "platform/ui/widgets.h"
#include "support/game_host.h"

namespace qb {
namespace {

constexpr double kPastGo = 6;  // the countdown is over

void open(testing::GameHost& g, const char* scene, int people) {
    content::prepareScene(g.engine(), scene, false);
    g.host->settings().setInt("playerCount", people);
    g.engine().loadSceneNow(scene);
}

Object& seatObject(testing::GameHost& g, const std::string& name) {
    Object* o = g.engine().scene().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

// Two, three and four people on one keyboard: each holds his seat's key, and
// each of their seats drives off its start.
TEST(PartyPeople, EachPersonOnTheKeyboardMovesHisOwnSeat) {
    for (int people : {2, 3, 4}) {
        testing::GameHost g(3);
        open(g, "Tanks", people);
        g.seconds(kPastGo);
        Vec3 before[4];
        for (int k = 1; k <= people; ++k)
            before[k - 1] = seatObject(g, "Tank_" + std::to_string(k)).position();
        Input& in = g.engine().system<Input>();
        // Only seat 1 holds its key at first: the others must stay where they are.
        in.keyDown(content::seatCorner(1).key);
        g.seconds(0.4);
        in.keyUp(content::seatCorner(1).key);
        for (int k = 2; k <= people; ++k)
            EXPECT_LT(glm::length(seatObject(g, "Tank_" + std::to_string(k)).position() - before[k - 1]),
                      0.3f)
                << people << " people, seat " << k << " moved without its key";
        for (int k = 2; k <= people; ++k) in.keyDown(content::seatCorner(k).key);
        g.seconds(0.4);
        for (int k = 2; k <= people; ++k) in.keyUp(content::seatCorner(k).key);
        for (int k = 1; k <= people; ++k)
            EXPECT_GT(glm::length(seatObject(g, "Tank_" + std::to_string(k)).position() - before[k - 1]),
                      1.0f)
                << people << " people, seat " << k << " (key " << content::seatCorner(k).key << ")";
    }
}

void tap(testing::GameHost& g, const char* button) {
    auto& widgets = g.engine().system<Widgets>();
    widgets.refresh();
    ASSERT_EQ(widgets.pointAt(button, Widgets::PointerAction::Tap), "") << button;
}

// The pause panel lies over the countdown's words. It is a menu over the play, not a
// stop: the count and the game go on behind it, and resume takes it away.
TEST(PartyPause, ThePanelLiesOverTheCountdownAndTheGameGoesOnBehindIt) {
    for (const char* scene : {"Sumos", "Tanks", "Combat", "Run", "Reflex", "PushCars"}) {
        SCOPED_TRACE(scene);
        testing::GameHost g(3);
        open(g, scene, 1);
        auto* gm = g.engine().scene().findComponent<party::GameController>();
        ASSERT_TRUE(gm);
        const std::vector<Object*>& layers = g.engine().scene().find("UI Root")->children();
        auto layer = [&](const char* name) {
            return std::find(layers.begin(), layers.end(), g.engine().scene().find(name)) - layers.begin();
        };
        EXPECT_LT(layer("StarterTimer_"), layer("InGamePanel"));

        g.seconds(1);
        tap(g, "pauseButton");
        g.until([&] { return gm->GAMESTARTED_; }, 8);
        EXPECT_TRUE(gm->GAMESTARTED_) << "the count stopped behind the panel";
        EXPECT_TRUE(g.engine().scene().find("InGamePanel")->active());
        tap(g, "resumeButton");
        g.seconds(1);
        EXPECT_FALSE(g.engine().scene().find("InGamePanel")->active()) << "resume left the panel up";
    }
}

// With two or three people the seats beyond them leave the field, and only the
// people's seats get a tutorial arrow.
TEST(PartyPeople, SeatsNobodyPlaysAreNotOnTheField) {
    for (const char* scene : {"Tanks", "Combat", "Sumos", "Run", "PushCars", "Reflex"})
        for (int people : {2, 3}) {
            testing::GameHost g(3);
            open(g, scene, people);
            g.seconds(2.6);  // past the second layout pass, the arrows are up
            auto* gm = g.engine().scene().findComponent<party::GameController>();
            ASSERT_NE(gm, nullptr) << scene;
            for (int k = 1; k <= party::kSeats; ++k) {
                bool plays = k <= people;
                ASSERT_TRUE(gm->seats[k - 1]) << scene << " seat " << k;
                EXPECT_EQ(gm->seats[k - 1]->object().active(), plays)
                    << scene << ", " << people << " people, seat " << k;
                if (Object* arrow = gm->tutorialArrowIcons[k - 1].get()) {
                    EXPECT_EQ(arrow->active(), plays && gm->isTutorialOpen)
                        << scene << ", " << people << " people, arrow " << k;
                }
            }
        }
}

struct Racing {
    testing::GameHost g{5};
    party::RacingController* car[4] = {};
    party::SteeringWheel* wheel = nullptr;
    Racing() {
        open(g, "Racing", 4);
        for (int k = 1; k <= 4; ++k)
            car[k - 1] = seatObject(g, "Race_" + std::to_string(k)).get<party::RacingController>();
        wheel = g.engine().scene().findComponent<party::SteeringWheel>();
        g.seconds(kPastGo);
    }
    Vec3 at(int k) { return car[k - 1]->object().position(); }
};

TEST(Racing, AHeldKeyDrivesItsCarTowardTheFinishAndLettingGoStopsIt) {
    Racing r;
    ASSERT_TRUE(r.car[0] && r.car[3] && r.wheel);
    Vec3 start2 = r.at(2), start3 = r.at(3);
    Input& in = r.g.engine().system<Input>();
    in.keyDown(content::seatCorner(2).key);
    r.g.seconds(2);
    in.keyUp(content::seatCorner(2).key);
    r.g.seconds(0.2);
    Vec3 stopped = r.at(2);
    r.g.seconds(1);
    // The street runs along -z; a car drives straight down its lane and stands when let go.
    EXPECT_LT(stopped.z, start2.z - 8);
    EXPECT_NEAR(stopped.x, start2.x, 0.3f);
    EXPECT_LT(glm::length(r.at(2) - stopped), 0.2f);
    EXPECT_LT(glm::length(r.at(3) - start3), 0.2f) << "a car moved without its key";
    EXPECT_TRUE(r.car[1]->alive());
}

TEST(Racing, TheWheelSteersTheFirstCarAndACarOffTheStreetIsOut) {
    Racing r;
    ASSERT_TRUE(r.car[0] && r.wheel);
    Vec3 start = r.at(1);
    r.g.seconds(0.05);
    Vec2 c = r.wheel->wheelCenter;
    // Held straight up, the wheel drives the car along the street.
    r.wheel->OnPress(true, c + Vec2(0, 80));
    r.g.seconds(1);
    EXPECT_LT(r.at(1).z, start.z - 5);
    EXPECT_NEAR(r.at(1).x, start.x, 0.3f);
    // A quarter turn clockwise sends it across the street, off it, and out.
    r.wheel->OnDrag(c + Vec2(80, 0));
    r.g.seconds(0.1);
    EXPECT_NEAR(r.wheel->GetAngle(), 90, 1);
    float x = r.at(1).x;
    r.g.seconds(3);
    EXPECT_GT(std::abs(r.at(1).x - x), 3);
    EXPECT_FALSE(r.car[0]->alive());
    r.wheel->pointerUp();
    EXPECT_FALSE(r.wheel->isPressed());
}

}  // namespace
}  // namespace qb
