/*
 * Sorts trigger entries by object name and passes one side's flags to ballEntered by reference, so
 * both zones share a single path. The flags must be members: the rest routine still writes through
 * its reference after the call that started it has returned.
 */
#include "prototypes/area_effector.h"

#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"

namespace qb::proto {

void areaEffector::onFirstFrame() {
    rightEffect = leftEffect = true;
    rightFirstHit_inNewRound = leftFirstHit_inNewRound = false;
}

void areaEffector::onTriggerEnter2D(Collider2D& other) {
    if (other.object().name() != kBall) return;
    if (name() == kRightZone) ballEntered(other, rightEffect, rightFirstHit_inNewRound, "rightRest");
    if (name() == kLeftZone) ballEntered(other, leftEffect, leftFirstHit_inNewRound, "leftRest");
}

void areaEffector::ballEntered(Collider2D& ball, bool& effect, bool& entered, const char* routineName) {
    // Entries while the zone rests neither slow the ball nor restart the wait.
    if (!effect) return;
    if (!entered) {
        entered = true;
        return;
    }
    // The direction stays the same: (7.2, 3.6) becomes (2, 1).
    if (Body2D* b = ball.attachedBody()) b->setVelocity(b->velocity() / kSlowDivisor);
    startRoutine(routineName, rest(effect));
}

Routine areaEffector::rest(bool& effect) {
    effect = false;
    co_await waitSeconds(kRestSeconds);
    effect = true;
}

}  // namespace qb::proto
