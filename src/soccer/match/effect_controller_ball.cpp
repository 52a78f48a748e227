/*
 * Plays the ball's hit, kick and ground sounds, each behind its own flag, so one sound's lock
 * never silences another. A request that finds its flag false is dropped, not queued; otherwise
 * the clip plays and a routine holds the flag down for a while. Hits wait a fixed 0.025 s, while
 * kicks and ground bounces take their wait from the match state.
 */
#include "soccer/match/effect_controller_ball.h"

#include "platform/audio/sound_source.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {
namespace {
constexpr double kBounceLock = 0.025, kPlayLock = 0.15, kMenuLock = 1;
}

void effectControllerBall::play(const Clip& c) {
    if (auto* src = object().get<SoundSource>(); src && src->enabled()) src->playOneShot(c);
}

double effectControllerBall::lockSeconds() const {
    // An empty m is looked up on each call. While a side attacks the wait is 0.15 s; with neither
    // attacking, or no controller, it is 1 s.
    MainScript* main = m ? m.get() : mainScriptOf(*this);
    return main && (main->blueAttacking || main->redttacking) ? kPlayLock : kMenuLock;
}

Routine effectControllerBall::lock(bool effectControllerBall::*flag, double seconds) {
    this->*flag = false;
    co_await waitSeconds(seconds);
    this->*flag = true;
}

void effectControllerBall::PlayBallHit() {
    if (!isAvailableBall) return;
    play(ballSek1);
    startRoutine("ballHitLock", lock(&effectControllerBall::isAvailableBall, kBounceLock));
}

void effectControllerBall::BallKickSound() {
    if (!isAvailableBall2) return;
    play(ballShootSound);
    startRoutine("ballKickLock", lock(&effectControllerBall::isAvailableBall2, lockSeconds()));
}

void effectControllerBall::PlayTopYereCarpma() {
    if (!isAvailableBall3) return;
    play(topYereCarma);
    startRoutine("ballGroundLock", lock(&effectControllerBall::isAvailableBall3, lockSeconds()));
}

}  // namespace qb::soccer
