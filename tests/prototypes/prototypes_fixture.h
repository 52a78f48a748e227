#pragma once
// A windowless engine with both physics worlds and the keyboard, stepping a scene
// built by the test one physics step a frame.
#include <functional>
#include <string>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics2d/physics2d.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace qb::testing {

struct PrototypeFixture {
    explicit PrototypeFixture(std::function<void(Scene&)> build) {
        bare.engine->addSystem<Physics>();
        bare.engine->addSystem<Physics2D>();
        input = &bare.engine->addSystem<Input>();
        bare.builder = std::move(build);
        bare.engine->loadSceneNow("Test");
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) bare.engine->frame(Time::kPhysicsStep);
    }
    void seconds(double s) { steps(static_cast<int>(s / Time::kPhysicsStep + 0.5)); }
    Object& get(const std::string& name) { return *bare.scene().find(name); }
    template <class T>
    T& component(const std::string& name) {
        return *get(name).get<T>();
    }

    BareEngine bare;
    Input* input = nullptr;
};

}  // namespace qb::testing
