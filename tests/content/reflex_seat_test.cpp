#include <gtest/gtest.h>

#include "content/game.h"
#include "partygames/game_controller.h"
#include "partygames/reflex_controller.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

// Four people at the pond, just past GO; the test raises the fish itself.
struct Pond {
    testing::GameHost g{11};
    party::GameController* gm = nullptr;

    Pond() {
        content::prepareScene(g.engine(), "Reflex", false);
        g.host->settings().setInt("playerCount", 4);
        g.engine().loadSceneNow("Reflex");
        gm = g.engine().scene().findComponent<party::GameController>();
        g.until([&] { return gm->GAMESTARTED_; }, 10);
    }
    party::ReflexController& seat(int k) { return *dynamic_cast<party::ReflexController*>(gm->seat(k)); }
    // Raises one fish and lets the given seats attack in this one frame.
    void attack(bool good, std::initializer_list<int> seats) {
        EngineScope scope(g.engine());
        gm->canFishCatchable = good;
        gm->canFishCatchable2 = !good;
        for (int k : seats) seat(k).moveTank();
    }
    int score(int k) const { return gm->reflexScore[k - 1]; }
};

TEST(ReflexSeat, TheFirstAttackTakesTheFishAndABadFishCostsTwo) {
    Pond p;
    ASSERT_TRUE(p.gm->GAMESTARTED_);
    p.attack(true, {3, 4});  // the first attack resets the fish before the second
    EXPECT_EQ(p.score(3), 1);
    EXPECT_EQ(p.score(4), 0);
    p.attack(false, {1, 2});
    EXPECT_EQ(p.score(1), -2) << "a seat at 0 goes below it";
    EXPECT_EQ(p.score(2), 0);
    p.attack(true, {3});  // within 0.2 s of its last attack: the lock is still closed
    EXPECT_EQ(p.score(3), 1);
    EXPECT_FALSE(p.gm->reflexGameOver) << "a bad catch never ends the game";
}

TEST(ReflexSeat, FiveAttacksEmptyTheAmmoWhichComesBackOneByOne) {
    Pond p;
    ASSERT_TRUE(p.gm->GAMESTARTED_);
    party::ReflexController& s = p.seat(2);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) p.g.seconds(0.25);  // past the attack lock, short of a reload
        EngineScope scope(p.g.engine());
        p.gm->canFishCatchable = p.gm->canFishCatchable2 = false;
        s.moveTank();  // the sixth finds nothing left
    }
    EXPECT_EQ(s.currentAmmoCount, 0);
    // Real seconds per returned attack; the clock runs from the fifth attack, 0.25 s ago.
    double reload = s.tankAmmoReloadSpeed / p.g.engine().time().timeScale;
    p.g.seconds(reload * 1.5 - 0.25);
    EXPECT_EQ(s.currentAmmoCount, 1);
    p.g.seconds(reload * 5);
    EXPECT_EQ(s.currentAmmoCount, party::SeatController::kFullAmmo);
}

TEST(ReflexSeat, AThirdPointEndsTheGameWithThatSeat) {
    Pond p;
    ASSERT_TRUE(p.gm->GAMESTARTED_);
    p.gm->reflexScore[1] = 2;
    p.attack(true, {2});
    EXPECT_EQ(p.score(2), 3);
    EXPECT_TRUE(p.gm->reflexGameOver);
    p.g.seconds(5);
    Object* red = p.g.engine().scene().find("RedWins");
    ASSERT_TRUE(red);
    EXPECT_NEAR(red->localPosition().y, 224, 1);
}

}  // namespace
}  // namespace qb
