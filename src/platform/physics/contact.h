#pragma once
// What a contact call-in hears: the other collider and where the two touch.
#include "platform/core/math.h"

namespace qb {

class Collider;
class Object;
class RigidBody;

struct Contact {
    Collider& collider;      // the other collider
    Object& object;          // the other collider's object
    RigidBody* body;         // the other collider's body, if it has one
    Collider& thisCollider;  // the collider of the receiver's side
    Vec3 point;              // the first contact point, world space
    Vec3 normal;             // unit, from the other collider towards this one
    Vec3 relativeVelocity;   // this side's velocity less the other's, at the start of the step (m/s)
};

}  // namespace qb
