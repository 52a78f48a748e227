// A rigid body's settings and motion. Settings take effect at once; a plain
// force or torque is kept for the next step, an impulse changes the velocity now.
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

PhysicsWorld& worldOf(const RigidBody& rb) { return physicsOf(rb).world(); }

}  // namespace

// A body still in the world leaves it here, so that the world's lists keep no pointer to a
// destroyed component.
RigidBody::~RigidBody() {
    if (state_) worldOf(*this).removeBody(*this);
}

void RigidBody::onEnable() {
    // This has to come first, because the lines below reach the Bullet body through the state that
    // exists only while the body is in the world.
    worldOf(*this).addBody(*this);
    // A kinematic body takes no start velocity. What was stored stays for a later enable as a
    // dynamic body.
    if (kinematic_) return;
    state_->body->setLinearVelocity(toBt(startVelocity_));
    state_->body->setAngularVelocity(toBt(startAngularVelocity_));
    // Cleared once used, so that disabling and enabling again does not launch the body a second
    // time.
    startVelocity_ = startAngularVelocity_ = Vec3(0);
}

void RigidBody::onDisable() {
    if (state_) worldOf(*this).removeBody(*this);
}

// --- mass ---

void RigidBody::setMass(float kg) {
    // Zero, negative and NaN masses keep the old value, since Bullet takes a mass of zero to mean
    // a static body.
    mass_ = kg > 0 ? kg : mass_;
    if (state_) worldOf(*this).applyMass(*this);
}

// While live this is the centre last built, so a value just set shows only after the world has
// rebuilt the body.
Vec3 RigidBody::centerOfMass() const { return state_ ? state_->com : centerOfMass_.value_or(Vec3(0)); }

void RigidBody::setCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    if (!state_) return;
    // The Bullet frame sits at the centre of mass, so moving the centre shifts the colliders'
    // poses within it. That needs a rebuild, not just new mass numbers, and both flags are raised
    // to ask for one.
    state_->shapeStale = true;
    worldOf(*this).structureDirty = true;
}

void RigidBody::resetCenterOfMass() {
    centerOfMass_.reset();
    if (!state_) return;
    state_->shapeStale = true;
    worldOf(*this).structureDirty = true;
}

void RigidBody::setInertia(Vec3 moments) {
    inertia_ = moments;
    if (state_) worldOf(*this).applyMass(*this);
}

void RigidBody::resetInertia() {
    inertia_.reset();
    if (state_) worldOf(*this).applyMass(*this);
}

// --- damping, gravity, freedom ---

void RigidBody::setDrag(float perSecond) { drag_ = perSecond; }
void RigidBody::setAngularDrag(float perSecond) { angularDrag_ = perSecond; }
void RigidBody::setMaxAngularVelocity(float radiansPerSecond) { maxAngularSpeed_ = radiansPerSecond; }

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    if (state_) worldOf(*this).bodySettingsChanged(*this);
}

void RigidBody::setLinearFactor(Vec3 f) {
    linearFactor_ = f;
    if (state_) worldOf(*this).bodySettingsChanged(*this);
}

void RigidBody::setAngularFactor(Vec3 f) {
    angularFactor_ = f;
    if (state_) worldOf(*this).bodySettingsChanged(*this);
}

void RigidBody::setSleepingAllowed(bool on) {
    sleepingAllowed_ = on;
    if (state_) worldOf(*this).bodySettingsChanged(*this);
}

void RigidBody::setContinuousCollision(bool on) {
    continuous_ = on;
    if (state_) worldOf(*this).bodySettingsChanged(*this);
}

void RigidBody::setKinematic(bool on) {
    // Setting the same value again must not run the world's switch a second time.
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (state_) worldOf(*this).setKinematic(*this);
}

// --- motion ---

Vec3 RigidBody::velocity() const {
    return state_ ? toVec(state_->body->getLinearVelocity()) : startVelocity_;
}

void RigidBody::setVelocity(Vec3 v) {
    if (kinematic_) return;
    if (!state_) {
        // Kept until onEnable, which hands it to the new Bullet body.
        startVelocity_ = v;
        return;
    }
    state_->body->setLinearVelocity(toBt(v));
    // Bullet does not wake a sleeping body when its velocity is set, and a sleeping body would not
    // move.
    state_->body->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
    return state_ ? toVec(state_->body->getAngularVelocity()) : startAngularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
    if (kinematic_) return;
    if (!state_) {
        startAngularVelocity_ = w;
        return;
    }
    state_->body->setAngularVelocity(toBt(w));
    state_->body->activate(true);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (!state_ || kinematic_) return;
    btRigidBody& b = *state_->body;
    switch (mode) {
        case ForceMode::Force:
            state_->force += force;
            break;
        case ForceMode::Acceleration:
            // Turned into newtons with the mass of this moment: 3 m/s² on 2 kg adds 6 N. A later
            // setMass does not rescale what is already stored.
            state_->force += force * mass_;
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet applies the linear factor to impulses but not to a velocity set directly, so
            // frozen axes are masked by hand here.
            b.setLinearVelocity(b.getLinearVelocity() + toBt(force * linearFactor_));
            break;
    }
    b.activate(true);
}

// The turn is taken at the time of the call. A stored force keeps its world direction even if the
// object rotates before the step.
void RigidBody::addRelativeForce(Vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (!state_ || kinematic_) return;
    btRigidBody& b = *state_->body;
    // Inertia scales an angular acceleration into a torque, about the body's own axes.
    auto asTorque = [&](Vec3 acceleration) {
        // Bullet's local inertia is one moment per body axis, so the world vector is turned into
        // the body's frame, multiplied part by part and turned back. Without rotation, moments (1,
        // 2, 4) and an acceleration of (0, 0, 3) give a torque of (0, 0, 12).
        Quat q = rotation();
        Vec3 local = glm::inverse(q) * acceleration;
        return q * (local * toVec(b.getLocalInertia()));
    };
    switch (mode) {
        case ForceMode::Force:
            state_->torque += torque;
            break;
        case ForceMode::Acceleration:
            state_->torque += asTorque(torque);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + toBt(torque * angularFactor_));
            break;
    }
    b.activate(true);
}

void RigidBody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
    addTorque(rotation() * localTorque, mode);
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!state_ || kinematic_) return;
    // The lever arm starts at the centre of mass, not at the object's position. A force of (0, 10,
    // 0) at arm (2, 0, 0) adds a torque of (0, 0, 20).
    Vec3 arm = worldPoint - worldCenterOfMass();
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        addForce(force, mode);
        addTorque(glm::cross(arm, force), mode);
        return;
    }
    // Mass-free modes: as the impulse that gives this change of velocity.
    addForceAtPosition(force * mass_, worldPoint,
                       mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::movePosition(Vec3 p) {
    // Only the last target before a step counts, and a call outside the world is dropped.
    if (state_) state_->movePosition = p;
}

void RigidBody::moveRotation(Quat q) {
    if (state_) state_->moveRotation = glm::normalize(q);
}

Vec3 RigidBody::position() const { return object().position(); }
Quat RigidBody::rotation() const { return object().rotation(); }

Vec3 RigidBody::worldCenterOfMass() const {
    return state_ ? toVec(state_->body->getCenterOfMassPosition()) : position() + rotation() * centerOfMass();
}

// A body outside the world counts as not sleeping.
bool RigidBody::isSleeping() const { return state_ && !state_->body->isActive(); }

void RigidBody::wakeUp() {
    if (state_) state_->body->activate(true);
}

}  // namespace qb
