/*
 * Each frame draws a two-point line from the object along its forward direction to what a raycast
 * meets, and hands the name of the object hit to the combat controller, if there is one.
 */
#include "partygames/laser_sight.h"

#include "partygames/combat_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace qb::party {

void Laser_::onFirstFrame() {
    lr = object().get<LineRenderer>();
    // onFrame writes points 0 and 1, so the line needs two positions before then.
    if (lr) lr->setPositionCount(2);
}

void Laser_::onFrame() {
    LineRenderer* line = lr.get();
    if (!line) return;
    if (combatController && !combatController->tankActive) {
        line->setEnabled(false);
        return;
    }
    Vec3 from = object().position();
    Vec3 along = object().forward();
    line->setPosition(0, from);
    auto hit = physicsOf(*this).raycast(from, along, Physics::kNoLimit, Physics::kAllLayers, false);
    if (!hit) {
        line->setPosition(1, from + along * missLength);
        return;
    }
    line->setPosition(1, hit->point);
    if (combatController && hit->object) combatController->lookingObjectName = hit->object->name();
}

}  // namespace qb::party
