/*
 * Reports ground under one foot to the kicker that owns the sensor, by writing the flag its
 * balance and jump depend on.
 */
#include "prototypes/ground_check.h"

#include "platform/physics2d/collider2d.h"
#include "prototypes/player_controller.h"

namespace qb::proto {

void GroundCheck::set(Collider2D& other, bool onGround) {
    if (other.object().tag() != kGroundTag) return;
    // The search starts at the parent and ends at the nearest PlayerController; without one,
    // nothing happens.
    for (Object* o = object().parent(); o; o = o->parent())
        if (auto* kicker = o->get<PlayerController>()) {
            (isLeft ? kicker->leftOnGround : kicker->rightOnGround) = onGround;
            return;
        }
}

// Repeated while they overlap, so ground still underfoot sets the flag again after another piece
// leaves.
void GroundCheck::onTriggerStay2D(Collider2D& other) { set(other, true); }
void GroundCheck::onTriggerLeave2D(Collider2D& other) { set(other, false); }

}  // namespace qb::proto
