// Every career mission, played on the real soccer scene: one match course that
// wins it and one that fails it, from one table. A course is a string of
// steps that make the state the judges read:
//   B  a blue goal that blue touched last      R  a red goal that red touched last
//   Q  a blue goal that red touched last       O  a red goal that blue touched last
//   T  a blue touch of the ball in the air     E  a red touch of the ball
//   F  a blue touch, then the ball on the red goal's frame
//   G  the ball on the ground
// Goals are real: the ball is put into a goal's trigger once goals count again.
// Touches, frame hits and the ground are the ball's own contact call-ins, fed
// with a part of the right player, the red goal's frame or the ground. Between
// the steps the ball waits high above the pitch and the computer rests, so
// that only the course makes the state.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/missions.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/goal_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"
#include "support/game_host.h"

namespace qb {
namespace {

using soccer::MainScript;

struct Courses {
    int id;
    std::string win, fail;
};

// High above the players, where no real contact falls between the steps.
constexpr Vec3 kParked{3, 14, 0};

std::string times(int n, char step) { return std::string(static_cast<size_t>(n), step); }

// The table: each mission's winning course, then its failing one.
const Courses kCourses[] = {
    {1, "BBBBB", "RRRRR"},
    {2, "RRBBBBB", "RRR"},
    {3, "O", "BBBBB"},
    {4, "BBB", "BRBBR"},
    {5, "F", "BBBBB"},
    {6, "RF", "RR"},
    {7, "TT", "BBBBB"},
    {8, "TB", "G"},
    {9, times(10, 'B'), times(10, 'R')},
    {10, times(30, 'B'), times(30, 'R')},
    {11, "BB", "R"},
    {12, "Q", "BBBBB"},
    {13, times(7, 'B'), times(7, 'R')},
    {14, "BBB", "RRRRR"},
    {15, "FF", "BBBBB"},
    {16, "RBBBBB", "RR"},
    {17, "TTT", "BBBBB"},
    {18, "BB", "RRRRR"},
    {19, times(8, 'B'), times(8, 'R')},
    {20, "BBB", "BR"},
    {21, "QQ", times(7, 'B')},
    {22, "RRR" + times(7, 'B'), "RRRR"},
    {23, "RFF", "RR"},
    {24, "BBBB", times(7, 'R')},
    {25, "BBB", times(7, 'R')},
    {26, "TTTT", "BBBBB"},
    {27, times(10, 'B'), times(10, 'R')},
    {28, "BBBBB", "R"},
    {29, "FFF", times(7, 'B')},
    {30, "BBBB", "BBBR"},
    {31, "BBBBB", times(7, 'R')},
    {32, "QQQ", times(10, 'B')},
    {33, "BBBB", times(7, 'R')},
    {34, "RRRRR" + times(10, 'B'), "RRRRRR"},
    {35, "TTTTT", "BBBBB"},
    {36, "RFFF", "RR"},
    {37, times(12, 'B'), times(12, 'R')},
    {38, "BBBBB", "R"},
    {39, times(6, 'B'), times(10, 'R')},
    {40, "R" + times(7, 'B'), "RR"},
    {41, "BBBBB", times(10, 'R')},
    {42, "FFFFF", times(10, 'B')},
    {43, "QQQQ", times(10, 'B')},
    {44, "TTTTTT", times(7, 'B')},
    {45, times(15, 'B'), times(15, 'R')},
    {46, "RR" + times(10, 'B'), "RRR"},
    {47, times(7, 'B'), "R"},
    {48, "FFFF", "R"},
    {49, times(8, 'B'), times(10, 'R')},
    {50, times(10, 'B'), "R"},
    {51, times(20, 'B'), times(20, 'R')},
};

struct Course {
    int id;
    bool win;
    std::string steps;
};

std::vector<Course> allCourses() {
    std::vector<Course> out;
    for (const Courses& c : kCourses) {
        out.push_back({c.id, true, c.win});
        out.push_back({c.id, false, c.fail});
    }
    return out;
}

class MissionCourse : public ::testing::TestWithParam<Course> {
protected:
    testing::GameHost g{7, "Soccer"};
    MainScript* m = nullptr;
    soccer::Missions* mis = nullptr;
    Object* ball = nullptr;
    bool firstGoal = true;

    void SetUp() override {
        g.host->start();
        g.seconds(0.5);
        m = g.engine().find(soccer::kMainObj)->get<MainScript>();
        mis = g.engine().find(soccer::kPluginDeposu)->get<soccer::Missions>();
        ball = g.engine().find(soccer::kSoccerBall);
    }

    // The mission's play button, the kit screen and the start, as a player goes.
    void startMission(int id) {
        EngineScope scope(g.engine());
        Settings& s = g.host->settings();
        s.setInt("currentMissionId", id);
        s.setInt("currentMissionPage", (id + 2) / 3);
        s.setInt("powerUpStatus_", 1);
        mis->MissionStart();
        g.seconds(0.4);
        auto* menu = g.engine().find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>();
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
        m->cpuMode = false;  // the computer rests: only the course plays
        g.seconds(0.05);
    }

    bool decided() const { return m->missionSuccessfulOpenFlag || m->missionUnsuccessfulOpenFlag; }

    void goal(bool blue, const char* lastHit) {
        // Goals count again once the lock of the last one is over and the ball is in play.
        // Goals count again once the lock of the last one is over and the ball is in play;
        // till then the ball waits high above the pitch, out of every player's reach.
        if (!firstGoal)
            g.until(
                [&] {
                    park();
                    return decided() || (m->canGoal && m->canAutTrig && !m->goalWidgetEnable &&
                                         !ball->get<RigidBody>()->isKinematic());
                },
                20);
        firstGoal = false;
        if (decided()) return;
        EngineScope scope(g.engine());
        int before = blue ? m->blueTeamScore : m->redTeamScore;
        ball->get<soccer::powerUps_>()->lastHit = lastHit;
        g.engine().system<Physics>().teleportTree(*ball, {0.23f, 1.2f, blue ? 10.9f : -11.0f}, kIdentity);
        g.seconds(2.0 / 60);
        ASSERT_EQ(blue ? m->blueTeamScore : m->redTeamScore, before + 1) << "the goal did not count";
    }

    void park() {
        EngineScope scope(g.engine());
        g.engine().system<Physics>().teleportTree(*ball, kParked, kIdentity);
    }

    // Feeds the ball's contact call-ins with a collider of the named object or tag.
    void contact(Object& other) {
        EngineScope scope(g.engine());
        auto* collider = other.get<Collider>();
        auto* own = ball->get<Collider>();
        ASSERT_TRUE(collider && own) << other.name();
        park();
        Contact c{*collider, other, other.get<RigidBody>(), *own, ball->position(), {0, 1, 0}, Vec3(0)};
        ball->get<soccer::ballStart>()->onContactBegin(c);
        ball->get<soccer::goalScript>()->onContactBegin(c);
    }
    Object& tagged(const char* tag) {
        auto all = g.engine().scene().findAllWithTag(tag);
        for (Object* o : all)
            if (o->get<Collider>()) return *o;
        throw std::runtime_error(std::string("no collider tagged ") + tag);
    }
    Object& named(const char* name) { return *g.engine().find(name); }

    void play(const std::string& steps) {
        for (char step : steps) {
            if (decided()) return;
            switch (step) {
                case 'B':
                    goal(true, "blue");
                    break;
                case 'Q':
                    goal(true, "red");
                    break;
                case 'R':
                    goal(false, "red");
                    break;
                case 'O':
                    goal(false, "blue");
                    break;
                case 'T':
                    contact(tagged(soccer::kTagBlue2));
                    break;
                case 'E':
                    contact(tagged(soccer::kTagRed2));
                    break;
                case 'F':
                    contact(tagged(soccer::kTagBlue2));
                    contact(named("redkalebox"));
                    break;
                case 'G':
                    contact(named("Zemin"));
                    break;
                default:
                    FAIL() << "no such step " << step;
            }
            if (::testing::Test::HasFatalFailure()) return;
            if (step != 'B' && step != 'Q' && step != 'R' && step != 'O') g.seconds(2.0 / 60);
        }
        // A verdict comes at once, or with the end of the match 3.7 s after its last goal.
        g.until([&] { return decided(); }, 8);
    }
};

TEST_P(MissionCourse, EndsAsTheTableSays) {
    const Course& c = GetParam();
    startMission(c.id);
    ASSERT_EQ(mis->judgedMission(), c.id);
    play(c.steps);
    ASSERT_FALSE(HasFatalFailure());
    Settings& s = g.host->settings();
    if (c.win) {
        EXPECT_TRUE(m->missionSuccessfulOpenFlag) << "course " << c.steps;
        EXPECT_FALSE(m->missionUnsuccessfulOpenFlag);
        EXPECT_EQ(s.getInt(soccer::Missions::completedKey(c.id)), 1);
        EXPECT_EQ(s.getInt("currentMissionId"), c.id + 1);
    } else {
        EXPECT_TRUE(m->missionUnsuccessfulOpenFlag) << "course " << c.steps;
        EXPECT_FALSE(m->missionSuccessfulOpenFlag);
        EXPECT_EQ(s.getInt(soccer::Missions::completedKey(c.id)), 0);
        EXPECT_EQ(s.getInt("currentMissionId"), c.id);
    }
    EXPECT_EQ(mis->judgedMission(), 0) << "the judges run on after their verdict";
}

INSTANTIATE_TEST_SUITE_P(EveryMission, MissionCourse, ::testing::ValuesIn(allCourses()),
                         [](const ::testing::TestParamInfo<Course>& info) {
                             return "Mission" + std::to_string(info.param.id) +
                                    (info.param.win ? "Won" : "Failed");
                         });

}  // namespace
}  // namespace qb
