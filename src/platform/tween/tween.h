#pragma once
// Tweens: values driven from a start to an end over time. World tweens run on
// game time, ease out (quadratic) by default and are killed by handle. Widget
// tweens run on real time, and a new one replaces the old one on the same
// property. Every tween ends with its target.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/system.h"

namespace qb {

class Object;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};
float applyEase(Ease e, float t);

// A curve of keys, smooth between them; also the shape of an animation channel.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };
    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    static Curve linear(float v0 = 0, float v1 = 1) { return {{0, v0}, {1, v1}}; }
    static Curve easeInOut(float v0 = 0, float v1 = 1) { return {{0, v0}, {1, v1}}; }
    float evaluate(float t) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

enum class TweenClock { Game, Real };
using TweenHandle = std::uint64_t;  // 0 is no tween

struct TweenSpec {
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;        // when set, shapes the progress instead of `ease`
    int loops = 1;      // -1 repeats for ever
    bool yoyo = false;  // every second loop runs backwards
    TweenClock clock = TweenClock::Game;
    Ref<Tracked> target;  // the tween ends when it is gone
    bool hasTarget = false;
    std::string property;              // with a target: a new tween on it replaces the old one
    std::function<void(float)> apply;  // receives the shaped progress, 0..1 (may overshoot)
    std::function<void()> onComplete;
};

class Tweens : public System {
public:
    explicit Tweens(Engine& e) : System(e) {}

    TweenHandle start(TweenSpec spec);
    // Stops a tween where it is; with `complete` it first jumps to its end.
    void kill(TweenHandle h, bool complete = false);
    void killTarget(const Tracked& target, std::string_view property = {});
    bool isActive(TweenHandle h) const;
    size_t count() const { return tweens_.size(); }

    void animate(float dt, float realDt) override;

private:
    struct Running {
        TweenHandle handle;
        TweenSpec spec;
        float elapsed = 0;
        bool dead = false;
    };
    std::vector<Running> tweens_;
    TweenHandle next_ = 1;
};

// World tweens of objects, on game time.
namespace tween {
Tweens& system();
TweenHandle move(Object& o, Vec3 to, float duration, Ease ease = Ease::OutQuad);
TweenHandle moveLocal(Object& o, Vec3 to, float duration, Ease ease = Ease::OutQuad);
TweenHandle movePath(Object& o, std::vector<Vec3> points, float duration, Ease ease = Ease::Linear);
TweenHandle rotate(Object& o, Vec3 toEuler, float duration, Ease ease = Ease::OutQuad);
TweenHandle rotateLocal(Object& o, Vec3 toEuler, float duration, Ease ease = Ease::OutQuad);
TweenHandle scale(Object& o, Vec3 to, float duration, Ease ease = Ease::OutQuad);
// Shakes the local position round where it is and puts it back at the end.
TweenHandle shakePosition(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
TweenHandle shakeRotation(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
TweenHandle value(float from, float to, float duration, std::function<void(float)> setter,
                  Ease ease = Ease::OutQuad, Tracked* target = nullptr);
}  // namespace tween

}  // namespace qb
