/*
 * Registers a single scene whose content comes from the test's callback, loads it during
 * construction, and then advances the engine frame by frame on request.
 */
#pragma once
// An engine with no window on an in-memory store, stepping a scene built by the test.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"

namespace qb::testing {

struct BareEngine {
    explicit BareEngine(std::function<void(Scene&)> build = {}, std::uint64_t seed = 1) {
        // Looks builder up when the scene loads, so assigning it after this call is early enough;
        // an empty one adds nothing.
        registry.add("Test", 0, [this](Scene& s) {
            if (builder) builder(s);
        });
        builder = std::move(build);
        engine = std::make_unique<Engine>(EngineConfig{seed, true}, registry, settings, device);
        engine->loadSceneNow("Test");
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    void seconds(double s, double dt = 1.0 / 60) {
        // Runs whole frames, so 0.05 s at a dt of 0.02 takes three.
        for (double t = 0; t < s; t += dt) engine->frame(dt);
    }
    Scene& scene() { return engine->scene(); }

    SceneRegistry registry;
    Settings settings;
    RecordingDevice device;
    std::function<void(Scene&)> builder;
    // Declared last so that it is destroyed before the objects it was given.
    std::unique_ptr<Engine> engine;
};

}  // namespace qb::testing
