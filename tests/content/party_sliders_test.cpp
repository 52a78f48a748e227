#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game.h"
#include "partygames/game_controller.h"
#include "partygames/shooter_seat.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

// The per-seat settings of the games that have them, as the menu's sliders
// store them: one array of four seat values per setting.
struct SliderGame {
    const char* scene;
    const char* mapKey;
    const char* map;
    std::vector<std::string> settings;
};

const std::vector<std::string> kShooterSettings = {"ForwardSpeed", "RotateSpeed", "Size", "ReloadTime"};

std::vector<SliderGame> sliderGames() {
    std::vector<SliderGame> out;
    for (const char* map : {"1", "2", "3"}) {
        out.push_back({"Tanks", "tankGameMap", map, {}});
        out.push_back({"Combat", "combatGameMap", map, {}});
        for (const std::string& k : kShooterSettings) {
            out[out.size() - 2].settings.push_back("tank" + k);
            out.back().settings.push_back("combat" + k);
        }
    }
    out.push_back({"Sumos", "", "", {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize"}});
    return out;
}

constexpr float kCountdownDrift = 0.3f;  // units a seat may settle before GO
constexpr float kBelowFloor = -1.5f;     // a seat's root lower than this has fallen through
constexpr double kPlaySeconds = 20;

// Four people who never press but for seat 1's single shot: every shell in
// the arena is seat 1's own.
TEST(Sliders, AtNoughtHalfAndFullGivePlayableGames) {
    for (const SliderGame& game : sliderGames())
        for (float value : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(std::string(game.scene) + " map " + game.map + " sliders " + std::to_string(value));
            testing::GameHost g(11);
            Settings& s = g.host->settings();
            content::prepareScene(g.engine(), game.scene, false);
            s.setInt("playerCount", 4);
            if (*game.mapKey) s.setString(game.mapKey, game.map);
            for (const std::string& key : game.settings)
                float_array::set(s, key, {value, value, value, value});
            g.engine().loadSceneNow(game.scene);
            auto* gm = g.engine().scene().findComponent<party::GameController>();
            ASSERT_NE(gm, nullptr);

            // Nobody starts inside a wall: the solver would push him out before GO.
            g.seconds(0.2);
            std::vector<Vec3> start;
            for (auto& seat : gm->seats) start.push_back(seat->object().position());
            g.until([&] { return gm->GAMESTARTED_; }, 10);
            ASSERT_TRUE(gm->GAMESTARTED_);
            for (size_t k = 0; k < gm->seats.size(); ++k)
                EXPECT_LT(glm::length(gm->seats[k]->object().position() - start[k]), kCountdownDrift)
                    << "seat " << k + 1 << " was pushed before the start";

            // A shell leaves the barrel without hitting its own tank.
            auto* shooter = dynamic_cast<party::ShooterSeat*>(gm->seats[0].get());
            if (shooter) {
                int ammo = shooter->currentAmmoCount;
                {
                    EngineScope scope(g.engine());
                    shooter->moveTank();
                    shooter->stopTank();
                }
                ASSERT_EQ(shooter->currentAmmoCount, ammo - 1) << "seat 1 did not fire";
                g.seconds(1);
                EXPECT_TRUE(shooter->alive()) << "seat 1 was hit by its own shell";
            }

            // Nobody falls through the floor of a walled arena.
            for (double t = 0; t < kPlaySeconds; t += 0.5) {
                g.seconds(0.5);
                if (!shooter) break;  // a sumo who leaves the ring is meant to fall
                for (size_t k = 0; k < gm->seats.size(); ++k)
                    ASSERT_GT(gm->seats[k]->object().position().y, kBelowFloor)
                        << "seat " << k + 1 << " fell through the floor at " << t << " s";
            }
        }
}

}  // namespace
}  // namespace qb
