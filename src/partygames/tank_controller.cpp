/*
 * Gives the tank seat its answer to a press, its destruction and its bot. The bot plays through
 * the same moveTank and stopTank as a held button, and keeps going because AI_ starts a new run of
 * itself at its end.
 */
#include "partygames/tank_controller.h"

#include "partygames/game_controller.h"
#include "platform/core/engine.h"

namespace qb::party {
namespace {
constexpr float kDestroyedButtonAlpha = 0.07f;
}

void TankController::pressTurn() {
    if (GM && GM->isTutorialOpen) GM->clickTutorialDone(thisPlayerColor);
    rotateAvailable = false;
    rotateDirection = !rotateDirection;
}

void TankController::DestroyTank() {
    // Further hits on a destroyed tank do nothing until it is active again.
    if (!tankActive) return;
    if (GM) GM->clickTutorialDead(thisPlayerColor);
    blowUp(kDestroyedButtonAlpha);
}

void TankController::startAI() { startRoutine("AI_", AI_()); }

// One press held for a random while.
Routine TankController::tap(float lo, float hi) {
    moveTank();
    co_await waitSeconds(random().range(lo, hi));
    stopTank();
}

// Drives a while, then one of three short bursts, then spins a while.
Routine TankController::AI_() {
    GameController* gm = GM.get();
    // Before the start, or while destroyed, a run is only the short wait below, so the bot picks
    // up by itself once play is on.
    if (tankActive && gm && gm->GAMESTARTED_) {
        co_await tap(0.5f, 2.5f);
        switch (random().range(0, 3)) {
            case 0:
                co_await tap(0.2f, 0.5f);
                co_await tap(0.1f, 0.25f);
                break;
            case 1: {
                int roll = random().range(0, 100);
                // Roughly a one-in-three chance of another long drive.
                if (roll >= 1 && roll <= 35) co_await tap(0.5f, 2.5f);
                break;
            }
            default: {
                int roll = random().range(0, 100);
                if (roll >= 1 && roll <= 65)
                    for (int i = 0; i < 3; ++i) co_await tap(0.1f, 0.5f);
                break;
            }
        }
        co_await waitSeconds(random().range(0.25f, 1.5f));
    }
    co_await waitSeconds(random().range(0.1f, 0.4f));
    startRoutine("AI_", AI_());
}

}  // namespace qb::party
