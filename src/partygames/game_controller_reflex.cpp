// The reflex game's fish and scores: a good and a bad fish take turns jumping
// out of the pond; the first attack on the good one scores, on the bad one costs.
#include <algorithm>

#include "partygames/game_controller.h"
#include "partygames/reflex_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/widget_access.h"

namespace qb::party {
namespace {
// Runs the pond of the reflex game and keeps its scores. fishUpdate starts one fishSpawn after
// another at random gaps, and fishSpawn lifts a fish and opens its catch window. canFishSpawnable
// keeps a new jump from starting during the last one, and resetFishes breaks a jump off and puts
// both fish back. Scores arrive through reflexGameRoundPos and reflexGameRoundNeg, which share
// addReflexPoints; only the first looks for a winner.
constexpr float kJumpSeconds = 0.72f;
constexpr double kFirstJumpSeconds = 1.2;
constexpr float kGoodPoints = 1, kBadPoints = -2;
constexpr int kReflexWinScore = 3;
}  // namespace

// Keeps going by starting itself anew at the end. Two jumps are at least 1.2 + 0.25 = 1.45 seconds
// apart, just longer than the 1.44 seconds a jump takes, so a change to any of these times must
// keep that order.
Routine GameController::fishUpdate() {
    co_await waitSeconds(kFirstJumpSeconds);
    startRoutine("fishSpawn", fishSpawn("Pos"));
    co_await waitSeconds(random().range(0.25f, 5.25f));
    startRoutine("fishUpdate", fishUpdate());
}

Routine GameController::fishSpawn(std::string) {
    bool good = random().range(0, 2) == 0;
    // Checked before the flags and tweens are touched, so a call during a jump leaves that jump as
    // it is.
    if (!canFishSpawnable) co_return;
    bool& up = good ? canFishCatchable : canFishCatchable2;
    Object* fish = (good ? goodFish_ : badFish_).get();
    Object* model = (good ? goodFish_Model : badFish_Model).get();
    up = true;
    for (TweenHandle* h : {&Anim_1, &Anim_2, &Anim_3}) tween::system().kill(*h);
    canFishSpawnable = false;
    const float t = kJumpSeconds;
    if (fish && model) {
        fish->setLocalRotation(eulerDegrees(0, random().range(-180.0f, 180.0f), 0));
        // Nose up out of the water, nose down into it.
        model->setLocalEuler(fishRiseEuler);
        // The model turns through the whole jump, 1.44 seconds, while the fish itself rises and
        // falls in two tweens of 0.72 seconds each.
        Anim_1 = tween::rotateLocal(*model, fishFallEuler, 2 * t);
        Vec3 p = fish->position();
        Anim_2 = tween::move(*fish, {p.x, fishTopY, p.z}, t);
    }
    co_await waitSeconds(t);
    if (fish) {
        Vec3 p = fish->position();
        Anim_3 = tween::move(*fish, {p.x, fishRestPosition.y, p.z}, t);
    }
    co_await waitSeconds(t / 2);
    // The window shuts halfway down: the fish can be caught for 0.72 + 0.36 = 1.08 seconds from
    // the start of the jump.
    up = false;
    co_await waitSeconds(t / 2);
    canFishSpawnable = true;
    co_await nextFrame();
}

void GameController::resetFishes() {
    // Dropped here at once, before the routine has done its waiting, so that neither fish counts
    // as catchable while it is being put back.
    canFishCatchable = canFishCatchable2 = false;
    startRoutine("resetFishesNum", resetFishesNum());
}

Routine GameController::resetFishesNum() {
    // The jump is stopped before its tweens are killed, or it could still start the fall
    // afterwards. A stopped jump never reaches its own last lines, which is why canFishSpawnable
    // is raised again below.
    stopRoutine("fishSpawn");
    for (TweenHandle* h : {&Anim_1, &Anim_2, &Anim_3}) tween::system().kill(*h);
    co_await endOfFrame();
    for (Ref<Object>* fish : {&badFish_, &goodFish_})
        if (Object* f = fish->get()) f->setPosition(fishRestPosition);
    for (Ref<Object>* model : {&badFish_Model, &goodFish_Model})
        if (Object* m = model->get()) m->setLocalPosition(Vec3(0));
    canFishSpawnable = true;
    co_await waitSeconds(0.5);
    canFishCatchable = canFishCatchable2 = false;
}

// The sign of the points picks the reaction: a gain plays the good sound, a loss the bad one with
// the fail marks. A name without a seat changes no score, yet the camera shakes and the labels are
// rewritten.
void GameController::addReflexPoints(const std::string& Winner, int points, Color flash) {
    ShakeCam();
    auto k = seatOf(Winner);
    if (k) {
        reflexScore[*k - 1] += points;
        if (Object* label = reflexScoreUIObects[*k - 1].get()) scorePop(*label, flash);
    }
    if (k)
        if (auto* reflex = dynamic_cast<ReflexController*>(seat(*k))) {
            if (points > 0) {
                reflex->scoreSumo();
                reflex->playScoreReflexPos();
            } else {
                reflex->playScoreReflexNeg();
                failIndicatorPlayer(Winner);
            }
        }
    for (int i = 0; i < kSeats; ++i)
        if (Object* label = reflexScoreUIObects[i].get()) ui::setText(*label, std::to_string(reflexScore[i]));
}

void GameController::reflexGameRoundPos(const std::string& Winner) {
    addReflexPoints(Winner, static_cast<int>(kGoodPoints), Color(0, 1, 0, 1));
    // Good fish add one point at a time, so a score climbing from 2 lands exactly on 3 and the
    // test for equality meets it.
    int at = static_cast<int>(std::count(reflexScore.begin(), reflexScore.end(), kReflexWinScore));
    if (at != 1) return;
    for (int k = 1; k <= kSeats; ++k)
        if (reflexScore[k - 1] == kReflexWinScore) reflexGameEnd(colorOf(k));
    for (int k = 1; k <= kSeats; ++k) clickTutorialDead(colorOf(k));
}

// Takes two points with no lower limit, so a score of 1 becomes -1.
void GameController::reflexGameRoundNeg(const std::string& Winner) {
    addReflexPoints(Winner, static_cast<int>(kBadPoints), Color(1, 0, 0, 1));
}

}  // namespace qb::party
