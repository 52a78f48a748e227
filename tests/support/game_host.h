#pragma once
// The real game without a window, on a throwaway data folder.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/host.h"
#include "platform/core/engine.h"

namespace qb::testing {

struct GameHost {
    explicit GameHost(std::uint64_t seed = 1, std::string scene = {}, bool testMarket = false) {
        dir = std::filesystem::temp_directory_path() /
              ("quarnball-test-" + std::to_string(std::random_device{}()));
        app::HostOptions o;
        o.dataDir = dir.string();
        o.seed = seed;
        o.scene = std::move(scene);
        o.testMarket = testMarket;
        host = std::make_unique<app::Host>(o, app::HostMode::Headless);
    }
    ~GameHost() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
    Engine& engine() { return host->engine(); }
    void seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60) host->frame(1.0 / 60, false);
    }
    // Runs until `done` holds or `limit` seconds of game time pass; returns the seconds run.
    template <class F>
    double until(F&& done, double limit) {
        double t = 0;
        for (; t < limit && !done(); t += 1.0 / 60) host->frame(1.0 / 60, false);
        return t;
    }

    std::filesystem::path dir;
    std::unique_ptr<app::Host> host;
};

}  // namespace qb::testing
