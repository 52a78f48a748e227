/*
 * Ends the push-cars game when this car enters the end line's trigger: it reports its colour, has
 * the seat celebrate and score, and shows the winner text.
 */
#include "partygames/push_car_finish.h"

#include "partygames/game_controller.h"
#include "partygames/push_cars_controller.h"
#include "platform/physics/collider.h"

namespace qb::party {

void PushCarsController2::onTriggerEnter(Collider& other) {
    GameController* gm = GM.get();
    // Crossings after sumoGameOver is set change nothing.
    if (!gm || other.object().name() != kEndLine || gm->sumoGameOver) return;
    gm->pushCarsGameEnd(thisPlayerColor);
    if (Object* seat = thisPlayer.get())
        if (auto* pusher = seat->get<PushCarsController>()) {
            pusher->winAnimationPlay();
            pusher->scoreSumo();
        }
    if (winnerTextObj) winnerTextObj->setActive(true);
    for (int k = 1; k <= kSeats; ++k) gm->clickTutorialDead(colorOf(k));
}

}  // namespace qb::party
