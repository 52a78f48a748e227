#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"
#include "support/game_host.h"

namespace qb {
namespace {

using soccer::MainScript;

struct SoccerMatch : ::testing::Test {
    testing::GameHost g{5, "Soccer"};
    MainScript* m = nullptr;
    soccer::MainMenuScript* menu = nullptr;
    void SetUp() override {
        g.host->start();
        g.seconds(0.5);
        m = g.engine().find(soccer::kMainObj)->get<MainScript>();
        menu = g.engine().find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>();
    }
    // A stored power-up status of 1 keeps them off the pitch.
    void startOnePlayer(int powerUpStatus = 1) {
        EngineScope scope(g.engine());
        g.host->settings().setInt("powerUpStatus_", powerUpStatus);
        menu->onePlayerStart();
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
        // The computer rests, so that only the test scores.
        m->cpuMode = false;
        g.seconds(0.2);
    }
    // Waits for the next kick-off's ball to be in play.
    void untilPlay() {
        Object& ball = *g.engine().find(soccer::kSoccerBall);
        g.until([&] { return m->canGoal && m->canAutTrig && !ball.get<RigidBody>()->isKinematic(); }, 15);
    }
    // Drops the ball into the goal that the named side attacks.
    void scoreFor(bool blue) {
        EngineScope scope(g.engine());
        Object& ball = *g.engine().find(soccer::kSoccerBall);
        g.engine().system<Physics>().teleportTree(ball, {0.23f, 1.2f, blue ? 10.9f : -11.0f}, kIdentity);
        g.seconds(0.1);
    }
    bool shown(const char* name) {
        Object* o = g.engine().find(name);
        return o && o->active();
    }
};

// A goal counts once: the next within the goal lock is ignored; five win the
// match, which pays 50 gold and a quarter level exactly once.
TEST_F(SoccerMatch, GoalsCountOutsideTheLockAndTheFifthEndsAPaidMatch) {
    startOnePlayer();
    Settings& s = g.host->settings();
    int gold = s.getInt("currentGold_");
    float xp = s.getFloat("sonXpDegeri");
    scoreFor(true);
    EXPECT_EQ(m->blueTeamScore, 1);
    EXPECT_TRUE(shown("GoalPanel"));
    g.seconds(1);
    scoreFor(true);
    EXPECT_EQ(m->blueTeamScore, 1) << "a goal inside the 5 s lock counted";
    for (int goal = 2; goal <= 5; ++goal) {
        untilPlay();
        scoreFor(true);
        EXPECT_EQ(m->blueTeamScore, goal);
    }
    EXPECT_TRUE(m->macBittimi);
    g.seconds(5.5);  // 3.7 s of game time in slow motion
    EXPECT_TRUE(m->gameEndFlag);
    EXPECT_TRUE(shown("EndGamePanel"));
    g.seconds(12);
    EXPECT_EQ(s.getInt("currentGold_"), gold + MainScript::kWinGold);
    EXPECT_NEAR(s.getFloat("sonXpDegeri"), xp + MainScript::kWinXp, 1e-4);
    EXPECT_EQ(s.getInt("blueTeamTotalMatchCounter"), 1);
    // Decided: neither a goal nor an out starts anything behind the end panel.
    scoreFor(false);
    g.seconds(6);
    EXPECT_EQ(m->redTeamScore, 0);
}

// Losing pays nothing and the reward box says so.
TEST_F(SoccerMatch, ALostMatchShowsAnEmptyRewardBox) {
    startOnePlayer();
    int gold = g.host->settings().getInt("currentGold_");
    for (int goal = 1; goal <= 5; ++goal) {
        untilPlay();
        scoreFor(false);
    }
    EXPECT_EQ(m->redTeamScore, 5);
    g.seconds(8);
    EXPECT_EQ(g.host->settings().getInt("currentGold_"), gold);
    EXPECT_EQ(ui::textOf(*m->golTextEndGame), "0");
    EXPECT_EQ(ui::textOf(*m->xpTextEndGame), "0");
}

// The back key: pause and resume in a match, nothing during a goal banner, and
// two open panels close one press at a time in the chain's order.
TEST_F(SoccerMatch, TheBackKeyPausesResumesAndClosesPanelsInOrder) {
    startOnePlayer();
    Input& in = g.engine().system<Input>();
    auto back = [&] {
        in.keyDown("Escape");
        g.seconds(1.0 / 30);
        in.keyUp("Escape");
        g.seconds(0.5);
    };
    back();
    EXPECT_TRUE(m->stoppedFlag);
    EXPECT_EQ(g.engine().time().timeScale, 0);
    back();
    EXPECT_FALSE(m->stoppedFlag);
    scoreFor(true);
    back();
    EXPECT_FALSE(m->stoppedFlag) << "paused during the goal banner";
    {
        EngineScope scope(g.engine());
        m->clickLevelPanelOpen();
        m->insuffGoldOpen();
    }
    back();
    EXPECT_FALSE(m->insufficientGoldOpenFlag);
    EXPECT_TRUE(m->clickLevelPanelFlag);
    back();
    EXPECT_FALSE(m->clickLevelPanelFlag);
}

// The fourteen kinds act on the side named by the last touch; a green or red
// one with no last touch does nothing, and an effect of a family taken for one
// team puts the other team back first.
TEST_F(SoccerMatch, PowerUpsActOnTheSideOfTheLastTouch) {
    startOnePlayer();
    EngineScope scope(g.engine());
    auto& u = *g.engine().find(soccer::kSoccerBall)->get<soccer::powerUps_>();
    auto pc = [&](const char* n) { return g.engine().find(n)->get<soccer::PlayerController2>(); };
    auto head = [&](const char* n) { return pc(n)->physicsParts_[1]->localScale().x; };
    auto frozen = [&](const char* n) { return pc(n)->r->isKinematic(); };

    u.lastHit = "";
    EXPECT_TRUE(u.take("green", "GREENpowerupHeadOwnIncrease"));
    EXPECT_EQ(head(soccer::kBlue2), 1);
    EXPECT_FALSE(u.take("green", "YELLOWpowerupballBiggerObj")) << "a kind of another colour";

    struct Case {
        const char* colour;
        const char* kind;
        const char* lastHit;
        const char* changed;  // the player whose head or freeze shows it
        bool freeze;
        float head;
    };
    const Case cases[] = {
        {"red", "REDpowerupHeadOppIncrease", "blue", soccer::kBlue1, false, 2.5f},
        {"green", "GREENpowerupHeadOppDecrease", "blue", soccer::kRed2, false, 0.5f},
        {"red", "REDpowerupHeadOwnDecrease", "red", soccer::kRed1, false, 0.5f},
        {"red", "REDpowerupPlayerOwnFreeze", "red", soccer::kRed2, true, 1},
        {"green", "GREENpowerupPlayerOppFreeze", "red", soccer::kBlue2, true, 1},
    };
    for (const Case& c : cases) {
        u.fullReset();
        u.lastHit = c.lastHit;
        ASSERT_TRUE(u.take(c.colour, c.kind)) << c.kind;
        g.seconds(0.05);
        if (c.freeze)
            EXPECT_TRUE(frozen(c.changed)) << c.kind;
        else
            EXPECT_FLOAT_EQ(head(c.changed), c.head) << c.kind;
    }
    u.fullReset();
    u.PlayerFreeze(0);
    g.seconds(0.05);
    u.PlayerFreeze(1);
    g.seconds(0.05);
    EXPECT_FALSE(frozen(soccer::kRed2)) << "red stays frozen after blue's freeze began";
    EXPECT_TRUE(frozen(soccer::kBlue2));
    g.seconds(3.2);
    EXPECT_FALSE(frozen(soccer::kBlue2));

    u.ballBig();
    EXPECT_FLOAT_EQ(g.engine().find(soccer::kSoccerBall)->localScale().x, 0.7f);
    g.seconds(10.2);
    EXPECT_FLOAT_EQ(g.engine().find(soccer::kSoccerBall)->localScale().x, 0.46f);
}

// The music is made after the first frame: by then its source holds it.
TEST_F(SoccerMatch, TheMusicArrivesAfterTheFirstFrame) {
    auto* music = g.engine().find("musicSource")->get<SoundSource>();
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->clip.empty());
    EXPECT_TRUE(music->loop);
}

// The badges are drawn only when a kind first comes onto the pitch: the one
// that comes wears its badge on both faces.
TEST_F(SoccerMatch, ASpawnedPowerUpWearsItsBadge) {
    startOnePlayer(0);
    auto& u = *g.engine().find(soccer::kSoccerBall)->get<soccer::powerUps_>();
    g.until([&] { return !u.currentPowerUpList.empty() && u.currentPowerUpList[0]; }, 15);
    ASSERT_FALSE(u.currentPowerUpList.empty());
    Object& spawned = *u.currentPowerUpList[0];
    int faces = 0;
    for (Object* badge : spawned.children())
        if (auto* look = badge->get<MeshRenderer>()) {
            ++faces;
            ASSERT_TRUE(look->material.texture) << spawned.name();
            EXPECT_GT(look->material.texture->width, 0);
        }
    EXPECT_EQ(faces, 2) << spawned.name();
}

}  // namespace
}  // namespace qb
