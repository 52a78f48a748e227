#include <gtest/gtest.h>

#include <algorithm>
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
        int goldBefore = s.getInt("currentGold_");
        double t = g.until([&] { return endPanelUp(g.engine()); }, kMatchLimit);
        ASSERT_TRUE(endPanelUp(g.engine())) << "seed " << seed << " did not end in " << kMatchLimit << " s";
        g.seconds(4);  // the coins arrive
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
