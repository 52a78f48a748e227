/*
 * Each function reads the current value as its start and gives realTween a closure that writes the
 * blend towards the goal. The start is read at the call, so a fade that replaces another at alpha
 * 0.4 goes on from 0.4 without a jump. The closures hold plain references to the widget or object,
 * which is why it is also given as the tween's target.
 */
#include "platform/ui/widget_tweens.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/widget.h"

namespace qb::ui {

namespace {

TweenHandle realTween(Engine& engine, Tracked& target, const char* property, float seconds, Ease ease,
                      std::function<void(float)> apply) {
    TweenSpec spec;
    spec.duration = seconds;
    spec.ease = ease;
    spec.clock = TweenClock::Real;
    spec.target = Ref<Tracked>(&target);
    // Target and property name together tell tweens apart, so a fade and a tint of one widget run
    // side by side.
    spec.property = property;
    spec.apply = std::move(apply);
    return engine.system<Tweens>().start(std::move(spec));
}

}  // namespace

TweenHandle fade(Widget& w, float alpha, float seconds, Ease ease) {
    float from = w.alpha;
    return realTween(w.engine(), w, "ui.alpha", seconds, ease,
                     [&w, from, alpha](float t) { w.alpha = lerp(from, alpha, t); });
}

TweenHandle fade(Object& o, float alpha, float seconds, Ease ease) {
    Widget* w = o.get<Widget>();
    if (!w) {
        log::error("'{}' has no widget to fade", o.name());
        return 0;
    }
    return fade(*w, alpha, seconds, ease);
}

TweenHandle tint(Widget& w, Color to, float seconds, Ease ease) {
    Color from = w.color;
    return realTween(w.engine(), w, "ui.color", seconds, ease,
                     [&w, from, to](float t) { w.color = lerp(from, to, t); });
}

// The pivot decides which edge moves: with pivot.y at 1 the top stays put and the box grows
// downwards.
TweenHandle height(Widget& w, float to, float seconds, Ease ease) {
    float from = w.size.y;
    return realTween(w.engine(), w, "ui.height", seconds, ease,
                     [&w, from, to](float t) { w.size.y = lerp(from, to, t); });
}

TweenHandle slide(Object& o, Vec3 to, float seconds, Ease ease) {
    Vec3 from = o.localPosition();
    return realTween(o.engine(), o, "ui.position", seconds, ease,
                     [&o, from, to](float t) { o.setLocalPosition(glm::mix(from, to, t)); });
}

TweenHandle scale(Object& o, Vec3 to, float seconds, Ease ease) {
    Vec3 from = o.localScale();
    return realTween(o.engine(), o, "ui.scale", seconds, ease,
                     [&o, from, to](float t) { o.setLocalScale(glm::mix(from, to, t)); });
}

}  // namespace qb::ui
