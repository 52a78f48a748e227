#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/game.h"
#include "partygames/combat_controller.h"
#include "partygames/game_controller.h"
#include "partygames/run_controller.h"
#include "partygames/shooter_seat.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

constexpr double kMatchLimit = 300;
constexpr int kSeeds = 5;

// A person who plays well, pressing seat 1's button through its controller:
// given the frame and the seconds since his last press, says whether to hold
// the button down now.
using Policy = std::function<bool(party::GameController&, double sinceChange, bool held)>;

// Combat: fire when the sight is on an opponent and
// let go at once; otherwise keep on the move, so as to be hard to hit.
bool drove_ = false;  // the last press was a drive, not a shot
bool combatPolicy(party::GameController& gm, double sinceChange, bool held) {
    if (held) return sinceChange < (drove_ ? 0.5 : 0.06);
    auto* me = dynamic_cast<party::CombatController*>(gm.seats[0].get());
    if (!me || !me->alive()) return false;
    Object& o = me->object();
    // What the person sees: where his own laser sight ends.
    const std::string& n = me->lookingObjectName;
    bool onSeat = n.rfind("Tank_", 0) == 0 && n != o.name();
    drove_ = !(onSeat && me->currentAmmoCount > 0);
    return drove_ ? sinceChange > 1.2 : sinceChange > 0.15;
}

// Push cars: tap as fast as a finger can.
bool tapPolicy(party::GameController&, double sinceChange, bool held) {
    return held ? sinceChange < 0.05 : sinceChange > 0.05;
}

// Reflex: strike the moment the good fish is up, and only then.
bool reflexPolicy(party::GameController& gm, double sinceChange, bool held) {
    if (held) return sinceChange < 0.05;
    return gm.canFishCatchable && !gm.canFishCatchable2;
}

// Tanks: every press fires, so only press with the barrel on an opponent in
// plain sight, and let the tank spin the rest of the time.
constexpr float kMuzzle = 6;  // from the tank's middle to the barrel's end
bool tanksPolicy(party::GameController& gm, double sinceChange, bool held) {
    if (held) return sinceChange < 0.06;
    auto* me = dynamic_cast<party::ShooterSeat*>(gm.seats[0].get());
    if (!me || !me->alive() || me->currentAmmoCount <= 0 || sinceChange < 0.3) return false;
    Object& o = me->object();
    Vec3 aim = -o.forward();
    aim.y = 0;
    if (glm::length(aim) < 1e-3f) return false;
    aim = glm::normalize(aim);
    Vec3 muzzle = o.position() + aim * kMuzzle;
    auto hit = o.engine().system<Physics>().raycast(muzzle, aim, 200);
    if (!hit || !hit->object) return false;
    for (size_t k = 1; k < gm.seats.size(); ++k) {
        auto* other = gm.seats[k].get();
        if (!other || !other->alive()) continue;
        Object* target = hit->object;
        while (target && target != &other->object()) target = target->parent();
        if (target) return true;
    }
    return false;
}

// Run: flip sides when a block lies close ahead on the side the runner is on.
constexpr float kRunLookAhead = 14;
void solidBlocks(Object& o, std::vector<Vec3>& out) {
    if (o.name() == party::RunController::kBlock)
        if (auto* c = o.get<BoxCollider>(); c && !c->isTrigger()) out.push_back(o.position());
    for (Object* child : o.children()) solidBlocks(*child, out);
}
bool runPolicy(party::GameController& gm, double sinceChange, bool held) {
    if (held) return sinceChange < 0.05;
    auto* me = dynamic_cast<party::RunController*>(gm.seats[0].get());
    if (!me || !me->alive() || sinceChange < 0.25) return false;
    Object& o = me->object();
    static const Scene* seen = nullptr;
    static std::vector<Vec3> blocks;
    if (seen != &o.scene()) {
        seen = &o.scene();
        blocks.clear();
        for (Object* root : o.scene().roots()) solidBlocks(*root, blocks);
    }
    auto* box = o.get<BoxCollider>();
    if (!box) return false;
    // Blocks stand on the floor or hang from the ceiling, level with a runner on that side.
    Vec3 at = o.position() + box->center();
    for (Vec3 b : blocks) {
        float ahead = at.x - b.x;  // the runners run towards -x
        if (ahead < 0 || ahead > kRunLookAhead || std::abs(b.y - at.y) > box->size().y / 2) continue;
        return true;
    }
    return false;
}

// What the seat's button does when it goes down and comes up.
using Press = std::function<void(party::SeatController&, bool down)>;
void driveOrTurn(party::SeatController& seat, bool down) {
    if (down)
        seat.moveTank();
    else
        seat.stopTank();
}
void flipSides(party::SeatController& seat, bool down) {
    if (down) static_cast<party::RunController&>(seat).moveTank_2();
}

struct Case {
    const char* scene;
    const char* mapKey;
    const char* map;
    Policy policy;
    Press press = driveOrTurn;
};

const char* winnerOf(Engine& e) {
    for (const char* c : {"Blue", "Red", "Green", "Yellow"})
        if (Object* label = e.scene().find(std::string(c) + "Wins"))
            if (label->localPosition().y < 300) return c;
    return "";
}

int blueWins(const Case& c) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        testing::GameHost g(seed);
        Settings& s = g.host->settings();
        content::prepareScene(g.engine(), c.scene, false);
        s.setInt("playerCount", 1);
        if (*c.mapKey) s.setString(c.mapKey, c.map);
        g.engine().loadSceneNow(c.scene);
        auto* gm = g.engine().scene().findComponent<party::GameController>();
        bool held = false;
        double since = 0;
        auto ended = [&] {
            Object* panel = g.engine().scene().find("EndGamePanel");
            return panel && panel->active();
        };
        for (double t = 0; t < kMatchLimit && !ended(); t += 1.0 / 60) {
            if (gm->GAMESTARTED_) {
                bool want = c.policy(*gm, since, held);
                if (want != held) {
                    held = want;
                    since = 0;
                    EngineScope scope(g.engine());
                    c.press(*gm->seats[0], held);
                }
            }
            since += 1.0 / 60;
            g.host->frame(1.0 / 60, false);
        }
        g.seconds(3);  // the winner's title slides in
        wins += std::string(winnerOf(g.engine())) == "Blue";
    }
    return wins;
}

TEST(ScriptedPerson, WhoPlaysWellBeatsTheBotsInMostGames) {
    const Case cases[] = {
        {"Tanks", "tankGameMap", "1", tanksPolicy},
        {"Tanks", "tankGameMap", "3", tanksPolicy},
        {"Run", "", "", runPolicy, flipSides},
        {"Combat", "combatGameMap", "1", combatPolicy},
        {"Combat", "combatGameMap", "3", combatPolicy},
        {"PushCars", "", "", tapPolicy},
        {"Reflex", "", "", reflexPolicy},
    };
    for (const Case& c : cases) {
        int wins = blueWins(c);
        std::printf("%s %s: the scripted person wins %d of %d\n", c.scene, c.map, wins, kSeeds);
        EXPECT_GT(wins, kSeeds / 2) << c.scene << " map " << c.map;
    }
}

}  // namespace
}  // namespace qb
