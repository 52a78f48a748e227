/*
 * Sets up a canvas and the Widgets system, then places sprites, buttons and panels under that
 * canvas. The finger calls only queue events on Input, and tap alone also runs a frame, so a test
 * that uses down, move or up has to step frames before it checks anything. ButtonLog hooks into a
 * button and counts the callbacks.
 */
#pragma once
// A windowless engine with the widget system and a canvas, and calls that
// put fingers and keys through Input as the host would.
#include <string>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"
#include "support/engine_fixture.h"

namespace qb::testing {

struct UiEngine : BareEngine {
    UiEngine() {
        canvas = &scene().create("Canvas");
        canvas->add<UiCanvas>();
        widgets = &engine->addSystem<Widgets>();
        // Fetched and not added, so an Input system has to exist by this point.
        input = &engine->system<Input>();
    }

    Object& add(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object& o = scene().create(name, parent ? parent : canvas);
        o.setLocalPosition({at, 0});
        auto& s = o.add<Sprite>();
        s.size = size;
        return o;
    }
    Button& button(const std::string& name, Vec2 at, Vec2 size = {200, 100}, Object* parent = nullptr) {
        Object& o = add(name, at, size, parent);
        o.get<Sprite>()->collider = true;
        return o.add<Button>();
    }
    Object& panel(const std::string& name, Vec2 size = {1280, 720}, float alpha = 1) {
        Object& o = scene().create(name, canvas);
        auto& p = o.add<Panel>();
        p.size = size;
        p.alpha = alpha;
        return o;
    }

    void down(int finger, Vec2 at) { input->queue({InputEventKind::PointerDown, finger, at, true}); }
    void move(int finger, Vec2 at) { input->queue({InputEventKind::PointerMove, finger, at, true}); }
    void up(int finger, Vec2 at) { input->queue({InputEventKind::PointerUp, finger, at, true}); }
    // Press and release are both queued before the single frame, so they reach the widgets within
    // the same frame.
    void tap(Vec2 at, int finger = 1) {
        down(finger, at);
        up(finger, at);
        frames(1);
    }

    Object* canvas = nullptr;
    Widgets* widgets = nullptr;
    Input* input = nullptr;
};

// Counts what a button tells its listeners.
struct ButtonLog {
    int presses = 0, releases = 0, clicks = 0;
    void watch(Button& b) {
        // The callbacks hold this log's address, so the log must stay in place for as long as the
        // button can fire.
        b.onPress([this] { ++presses; });
        b.onRelease([this] { ++releases; });
        b.onClick([this] { ++clicks; });
    }
};

}  // namespace qb::testing
