#include <gtest/gtest.h>

#include "content/game.h"
#include "partygames/combat_controller.h"
#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

bool red(const party::CombatController& c, int bar) {
    auto* r = c.lifeBars[bar] ? c.lifeBars[bar]->get<MeshRenderer>() : nullptr;
    return r && r->material == c.lifeBarRed;
}

// Three lives, each loss followed by a second of immunity; a hit at the last life destroys.
TEST(CombatLives, HitsTakeTheTopBarAndImmunityLastsASecond) {
    testing::GameHost g(12);
    content::prepareScene(g.engine(), "Combat", false);
    g.host->settings().setInt("playerCount", 4);
    g.engine().loadSceneNow("Combat");
    auto* gm = g.engine().scene().findComponent<party::GameController>();
    g.until([&] { return gm->GAMESTARTED_; }, 10);
    ASSERT_TRUE(gm->GAMESTARTED_);
    auto& c = *dynamic_cast<party::CombatController*>(gm->seat(2));
    auto hit = [&] {
        EngineScope scope(g.engine());
        c.shellHit();
    };
    const double second = 1 / g.engine().time().timeScale;  // real seconds per second of play

    hit();
    EXPECT_EQ(c.combatPlayerLife, 2);
    EXPECT_TRUE(red(c, 2));
    EXPECT_FALSE(red(c, 1));
    g.seconds(0.5 * second);
    hit();  // still immune
    EXPECT_EQ(c.combatPlayerLife, 2);
    EXPECT_FALSE(red(c, 1));
    g.seconds(0.7 * second);
    hit();
    EXPECT_EQ(c.combatPlayerLife, 1);
    EXPECT_TRUE(red(c, 1));
    EXPECT_TRUE(c.tankActive);
    hit();  // immune, but the last life goes all the same
    EXPECT_FALSE(c.tankActive);
}

}  // namespace
}  // namespace qb
