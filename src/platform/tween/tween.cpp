/*
 * Advances running tweens and builds the ready-made ones for objects. The functions in the tween
 * namespace capture a starting value and a goal in an apply callback and pass it to Tweens::start;
 * animate turns a tween's elapsed time into progress, shapes it by ease or curve and hands it to
 * apply. Killing only marks an entry dead, and animate removes the dead after its loop. The object
 * callbacks hold a raw pointer, so they rely on the target check that animate makes before calling
 * them.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace qb {

// Maps progress 0..1 to shaped progress that starts at 0 and ends at 1. InBack dips below 0 on the
// way, and OutBack and OutElastic rise above 1, so a receiver that indexes by the result has to
// clamp it, as movePath does.
float applyEase(Ease e, float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::OutElastic:
            // The ends are returned as they are because the formula misses the upper one: at t = 1
            // it gives 2^-10 * 0.5 + 1, about 1.0005.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // d * d equals n, so each bump is (2.75t - at)^2 + top. Neighbouring pieces meet at 1:
            // at t = 1/d the first gives 1 and the second 0.25 + 0.75. The last ends at 0.125^2 +
            // 0.984375 = 1.
            auto bump = [&](float at, float top) { return n * (t - at / d) * (t - at / d) + top; };
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) return bump(1.5f, 0.75f);
            if (t < 2.5f / d) return bump(2.25f, 0.9375f);
            return bump(2.625f, 0.984375f);
        }
    }
    return t;
}

// Cubic Hermite between keys, with tangents from the neighbours.
float Curve::evaluate(float t) const {
    // Without keys the progress passes through unshaped.
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The two returns above leave t strictly between the first and last key times, so this scan
    // stops at the last key at the latest.
    size_t i = 1;
    while (keys_[i].time < t) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    auto slope = [&](size_t k) {
        if (k == 0 || k + 1 >= keys_.size()) return 0.0f;  // flat ends ease in and out
        return (keys_[k + 1].value - keys_[k - 1].value) / (keys_[k + 1].time - keys_[k - 1].time);
    };
    float u = (t - a.time) / span;
    // Slopes are per unit of time while u runs 0..1 over the span, hence the scaling. With keys
    // (0,0), (1,1), (2,4) the middle slope is 4 / 2 = 2, and t = 0.5 gives 0.5 * 1 - 0.125 * 2 =
    // 0.25.
    float m0 = slope(i - 1) * span, m1 = slope(i) * span;
    float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

TweenHandle Tweens::start(TweenSpec spec) {
    // hasTarget outlives the target: once tracked() turns null, it tells a tween that lost its
    // target from one that never had any.
    if (spec.target.tracked()) spec.hasTarget = true;
    // The property must be non-empty here, since killTarget takes an empty one to mean all tweens
    // of the target.
    if (spec.hasTarget && !spec.property.empty()) killTarget(*spec.target.tracked(), spec.property);
    TweenHandle h = next_++;
    tweens_.push_back({h, std::move(spec)});
    if (tweens_.back().spec.duration <= 0 && tweens_.back().spec.delay <= 0) animate(0, 0);
    return h;
}

// Marks the tween and leaves its entry for animate to remove, so indices stay valid if this is
// called from a callback. onComplete does not run, even with `complete`.
void Tweens::kill(TweenHandle h, bool complete) {
    for (auto& t : tweens_) {
        if (t.handle != h || t.dead) continue;
        t.dead = true;
        if (complete && t.spec.apply) t.spec.apply(1);
    }
}

void Tweens::killTarget(const Tracked& target, std::string_view property) {
    for (auto& t : tweens_)
        if (t.spec.hasTarget && t.spec.target.tracked() == &target &&
            (property.empty() || t.spec.property == property))
            t.dead = true;
}

bool Tweens::isActive(TweenHandle h) const {
    for (auto& t : tweens_)
        if (t.handle == h && !t.dead) return true;
    return false;
}

void Tweens::animate(float dt, float realDt) {
    // Tweens started by a completion wait for the next frame.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Running& r = tweens_[i];
        if (r.dead) continue;
        // Checked before apply, whose callback may point at the object that is gone. Such a tween
        // ends without onComplete.
        if (r.spec.hasTarget && !r.spec.target.tracked()) {
            r.dead = true;
            continue;
        }
        r.elapsed += r.spec.clock == TweenClock::Real ? realDt : dt;
        float local = r.elapsed - r.spec.delay;
        if (local < 0) continue;
        // Keeps the divisions below defined when the duration is zero.
        float d = std::max(r.spec.duration, 1e-6f);
        int loop = static_cast<int>(local / d);
        // With delay 0.25, duration 0.5, two loops and yoyo: at 0.85 elapsed, local is 0.6, loop
        // is 1 and p is 0.2, turned to 0.8. At 1.25, loop is 2 and the tween is finished. p is
        // then set outright, as fmod would wrap to 0; an even number of yoyo loops ends back at
        // the start.
        bool finished = r.spec.loops >= 0 && loop >= r.spec.loops;
        float p = finished ? 1.0f : std::fmod(local, d) / d;
        if (finished && r.spec.yoyo && r.spec.loops % 2 == 0)
            p = 0;
        else if (!finished && r.spec.yoyo && loop % 2 == 1)
            p = 1 - p;
        float shaped = r.spec.curve.empty() ? applyEase(r.spec.ease, p) : r.spec.curve.evaluate(p);
        std::function<void()> done;
        try {
            if (r.spec.apply) r.spec.apply(shaped);
        } catch (const std::exception& e) {
            log::error("tween {}: {}", r.handle, e.what());
            tweens_[i].dead = true;
            continue;
        }
        if (finished) {
            // Indexed afresh, because apply may have started a tween and so moved the vector's
            // elements. The completion is moved out for the same reason: it may start tweens
            // itself.
            tweens_[i].dead = true;
            done = std::move(tweens_[i].spec.onComplete);
        }
        if (done) {
            try {
                done();
            } catch (const std::exception& e) {
                log::error("tween completion: {}", e.what());
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Running& r) { return r.dead; }),
                  tweens_.end());
}

namespace tween {

Tweens& system() { return Engine::current().system<Tweens>(); }

namespace {
// Ties the tween to the object but names no property, so a second tween on the same object does
// not replace the first: both run, and the later one writes last.
TweenHandle onObject(Object& o, float duration, Ease ease, std::function<void(float)> apply) {
    TweenSpec s;
    s.duration = duration;
    s.ease = ease;
    s.target = Ref<Tracked>(static_cast<Tracked*>(&o));
    s.apply = std::move(apply);
    return system().start(std::move(s));
}
}  // namespace

// The start is read at this call, not on the first frame of movement.
TweenHandle move(Object& o, Vec3 to, float duration, Ease ease) {
    Vec3 from = o.position();
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) { p->setPosition(glm::mix(from, to, t)); });
}

TweenHandle moveLocal(Object& o, Vec3 to, float duration, Ease ease) {
    Vec3 from = o.localPosition();
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) { p->setLocalPosition(glm::mix(from, to, t)); });
}

TweenHandle movePath(Object& o, std::vector<Vec3> points, float duration, Ease ease) {
    points.insert(points.begin(), o.position());
    // Running distances along the path, so progress is measured by length and not by point.
    // Segments of 1 and 3 give 0, 1, 4; t = 0.5 is distance 2, a third of the way through the
    // second segment.
    std::vector<float> lengths{0};
    for (size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::length(points[i] - points[i - 1]));
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) {
        float total = lengths.back();
        // Also covers an empty list of points, where lengths has one entry and lengths[1] below
        // would not exist.
        if (total <= 0) return;
        float at = std::clamp(t, 0.0f, 1.0f) * total;
        size_t i = 1;
        while (i + 1 < lengths.size() && lengths[i] < at) ++i;
        float seg = lengths[i] - lengths[i - 1];
        float u = seg > 0 ? (at - lengths[i - 1]) / seg : 1;
        p->setPosition(glm::mix(points[i - 1], points[i], u));
    });
}

// glm::slerp takes the shorter arc: from no rotation, a goal of 270 degrees about one axis turns
// 90 the other way, and 360 does not turn at all.
TweenHandle rotate(Object& o, Vec3 toEuler, float duration, Ease ease) {
    Quat from = o.rotation();
    Quat to = eulerDegrees(toEuler);
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) { p->setRotation(glm::slerp(from, to, t)); });
}

TweenHandle rotateLocal(Object& o, Vec3 toEuler, float duration, Ease ease) {
    Quat from = o.localRotation();
    Quat to = eulerDegrees(toEuler);
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) { p->setLocalRotation(glm::slerp(from, to, t)); });
}

TweenHandle scale(Object& o, Vec3 to, float duration, Ease ease) {
    Vec3 from = o.localScale();
    Object* p = &o;
    return onObject(o, duration, ease, [=](float t) { p->setLocalScale(glm::mix(from, to, t)); });
}

namespace {
// Offsets that jump `vibrato` times a second in turning directions and fade out.
std::function<void(float)> shaker(float duration, Vec3 strength, int vibrato, float randomness,
                                  std::function<void(Vec3)> write) {
    int shakes = std::max(2, static_cast<int>(vibrato * duration));
    std::vector<Vec3> offsets;
    // The random draws happen here, once; the returned callback only blends between stored
    // offsets.
    Random& rnd = Engine::current().random();
    float angle = rnd.range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // Five shakes have strengths 1, 0.8, 0.6, 0.4 and 0.2. Each direction is about opposite
        // the last, give or take `randomness` degrees.
        float fade = 1 - static_cast<float>(i) / shakes;
        angle += 180 + rnd.range(-randomness, randomness);
        float a = angle * kDegToRad;
        Vec3 dir(std::cos(a), std::sin(a), std::sin(a * 0.7f + 1.3f));
        offsets.push_back(dir * strength * fade);
    }
    // The closing zero brings the target back to its home at t = 1.
    offsets.push_back(Vec3(0));
    return [=](float t) {
        float at = std::clamp(t, 0.0f, 1.0f) * (offsets.size() - 1);
        // Capped so that i + 1 exists: with six offsets, t = 1 gives at = 5 and i = 4, blended
        // fully to the last.
        size_t i = std::min(static_cast<size_t>(at), offsets.size() - 2);
        write(glm::mix(offsets[i], offsets[i + 1], at - i));
    };
}
}  // namespace

// Offsets are added to the home read here, not to the current position, so they do not pile up
// over frames.
TweenHandle shakePosition(Object& o, float duration, Vec3 strength, int vibrato, float randomness) {
    Vec3 home = o.localPosition();
    Object* p = &o;
    return onObject(o, duration, Ease::Linear, shaker(duration, strength, vibrato, randomness, [=](Vec3 off) {
                        p->setLocalPosition(home + off);
                    }));
}

TweenHandle shakeRotation(Object& o, float duration, Vec3 strength, int vibrato, float randomness) {
    Quat home = o.localRotation();
    Object* p = &o;
    return onObject(o, duration, Ease::Linear, shaker(duration, strength, vibrato, randomness, [=](Vec3 off) {
                        p->setLocalRotation(home * eulerDegrees(off));
                    }));
}

TweenHandle value(float from, float to, float duration, std::function<void(float)> setter, Ease ease,
                  Tracked* target) {
    TweenSpec s;
    s.duration = duration;
    s.ease = ease;
    if (target) s.target = Ref<Tracked>(target);
    s.apply = [=](float t) { setter(lerp(from, to, t)); };
    return system().start(std::move(s));
}

}  // namespace tween
}  // namespace qb
