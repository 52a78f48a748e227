#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/sounds/sounds.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// Every sound of the game, with the most copies of it the games start at one
// moment: copies of one clip add up sample by sample, so together they must
// still stay under full scale.
TEST(GameSounds, StayUnderFullScaleAsOftenAsTheyAreStacked) {
    testing::BareEngine e;
    EngineScope scope(*e.engine);
    struct Use {
        const char* what;
        std::function<Clip()> make;
        int copies;
    };
    const Use uses[] = {
        {"click", sounds::click, 1},
        {"seat click", sounds::seatClick, 1},
        {"countdown", sounds::countdownTick, 1},
        {"start horn", sounds::startHorn, 1},
        {"end sting", sounds::endGame, 1},
        {"coins", sounds::bigWinGold, 1},
        {"video coins", sounds::bigWinGold3x, 1},
        {"bump", sounds::bump, 1},
        {"cars touching", sounds::carKnock, 2},
        {"footstep", sounds::footstep, 1},
        {"wrestler step", sounds::softStep, 5},
        {"put out", sounds::hurt, 2},
        {"coin spent", sounds::coinSpend, 1},
        {"coins spent in the menu", sounds::coinSpendStacked, 9},
        {"purchase", sounds::unlock, 10},
        {"cannon", sounds::cannonShot, 4},
        {"explosion", sounds::explosion, 1},
        {"gun", sounds::gunShot, 3},
        {"bullet hit", sounds::bulletHit, 1},
        {"fighter running", sounds::runningSteps, 5},
        {"engine", sounds::engineHum, 4},
        {"no shot left", sounds::emptyClick, 1},
        {"boost", sounds::boost, 8},
        {"music", sounds::partyMusic, 1},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.what);
        ClipLevels levels = measureLevels(u.make());
        EXPECT_LE(levels.peak * u.copies, 0.9f) << "clips when played as the games play it";
        EXPECT_GT(levels.peak * u.copies, 0.2f) << "too quiet to hear";
        EXPECT_LT(std::fabs(levels.mean), 0.01f) << "off centre";
    }
}

}  // namespace
}  // namespace qb
