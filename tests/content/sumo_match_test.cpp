/*
 * Plays whole sumo matches in a hosted game and checks how they end and how long they take. Each
 * match is set up in the same order: prepare the "Sumos" scene, set playerCount to 1, load the
 * scene. The host then steps the game until a condition holds or kMatchLimit runs out. The first
 * and last tests leave the person idle and wait for the end panel, while the middle one lets
 * ChargingPlayer steer seat 0 and stops at sumoGameOver. The seed is what differs between the runs
 * of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/game.h"
#include "partygames/game_controller.h"
#include "partygames/sumo_controller.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

constexpr double kMatchLimit = 300;  // five minutes of play

party::GameController& frameOf(Engine& e) { return *e.scene().findComponent<party::GameController>(); }

// A panel that cannot be found counts as not up, so this can be polled from the first step of a
// match.
bool endPanelUp(Engine& e) {
    Object* panel = e.scene().find("EndGamePanel");
    return panel && panel->active();
}

// One person who never presses, against three bots: the bots must finish the
// match by themselves, and the end pays 25 gold once.
TEST(SumoMatch, AnIdlePersonAgainstBotsReachesTheEndPanelWithItsGold) {
    std::vector<double> lengths;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        testing::GameHost g(seed);
        Settings& s = g.host->settings();
        content::prepareScene(g.engine(), "Sumos", false);
        s.setInt("playerCount", 1);
        g.engine().loadSceneNow("Sumos");
        // Read after the scene has loaded, so the difference checked below covers just the match
        // and its end.
        int goldBefore = s.getInt("currentGold_");
        double t = g.until([&] { return endPanelUp(g.engine()); }, kMatchLimit);
        // The wait also returns when the limit runs out, so the panel is checked again before the
        // time counts as a match length.
        ASSERT_TRUE(endPanelUp(g.engine())) << "seed " << seed << " did not end in " << kMatchLimit << " s";
        g.seconds(4);  // the coins arrive
        // The exact sum fails for a second payment as well as for a missing one.
        EXPECT_EQ(s.getInt("currentGold_"), goldBefore + party::GameController::kGameGold) << "seed " << seed;
        EXPECT_EQ(s.getInt("playedGameCount"), 1);
        auto& gm = frameOf(g.engine());
        EXPECT_TRUE(gm.sumoGameOver);
        EXPECT_EQ(*std::max_element(gm.sumoScore.begin(), gm.sumoScore.end()),
                  party::GameController::kSumoWinsToEnd);
        lengths.push_back(t);
    }
    std::sort(lengths.begin(), lengths.end());
    std::printf("sumo bot match lengths: median %.0f s, longest %.0f s\n", lengths[lengths.size() / 2],
                lengths.back());
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// A player who waits until he faces the nearest wrestler, charges, and lets go
// before he runs off the ring.
struct ChargingPlayer {
    // Allowed on either side of the facing direction, so the player charges within a cone of 28
    // degrees.
    static constexpr float kAimDegrees = 14;
    // Distance from the world's origin on the ground plane; farther out than this, he does not
    // charge away from the middle.
    static constexpr float kSafeRadius = 4.3f;

    void act(party::GameController& gm) {
        auto* me = dynamic_cast<party::SumoController*>(gm.seats[0].get());
        if (!me || !me->sumoActive || !gm.GAMESTARTED_) return;
        Vec3 at = me->object().position();
        Vec3 facing = me->object().forward();
        // Stands for "nobody found"; a real distance replaces it, and the 1e8 test below tells the
        // two apart.
        float nearest = 1e9f;
        Vec3 target(0);
        for (int k = 1; k < party::kSeats; ++k) {
            auto* other = gm.seats[k].get();
            if (!other || !other->alive()) continue;
            Vec3 d = other->object().position() - at;
            if (glm::length(d) < nearest) {
                nearest = glm::length(d);
                target = d;
            }
        }
        // A positive dot product means he faces away from the origin. At (4.5, 0, 0) facing +x he
        // must let go, but facing -x he may still charge back inwards.
        bool outward = glm::dot(facing, at) > 0 && glm::length(Vec2(at.x, at.z)) > kSafeRadius;
        // The height is dropped so that only the turn on the ground counts. Rounding can push the
        // dot product of two unit vectors just past 1, where acos gives NaN and a perfect aim
        // would fail the angle test.
        float angle = glm::degrees(std::acos(std::clamp(
            glm::dot(glm::normalize(Vec2(target.x, target.z)), glm::normalize(Vec2(facing.x, facing.z))),
            -1.0f, 1.0f)));
        // With no opponent left the target is a zero vector and the angle means nothing; the
        // distance test comes first and settles it.
        bool want = nearest < 1e8f && angle < kAimDegrees && !outward;
        // Calls go out on a change alone, one press and one release per charge, as a finger on a
        // button would do.
        if (want && !held) me->moveTank();
        if (!want && held) me->stopTank();
        held = want;
    }
    bool held = false;
};

TEST(SumoMatch, APlayerWhoAimsBeatsTheBotsInMatchesOfAboutHalfAMinuteToTwo) {
    std::vector<double> lengths;
    int won = 0;
    const int kSeeds = 16;
    for (std::uint64_t seed = 11; seed < 11 + kSeeds; ++seed) {
        testing::GameHost g(seed);
        Settings& s = g.host->settings();
        content::prepareScene(g.engine(), "Sumos", false);
        s.setInt("playerCount", 1);
        g.engine().loadSceneNow("Sumos");
        auto& gm = frameOf(g.engine());
        ChargingPlayer player;
        double t = g.until(
            [&] {
                // The player acts inside the wait's condition, so he gets a turn each time the
                // host checks whether the match is over.
                player.act(gm);
                return gm.sumoGameOver;
            },
            kMatchLimit);
        ASSERT_TRUE(gm.sumoGameOver) << "seed " << seed;
        lengths.push_back(t);
        if (gm.sumoScore[0] == party::GameController::kSumoWinsToEnd) ++won;
    }
    std::sort(lengths.begin(), lengths.end());
    // With 16 sorted lengths this is index 8, the upper of the two middle ones.
    double median = lengths[lengths.size() / 2];
    std::printf("sumo with an aiming player: won %d of %d, median %.0f s, lengths", won, kSeeds, median);
    for (double l : lengths) std::printf(" %.0f", l);
    std::printf("\n");
    // More than half of 16 means at least nine wins.
    EXPECT_GT(won, kSeeds / 2);
    EXPECT_GE(median, 30);
    EXPECT_LE(median, 120);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// The figures behind the tuning: run by hand with --gtest_also_run_disabled_tests.
TEST(SumoMatch, DISABLED_HundredSeedsWithAnIdlePerson) {
    std::vector<double> lengths;
    std::array<int, party::kSeats> wins{};
    int ended = 0, paidOnce = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        testing::GameHost g(seed);
        Settings& s = g.host->settings();
        content::prepareScene(g.engine(), "Sumos", false);
        s.setInt("playerCount", 1);
        g.engine().loadSceneNow("Sumos");
        int gold = s.getInt("currentGold_");
        auto& gm = frameOf(g.engine());
        double t = g.until([&] { return endPanelUp(g.engine()); }, kMatchLimit);
        // A match that outlasts the limit is left out of the figures instead of stopping the run;
        // the check at the end tolerates up to five of them.
        if (!endPanelUp(g.engine())) continue;
        ++ended;
        lengths.push_back(t);
        g.seconds(4);
        if (s.getInt("currentGold_") == gold + party::GameController::kGameGold) ++paidOnce;
        for (int k = 0; k < party::kSeats; ++k)
            if (gm.sumoScore[k] == party::GameController::kSumoWinsToEnd) ++wins[k];
    }
    std::sort(lengths.begin(), lengths.end());
    std::printf("sumo, 100 seeds: ended %d, paid once %d, median %.0f s, longest %.0f s, wins %d %d %d %d\n",
                ended, paidOnce, lengths.empty() ? 0 : lengths[lengths.size() / 2],
                lengths.empty() ? 0 : lengths.back(), wins[0], wins[1], wins[2], wins[3]);
    EXPECT_GE(ended, 95);
}

}  // namespace
}  // namespace qb
