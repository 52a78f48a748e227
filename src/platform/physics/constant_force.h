#pragma once
// Pushes the body on its object with the same force and torque every step.
#include "platform/core/component.h"

namespace qb {

class ConstantForce : public ComponentOf<ConstantForce> {
public:
    Vec3 force{0};           // N, world axes
    Vec3 relativeForce{0};   // N, the body's axes
    Vec3 torque{0};          // N·m, world axes
    Vec3 relativeTorque{0};  // N·m, the body's axes

    void onPhysicsStep() override;
};

}  // namespace qb
