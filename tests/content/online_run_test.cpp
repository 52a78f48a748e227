// Whole online runs between two devices, each an engine of its own, through the
// room server on loopback.
#include <gtest/gtest.h>

#include "online/game_manager.h"
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "support/online_devices.h"

namespace qb {
namespace {

using testing::OnlineDevice;

struct OnlineRun : testing::OnlineMatch {
    OnlineRun() { game = "Run"; }

    void openRace() {
        add("Ann");
        add("Bob");
        openRoom(2);
        join(*devices[1]);
    }
    party::RunController* mine(OnlineDevice& d) {
        online::GameManager* gm = d.gm();
        int seat = gm ? online::seatIndexOf(gm->clientLocalColor) : -1;
        return seat >= 0 ? gm->runners[static_cast<std::size_t>(seat)].get() : nullptr;
    }
    bool allOver() {
        for (auto& d : devices)
            if (!d->gm() || !d->gm()->runGameOver) return false;
        return true;
    }
    // Flips the device's own runner whenever a block holds it up.
    struct Dodger {
        float lastX = 1e9f;
        double sinceTap = 1;
    };
    void dodge(OnlineDevice& d, Dodger& s) {
        party::RunController* r = mine(d);
        s.sinceTap += testing::kOnlineFrame;
        if (!r || !r->startRunGame) return;
        float x = r->object().position().x;
        if (s.lastX - x < 0.05f && s.sinceTap > 0.6) {
            EngineScope scope(d.engine());
            r->onlineTap();
            s.sinceTap = 0;
        }
        s.lastX = x;
    }
    // The colour whose banner the end panel shows, or "".
    std::string shownWinner(OnlineDevice& d) {
        for (const char* c : {"Blue", "Red"})
            if (Object* b = d.engine().scene().find(std::string(c) + "Wins"); b && b->activeSelf()) return c;
        return "";
    }
};

TEST_F(OnlineRun, TheRunnerWhoDodgesOutrunsTheOtherAndEveryDeviceEndsTheRaceForHim) {
    for (std::size_t dodger : {0u, 1u}) {
        devices.clear();
        openRace();
        ASSERT_TRUE(run([&] { return allStarted(); }, 30)) << "the race never reached GO";
        for (auto& d : devices) {
            EXPECT_EQ(d->gm()->playerCount, 2);
            ASSERT_TRUE(d->gm()->runners[0] && d->gm()->runners[1]) << "both runners on every device";
        }
        // The dodger flips whenever a block holds it up; the other never taps and is held at the first.
        Dodger state;
        ASSERT_TRUE(run(
            [&] {
                dodge(*devices[dodger], state);
                return allOver();
            },
            90))
            << "the race did not end";
        run([] { return false; }, 3);  // a second of slow motion, then the end panel
        std::string winner = dodger == 0 ? "Blue" : "Red";
        for (std::size_t k = 0; k < devices.size(); ++k) {
            OnlineDevice& d = *devices[k];
            EXPECT_EQ(shownWinner(d), winner) << "device " << k;
            EXPECT_FALSE(d.gm()->runners[1 - dodger]->runActive) << "device " << k << ": the other is out";
            EXPECT_TRUE(d.gm()->runners[dodger]->runActive) << "device " << k;
            EXPECT_EQ(d.settings().getInt("playedMultiGameCount"), 1) << "device " << k;
            EXPECT_FALSE(d.engine().scene().find("rematchButtonEndGame")->activeSelf())
                << "a race has no rematch";
        }
        devices[0]->stopServer();
    }
}

// Both dodge: nobody falls behind, and the first at the win line wins on both devices.
TEST_F(OnlineRun, WhenBothDodgeTheFirstAtTheWinLineWinsOnBothDevices) {
    openRace();
    ASSERT_TRUE(run([&] { return allStarted(); }, 30));
    Dodger host, guest;
    float fastest = 0;
    ASSERT_TRUE(run(
        [&] {
            dodge(*devices[0], host);
            dodge(*devices[1], guest);
            if (party::RunController* r = mine(*devices[1])) fastest = std::max(fastest, r->runSpeedFactor);
            return allOver();
        },
        200))
        << "the race did not end";
    run([] { return false; }, 3);
    std::string winner = shownWinner(*devices[0]);
    EXPECT_FALSE(winner.empty());
    EXPECT_EQ(shownWinner(*devices[1]), winner);
    for (auto& d : devices)
        EXPECT_TRUE(d->gm()->runners[0]->runActive && d->gm()->runners[1]->runActive) << "nobody fell behind";
    EXPECT_GT(fastest, 20) << "a boost pad sped the guest's runner up";
    devices[0]->stopServer();
}

// Once the room is full, whoever leaves loses: before GO the countdown stops and the other wins.
TEST_F(OnlineRun, WhoeverLeavesAFullRaceLosesBeforeGoAndAfterIt) {
    struct Case {
        bool hostLeaves;
        bool afterGo;
        const char* winner;
    };
    for (Case c : {Case{false, false, "Blue"}, Case{true, true, "Red"}}) {
        devices.clear();
        openRace();
        ASSERT_TRUE(run(
            [&] { return devices[0]->gm() && devices[0]->gm()->gameReaytoStart && devices[1]->gm(); }, 10));
        if (c.afterGo) {
            ASSERT_TRUE(run([&] { return allStarted(); }, 30));
        }
        OnlineDevice& leaver = *devices[c.hostLeaves ? 0 : 1];
        OnlineDevice& stayer = *devices[c.hostLeaves ? 1 : 0];
        {
            EngineScope scope(leaver.engine());
            leaver.gm()->Forfeit();
        }
        ASSERT_TRUE(run([&] { return stayer.gm() && stayer.gm()->runGameOver; }, 10)) << c.winner;
        run([] { return false; }, 3);
        EXPECT_EQ(shownWinner(stayer), c.winner);
        EXPECT_EQ(leaver.engine().scene().name(), "Menu Scene");
        EXPECT_EQ(leaver.settings().getInt("isMultiplayer_"), 0);
        if (!c.afterGo) {
            EXPECT_FALSE(stayer.gm()->GAMESTARTED_) << "the countdown stopped";
        }
        devices[0]->stopServer();
    }
}

}  // namespace
}  // namespace qb
