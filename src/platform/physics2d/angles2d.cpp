/*
 * Measures a rotation's turn in the plane by turning the x axis and taking the angle of its x-y
 * part.
 */
#include "platform/physics2d/angles2d.h"

#include <cmath>

namespace qb {

float planeAngle(const Quat& q) {
    Vec3 r = q * Vec3(1, 0, 0);
    return wrapDegrees(toDegrees(std::atan2(r.y, r.x)));
}

}  // namespace qb
