#pragma once
// The physics values of the soccer scene: bodies, bounces and the forces the
// players' and the ball's components read. One set per engine, so that a
// search can try others on the very same scene.
namespace qb::content {

struct SoccerTuning {
    float scale = 1.07f;       // of the ragdoll, whose lengths are for a player 2.5 tall
    float toeLength = 0.48f;   // before scaling
    float rootMass = 20.2f;    // kg
    float rootInertia = 3.1f;  // kg·m²
    float kickLegMass = 2.7f;
    float angularDrag = 0.75f;  // players', per second
    float ballDrag = 0.11f;
    float groundBounce = 0.83f;  // of the ball on the ground
    float playerBounce = 0.79f;  // of the ball on a player
    float gravity = 9.07f;
    float barHeight = 6.7f;
    float forwardJump = 1.96f;   // transformPower.z
    float keeperOutJump = 5780;  // ziplama_factorGK_
    float strikerBoostY = 0.66f, strikerBoostZ = 2.11f;
    float keeperBoostY = 1.67f, keeperBoostZ = 1.5f;
    float kickPush = 1500;  // tekmeYemeFactor.z
    float timeScale = 1;
    // The root's centre of mass lies this far ahead of its origin, towards the
    // goal the player attacks (m): he stands leaning a little forward.
    float leanOffset = 0.28f;
};

}  // namespace qb::content
