/*
 * Takes an armed seat's lives hit by hit and plays the seat for a bot. shellHit sends a hit to
 * HurtTank while more than one life is left and otherwise to DestroyTank; HurtTank starts a
 * routine that blinks the figure and then ends the immunity. The bot goes by the name the laser
 * sight last met, acts through tap, which presses and lets go, and starts its own routine again
 * after each pass, so one call of startAI keeps it going.
 */
#include "partygames/combat_controller.h"

#include "partygames/game_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animator.h"

namespace qb::party {
namespace {
constexpr float kDestroyedButtonAlpha = 0.35f;
constexpr double kBlinkSeconds = 0.25;
}  // namespace

void CombatController::pressTurn() {
    rotateAvailable = false;
    rotateDirection = !rotateDirection;
    // In a game against bots, the presses of the bot seats must not tick off the tutorial; the
    // blue seat's do.
    if (GM && GM->isTutorialOpen && (!GM->isAI || thisPlayerColor == "Blue"))
        GM->clickTutorialDone(thisPlayerColor);
}

void CombatController::noAmmo() {
    if (!effectsOff() && s) s->playOneShot(tankNoAmmo);
}

void CombatController::shellHit() {
    if (combatPlayerLife > 1)
        HurtTank();
    else
        DestroyTank();
}

void CombatController::redBar(int index) {
    if (index < 0 || index >= static_cast<int>(lifeBars.size()) || !lifeBars[index]) return;
    if (auto* r = lifeBars[index]->get<MeshRenderer>()) r->material = lifeBarRed;
}

void CombatController::HurtTank() {
    if (!tankActive || combatPlayerLife <= 1 || currentImmun) return;
    if (!effectsOff() && s) s->playOneShot(tankHurtSound);
    // The bar is picked before the life is taken: at three lives index 2, the last bar, turns red,
    // and then the count falls to 2.
    redBar(combatPlayerLife - 1);
    currentImmun = true;
    startRoutine("hurtTankImmunNum", hurtTankImmunNum());
    combatPlayerLife -= 1;
    if (GM) GM->ShakeCam();
}

void CombatController::showFigure(bool on) {
    Object* figure = a ? a->object().child("SC_Character_WeightLifter") : nullptr;
    if (!figure) return;
    std::vector<MeshRenderer*> parts;
    figure->getAllInChildren(parts, true);
    for (MeshRenderer* r : parts) r->setEnabled(on);
}

Routine CombatController::hurtTankImmunNum() {
    // Two blinks of 0.25 seconds hidden and 0.25 shown make one second of immunity, and the figure
    // is visible when it ends.
    for (int i = 0; i < 2; ++i) {
        showFigure(false);
        co_await waitSeconds(kBlinkSeconds);
        showFigure(true);
        co_await waitSeconds(kBlinkSeconds);
    }
    currentImmun = false;
}

void CombatController::DestroyTank() {
    if (!tankActive) return;
    if (combatPlayerLife == 1) {
        redBar(0);
        if (playerShadow) playerShadow->setActive(false);
        if (playerArrow) playerArrow->setActive(false);
        if (a) a->setInt("WeaponType_int", 0);
        if (m_Rigidbody) m_Rigidbody->setKinematic(true);
        if (Collider* body = bodyCollider()) body->setEnabled(false);
        // The figure stays where it falls.
        if (a) a->object().setParent(nullptr, true);
        for (auto& bar : lifeBars)
            if (bar) bar->setActive(false);
        if (GM) GM->clickTutorialDead(thisPlayerColor);
    }
    if (a) a->setBool("Death_b", true);
    blowUp(kDestroyedButtonAlpha);
}

void CombatController::startAI() { startRoutine("AI_", AI_(1)); }

Routine CombatController::tap(float lo, float hi) {
    moveTank();
    co_await waitSeconds(random().range(lo, hi));
    stopTank();
}

// Waits, then fires while the sight rests on another seat or a crate; after a
// while without any, walks a step along the way it faces.
Routine CombatController::AI_(int state) {
    GameController* gm = GM.get();
    // Before the start, or once this seat is out, the routine polls every 0.1 to 0.2 seconds as
    // state 2. State 1, with its longer first wait, is therefore used only if the game is already
    // running when startAI is called.
    if (!tankActive || !gm || !gm->GAMESTARTED_ || (state != 1 && state != 2)) {
        co_await waitSeconds(random().range(0.1f, 0.2f));
        startRoutine("AI_", AI_(2));
        co_return;
    }
    co_await waitSeconds(state == 1 ? random().range(0.85f, 1.5f) : random().range(0.35f, 0.9f));
    if (lastTargetTime_ < 0) lastTargetTime_ = time().time;
    while (tankActive) {
        const std::string& seen = lookingObjectName;
        bool seat = seen != object().name() &&
                    (seen == "Tank_1" || seen == "Tank_2" || seen == "Tank_3" || seen == "Tank_4");
        if (seat || seen == kCrateName) lastTargetTime_ = time().time;
        if (seat) {
            if (random().range(0, 3) == 0) {
                co_await tap(0.2f, 0.5f);
                co_await tap(0.1f, 0.25f);
            } else {
                for (int i = 0; i < 3; ++i) co_await tap(0.1f, 0.5f);
            }
        } else if (seen == kCrateName) {
            co_await tap(0.2f, 0.5f);
        } else {
            // With the default of 2, a bot that last met a target more than two seconds ago takes
            // one step, and resetting the time makes it wait as long before the next. The break
            // then leads to a new pass, whose waits come before the next look.
            if (time().time - lastTargetTime_ > idleWalkAfter) {
                lastTargetTime_ = time().time;
                co_await tap(0.3f, 0.8f);
            }
            break;
        }
    }
    co_await waitSeconds(random().range(0.1f, 0.2f));
    startRoutine("AI_", AI_(2));
}

}  // namespace qb::party
