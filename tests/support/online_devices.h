#pragma once
// Devices of one online match in one process, each an engine of its own, through
// the room server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "menu/player_profile.h"
#include "online/game_manager.h"
#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/settings/settings.h"
#include "support/game_host.h"

namespace qb::testing {

inline constexpr double kOnlineFrame = 1.0 / 60;

struct OnlineDevice {
    OnlineDevice(const std::string& name, const std::string& game, std::uint64_t seed) : host(seed) {
        Settings& s = host.host->settings();
        s.setString("Name", name);
        s.setString("gameType", game);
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
    // The match controller of the online scene this device is in, if any.
    online::GameManager* gm() {
        if (!engine().hasScene() || !engine().scene().name().ends_with("_Multiplayer")) return nullptr;
        return engine().scene().findComponent<online::GameManager>();
    }
    void frame() { host.host->frame(kOnlineFrame, false); }
    GameHost host;
};

struct OnlineMatch : ::testing::Test {
    std::vector<std::unique_ptr<OnlineDevice>> devices;
    std::string game = "Sumos";
    int port = 0;
    bool paced = false;  // one frame per 60th of a second of wall clock, for a network with delays

    OnlineDevice& add(const std::string& name) {
        devices.push_back(std::make_unique<OnlineDevice>(name, game, devices.size() + 1));
        return *devices.back();
    }
    template <class F>
    bool run(F&& done, double gameSeconds) {
        for (double t = 0; t < gameSeconds && !done(); t += kOnlineFrame) {
            auto start = std::chrono::steady_clock::now();
            for (auto& d : devices) d->frame();
            // Each round gives the server's thread a moment; the bound is on rounds, not on time.
            if (paced)
                std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
            else
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }
    // The first device hosts a room of `size` on a server inside its game; every device
    // connects, to the server's port or to the one that `via` puts before it.
    void openRoom(int size, const std::string& password = {}, const std::function<int(int)>& via = {}) {
        OnlineDevice& host = *devices[0];
        std::string error;
        ASSERT_TRUE(host.net().startLocalServer(0, -1, &error)) << error;
        port = host.net().localServerPort();
        for (auto& d : devices) d->net().connect("127.0.0.1", via ? via(port) : port);
        ASSERT_TRUE(run(
            [&] {
                for (auto& d : devices)
                    if (!d->net().isConnected()) return false;
                return true;
            },
            10));
        // After the menu's first frame, which writes the first-run defaults.
        for (auto& d : devices) d->settings().setString("gameType", game);
        host.settings().setInt("multiplayerPlayerCount", size);
        {
            EngineScope scope(host.engine());
            online::GameManager::shared().pendingRoomPassword = password;
            online::GameManager::StartMultiGame();
        }
        ASSERT_TRUE(run([&] { return host.gm() && host.net().isInRoom(); }, 10));
    }
    int listedRoom(OnlineDevice& d) {
        int room = 0;
        bool answered = false;
        d.net().requestRoomList([&](const std::vector<net::RoomInfo>& rooms) {
            answered = true;
            if (!rooms.empty()) room = rooms[0].id;
        });
        run([&] { return answered; }, 5);
        return room;
    }
    void join(OnlineDevice& d, const std::string& password = {}) {
        int room = listedRoom(d);
        ASSERT_NE(room, 0);
        d.net().joinRoom(room, password);
    }
    bool allStarted() {
        for (auto& d : devices)
            if (!d->gm() || !d->gm()->GAMESTARTED_) return false;
        return true;
    }
};

}  // namespace qb::testing
