#pragma once
// An engine that draws: an offscreen window, the renderer installed before the
// scene is built, and helpers to read back what a player would see.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/settings/settings.h"

namespace qb::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightness() const { return r + g + b; }
};

inline Rgb pixelAt(const Image& image, int x, int y) {
    const std::uint8_t* p = const_cast<Image&>(image).row(y) + x * 4;
    return {p[0], p[1], p[2]};
}

inline Rgb hexRgb(unsigned rgb) { return {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)}; }

// Fills the renderer's UI list after each frame's animation, as the widget layer does.
class UiFiller : public ComponentOf<UiFiller> {
public:
    std::vector<UiQuad> quads;
    void onAfterFrame() override {
        if (auto* r = engine().findSystem<Renderer>()) r->uiDrawList().quads = quads;
    }
};

struct DrawingEngine {
    DrawingEngine(int width, int height, std::function<void(Scene&)> build)
        : window(std::make_unique<Window>(WindowConfig{"test", width, height, false, false, true})) {
        registry.add("Test", 0, [this](Scene& s) {
            if (builder) builder(s);
        });
        builder = std::move(build);
        engine = std::make_unique<Engine>(EngineConfig{1, false}, registry, settings, device);
        renderer = &engine->addSystem<Renderer>(*window);
        engine->loadSceneNow("Test");
    }
    ~DrawingEngine() { engine.reset(); }

    // Runs frames and returns the last one's picture.
    Image frames(int n = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
        return window->readPixels();
    }
    Scene& scene() { return engine->scene(); }
    Screen& screen() { return engine->screen(); }

    SceneRegistry registry;
    Settings settings;
    RecordingDevice device;
    std::function<void(Scene&)> builder;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
};

}  // namespace qb::testing
