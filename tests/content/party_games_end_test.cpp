/*
 * Plays whole party games on a simulated host and checks how they end: that the end panel comes
 * up, who is named winner, what gold is paid and which adverts follow. The parameterised tests
 * walk a table of scenes and maps, and play each entry with an idle person until the panel shows
 * or the time limit passes. The later tests start the Run scene, wait for GO and force the result
 * through runGameEnd, so they need no full match. Results are read from the settings, scene
 * objects and advert system, after enough simulated time for the end sequence to act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/game.h"
#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "platform/adverts/adverts.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/game_host.h"

namespace qb {
namespace {

constexpr double kMatchLimit = 300;  // five minutes of play

struct Game {
    const char* scene;
    // Tested by its first character, so it must be an empty string and not null when there is no
    // map.
    const char* mapKey;  // empty: no map choice
    // Also joined to the scene to form the test name, so each scene and map pair must be unique.
    const char* map;
    int gold;
};

const Game kGames[] = {
    {"Tanks", "tankGameMap", "1", party::GameController::kGameGold},
    {"Tanks", "tankGameMap", "2", party::GameController::kGameGold},
    {"Tanks", "tankGameMap", "3", party::GameController::kGameGold},
    {"Combat", "combatGameMap", "1", party::GameController::kGameGold},
    {"Combat", "combatGameMap", "2", party::GameController::kGameGold},
    {"Combat", "combatGameMap", "3", party::GameController::kGameGold},
    {"Reflex", "", "", party::GameController::kGameGold},
    {"PushCars", "", "", party::GameController::kPushCarsGold},
    {"Run", "", "", party::GameController::kGameGold},
};

// A missing panel counts as not up, so this can be polled from the first frame of a scene.
bool endPanelUp(Engine& e) {
    Object* panel = e.scene().find("EndGamePanel");
    return panel && panel->active();
}

struct Outcome {
    bool ended = false;
    double seconds = 0;
    int goldPaid = 0;
    int gamesCounted = 0;
    std::string winner;
    std::string goldLabel;  // what the end panel says is paid
};

// One idle person against three bots, as a player who never presses would meet them.
Outcome playIdle(const Game& game, std::uint64_t seed) {
    testing::GameHost g(seed);
    Settings& s = g.host->settings();
    content::prepareScene(g.engine(), game.scene, false);
    // The player count and map go in before the load, so the scene finds them when it starts.
    s.setInt("playerCount", 1);
    if (*game.mapKey) s.setString(game.mapKey, game.map);
    g.engine().loadSceneNow(game.scene);
    // Read after the load, so that the difference taken later covers only what the match pays.
    int goldBefore = s.getInt("currentGold_");
    Outcome o;
    o.seconds = g.until([&] { return endPanelUp(g.engine()); }, kMatchLimit);
    // Asked again because the elapsed time alone can't tell a finish near the limit from a
    // timeout.
    o.ended = endPanelUp(g.engine());
    // The gold, count and strings keep their defaults here, so callers must check ended before
    // they trust them.
    if (!o.ended) return o;
    g.seconds(6);  // the coins arrive, and nothing is paid twice
    o.goldPaid = s.getInt("currentGold_") - goldBefore;
    // A running total, not a difference like the gold: the expected 1 relies on the count starting
    // at zero.
    o.gamesCounted = s.getInt("playedGameCount");
    if (Object* gold = g.engine().scene().find("goldEndGame"))
        if (Object* amount = gold->child("Amount"))
            if (auto* label = amount->get<Label>()) o.goldLabel = label->text();
    // A label lower than y 300 is taken as slid into view. The draw label, for example, rests near
    // 224, which gives "Draw". If none is that low, winner stays empty and the test fails.
    for (const char* c : {"Blue", "Red", "Green", "Yellow", "Draw"})
        if (Object* label = g.engine().scene().find(std::string(c) + "Wins"))
            if (label->localPosition().y < 300) o.winner = c;
    return o;
}

class EachGame : public ::testing::TestWithParam<Game> {};

TEST_P(EachGame, WithAnIdlePersonAndBotsEndsByItselfAndPaysOnce) {
    const Game& game = GetParam();
    Outcome o = playIdle(game, 7);
    ASSERT_TRUE(o.ended) << game.scene << " map " << game.map << " did not end in " << kMatchLimit << " s";
    EXPECT_EQ(o.goldPaid, game.gold) << game.scene << " map " << game.map;
    EXPECT_EQ(o.gamesCounted, 1) << game.scene;
    EXPECT_EQ(o.goldLabel, "+" + std::to_string(game.gold)) << game.scene;
    EXPECT_NE(o.winner, "") << game.scene;
}

// The measurement behind the tuning: run by hand with --gtest_also_run_disabled_tests.
TEST_P(EachGame, DISABLED_HundredSeeds) {
    const Game& game = GetParam();
    std::vector<double> lengths;
    std::map<std::string, int> wins;
    int ended = 0, paidOnce = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Outcome o = playIdle(game, seed);
        // Unfinished games are left out of the median and the wins, and show only as a lower ended
        // count.
        if (!o.ended) continue;
        ++ended;
        paidOnce += o.goldPaid == game.gold;
        lengths.push_back(o.seconds);
        wins[o.winner] += 1;
    }
    std::sort(lengths.begin(), lengths.end());
    // With 100 finished games the median is lengths[50], the 51st shortest. A colour that never
    // won prints 0, because the map's [] creates missing entries.
    std::printf(
        "%s map %s: ended %d/100, paid once %d, median %.0f s, wins Blue %d Red %d Green %d Yellow %d "
        "Draw %d\n",
        game.scene, game.map, ended, paidOnce, lengths.empty() ? 0.0 : lengths[lengths.size() / 2],
        wins["Blue"], wins["Red"], wins["Green"], wins["Yellow"], wins["Draw"]);
}

// A run with one person and three bots, just past GO.
party::GameController& startedRun(testing::GameHost& g) {
    content::prepareScene(g.engine(), "Run", false);
    g.host->settings().setInt("playerCount", 1);
    g.engine().loadSceneNow("Run");
    auto* gm = g.engine().scene().findComponent<party::GameController>();
    // The wait gives up after 10 s without failing, which is why callers assert GAMESTARTED_
    // themselves.
    g.until([&] { return gm->GAMESTARTED_; }, 10);
    return *gm;
}

// The run's winner keeps jumping for joy behind the end panel: up 1.75 s, down 0.2 s, again.
TEST(RunEnd, TheWinnerJumpsAgainAndAgain) {
    testing::GameHost g(3);
    party::GameController& gm = startedRun(g);
    ASSERT_TRUE(gm.GAMESTARTED_);
    gm.runGameEnd("Red");
    Animator* red = gm.seat(2)->a.get();
    ASSERT_TRUE(red);
    // Holds changes of the flag, not samples: up for 17 samples, down for 2, then up again gives
    // true, false, true. The 0.1 s step is short enough to catch the 0.2 s down phase.
    std::vector<bool> seen;
    for (int i = 0; i < 60; ++i) {  // 6 s of play, slow motion included
        g.seconds(0.1);
        if (seen.empty() || seen.back() != red->getBool("Jump_b")) seen.push_back(red->getBool("Jump_b"));
    }
    ASSERT_GE(seen.size(), 3u) << "the jump does not repeat";
    EXPECT_TRUE(seen[0]);
    EXPECT_FALSE(seen[1]);
    EXPECT_TRUE(seen[2]);
    EXPECT_FALSE(gm.seat(1)->a->getBool("Jump_b")) << "only the winner jumps";
}

// A draw halts every runner, slides in the draw label, names nobody and still pays.
TEST(RunEnd, ADrawHaltsEveryoneAndStillPays) {
    testing::GameHost g(4);
    party::GameController& gm = startedRun(g);
    ASSERT_TRUE(gm.GAMESTARTED_);
    Settings& s = g.host->settings();
    int goldBefore = s.getInt("currentGold_");
    gm.runGameEnd("Draw");
    g.seconds(8);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(gm.seat(k)->alive()) << "seat " << k << " still runs";
        EXPECT_FALSE(gm.seat(k)->a->getBool("Jump_b")) << "seat " << k << " cheers at a draw";
    }
    Object* draw = g.engine().scene().find("DrawWins");
    ASSERT_TRUE(draw);
    EXPECT_NEAR(draw->localPosition().y, 224, 1);
    for (const char* c : {"Blue", "Red", "Green", "Yellow"})
        EXPECT_GT(g.engine().scene().find(std::string(c) + "Wins")->localPosition().y, 300) << c;
    EXPECT_EQ(s.getInt("currentGold_") - goldBefore, party::GameController::kGameGold);
    EXPECT_EQ(s.getInt("playedGameCount"), 1);
}

// The 4th, 8th, ... finished party game asks for an interstitial; the others do not.
TEST(EndOfGame, EveryFourthFinishedGameShowsAnInterstitial) {
    // The end of the game adds one to before, so 3 becomes the 4th game and 7 the 8th.
    const struct {
        int before;
        bool shown;
    } cases[] = {{0, false}, {2, false}, {3, true}, {4, false}, {7, true}};
    for (const auto& c : cases) {
        testing::GameHost g(5);
        g.host->settings().setInt("playedGameCount", c.before);
        party::GameController& gm = startedRun(g);
        ASSERT_TRUE(gm.GAMESTARTED_);
        gm.runGameEnd("Blue");
        auto* ads = g.engine().findSystem<Adverts>();
        ASSERT_TRUE(ads);
        bool seen = false;
        // Stops at the first sighting, while the cases that expect no advert watch the full 6 s.
        for (int i = 0; i < 60 && !seen; ++i) {
            g.seconds(0.1);
            seen = ads->card().kind == AdCard::Kind::Interstitial;
        }
        EXPECT_EQ(seen, c.shown) << "after " << c.before << " finished games";
        EXPECT_EQ(g.host->settings().getInt("playedGameCount"), c.before + 1);
    }
}

// The end panel's video pays its bonus once per scene and then greys its button.
TEST(EndOfGame, TheVideoBonusPaysOncePerScene) {
    testing::GameHost g(6);
    // This game becomes the 2nd, so no interstitial gets in the way of the video.
    g.host->settings().setInt("playedGameCount", 1);
    party::GameController& gm = startedRun(g);
    ASSERT_TRUE(gm.GAMESTARTED_);
    gm.runGameEnd("Blue");
    g.seconds(8);
    Settings& s = g.host->settings();
    // Read once the end sequence has had 8 s, to keep the match's own gold out of the bonus.
    int before = s.getInt("currentGold_");
    auto* ads = g.engine().findSystem<Adverts>();
    Object* video = g.engine().scene().find("watchVideoButton");
    ASSERT_TRUE(ads && video);
    ads->autoFinish = true;
    // The second click is the real check: a repeat payment would make the difference two bonuses.
    for (int i = 0; i < 2; ++i) {
        {
            // The engine scope covers the click alone and closes before the host advances time.
            EngineScope scope(g.engine());
            video->get<Button>()->click();
        }
        g.seconds(4);
    }
    EXPECT_EQ(s.getInt("currentGold_") - before, party::GameController::kVideoBonusGold);
    EXPECT_FALSE(video->get<Button>()->enabled()) << "the spent button still takes presses";
}

INSTANTIATE_TEST_SUITE_P(PartyGames, EachGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             // Gives names such as Tanks1, or plain Reflex where the map is empty.
                             // GoogleTest accepts only letters, digits and underscores here.
                             return std::string(info.param.scene) + info.param.map;
                         });

}  // namespace
}  // namespace qb
