#pragma once
// The crowd in the stands bobs up and down, faster while its side celebrates.
#include "platform/core/component.h"

namespace qb::soccer {

class crowdControl : public ComponentOf<crowdControl> {
public:
    Ref<Object> crowd1, crowd2, crowd1_1, crowd2_1;  // 1: the blue side, 2: the red side
    float blueCrowdSpeed = 0.6f;                     // seconds of one half-swing
    float redCrowdSpeed = 0.6f;
    // Local y of each layer at the two ends of its swing.
    Vec2 crowd1Swing{-12.32f, -12.22f}, crowd1_1Swing{-9.740001f, -9.81f};
    Vec2 crowd2Swing{-12.32f, -12.22f}, crowd2_1Swing{-9.739999f, -9.8f};

    void onFirstFrame() override;
    Routine startCrowds();
    Routine crowdPlaying_Blue(float t);
    Routine crowdPlaying_Red(float t);

private:
    Routine swing(Ref<Object> a, Vec2 ya, Ref<Object> b, Vec2 yb, float t);
};

// Removes a copied particle effect once its system has played.
class DestroyParticles : public ComponentOf<DestroyParticles> {
public:
    void onFirstFrame() override;
};

// Keeps a shadow object just under the point `zeropos` of its parent.
class DropShadow : public ComponentOf<DropShadow> {
public:
    Vec3 zeropos{-0.1f, 0.2f, 0};
    void onFrame() override;
};

}  // namespace qb::soccer
