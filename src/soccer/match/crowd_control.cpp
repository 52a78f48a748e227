/*
 * Moves the crowd layers in endless loops, one per side, and holds two small helpers for particle
 * copies and shadows. Each crowd loop runs one full swing and then starts itself again under the
 * same name.
 */
#include "soccer/match/crowd_control.h"

#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace qb::soccer {
namespace {
constexpr double kRedLag = 0.12;
void moveY(const Ref<Object>& o, float y, float t) {
    if (!o) return;
    Vec3 p = o->localPosition();
    tween::moveLocal(*o, {p.x, y, p.z}, t, Ease::Linear);
}
}  // namespace

void crowdControl::onFirstFrame() { startRoutine("startCrowds", startCrowds()); }

Routine crowdControl::startCrowds() {
    startRoutine("crowdPlaying_Blue", crowdPlaying_Blue(blueCrowdSpeed));
    co_await waitSeconds(kRedLag);
    startRoutine("crowdPlaying_Red", crowdPlaying_Red(redCrowdSpeed));
}

// One full swing lasts 2t, 1.2 s at the default 0.6. With the default ends, the two layers move in
// opposite directions.
Routine crowdControl::swing(Ref<Object> a, Vec2 ya, Ref<Object> b, Vec2 yb, float t) {
    moveY(a, ya.x, t);
    moveY(b, yb.x, t);
    co_await waitSeconds(t);
    moveY(a, ya.y, t);
    moveY(b, yb.y, t);
    co_await waitSeconds(t);
}

Routine crowdControl::crowdPlaying_Blue(float t) {
    Routine half = swing(crowd1, crowd1Swing, crowd1_1, crowd1_1Swing, t);
    co_await half;
    // Reads the speed field afresh, so a changed speed takes hold from the next swing.
    startRoutine("crowdPlaying_Blue", crowdPlaying_Blue(blueCrowdSpeed));
}

Routine crowdControl::crowdPlaying_Red(float t) {
    Routine half = swing(crowd2, crowd2Swing, crowd2_1, crowd2_1Swing, t);
    co_await half;
    startRoutine("crowdPlaying_Red", crowdPlaying_Red(redCrowdSpeed));
}

void DestroyParticles::onFirstFrame() {
    auto* p = object().get<ParticleSystem>();
    // Without a particle system the delay is 0.
    object().scene().destroy(object(), p ? p->duration : 0);
}

void DropShadow::onFrame() {
    // The reset must come first, or the 0.1 drop would add up frame after frame.
    object().setLocalPosition(zeropos);
    object().translate(Vec3(0, -0.1f, 0));
}

}  // namespace qb::soccer
