/*
 * Runs on the ball and works through three hooks: the physics step limits its speed and times a
 * dead ball, the frame update places the shadow and picks the bounce, and contacts decide what a
 * touch leads to. They share a few flags. startFade holds the ball kinematic and resets ilkVurus,
 * ilkCarpis and topYereCarpti, and later contacts flip them back. The least speed along z waits
 * for the ground and for a player's touch. Players are told apart by tag, body parts by object
 * name.
 */
#include "soccer/match/ball_start.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "soccer/match/effect_controller_ball.h"
#include "soccer/match/fps_display.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_ai.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr double kBlinkSeconds = 0.16;
// Must stay even: even steps hide the ball and odd ones show it, so the last switch leaves it
// visible.
constexpr int kBlinkSwitches = 6;
constexpr float kHighBall = 0.52f;
constexpr float kShadowSlant = 0.65f;
constexpr float kStillSpeed = 0.25f;
constexpr float kKeeperReach = 5;

effectControllerBall* ballSounds(Engine& e) {
    Object* o = e.findWithTag(kTagEffectSourceBall);
    return o ? o->get<effectControllerBall>() : nullptr;
}
PlayerController2* controllerOf(const Ref<Object>& o) { return o ? o->get<PlayerController2>() : nullptr; }
}  // namespace

void ballStart::onCreate() { r = object().get<RigidBody>(); }

void ballStart::onFirstFrame() {
    m = mainScriptOf(*this);
    if (Object* depot = find(kPluginDeposu)) p = depot->get<Player_AI>();
    u = object().get<powerUps_>();
    if (r) r->setMaxAngularVelocity(kMaxSpin);
}

// Skipped while the ball is held kinematic, and stillFor_ then keeps its value. Only upward y
// speed and z speed in both directions are capped; falling and x speed are left alone.
void ballStart::onPhysicsStep() {
    if (!r || r->isKinematic()) return;
    Vec3 v = r->velocity();
    if (v.y >= maxBallYVelo) v.y = maxBallYVelo;
    if (v.z >= maxBallZVelo) v.z = maxBallZVelo;
    if (v.z <= -maxBallZVelo) v.z = -maxBallZVelo;
    Vec3 b = object().position();
    // Each player that is set can only clear these flags, so both end false when the ball has
    // players on either side of it along z. With no players set both stay true and the least speed
    // is off.
    bool beyondAllForward = true, beyondAllBack = true;
    for (const Ref<Object>* pl : {&blue1, &blue2, &red1, &red2}) {
        if (!*pl) continue;
        float z = (*pl)->position().z;
        beyondAllForward = beyondAllForward && b.z > z;
        beyondAllBack = beyondAllBack && b.z < z;
    }
    ballCanMinZSync = !(beyondAllForward || beyondAllBack);
    if (topYereCarpti && !ilkVurus && ballCanMinZSync) {
        cezaSahasiIcinde = b.z <= -kPenaltyAreaZ || b.z >= kPenaltyAreaZ;
        // A slow ball keeps its direction and is raised to the least speed: -2 becomes -5.5, and
        // exactly 0 becomes +5.5. ballMinZSync is false for a moment after a right-leg touch,
        // which lets that touch be slow.
        if (std::abs(v.z) <= minBallZVelo && !cezaSahasiIcinde && ballMinZSync)
            v.z = v.z < 0 ? -minBallZVelo : minBallZVelo;
    }
    if (v != r->velocity()) r->setVelocity(v);

    // A ball that lies dead where nobody reaches it is out.
    MainScript* main = m.get();
    bool running = main && goalEnable && main->canGoal && main->canAutTrig && !main->gameEndFlag &&
                   (main->blueAttacking || main->redttacking);
    // Still steps add up to deadBallSeconds; one faster step or a pause in play starts the count
    // again. The sign of z then picks the side whose out is called.
    if (running && glm::length(r->velocity()) < kStillSpeed) {
        stillFor_ += Time::kPhysicsStep;
        if (stillFor_ >= deadBallSeconds) {
            stillFor_ = 0;
            main->autFlagChangerTrigger();
            if (b.z < 0)
                main->blueAut_InFunction();
            else
                main->redAut_InFunction();
        }
    } else {
        stillFor_ = 0;
    }
}

void ballStart::onFrame() {
    Vec3 b = object().position();
    // The shadow slides along x and z with height: at y = 2 it lies 1.3 back on both axes, and on
    // the ground almost under the ball.
    if (_ballShadow) _ballShadow->setPosition({b.x - kShadowSlant * b.y, 0.02f, b.z - kShadowSlant * b.y});
    if (pmat && r) {
        // High and falling, or rising slower than 1, selects the livelier material, so it is in
        // place before the ball lands.
        bool floating = b.y > kHighBall && r->velocity().y < 1;
        PhysicMaterial want = floating ? highBounce : lowBounce;
        if (pmat->material() != want) pmat->setMaterial(want);
    }
}

void ballStart::startFade() {
    if (r) r->setKinematic(true);
    startRoutine("startFading", startFading());
}

void ballStart::stopFade() { stopRoutine("startFading"); }

// Takes seven waits of 0.16 s, about 1.12 s, and only then gives the ball back to physics. The
// start mass stays until the first ground contact.
Routine ballStart::startFading() {
    ilkVurus = true;
    ilkCarpis = true;
    topYereCarpti = false;
    if (r) r->setMass(ballStartMass);
    auto* look = object().get<MeshRenderer>();
    for (int i = 0; i < kBlinkSwitches; ++i) {
        co_await waitSeconds(kBlinkSeconds);
        if (look) look->setEnabled(i % 2 == 1);
    }
    co_await waitSeconds(kBlinkSeconds);
    if (look) look->setEnabled(true);
    if (r) r->setKinematic(false);
}

// The check keeps a second touch within the 0.2 s from restarting the wait.
void ballStart::ballMinZSyncFunc() {
    if (ballMinZSync) startRoutine("ballMinZSyncNum", ballMinZSyncNum());
}

Routine ballStart::ballMinZSyncNum() {
    ballMinZSync = false;
    co_await waitSeconds(0.2);
    ballMinZSync = true;
}

// Raises y and z speed for a striker's shot or a keeper's clearance and keeps x as it was. Taking
// the absolute y sends a dropping ball upwards. The result can pass the caps for a moment: with a
// z factor of 2, a speed of 7 becomes 14, and the next physics step cuts it to 12.5.
void ballStart::boost(const Contact& c) {
    const std::string& tag = c.object.tag();
    Vec3 b = object().position();
    Vec3 v = r->velocity();
    if (externalEffectsStriker && (tag == kTagBlue2 || tag == kTagRed2) && c.object.name() != kHeadName) {
        bool blue = tag == kTagBlue2;
        Ref<Object>& striker = blue ? blue2 : red2;
        auto* pc = controllerOf(striker);
        if (pc && pc->shootForceEnableFlag && pc->isShootingNow && !pc->isStunnedKafaPunch &&
            (blue ? b.z > striker->position().z : b.z < striker->position().z)) {
            if (blue ? v.z > 0 : v.z < 0) {
                r->setVelocity(
                    {v.x, std::abs(v.y) * strikerCritShootVector.y, v.z * strikerCritShootVector.z});
                pc->shootForceFuncChanger();
            }
            // The random spin is added even when the ball is not moving forward and got no boost;
            // kMaxSpin limits what it can reach.
            Random& rnd = random();
            r->addTorque({rnd.range(-ballShowTorque, ballShowTorque),
                          rnd.range(-ballShowTorque, ballShowTorque),
                          rnd.range(-ballShowTorque, ballShowTorque)});
        }
    }
    if (externalEffectsGK && (tag == kTagBlue1 || tag == kTagRed1)) {
        bool blue = tag == kTagBlue1;
        Ref<Object>& keeper = blue ? blue1 : red1;
        Ref<Object>& mate = blue ? blue2 : red2;
        if (!keeper || !mate) return;
        // Blue plays towards larger z and red towards smaller, so every comparison is mirrored.
        // The ball must be past the body part that touched it, not just past the keeper's own
        // position.
        float partZ = c.object.position().z, kz = keeper->position().z, sz = mate->position().z;
        bool ahead = blue ? b.z > partZ : b.z < partZ;
        bool behindMate = blue ? kz < sz : kz > sz;
        bool outward = blue ? v.z > 0 : v.z < 0;
        bool near = glm::distance(keeper->position(), mate->position()) <= kKeeperReach;
        if (ahead && behindMate && near && outward) {
            r->setVelocity({v.x, std::abs(v.y) * gkCritShootVector.y, v.z * gkCritShootVector.z});
            if (auto* pc = controllerOf(keeper)) pc->shootForceFuncChanger();
        }
    }
}

// The order matters: the header and wake-up checks need ilkCarpis and balllastHitTagName as the
// previous contact left them, so both are updated last.
void ballStart::onContactBegin(const Contact& c) {
    if (!r) return;
    const std::string& tag = c.object.tag();
    const std::string& part = c.object.name();
    auto isRightLeg = [&] {
        return std::find(std::begin(kRightLegParts), std::end(kRightLegParts), part) !=
               std::end(kRightLegParts);
    };
    if (isBlueTag(tag)) {
        if (u) u->lastHit = "blue";
        // Counts blue touches in a row; a red touch clears it, while ground or crossbar contacts
        // leave it alone.
        ++sektirmeSayac;
        if (isRightLeg()) ballMinZSyncFunc();
    } else if (isRedTag(tag)) {
        if (u) u->lastHit = "red";
        sektirmeSayac = 0;
        if (isRightLeg()) ballMinZSyncFunc();
    }
    effectControllerBall* fx = ballSounds(engine());
    if (tag == kTagGround) {
        if (fx) fx->PlayTopYereCarpma();
        if (!topYereCarpti) {
            r->setMass(ballGamePlayMass);
            topYereCarpti = true;
        }
    }
    boost(c);
    if (isPlayerTag(tag)) {
        ilkVurus = false;
        if (fx) fx->BallKickSound();
    }
    if (tag == kTagCrossbar) {
        if (fx) {
            fx->PlayTopDirek();
            fx->PlayTopDirek();
        }
        if (Object* cam = find(kMainCamera))
            if (auto* d = cam->get<FPSDisplay>()) d->ShakeCamDirek();
    }
    // The last contact must have been with a player of another tag, which may be a team-mate. A
    // bounce in between stores the ground's tag instead, so that header knocks nobody down.
    if (part == kHeadName && !ilkCarpis && std::abs(r->velocity().z) > kafaPunchForce &&
        isPlayerTag(balllastHitTagName) && balllastHitTagName != tag)
        if (auto* pc = c.object.root()->get<PlayerController2>()) pc->yikilFunc();
    // Only the first contact after a kick-off gets here. If that is the ground, or the side that
    // sira_Red does not point to, neither call is made and ilkCarpis is still cleared.
    if (ilkCarpis && m && p) {
        if (isRedTag(tag) && m->sira_Red) {
            p->stopRoutine("startDelay");
            p->defence_FirstRedAttack();
        } else if (isBlueTag(tag) && !m->sira_Red) {
            p->stopRoutine("startDelay_");
            p->defence_FirstRedAttack_();
        }
    }
    ilkCarpis = false;
    balllastHitTagName = tag;
}

}  // namespace qb::soccer
