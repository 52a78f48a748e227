#pragma once
// The laser sight of a combat seat: a line along the barrel to whatever it
// meets, whose name the seat's bot reads.
#include "platform/core/component.h"

namespace qb {
class LineRenderer;
}

namespace qb::party {

class CombatController;

class Laser_ : public ComponentOf<Laser_> {
public:
    Ref<LineRenderer> lr;
    Ref<CombatController> combatController;
    float missLength = 5000;  // how far the line runs when it meets nothing

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace qb::party
