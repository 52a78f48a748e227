// Whole online sumo matches between devices in one process, each an engine of
// its own, through the room server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "menu/player_profile.h"
#include "online/game_manager.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Device {
    Device(const std::string& name, std::uint64_t seed) : host(seed) {
        Settings& s = host.host->settings();
        s.setString("Name", name);
        s.setString("gameType", "Sumos");
        s.setString("gameVersion", "V1_0_1");
        s.setInt("isMultiplayer_", 1);
        host.engine().loadSceneNow("Menu Scene");
        EngineScope scope(host.engine());
        menu::PlayerProfile::setPlayerName(name);
        net().setPlayerName(name);
    }
    void stopServer() {
        EngineScope scope(engine());
        net().stopLocalServer();
    }
    Engine& engine() { return host.engine(); }
    net::Network& net() { return engine().system<net::Network>(); }
    Settings& settings() { return host.host->settings(); }
    online::GameManager* gm() {
        return engine().hasScene() && engine().scene().name() == "Sumos_Multiplayer"
                   ? engine().scene().findComponent<online::GameManager>()
                   : nullptr;
    }
    void frame() { host.host->frame(kFrame, false); }
    testing::GameHost host;
};

struct OnlineSumo : ::testing::Test {
    std::vector<std::unique_ptr<Device>> devices;
    int port = 0;

    Device& add(const std::string& name) {
        devices.push_back(std::make_unique<Device>(name, devices.size() + 1));
        return *devices.back();
    }
    template <class F>
    bool run(F&& done, double gameSeconds) {
        for (double t = 0; t < gameSeconds && !done(); t += kFrame) {
            for (auto& d : devices) d->frame();
            // Each round gives the server's thread a moment; the bound is on rounds, not on time.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }
    // The first device hosts a room of `size` on a server inside its game; the others join.
    void openRoom(int size, const std::string& password = {}) {
        Device& host = *devices[0];
        std::string error;
        ASSERT_TRUE(host.net().startLocalServer(0, -1, &error)) << error;
        port = host.net().localServerPort();
        for (auto& d : devices) d->net().connect("127.0.0.1", port);
        ASSERT_TRUE(run(
            [&] {
                for (auto& d : devices)
                    if (!d->net().isConnected()) return false;
                return true;
            },
            10));
        // After the menu's first frame, which writes the first-run defaults.
        host.settings().setInt("multiplayerPlayerCount", size);
        {
            EngineScope scope(host.engine());
            online::GameManager::shared().pendingRoomPassword = password;
            online::GameManager::StartMultiGame();
        }
        ASSERT_TRUE(run([&] { return host.gm() && host.net().isInRoom(); }, 10));
    }
    int listedRoom(Device& d) {
        int room = 0;
        bool answered = false;
        d.net().requestRoomList([&](const std::vector<net::RoomInfo>& rooms) {
            answered = true;
            if (!rooms.empty()) room = rooms[0].id;
        });
        run([&] { return answered; }, 5);
        return room;
    }
    void join(Device& d, const std::string& password = {}) {
        int room = listedRoom(d);
        ASSERT_NE(room, 0);
        d.net().joinRoom(room, password);
    }
    bool allStarted() {
        for (auto& d : devices)
            if (!d->gm() || !d->gm()->GAMESTARTED_) return false;
        return true;
    }
    bool allOver() {
        for (auto& d : devices)
            if (!d->gm() || !d->gm()->sumoGameOver) return false;
        return true;
    }
    // Devices other than the winner keep charging whenever their wrestler stands
    // spinning, so they walk off the ring round after round.
    void playUntilOver(std::size_t winner, double limit) {
        run(
            [&] {
                for (std::size_t k = 0; k < devices.size(); ++k) {
                    online::GameManager* gm = devices[k]->gm();
                    if (k == winner || !gm || !gm->GAMESTARTED_) continue;
                    int seat = online::seatIndexOf(gm->clientLocalColor);
                    party::SumoController* mine =
                        seat >= 0 ? gm->sumos[static_cast<std::size_t>(seat)].get() : nullptr;
                    if (mine && mine->sumoActive && mine->rotateAvailable) {
                        EngineScope scope(devices[k]->engine());
                        gm->seatPress(seat);
                    }
                }
                return allOver();
            },
            limit);
    }
};

TEST_F(OnlineSumo, TwoAndThreeDevicesPlayWholeMatchesWithTheSameScoresAndOnlyTheWinnerIsPaid) {
    for (int size : {2, 3}) {
        devices.clear();
        add("Ann");
        add("Bob");
        if (size == 3) add("Cem");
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
        std::vector<std::string> names{"Ann", "Bob", "Cem"};
        names.resize(devices.size());
        for (auto& d : devices) EXPECT_EQ(d->gm()->connectedPlayerNames, names);
        devices[0]->stopServer();
    }
}

TEST_F(OnlineSumo, APasswordMustMatchAndAFullRoomTurnsAwayTheNextJoiner) {
    Device& host = add("Ann");
    Device& wrong = add("Bob");
    Device& right = add("Cem");
    Device& late = add("Dee");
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
        Device& leaver = *devices[hostLeaves ? 0 : 1];
        Device& stayer = *devices[hostLeaves ? 1 : 0];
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

}  // namespace
}  // namespace qb
