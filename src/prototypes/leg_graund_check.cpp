/*
 * Passes a leg's ground contacts, begun or ended, to the boxer above it, which works out its
 * footing from both legs.
 */
#include "prototypes/leg_graund_check.h"

#include "prototypes/player_script.h"

namespace qb::proto {

void LegGraundCheck::set(const Contact2D& c, bool onGround) {
    if (c.object.tag() != kGroundTag) return;
    // Climbs from the parent to the nearest PlayerScript and stops there, so the leg may hang
    // several levels below the boxer.
    for (Object* o = object().parent(); o; o = o->parent())
        if (auto* boxer = o->get<PlayerScript>()) {
            if (LeftOrLeg)
                boxer->LeftOnGraund(onGround);
            else
                boxer->RightOnGraound(onGround);
            return;
        }
}

void LegGraundCheck::onContactBegin2D(const Contact2D& c) { set(c, true); }
void LegGraundCheck::onContactEnd2D(const Contact2D& c) { set(c, false); }

}  // namespace qb::proto
