// Whole online sumo matches between devices in one process, each an engine of
// its own, through the room server on loopback.
#include <gtest/gtest.h>

#include "online/game_manager.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/net/network.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget.h"
#include "support/delay_relay.h"
#include "support/online_devices.h"

namespace qb {
namespace {

using testing::OnlineDevice;

struct OnlineSumo : testing::OnlineMatch {
    bool allOver() {
        for (auto& d : devices)
            if (!d->gm() || !d->gm()->sumoGameOver) return false;
        return true;
    }
    // Devices other than the winner charge straight across the ring, so that they walk off
    // it round after round; one held up chest to chest turns away and charges again.
    void playUntilOver(std::size_t winner, double limit) {
        constexpr int kStuck = 40, kTurn = 30;  // frames
        std::vector<int> stuck(devices.size()), spun(devices.size());
        run(
            [&] {
                for (std::size_t k = 0; k < devices.size(); ++k) {
                    online::GameManager* gm = devices[k]->gm();
                    if (k == winner || !gm || !gm->GAMESTARTED_) continue;
                    int seat = online::seatIndexOf(gm->clientLocalColor);
                    party::SumoController* mine =
                        seat >= 0 ? gm->sumos[static_cast<std::size_t>(seat)].get() : nullptr;
                    if (!mine || !mine->sumoActive) continue;
                    EngineScope scope(devices[k]->engine());
                    bool slow = glm::length(mine->m_Rigidbody->velocity()) < 0.5f;
                    if (!mine->rotateAvailable && (slow ? ++stuck[k] : (stuck[k] = 0)) > kStuck) {
                        gm->seatRelease(seat);
                        stuck[k] = 0;
                        spun[k] = 0;
                    } else if (mine->rotateAvailable && ++spun[k] > kTurn) {
                        gm->seatPress(seat);
                    }
                }
                return allOver();
            },
            limit);
    }
};

TEST_F(OnlineSumo, TwoThreeAndFourDevicesPlayWholeMatchesWithTheSameScoresAndOnlyTheWinnerIsPaid) {
    for (int size : {2, 3, 4}) {
        devices.clear();
        const char* names[] = {"Ann", "Bob", "Cem", "Dee"};
        for (int k = 0; k < size; ++k) add(names[k]);
        openRoom(size);
        for (std::size_t k = 1; k < devices.size(); ++k) join(*devices[k]);
        ASSERT_TRUE(run([&] { return allStarted(); }, 30)) << size << " players never reached GO";
        std::vector<int> goldBefore;
        for (auto& d : devices) goldBefore.push_back(d->settings().getInt("currentGold_"));

        playUntilOver(0, 600);
        ASSERT_TRUE(allOver()) << size << " players: the match did not end";
        run([] { return false; }, 5);  // a second of slow motion, then the reward
        auto scores = devices[0]->gm()->sumoScore;
        EXPECT_EQ(scores[0], 5) << size << " players: the host never falls, so Blue wins every round";
        for (std::size_t k = 0; k < devices.size(); ++k) {
            online::GameManager& gm = *devices[k]->gm();
            EXPECT_EQ(gm.sumoScore, scores) << "device " << k << " of " << size;
            EXPECT_EQ(gm.connectedPlayerNames.size(), devices.size());
            EXPECT_EQ(devices[k]->settings().getInt("currentGold_") - goldBefore[k],
                      k == 0 ? online::GameManager::kWinGold : 0)
                << "device " << k << " of " << size;
            EXPECT_EQ(devices[k]->settings().getInt("playedMultiGameCount"), 1);
        }
        // The names stand on the seats of their senders, on every device.
        std::vector<std::string> joined(names, names + size);
        for (auto& d : devices) EXPECT_EQ(d->gm()->connectedPlayerNames, joined);
        // The winner's end panel, its reward shown, leaves the taunt buttons under it clear.
        Scene& won = devices[0]->engine().scene();
        for (const char* part : {"menuButtonEndGame", "rematchButtonEndGame", "goldEndGame"})
            for (const char* taunt : {"laughTauntButton", "angryTauntButton"}) {
                Object *a = won.find(part), *b = won.find(taunt);
                ASSERT_TRUE(a && b && a->active());
                Box p = a->get<Widget>()->canvasBounds(), t = b->get<Widget>()->canvasBounds();
                EXPECT_FALSE(p.min.x < t.max.x && t.min.x < p.max.x && p.min.y < t.max.y && t.min.y < p.max.y)
                    << part << " lies over " << taunt;
            }
        devices[0]->stopServer();
    }
}

// In a 4:3 window the gold bar keeps to the top, right of the ping line, and the
// winner's coins still fly to it and land there.
TEST_F(OnlineSumo, InATallWindowTheGoldBarKeepsToTheTopAndTheCoinsLandOnIt) {
    for (const char* name : {"Ann", "Bob"}) {
        Screen& screen = add(name).engine().screen();
        screen.pixelWidth = 1024;
        screen.pixelHeight = 768;
    }
    openRoom(2);
    join(*devices[1]);
    ASSERT_TRUE(run([&] { return allStarted(); }, 30));
    playUntilOver(0, 600);
    ASSERT_TRUE(allOver());
    Engine& e = devices[0]->engine();
    auto barBounds = [&] { return e.scene().find("GoldBar")->get<Widget>()->canvasBounds(); };
    int landed = 0;
    run(
        [&] {
            for (Widget* coin : e.scene().findComponents<Widget>())
                if (coin->object().name() == "CoinTemplate" && coin->object().active())
                    landed += barBounds().contains(coin->canvasCenter());
            return false;
        },
        5);
    EXPECT_GE(landed, 8) << "the coins do not reach the bar";
    EXPECT_GT(barBounds().max.y, e.screen().halfExtent().y - 40) << "the bar is not at the window's top";
    devices[0]->stopServer();
}

TEST_F(OnlineSumo, AMatchThroughARelayThatAdds100MsEachWayEndsWithTheSameScoresEverywhere) {
    add("Ann");
    add("Bob");
    std::unique_ptr<testing::DelayRelay> relay;
    paced = true;
    openRoom(2, {}, [&](int server) {
        if (!relay) relay = std::make_unique<testing::DelayRelay>(server, std::chrono::milliseconds(100));
        return relay->port();
    });
    join(*devices[1]);
    ASSERT_TRUE(run([&] { return devices[1]->gm() != nullptr; }, 10));
    for (auto& d : devices) d->gm()->sumoGameFinishCount = 2;  // a short match: two rounds won
    ASSERT_TRUE(run([&] { return allStarted(); }, 30));
    EXPECT_GE(devices[1]->net().roundTripMs(), 190) << "the relay holds each frame 100 ms each way";
    playUntilOver(0, 120);
    ASSERT_TRUE(allOver());
    auto scores = devices[0]->gm()->sumoScore;
    EXPECT_EQ(scores[0], 2);
    EXPECT_EQ(devices[1]->gm()->sumoScore, scores);
    devices[0]->stopServer();
}

TEST_F(OnlineSumo, APasswordMustMatchAndAFullRoomTurnsAwayTheNextJoiner) {
    OnlineDevice& host = add("Ann");
    OnlineDevice& wrong = add("Bob");
    OnlineDevice& right = add("Cem");
    OnlineDevice& late = add("Dee");
    openRoom(2, "sesame");
    std::string refusal;
    wrong.net().joinedRoom.add([&](int, bool ok, const std::string& why) {
        if (!ok) refusal = why;
    });
    join(wrong, "guess");
    ASSERT_TRUE(run([&] { return !refusal.empty(); }, 5));
    EXPECT_EQ(wrong.engine().scene().name(), "Menu Scene");
    join(right, "sesame");
    ASSERT_TRUE(run([&] { return right.gm() && host.gm()->gameReaytoStart; }, 10));
    // The host closed the full room: it is no longer listed, and a join by its id is refused.
    EXPECT_TRUE(run([&] { return listedRoom(late) == 0; }, 5));
    std::string lateRefusal;
    late.net().joinedRoom.add([&](int, bool ok, const std::string& why) {
        if (!ok) lateRefusal = why;
    });
    late.net().joinRoom(host.net().roomId(), "sesame");
    ASSERT_TRUE(run([&] { return !lateRefusal.empty(); }, 5));
    EXPECT_FALSE(late.net().isInRoom());
}

TEST_F(OnlineSumo, AClientWhoLeavesMidMatchHandsTheHostTheWinAndTheHostWhoLeavesHandsItToTheClient) {
    for (bool hostLeaves : {false, true}) {
        devices.clear();
        add("Ann");
        add("Bob");
        openRoom(2);
        join(*devices[1]);
        ASSERT_TRUE(run([&] { return allStarted(); }, 30));
        OnlineDevice& leaver = *devices[hostLeaves ? 0 : 1];
        OnlineDevice& stayer = *devices[hostLeaves ? 1 : 0];
        int goldBefore = stayer.settings().getInt("currentGold_");
        if (hostLeaves) {
            // The server stays up inside the host's game; only its player leaves the room.
            EngineScope scope(leaver.engine());
            leaver.gm()->endGameZuq();
        } else {
            EngineScope scope(leaver.engine());
            leaver.gm()->Forfeit();
        }
        ASSERT_TRUE(run([&] { return stayer.gm() && stayer.gm()->sumoGameOver; }, 10));
        run([&] { return leaver.engine().scene().name() == "Menu Scene"; }, 5);
        EXPECT_EQ(leaver.engine().scene().name(), "Menu Scene");
        EXPECT_EQ(leaver.settings().getInt("isMultiplayer_"), 0);
        run([] { return false; }, 5);  // a second of slow motion, then the reward
        EXPECT_EQ(stayer.settings().getInt("currentGold_") - goldBefore, online::GameManager::kWinGold);
        EXPECT_EQ(stayer.gm()->lastBannerText, hostLeaves ? "Bob" : "Ann");
        devices[0]->stopServer();
    }
}

// Leaves in each phase: before the room is full a seat is freed and nobody wins; in the
// countdown the one left wins and the countdown stops.
TEST_F(OnlineSumo, LeavesBeforeTheRoomIsFullFreeASeatAndALeaveInTheCountdownHandsTheWin) {
    auto leave = [&](OnlineDevice& d) {
        EngineScope scope(d.engine());
        d.gm()->Forfeit();
    };
    {  // A guest leaves a room of three before it is full; two more fill it and play.
        add("Ann");
        add("Bob");
        add("Cem");
        add("Dee");
        openRoom(3);
        join(*devices[1]);
        ASSERT_TRUE(
            run([&] { return devices[1]->gm() && devices[0]->gm()->currentConnectedPlayerCount == 2; }, 10));
        leave(*devices[1]);
        ASSERT_TRUE(run([&] { return devices[0]->gm()->currentConnectedPlayerCount == 1; }, 10));
        EXPECT_FALSE(devices[0]->gm()->sumoGameOver) << "nobody wins by a freed seat";
        join(*devices[2]);
        ASSERT_TRUE(run([&] { return devices[2]->gm() != nullptr; }, 10));
        join(*devices[3]);
        ASSERT_TRUE(run(
            [&] {
                for (std::size_t k : {0u, 2u, 3u})
                    if (!devices[k]->gm() || !devices[k]->gm()->GAMESTARTED_) return false;
                return true;
            },
            30));
        EXPECT_EQ(devices[0]->gm()->connectedPlayerNames, (std::vector<std::string>{"Ann", "Cem", "Dee"}));
        EXPECT_EQ(devices[3]->gm()->clientLocalColor, "Green");
        devices[0]->stopServer();
    }
    {  // The host leaves a room of three before it is full: the guest is sent back, told why.
        devices.clear();
        add("Ann");
        add("Bob");
        openRoom(3);
        join(*devices[1]);
        ASSERT_TRUE(
            run([&] { return devices[1]->gm() && devices[0]->gm()->currentConnectedPlayerCount == 2; }, 10));
        leave(*devices[0]);
        ASSERT_TRUE(run([&] { return devices[1]->engine().scene().name() == "Menu Scene"; }, 10));
        EXPECT_EQ(devices[1]->settings().getInt("playedMultiGameCount"), 0) << "nobody won";
        devices[0]->stopServer();
    }
    {  // A guest leaves in the countdown: the host wins, is paid once, and the countdown stops.
        devices.clear();
        add("Ann");
        add("Bob");
        openRoom(2);
        join(*devices[1]);
        ASSERT_TRUE(run([&] { return devices[0]->gm()->gameReaytoStartFull && devices[1]->gm(); }, 10));
        int gold = devices[0]->settings().getInt("currentGold_");
        leave(*devices[1]);
        ASSERT_TRUE(run([&] { return devices[0]->gm()->sumoGameOver; }, 10));
        run([] { return false; }, 6);
        EXPECT_FALSE(devices[0]->gm()->GAMESTARTED_) << "the countdown stopped";
        EXPECT_EQ(devices[0]->settings().getInt("currentGold_") - gold, online::GameManager::kWinGold);
        EXPECT_EQ(devices[0]->settings().getInt("playedMultiGameCount"), 1);
        devices[0]->stopServer();
    }
}

}  // namespace
}  // namespace qb
