#pragma once
// The ball's rules: speed caps, a least speed along the pitch between the
// players, the hang and blink at each kick-off, its weight until the first
// bounce, its bounciness by height, its shadow, who touched it last, boosted
// shots and clearances, knock-downs by hard headers and the computer's wake-up.
#include <string>

#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace qb {
class RigidBody;
}

namespace qb::soccer {

class MainScript;
class Player_AI;
class powerUps_;

class ballStart : public ComponentOf<ballStart> {
public:
    std::string balllastHitTagName;
    bool ilkVurus = true;           // "ilk vuruş": first kick
    bool ilkCarpis = true;          // "ilk çarpış": first collision
    bool topYereCarpti = false;     // "top yere çarptı": the ball hit the ground
    bool cezaSahasiIcinde = false;  // "ceza sahası içinde": inside the penalty area
    float maxBallYVelo = 12.5f;
    float maxBallZVelo = 12.5f;
    float minBallZVelo = 5.5f;
    float kafaPunchForce = 7;
    float ballShowTorque = 400;
    bool externalEffectsStriker = false;
    bool externalEffectsGK = true;
    bool goalEnable = true;
    float ballStartMass = 1.55f;
    float ballGamePlayMass = 1.25f;
    int sektirmeSayac = 0;  // "sektirme sayaç": juggling counter
    Ref<RigidBody> r;
    Ref<MainScript> m;
    Ref<Player_AI> p;
    Ref<powerUps_> u;
    Vec3 gkCritShootVector{0}, strikerCritShootVector{0};
    Ref<Object> _ballShadow;
    Ref<Object> blue1, blue2, red1, red2;
    Ref<Collider> pmat;  // the collider whose material's bounce follows the height
    PhysicMaterial lowBounce{0.4f, 0.86f}, highBounce{0.4f, 0.98f};
    bool ballMinZSync = true;
    bool ballCanMinZSync = true;
    // A ball still this long in a running match lies out of reach: it counts as out.
    float deadBallSeconds = 8;
    static constexpr float kPenaltyAreaZ = 4.5f;
    static constexpr float kMaxSpin = 25;

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onContactBegin(const Contact& c) override;

    void startFade();
    void stopFade();
    void ballMinZSyncFunc();

private:
    Routine startFading();
    Routine ballMinZSyncNum();
    void boost(const Contact& c);
    float stillFor_ = 0;
};

}  // namespace qb::soccer
