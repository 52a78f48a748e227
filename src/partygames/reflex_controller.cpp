/*
 * Turns a press into one attack swing and judges it against the fish that is up at that moment.
 * moveTank starts attackReflexNum, which tweens reflexAttackFactor, and onFrame copies that value
 * to the animator. The fish flags and the round state belong to the GameController; this class
 * reads them and reports a good or bad catch. The bot in AI_ presses through moveTank as well.
 */
#include "partygames/reflex_controller.h"

#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/animator.h"

namespace qb::party {
namespace {
constexpr float kAttackSeconds = 0.1f;
}

// The figure is there before the countdown dresses it.
void ReflexController::onCreate() { buildFigure(); }

void ReflexController::onFirstFrame() { recordStartPose(); }

void ReflexController::onFrame() {
    if (!a) return;
    a->setBool("Grounded", false);
    a->setInt("WeaponType_int", 1);
    a->setFloat("Body_Vertical_f", reflexAttackFactor);
}

bool ReflexController::fishUp() const { return GM && (GM->canFishCatchable || GM->canFishCatchable2); }

void ReflexController::moveTank() {
    if (!reflexActive) return;
    stopRoutine("checkSpammerFalse");
    startRoutine("checkSpammerFalse", checkSpammerFalse(pushTimeFactor));
    // The settle timer above restarts even for a press refused here. An attack needs ammo left and
    // the last swing finished, about 0.2 s after it began.
    if (currentAmmoCount < 1 || !canReflexPlayerAttack) return;
    GameController* gm = GM.get();
    if (gm && gm->isTutorialOpen) gm->clickTutorialDone(thisPlayerColor);
    canReflexPlayerAttack = false;
    startRoutine("attackReflexNum", attackReflexNum());
    updateAmmoUI();
    if (!gm || !fishUp()) return;
    auto k = seatOf(thisPlayerColor);
    // For a colour whose seat is 2 the name must be Reflex_2; otherwise nothing is scored.
    if (!k || tankName != "Reflex_" + std::to_string(*k)) return;
    // Points count only between GO and the end, so the end cannot run twice.
    if (!gm->GAMESTARTED_ || gm->reflexGameOver) return;
    // Exactly one flag must be up; with both set neither branch runs.
    if (gm->canFishCatchable && !gm->canFishCatchable2) {
        gm->reflexGameRoundPos(thisPlayerColor);
        gm->resetFishes();
    } else if (gm->canFishCatchable2 && !gm->canFishCatchable) {
        gm->reflexGameRoundNeg(thisPlayerColor);
        startRoutine("resetFailUI", resetFailUI(thisPlayerColor));
        gm->resetFishes();
    }
}

Routine ReflexController::attackReflexNum() {
    if (GM) GM->playGameClick2(thisPlayerColor);
    // A tween still running would write the same factor as the new one.
    tween::system().kill(attackTween_);
    attackTween_ = tween::value(
        reflexAttackFactor, -1, kAttackSeconds, [this](float v) { reflexAttackFactor = v; }, Ease::OutQuad,
        this);
    // The wait matches the tween, so the factor reaches -1 after about 0.1 s and is back at 0
    // after 0.2 s, when the next attack is allowed.
    co_await waitSeconds(kAttackSeconds);
    attackTween_ = tween::value(
        reflexAttackFactor, 0, kAttackSeconds, [this](float v) { reflexAttackFactor = v; }, Ease::OutQuad,
        this);
    co_await waitSeconds(kAttackSeconds);
    canReflexPlayerAttack = true;
}

// The colour is taken by value because the routine outlives the call that starts it.
Routine ReflexController::resetFailUI(std::string color) {
    co_await waitSeconds(1.25);
    if (GM) GM->resetFailIndicatorPlayer(color);
}

void ReflexController::stopTank() {
    if (!reflexActive) return;
    rotateAvailable = true;
    stopRoutine("TankMoveSound");
}

void ReflexController::playScoreReflexPos() { playEffect(scoreSumoSound); }
void ReflexController::playScoreReflexNeg() { playEffect(hitHurtSound, 2); }

void ReflexController::DestroyTank() {
    if (!reflexActive) return;
    putOut();
}

void ReflexController::resetSumoPlayer() { putBack(true); }

void ReflexController::startAI() { startRoutine("AI_", AI_()); }

// Reacts to a fish after a human-like delay; now and then it falls for the bad one.
Routine ReflexController::AI_() {
    GameController* gm = GM.get();
    if (reflexActive && gm && gm->GAMESTARTED_ && !gm->reflexGameOver && fishUp()) {
        co_await waitSeconds(random().range(0.15f, 0.2f));
        // The fish may have gone during the first wait, so the flags are read again here and once
        // more after the second. A catch thus comes about 0.25 to 0.75 s after the bot notices.
        if (fishUp()) {
            co_await waitSeconds(random().range(0.1f, 0.55f));
            if (gm->canFishCatchable2 && random().range(0, 6) == 0) moveTank();
            if (gm->canFishCatchable) moveTank();
        } else if (random().range(0, 4) < 3) {
            moveTank();
        }
        co_await waitSeconds(random().range(0.15f, 0.25f));
    }
    co_await waitSeconds(random().range(0.035f, 0.05f));
    startRoutine("AI_", AI_());
}

}  // namespace qb::party
