/*
 * Declares the ball's sound component: three flags gate the hit, kick and ground sounds, and the
 * remaining sounds play on every call.
 */
#pragma once
// The ball's sounds, with short re-trigger locks.
#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;

class effectControllerBall : public ComponentOf<effectControllerBall> {
public:
    bool isAvailableBall = true, isAvailableBall2 = true, isAvailableBall3 = true;
    Clip ballSek1, ballSek2, ballSek3;  // "sek": bounce
    Clip ballShootSound, macBitti, potayaCarpma, basket_, topDirek1, topDirek2, topYereCarma;
    // May stay empty: lockSeconds() then finds the controller through the scene.
    Ref<MainScript> m;

    void PlayBallHit();
    void BallKickSound();
    void PlayTopYereCarpma();
    // No flag guards this or the next three, so calls close together can overlap their clips.
    void PlayTopDirek() { play(topDirek1); }
    void PlayBasket() { play(basket_); }
    void MacBitti() { play(macBitti); }
    void PotayaCarpma() { play(potayaCarpma); }

private:
    void play(const Clip& c);
    double lockSeconds() const;
    Routine lock(bool effectControllerBall::*flag, double seconds);
};

}  // namespace qb::soccer
