#pragma once
// Turns in the plane: the game speaks degrees (counter-clockwise, 0..360 when
// read back), the solver radians. Every conversion goes through here.
#include "platform/core/math.h"

namespace qb {

inline float toRadians(float degrees) { return degrees * kDegToRad; }
inline float toDegrees(float radians) { return radians * kRadToDeg; }

// The rotation of an object that turns `degrees` about the view axis (z).
inline Quat planeRotation(float degrees) { return glm::angleAxis(toRadians(degrees), Vec3(0, 0, 1)); }
// The turn about z of a rotation, in 0..360.
float planeAngle(const Quat& q);

}  // namespace qb
