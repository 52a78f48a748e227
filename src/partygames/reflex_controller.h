#pragma once
// The reflex seat: a press is an attack at the pond. The good fish scores, the
// bad fish costs; five attacks come back one by one.
#include "partygames/seat_controller.h"
#include "platform/tween/tween.h"

namespace qb::party {

class ReflexController : public ComponentOf<ReflexController, SeatController> {
public:
    bool reflexActive = true;
    bool canReflexPlayerAttack = true;
    float reflexAttackFactor = 0;  // 0 at rest, -1 at the height of an attack
    float pushTimeFactor = 0.4f;   // seconds after the last press until the body settles

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    bool alive() const override { return reflexActive; }
    void moveTank() override;
    void stopTank() override;
    void DestroyTank() override;
    void resetSumoPlayer() override;
    void startAI() override;
    void playScoreReflexPos();
    void playScoreReflexNeg();
    Routine AI_();
    Routine attackReflexNum();
    Routine resetFailUI(std::string color);

protected:
    void setAlive(bool on) override { reflexActive = on; }

private:
    bool fishUp() const;
    TweenHandle attackTween_ = 0;
};

}  // namespace qb::party
