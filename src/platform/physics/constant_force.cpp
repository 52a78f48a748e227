/*
 * Looks up the object's body afresh on each physics step and adds four pushes, or none without a
 * body.
 */
#include "platform/physics/constant_force.h"

#include "platform/physics/rigid_body.h"

namespace qb {

void ConstantForce::onPhysicsStep() {
    RigidBody* body = object().get<RigidBody>();
    if (!body) return;
    body->addForce(force);
    body->addRelativeForce(relativeForce);
    body->addTorque(torque);
    body->addRelativeTorque(relativeTorque);
}

}  // namespace qb
