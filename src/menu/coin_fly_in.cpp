/*
 * Credits an amount to a stored balance and then animates coins towards a point. The routine hands
 * the amount to a guard object before its first wait, so the payment does not depend on the
 * animation being completed. Each coin is a copy of the template, moved by its own tween along a
 * randomly chosen curve and destroyed when its flight time is over.
 */
#include "menu/coin_fly_in.h"

#include <climits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {

// Pays on destruction unless it was paid already: the routine's frame holds it.
struct PendingCredit {
    // Not owned: the settings must outlive the routine's frame, because the destructor may still
    // write to them.
    Settings* settings;
    std::string key;
    long long amount;
    bool paid = false;
    void pay() {
        if (paid) return;
        // Marked before the credit, so that the later call from the destructor does nothing.
        paid = true;
        CoinFlyIn::credit(*settings, key, amount);
    }
    ~PendingCredit() { pay(); }
};

float r(Random& rnd, float a, float b) { return rnd.range(a, b); }

// The eight path shapes: waypoints after the start (0, 0), before the end E.
std::vector<Vec2> pathShape(int shape, Random& rnd) {
    // Waypoints are in the coin parent's local units and do not depend on the end point. Shapes 3
    // and 4 mirror 1 and 0 downwards.
    switch (shape) {
        case 0:
            return {{r(rnd, -10, 10), r(rnd, 90, 110)}, {180, 290}};
        case 1:
            return {{r(rnd, -80, -60), r(rnd, 60, 80)}, {-60, 210}, {175, 260}};
        case 2:
            return {{r(rnd, -110, -90), r(rnd, -10, 10)}, {-150, 180}, {110, 270}};
        case 3:
            return {{r(rnd, -80, -60), r(rnd, -80, -60)}, {-60, -210}, {175, -260}};
        case 4:
            return {{r(rnd, -10, 10), r(rnd, -110, -90)}, {180, -290}};
        case 5:
            return {{r(rnd, 60, 80), r(rnd, 60, 80)}};
        case 6:
            return {{r(rnd, 90, 110), r(rnd, -10, 10)}};
        default:
            return {{r(rnd, 60, 80), r(rnd, -80, -60)}, {320, 0}};
    }
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape its tangents.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// A point along a Catmull-Rom curve through `pts`, by the share `t` of its segments.
Vec2 alongCurve(const std::vector<Vec2>& pts, float t) {
    int segments = static_cast<int>(pts.size()) - 1;
    float at = std::clamp(t, 0.0f, 1.0f) * segments;
    // With 4 points there are 3 segments: t = 0.5 gives at = 1.5, halfway along segment 1. At t =
    // 1 the cap keeps i at 2 with a local share of 1, which is the last point.
    int i = std::min(static_cast<int>(at), segments - 1);
    // Clamping repeats the first and last points as the missing neighbours at the ends. The curve
    // needs at least two points.
    auto p = [&](int k) { return pts[std::clamp(k, 0, segments)]; };
    return catmullRom(p(i - 1), p(i), p(i + 1), p(i + 2), at - i);
}

}  // namespace

void CoinFlyIn::credit(Settings& settings, const std::string& key, long long amount) {
    // Summed in 64 bits and then clamped: a balance of 2147483640 plus 50 is stored as 2147483647.
    long long sum = static_cast<long long>(settings.getInt(key)) + amount;
    if (sum > INT_MAX) sum = INT_MAX;
    if (sum < INT_MIN) sum = INT_MIN;
    settings.setInt(key, static_cast<int>(sum));
}

Routine CoinFlyIn::run(Component* holder, int coin, Vec3 end, int coinCount, int effectType, bool credit) {
    end += Vec3(kEndShiftX, 0, 0);
    // Without credit the guard starts out as paid, so neither pay() nor the destructor touches the
    // balance.
    PendingCredit pending{&holder->settings(), family.balanceKey, credit ? coin : 0, !credit};
    co_await waitSeconds(family.leadWait);
    if (openingSound) openingSound(effectType);
    pending.pay();
    for (int i = 0; i < coinCount; ++i) {
        // With the default family values, coins start 0.40, 0.55 and 0.70 seconds after the call.
        co_await waitSeconds(family.coinInterval);
        launchCoin(*holder, end);
    }
}

void CoinFlyIn::clearFlying() {
    for (Ref<Object>& c : flying_)
        if (Object* coin = c.get()) coin->scene().destroy(*coin);
    flying_.clear();
}

void CoinFlyIn::launchCoin(Component& holder, Vec3 end) {
    Object* tmpl = coinTemplate.get();
    Object* parent = holder.find(family.coinParent);
    if (!tmpl || !parent) return;
    Scene& scene = holder.object().scene();
    Object& coin = scene.instantiate(*tmpl, parent);
    coin.setActive(true);
    ui::fade(coin, 1, 0.25f);
    coin.setLocalPosition(Vec3(0));
    coin.setLocalScale(Vec3(1));
    scene.destroy(coin, kFlightSeconds);
    // Drops references to coins that have already been destroyed, so the list does not grow with
    // every run.
    std::erase_if(flying_, [](const Ref<Object>& c) { return !c; });
    flying_.emplace_back(coin);
    Random& rnd = holder.random();
    std::vector<Vec2> pts{{0, 0}};
    for (Vec2 p : pathShape(rnd.range(0, kPathShapes), rnd)) pts.push_back(p);
    pts.push_back({end.x, end.y});
    Object* c = &coin;
    TweenSpec spec;
    spec.duration = static_cast<float>(kFlightSeconds);
    spec.ease = Ease::InOutSine;
    spec.target = Ref<Tracked>(static_cast<Tracked*>(c));
    spec.apply = [c, pts](float t) {
        Vec2 at = alongCurve(pts, t);
        // A point 1% further on gives the heading. At t = 1 both points coincide, so the last
        // angle is kept.
        Vec2 ahead = alongCurve(pts, std::min(1.0f, t + 0.01f));
        c->setLocalPosition(Vec3(at, 0));
        Vec2 d = ahead - at;
        if (glm::length(d) > 1e-4f) c->setLocalEuler({0, 0, std::atan2(d.y, d.x) * kRadToDeg});
    };
    tween::system().start(std::move(spec));
}

}  // namespace qb::menu
