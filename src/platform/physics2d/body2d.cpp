/*
 * Keeps a 2D body's settings and passes them on to its Box2D body. The state pointer decides the
 * path: while it is set, getters read the solver and setters store the value and have the world
 * apply it. Otherwise settings wait in the fields, the pose comes from the object, and velocities,
 * forces and impulses are dropped. Angles cross between degrees and radians at this border.
 */
#include "platform/physics2d/body2d.h"

#include "platform/physics2d/angles2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/world2d.h"

namespace qb {

// The state pointer is left out and so starts null. It belongs to the original's place in the
// world, and a copy holding it would act on the wrong Box2D body.
Body2D::Body2D(const Body2D& o)
    : ComponentOf<Body2D>(o),
      mass_(o.mass_),
      centerOfMass_(o.centerOfMass_),
      gravityScale_(o.gravityScale_),
      linearDrag_(o.linearDrag_),
      angularDrag_(o.angularDrag_),
      freezeRotation_(o.freezeRotation_),
      kinematic_(o.kinematic_),
      continuous_(o.continuous_) {}

Body2D::~Body2D() {
    if (state_) physics2dOf(*this).world().removeBody(*this);
}

void Body2D::onEnable() { physics2dOf(*this).world().addBody(*this); }
void Body2D::onDisable() { physics2dOf(*this).world().removeBody(*this); }

float Body2D::mass() const {
    if (state_) return state_->body->GetMass();
    // The colliders' weight is known only in the world, so a body without a mass of its own
    // reports 0 here.
    return mass_.value_or(0);
}

void Body2D::setMass(float kg) {
    mass_ = kg;
    if (state_) physics2dOf(*this).world().applyMass(*this);
}

Vec2 Body2D::centerOfMass() const {
    if (state_) return toVec2(state_->body->GetLocalCenter());
    return centerOfMass_.value_or(Vec2(0));
}

void Body2D::setCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    if (state_) physics2dOf(*this).world().applyMass(*this);
}

Vec2 Body2D::worldCenterOfMass() const {
    return state_ ? toVec2(state_->body->GetWorldCenter()) : position();
}

void Body2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (state_) physics2dOf(*this).world().applyMotionSettings(*this);
}

void Body2D::setDrag(float linear, float angular) {
    linearDrag_ = linear;
    angularDrag_ = angular;
    if (state_) physics2dOf(*this).world().applyMotionSettings(*this);
}

void Body2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (state_) physics2dOf(*this).world().applyMotionSettings(*this);
}

void Body2D::setContinuousCollision(bool on) {
    continuous_ = on;
    if (state_) physics2dOf(*this).world().applyMotionSettings(*this);
}

// A kinematic body keeps no velocity from before.
void Body2D::setKinematic(bool on) {
    kinematic_ = on;
    if (!state_) return;
    state_->body->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    if (on) {
        state_->body->SetLinearVelocity(b2Vec2(0, 0));
        state_->body->SetAngularVelocity(0);
    } else {
        // Box2D's SetType recomputes the mass from the fixtures, so a mass or centre set on this
        // body has to be applied again after it.
        physics2dOf(*this).world().applyMass(*this);
    }
    state_->body->SetAwake(true);
}

Vec2 Body2D::position() const {
    if (state_) return toVec2(state_->body->GetPosition());
    Vec3 p = object().position();
    return {p.x, p.y};
}

float Body2D::rotation() const {
    // Box2D's angle keeps counting past full turns, so 450 degrees has to be wrapped to 90.
    if (state_) return wrapDegrees(toDegrees(state_->body->GetAngle()));
    return planeAngle(object().rotation());
}

Vec2 Body2D::up() const {
    float a = toRadians(rotation());
    // This is right() turned a quarter counter-clockwise: (0, 1) at 0 degrees and (-1, 0) at 90.
    return {-std::sin(a), std::cos(a)};
}

Vec2 Body2D::right() const {
    float a = toRadians(rotation());
    return {std::cos(a), std::sin(a)};
}

Vec2 Body2D::velocity() const { return state_ ? toVec2(state_->body->GetLinearVelocity()) : Vec2(0); }

void Body2D::setVelocity(Vec2 v) {
    // Kinematic bodies are let through, unlike in the force methods, because their velocity is
    // what moves them.
    if (state_) state_->body->SetLinearVelocity(toB2(v));
}

float Body2D::angularVelocity() const { return state_ ? toDegrees(state_->body->GetAngularVelocity()) : 0; }

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (state_) state_->body->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Body2D::addForce(Vec2 force) {
    // The last argument wakes a sleeping body, for which Box2D would otherwise ignore the force.
    if (state_ && !kinematic_) state_->body->ApplyForceToCenter(toB2(force), true);
}

void Body2D::addRelativeForce(Vec2 localForce) {
    if (state_ && !kinematic_)
        state_->body->ApplyForceToCenter(state_->body->GetWorldVector(toB2(localForce)), true);
}

void Body2D::addTorque(float torque) {
    if (state_ && !kinematic_) state_->body->ApplyTorque(torque, true);
}

void Body2D::addImpulse(Vec2 impulse) {
    if (state_ && !kinematic_) state_->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

Vec2 Body2D::toLocalPoint(Vec2 world) const {
    if (state_) return toVec2(state_->body->GetLocalPoint(toB2(world)));
    // The object's own z puts the point in its plane, so that no depth difference enters the
    // conversion.
    Vec3 p = object().toLocal(Vec3(world, object().position().z));
    return {p.x, p.y};
}

}  // namespace qb
