#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/effect_controller_ball.h"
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
    // The kick buttons of any control layout, as a player sees them.
    bool kickButtonsShown() {
        for (const auto& layout : m->controlButtons)
            if (layout && layout->active() && layout->get<Widget>()->treeAlpha() > 0.5f) return true;
        return false;
    }
};

// The start button starts nothing until the match settings are open; then the
// stored weather shows, and the one player's hint arrows go after 5.25 s.
TEST_F(SoccerMatch, TheStartNeedsTheSettingsScreenAndShowsWeatherAndHints) {
    Settings& s = g.host->settings();
    auto active = [&](const Ref<Object>& o) { return o && o->activeSelf(); };
    {
        EngineScope scope(g.engine());
        s.setInt("weatherStatus_", 2);
        menu->onePlayerStart();
        menu->StartAfterMatchSettings();
        EXPECT_FALSE(m->blueAttacking) << "started without the settings screen";
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
    }
    g.seconds(0.2);
    EXPECT_TRUE(m->blueAttacking && m->_1player);
    EXPECT_TRUE(active(m->snowObj));
    EXPECT_FALSE(active(m->rainObj));
    // One button of blue's: one arrow, and none of red's.
    EXPECT_TRUE(active(m->arrowIcons[2]));
    EXPECT_FALSE(active(m->arrowIcons[0]) || active(m->arrowIcons[1]) || active(m->arrowIcons[3]));
    g.seconds(4.8);
    EXPECT_TRUE(active(m->arrowIcons[2]));
    g.seconds(0.4);
    for (const auto& a : m->arrowIcons) EXPECT_FALSE(active(a));
}

struct Window {
    int width, height;
};
constexpr Window kWindows[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
std::string named(Window w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

// A fresh game in a window of that size with a match of one or two players
// started from the menu, with one or two buttons a team.
MainScript& startedIn(testing::GameHost& g, Window w, bool twoPlayers, bool oneButton) {
    g.engine().screen().pixelWidth = w.width;
    g.engine().screen().pixelHeight = w.height;
    g.host->start();
    g.seconds(0.5);
    auto* m = g.engine().find(soccer::kMainObj)->get<MainScript>();
    auto* menu = g.engine().find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>();
    EngineScope scope(g.engine());
    m->oneButtonMode = oneButton;
    twoPlayers ? menu->twoPlayerStart() : menu->onePlayerStart();
    menu->readyToGoMatchSettingsScreen();
    menu->StartAfterMatchSettings();
    return *m;
}

Box boundsOf(testing::GameHost& g, const char* name) {
    return g.engine().find(name)->get<Widget>()->canvasBounds();
}

bool overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The kick buttons keep to the window's lower corners; each hint arrow stands
// just over a kick button of the layout that shows, clear of it, and every kick
// button has its own: for one and two players, with one and two buttons a team,
// in windows from 4:3 to 21:9.
TEST(SoccerHints, EachKickButtonHasItsOwnArrowJustOverIt) {
    for (Window w : kWindows)
        for (bool twoPlayers : {false, true})
            for (bool oneButton : {true, false}) {
                SCOPED_TRACE(named(w) + (twoPlayers ? " two players" : " one player") +
                             (oneButton ? ", one button" : ", two buttons"));
                testing::GameHost g{5, "Soccer"};
                MainScript& m = startedIn(g, w, twoPlayers, oneButton);
                g.seconds(1);
                std::vector<Box> buttons, arrows;
                for (const auto& layout : m.controlButtons)
                    if (layout && layout->active() && layout->get<Widget>()->treeAlpha() > 0.5f)
                        for (Object* b : layout->children())
                            if (b->get<Button>()) buttons.push_back(b->get<Widget>()->canvasBounds());
                for (const auto& a : m.arrowIcons)
                    if (a && a->active()) arrows.push_back(a->get<Widget>()->canvasBounds());
                EXPECT_EQ(buttons.size(), size_t((twoPlayers ? 2 : 1) * (oneButton ? 1 : 2)));
                EXPECT_EQ(arrows.size(), buttons.size());
                // The buttons keep to the window's lower corners, whatever its shape.
                const Vec2 half = g.engine().screen().halfExtent();
                float side = 1e9f;
                for (const Box& b : buttons) {
                    EXPECT_LT(b.min.y + half.y, 100) << "a button floats above the bottom";
                    side = std::min({side, b.min.x + half.x, half.x - b.max.x});
                }
                EXPECT_LT(side, 100) << "no button in a corner";
                for (const Box& b : buttons) {
                    auto over = [&](const Box& a) {
                        float x = a.center().x, gap = a.min.y - b.max.y;
                        return x > b.min.x && x < b.max.x && gap > 0 && gap < 100;
                    };
                    EXPECT_EQ(std::count_if(arrows.begin(), arrows.end(), over), 1)
                        << "the button at " << b.center().x << ", " << b.center().y;
                }
            }
}

// The banner of a cup won by a goal comes down between the score bar and the
// goal's banner, hiding neither, in windows from 4:3 to 21:9.
TEST(SoccerBanners, ACupWonByAGoalLeavesTheScoreAndTheGoalsBannerInView) {
    for (Window w : kWindows) {
        SCOPED_TRACE(named(w));
        testing::GameHost g{5, "Soccer"};
        // The fiftieth blue goal wins the 50-goal cup.
        g.host->settings().setInt("blueTeamTotalScore", 49);
        startedIn(g, w, false, true);
        g.seconds(0.2);
        {
            EngineScope scope(g.engine());
            Object& ball = *g.engine().find(soccer::kSoccerBall);
            g.engine().system<Physics>().teleportTree(ball, {0.23f, 1.2f, 10.9f}, kIdentity);
        }
        g.until([&] { return g.host->settings().getInt("Cups_5isCompleted") == 1; }, 10);
        ASSERT_EQ(g.host->settings().getInt("Cups_5isCompleted"), 1);
        g.seconds(2.5);
        const Box banner = boundsOf(g, "winACup"), goal = boundsOf(g, "goalSprite");
        ASSERT_GT(goal.size().y, 50) << "the goal's banner is not up";
        EXPECT_FALSE(overlap(banner, boundsOf(g, "ScoreBar")));
        // The goal's picture has a margin round its pill: the words are its middle.
        EXPECT_GT(banner.min.y, goal.center().y + goal.size().y / 4);
        EXPECT_LT(banner.max.y, g.engine().screen().halfExtent().y) << "the banner stayed over the top edge";
    }
}

// A goal counts once: the next within the goal lock is ignored; five win the
// match, which pays 50 gold and a quarter level exactly once, and the kick
// buttons go with the match.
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
    EXPECT_FALSE(kickButtonsShown());
    g.seconds(12);
    EXPECT_EQ(s.getInt("currentGold_"), gold + MainScript::kWinGold);
    EXPECT_NEAR(s.getFloat("sonXpDegeri"), xp + MainScript::kWinXp, 1e-4);
    EXPECT_EQ(s.getInt("blueTeamTotalMatchCounter"), 1);
    // The level bar stands under the reward box, off the window's bottom edge.
    {
        const Box bar = g.engine().find("levelPanel2")->get<Widget>()->canvasBounds();
        const Box reward = g.engine().find("RewardBack")->get<Widget>()->canvasBounds();
        EXPECT_LT(bar.max.y, reward.min.y);
        EXPECT_GT(bar.min.y, -g.engine().screen().halfExtent().y + 8);
    }
    // Decided: neither a goal nor an out starts anything behind the end panel.
    scoreFor(false);
    g.seconds(6);
    EXPECT_EQ(m->redTeamScore, 0);
}

// A rematch does not wait for the last of the forty coins: those in the air go,
// no more come, and the gold is paid once; the kick buttons come back.
TEST_F(SoccerMatch, ARematchTakesTheRewardsCoinsOffAndPaysOnce) {
    startOnePlayer();
    Settings& s = g.host->settings();
    int gold = s.getInt("currentGold_");
    for (int goal = 1; goal <= 5; ++goal) {
        untilPlay();
        scoreFor(true);
    }
    Object* uiRoot = g.engine().find("UI Root");
    ASSERT_TRUE(uiRoot);
    auto coinsInTheAir = [&] {
        int n = 0;
        for (Object* o : uiRoot->children()) n += o->name() == "CoinSprite" && o->active();
        return n;
    };
    g.until([&] { return coinsInTheAir() > 0; }, 10);
    ASSERT_GT(coinsInTheAir(), 0);
    {
        EngineScope scope(g.engine());
        m->rematchButtonFunction_EndGame();
    }
    g.seconds(0.1);
    EXPECT_EQ(coinsInTheAir(), 0);
    EXPECT_TRUE(kickButtonsShown());
    int seen = 0;
    for (int i = 0; i < 60; ++i) {
        g.seconds(0.2);
        seen = std::max(seen, coinsInTheAir());
    }
    EXPECT_EQ(seen, 0) << "coins of the last match kept coming";
    EXPECT_EQ(s.getInt("currentGold_"), gold + MainScript::kWinGold);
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

// The back key: pause (which takes the kick-off's hint arrows too) and resume in
// a match, nothing during a goal banner, and two open panels close one press at
// a time in the chain's order.
TEST_F(SoccerMatch, TheBackKeyPausesResumesAndClosesPanelsInOrder) {
    startOnePlayer();
    Input& in = g.engine().system<Input>();
    auto back = [&] {
        in.keyDown("Escape");
        g.seconds(1.0 / 30);
        in.keyUp("Escape");
        g.seconds(0.5);
    };
    ASSERT_TRUE(m->arrowIcons[2] && m->arrowIcons[2]->activeSelf());
    back();
    EXPECT_TRUE(m->stoppedFlag);
    EXPECT_EQ(g.engine().time().timeScale, 0);
    for (const auto& a : m->arrowIcons) EXPECT_FALSE(a && a->activeSelf()) << "an arrow at a paused button";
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

// The question whether to leave a mission stands alone over the pause: the
// pause's title and the mission's hint step back while it is up, and come back
// when the player stays.
TEST_F(SoccerMatch, TheLeaveQuestionStandsAloneOverThePause) {
    startOnePlayer();
    auto* shell = g.engine().find(soccer::kPluginDeposu)->get<soccer::CareerScreens>();
    auto alpha = [&](const char* name) { return g.engine().find(name)->get<Widget>()->treeAlpha(); };
    {
        EngineScope scope(g.engine());
        g.host->settings().setInt("isThisMissionMode", 1);
        m->stopFunction();
    }
    g.seconds(1.2);
    EXPECT_GT(alpha("PausedTitle"), 0.99f);
    EXPECT_GT(alpha("missionEx"), 0.99f);
    {
        EngineScope scope(g.engine());
        m->returnMenuinGame();
    }
    g.seconds(0.5);
    EXPECT_TRUE(m->missionSureQuitFlag);
    EXPECT_LT(alpha("PausedTitle"), 0.01f);
    EXPECT_LT(alpha("missionEx"), 0.01f);
    {
        EngineScope scope(g.engine());
        shell->missionSureQuitClose();
    }
    g.seconds(0.5);
    EXPECT_GT(alpha("PausedTitle"), 0.99f);
    EXPECT_GT(alpha("missionEx"), 0.99f);
}

// An online match started from the end panel's next match goes by way of the
// menu, which brings the menu's level bar back: the match takes it away again.
TEST_F(SoccerMatch, AnOnlineMatchAfterTheMenuLeavesTheLevelBarBehind) {
    Settings& s = g.host->settings();
    auto alpha = [&](const char* name) { return g.engine().find(name)->get<Widget>()->treeAlpha(); };
    {
        EngineScope scope(g.engine());
        s.setInt("isMultiplayer_", 1);
        s.setInt("currentSide", 0);
        m->returnMenuinGame();
    }
    g.seconds(0.7);
    ASSERT_GT(alpha("levelPanel"), 0.99f);
    {
        EngineScope scope(g.engine());
        m->startOnlineMatch();
    }
    g.seconds(0.5);
    EXPECT_LT(alpha("levelPanel"), 0.01f);
    EXPECT_LT(alpha(soccer::kMainMenuPanel), 0.01f);
    EXPECT_TRUE(kickButtonsShown());
}

// The full leaderboard opens over the online menu and hides the whole of it:
// no edge of the menu's card, nor its close button, shows beside the board.
TEST_F(SoccerMatch, TheFullLeaderboardCoversTheOnlineMenuItOpensOver) {
    for (const char* name : {"MultiplayerPanel", "LeaderBoardFull"}) {
        Object* o = g.engine().find(name);
        ASSERT_TRUE(o) << name;
        o->setActive(true);
        o->get<Widget>()->alpha = 1;
    }
    g.seconds(0.1);
    const Box board = boundsOf(g, "LeaderBoardFullCard");
    for (const char* name : {"MultiplayerPanelCard", "onlineMenuCloseButton"}) {
        const Box b = boundsOf(g, name);
        EXPECT_TRUE(board.contains(b.min) && board.contains(b.max)) << name;
    }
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

// The chase view settles on the attacking side's framing, quickly in the menu
// and gently in play, rises over a high ball, and the camera button cycles the
// three rigs while the stored choice is one of them.
TEST_F(SoccerMatch, TheChaseViewFollowsTheAttackAndTheButtonCyclesTheRigs) {
    Object& cam = *g.engine().find(soccer::kMainCamera);
    Object& ball = *g.engine().find(soccer::kSoccerBall);
    auto near = [&](Vec3 want, float within) { return glm::distance(cam.position(), want) < within; };
    {
        EngineScope scope(g.engine());
        m->blueAttacking = false;
        m->redttacking = true;
    }
    g.seconds(0.5);
    EXPECT_FALSE(near({14.4f, 12.7f, 13.12f}, 5)) << "rate 1.5 covers about half in 0.5 s";
    g.seconds(6);
    EXPECT_TRUE(near({14.4f, 12.7f, 13.12f}, 0.05f));
    {
        EngineScope scope(g.engine());
        m->redttacking = false;
        ball.get<RigidBody>()->setKinematic(true);
        g.engine().system<Physics>().teleportTree(ball, {0, 8, 0}, kIdentity);
    }
    g.seconds(1.5);
    EXPECT_TRUE(near({14.4f, 13.5f, -13.12f}, 0.05f)) << "the menu's rate 5.5 and the high ball";

    Settings& s = g.host->settings();
    const char* rigs[] = {soccer::kMainCamera, "KeeperCamera", "WideCamera"};
    auto only = [&](int k) {
        for (int i = 0; i < 3; ++i)
            if (g.engine().find(rigs[i])->activeSelf() != (i == k)) return false;
        return true;
    };
    EngineScope scope(g.engine());
    s.setInt("currentCam_", 0);
    for (int press = 1; press <= 3; ++press) {
        m->ChangeCam();
        EXPECT_EQ(s.getInt("currentCam_"), press % 3);
        EXPECT_TRUE(only(press % 3)) << "press " << press;
    }
    s.setInt("currentCam_", 3);
    m->ChangeCam();
    EXPECT_EQ(s.getInt("currentCam_"), 3);
    EXPECT_TRUE(only(0));
}

// A kick or ground sound locks its own repeat for 1 s in the menu and for
// 0.15 s while a side attacks.
TEST_F(SoccerMatch, BallSoundsLockLongerInTheMenuThanInPlay) {
    auto& fx = *g.engine().findWithTag(soccer::kTagEffectSourceBall)->get<soccer::effectControllerBall>();
    {
        // Held in the air, the ball touches nothing that would sound again.
        EngineScope scope(g.engine());
        Object& ball = *g.engine().find(soccer::kSoccerBall);
        ball.get<RigidBody>()->setKinematic(true);
        g.engine().system<Physics>().teleportTree(ball, {0, 8, 0}, kIdentity);
    }
    g.seconds(1.1);
    struct Case {
        bool attacking;
        double openAfter;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0.15}}) {
        {
            EngineScope scope(g.engine());
            m->blueAttacking = c.attacking;
            fx.BallKickSound();
            fx.PlayTopYereCarpma();
        }
        EXPECT_FALSE(fx.isAvailableBall2);
        EXPECT_FALSE(fx.isAvailableBall3);
        g.seconds(c.openAfter - 0.05);
        EXPECT_FALSE(fx.isAvailableBall2) << c.attacking;
        g.seconds(0.1);
        EXPECT_TRUE(fx.isAvailableBall2) << c.attacking;
        EXPECT_TRUE(fx.isAvailableBall3) << c.attacking;
    }
}

// The ball's speed is capped upwards and along the pitch; once it has bounced
// and been touched, a slow ball between the players rolls on at 5.5, but not in
// a penalty area nor for 0.2 s after a right-leg touch.
TEST_F(SoccerMatch, TheBallIsCappedAndASlowBallBetweenThePlayersRollsOn) {
    startOnePlayer();
    untilPlay();
    EngineScope scope(g.engine());
    Object& ball = *g.engine().find(soccer::kSoccerBall);
    auto& bs = *ball.get<soccer::ballStart>();
    auto& body = *ball.get<RigidBody>();
    struct Case {
        float z;
        Vec3 v, want;
        bool touched = true, rightLeg = false;
    };
    const Case cases[] = {
        {0, {30, 15, 20}, {30, 12.5f, 12.5f}},  // x is never capped
        {0, {0, -1, -20}, {0, -1, -12.5f}},     // nor a fall
        {0, {1, 0, 2}, {1, 0, 5.5f}},
        {0, {0, 0, -2}, {0, 0, -5.5f}},
        {0, {0, 0, 0}, {0, 0, 5.5f}},           // at rest: towards the red goal
        {5, {0, 0, 2}, {0, 0, 2}},              // in a penalty area
        {0, {0, 0, 2}, {0, 0, 2}, false},       // nobody has touched it yet
        {0, {0, 0, 2}, {0, 0, 2}, true, true},  // just after a right-leg touch
    };
    for (const Case& c : cases) {
        g.engine().system<Physics>().teleportTree(ball, {0.23f, 1, c.z}, kIdentity);
        bs.topYereCarpti = true;
        bs.ilkVurus = !c.touched;
        bs.ballMinZSync = true;
        if (c.rightLeg) bs.ballMinZSyncFunc();
        body.setVelocity(c.v);
        bs.onPhysicsStep();
        EXPECT_NEAR(glm::distance(body.velocity(), c.want), 0, 1e-4)
            << "z " << c.z << " v " << c.v.x << ", " << c.v.y << ", " << c.v.z;
    }
}

// The keeper's clearance is boosted only with the ball ahead of him, his
// striker in front of him and at most 5 away (in space, not only along the
// pitch), and the ball going away from his goal.
TEST_F(SoccerMatch, TheKeepersClearanceIsBoostedOnlyWithHisStrikerNearInFront) {
    startOnePlayer();
    untilPlay();
    EngineScope scope(g.engine());
    Physics& physics = g.engine().system<Physics>();
    Object& ball = *g.engine().find(soccer::kSoccerBall);
    auto& bs = *ball.get<soccer::ballStart>();
    auto& body = *ball.get<RigidBody>();
    Object& keeper = *g.engine().find(soccer::kBlue1);
    std::vector<Collider*> parts;
    keeper.getAllInChildren(parts, true);
    Collider* part = nullptr;
    for (Collider* c : parts)
        if (c->object().tag() == soccer::kTagBlue1 &&
            c->object().name().find("Leg_Right") == std::string::npos)
            part = c;
    ASSERT_NE(part, nullptr);
    struct Case {
        Vec2 striker;  // x and z, the keeper standing at (0, -6)
        float ballVz;
        bool boosted;
    };
    const Case cases[] = {
        {{0, -3}, 3, true},      // 3 in front of him
        {{0, -0.5f}, 3, false},  // 5.5 along the pitch
        {{4.5f, -3}, 3, false},  // 3 along the pitch, but 5.4 apart
        {{0, -8}, 3, false},     // behind the keeper
        {{0, -3}, -3, false},    // towards his own goal
    };
    const Vec3 k = bs.gkCritShootVector;
    for (const Case& c : cases) {
        physics.teleportTree(keeper, {0, 0.36f, -6}, kIdentity);
        physics.teleportTree(*g.engine().find(soccer::kBlue2), {c.striker.x, 0.36f, c.striker.y}, kIdentity);
        physics.teleportTree(ball, part->object().position() + Vec3(0, 0, 0.5f), kIdentity);
        const Vec3 v{0.5f, -2, c.ballVz};
        body.setVelocity(v);
        bs.onContactBegin(Contact{*part,
                                  part->object(),
                                  part->object().get<RigidBody>(),
                                  *ball.get<Collider>(),
                                  ball.position(),
                                  {0, 0, 1},
                                  {}});
        const Vec3 want = c.boosted ? Vec3(v.x, 2 * k.y, v.z * k.z) : v;
        EXPECT_NEAR(glm::distance(body.velocity(), want), 0, 1e-3)
            << "striker at " << c.striker.x << ", " << c.striker.y << " ball " << c.ballVz;
    }
}

// Computer against computer, each side's first press after a kick-off: the
// side that kicks off hops 2.2 s in, the other presses once 3 s in.
TEST_F(SoccerMatch, TheComputerSidesKeepTheirKickOffTimings) {
    {
        EngineScope scope(g.engine());
        g.host->settings().setInt("powerUpStatus_", 1);
        menu->cpuvscpuPlayerStart();
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
    }
    g.seconds(0.2);
    auto& ball = *g.engine().find(soccer::kSoccerBall)->get<soccer::ballStart>();
    auto pressed = [&](const char* a, const char* b) {
        for (const char* n : {a, b}) {
            auto* pc = g.engine().find(n)->get<soccer::PlayerController2>();
            if (pc->jumpOnCD || pc->isShootingNow) return true;
        }
        return false;
    };
    struct Case {
        bool redKicksOff;
        double bluePress, redPress;  // s after the kick-off
    };
    for (Case c : {Case{false, 2.2, 3.0}, Case{true, 3.0, 2.2}}) {
        {
            EngineScope scope(g.engine());
            m->sira_Red = c.redKicksOff;
            c.redKicksOff ? m->nextRoundforRed() : m->nextRoundforBlue();
        }
        double blueAt = -1, redAt = -1;
        for (double t = 0; t < 8 && (blueAt < 0 || redAt < 0); t += 1.0 / 60) {
            g.seconds(1.0 / 60);
            // Whatever the dropped ball meets first no longer wakes a side early,
            // and the last round's cool-down is over.
            if (t < 0.2) continue;
            ball.ilkCarpis = false;
            if (blueAt < 0 && pressed(soccer::kBlue1, soccer::kBlue2)) blueAt = t;
            if (redAt < 0 && pressed(soccer::kRed1, soccer::kRed2)) redAt = t;
        }
        EXPECT_NEAR(blueAt, c.bluePress, 0.06) << (c.redKicksOff ? "red" : "blue") << " kick-off";
        EXPECT_NEAR(redAt, c.redPress, 0.06) << (c.redKicksOff ? "red" : "blue") << " kick-off";
    }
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
