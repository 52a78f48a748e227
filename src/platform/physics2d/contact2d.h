#pragma once
// What the 2D contact and trigger call-ins hear. A component that wants them
// derives from Contact2DListener beside its component base; it hears the
// colliders of its object and, for a body, those of the parts it carries.
#include "platform/core/math.h"

namespace qb {

class Collider2D;
class Object;
class Body2D;

struct Contact2D {
    Collider2D& collider;      // the other collider
    Object& object;            // the other collider's object
    Body2D* body;              // the other collider's body, if it has one
    Collider2D& thisCollider;  // the collider of the receiver's side
    Vec2 point;                // the first contact point, world space
    Vec2 normal;               // unit, from the other collider towards this one
};

class Contact2DListener {
public:
    virtual ~Contact2DListener() = default;
    virtual void onContactBegin2D(const Contact2D&) {}
    virtual void onContactEnd2D(const Contact2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}  // every step while the two overlap
    virtual void onTriggerLeave2D(Collider2D&) {}
};

}  // namespace qb
