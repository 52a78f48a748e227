// Bringing the world up to the objects before a step, and the objects up to the
// world after it. Writing an object's transform teleports its body; a collider
// that moves or is rescaled follows.
#include <algorithm>

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Keeps Bullet's poses and the objects' poses in agreement, in both directions. Before a step or a
// ray cast, prepare finds what changed by comparing transform versions, settles owners and shapes,
// then moves bodies and colliders to their objects. After the sub-steps writeBack carries the
// simulated poses to the objects, and recordVersions marks them as seen. A placed collider is
// either a part of its body's compound shape or has a collision object of its own; triggers and
// colliders without a body are of the second kind.
constexpr float kScaleTolerance = 1e-5f;
constexpr float kPoseTolerance = 1e-6f;  // m, and rotation units

int depthOf(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

bool samePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < kPoseTolerance &&
           (a.getRotation() - b.getRotation()).length2() < kPoseTolerance;
}

// Part poses are kept relative to the object's origin, but Bullet puts a body's origin at its
// centre of mass. With that centre at (0, 1, 0), a part at (0, 1.5, 0) goes into the compound at
// (0, 0.5, 0).
btTransform shifted(btTransform pose, Vec3 com) {
    pose.setOrigin(pose.getOrigin() - toBt(com));
    return pose;
}

}  // namespace

// The order matters: changes are noted first, owners and shapes are settled next, and then poses
// are applied, since these need the final owner and centre of mass.
void PhysicsWorld::prepare() {
    noteObjectChanges();
    resolve();
    applyObjectPoses();
    followBodies();
}

void PhysicsWorld::noteObjectChanges() {
    for (RigidBody* rb : bodies)
        if (rb->object().transformVersion() != rb->state_->syncedVersion) rb->state_->poseStale = true;
    for (Collider* c : colliders) {
        ColliderState& s = *c->state_;
        if (c->object().transformVersion() == s.syncedVersion) continue;
        s.poseStale = true;
        if (glm::length(c->object().lossyScale() - s.builtScale) > kScaleTolerance) colliderChanged(*c);
        if (findOwner(c->object()) != s.body) structureDirty = true;
    }
}

void PhysicsWorld::resolve() {
    if (!structureDirty) return;
    // Cleared before the work, because detach may set it again for the next prepare.
    structureDirty = false;
    for (Collider* c : colliders) assignOwner(*c);
    for (RigidBody* rb : bodies) {
        rb->state_->depth = depthOf(rb->object());
        if (rb->state_->shapeStale) rebuildBody(*rb);
    }
    // Parents come before children, so that writeBack places a parent first and a child's own pose
    // is written after the parent's move.
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](RigidBody* a, RigidBody* b) { return a->state_->depth < b->state_->depth; });
    createPendingJoints();
}

void PhysicsWorld::assignOwner(Collider& c) {
    ColliderState& s = *c.state_;
    RigidBody* owner = findOwner(c.object());
    bool solid = owner && !c.isTrigger();
    // A collider with a body but no object of its own is a part of the compound. A new one has
    // neither, so `placed` is false and it goes on to be built even if it has no owner before or
    // after.
    bool wasSolid = s.body && !s.own;
    bool placed = wasSolid || s.own;
    if (placed && owner == s.body && solid == wasSolid && !s.shapeStale) return;
    detach(c);
    s.body = owner;
    if (solid) {
        owner->state_->solids.push_back(&c);
        owner->state_->shapeStale = true;
    } else {
        rebuildOwnObject(c);
    }
}

void PhysicsWorld::detach(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.own) {
        // Removing the object drops its contacts, so the bodies resting on it must be woken while
        // they can still be found.
        wakeTouching(s.own.get());
        world.removeCollisionObject(s.own.get());
        s.own.reset();
    } else if (s.body) {
        BodyState& b = *s.body->state_;
        b.solids.erase(std::remove(b.solids.begin(), b.solids.end(), &c), b.solids.end());
        if (s.childIndex >= 0) {
            // Out of the world while its shape shrinks, so nothing holds the old part.
            reinsert(*s.body, [&] {
                b.compound->removeChildShape(s.built.shape.get());
                if (b.compound->getNumChildShapes() == 0) b.body->setCollisionShape(&b.empty);
            });
        }
        // The remaining parts may have moved up in `solids`, so their child indices are sure to
        // hold again only after the rebuild asked for here.
        b.shapeStale = true;
        structureDirty = true;
    }
    s.body = nullptr;
    s.childIndex = -1;
}

void PhysicsWorld::ensureShape(Collider& c, bool forBody) {
    ColliderState& s = *c.state_;
    if (!s.shapeStale && s.built.shape) return;
    s.builtScale = c.object().lossyScale();
    s.built = buildShape(c.shape(), s.builtScale, forBody);
    s.shapeStale = false;
}

void PhysicsWorld::rebuildBody(RigidBody& rb) {
    BodyState& b = *rb.state_;
    b.shapeStale = false;
    reinsert(rb, [&] {
        // The old compound is destroyed on the next line, and the body must not point at it by
        // then.
        b.body->setCollisionShape(&b.empty);
        b.compound = std::make_unique<btCompoundShape>();
        std::vector<MassPart> parts;
        btScalar threshold = BT_LARGE_FLOAT;
        for (size_t i = 0; i < b.solids.size(); ++i) {
            Collider& c = *b.solids[i];
            ColliderState& s = *c.state_;
            ensureShape(c, true);
            s.bodyPose = poseInBody(c, rb);
            // Children are added in this same order below, so a child index reported by Bullet is
            // also the index into `solids`.
            s.childIndex = int(i);
            s.poseStale = false;
            parts.push_back({s.built.shape.get(), s.bodyPose, s.built.volume});
            if (c.contactProcessingThreshold())
                threshold = std::min<btScalar>(threshold, *c.contactProcessingThreshold());
        }
        MassProperties mass = massProperties(parts, rb.mass_);
        b.com = rb.centerOfMass_.value_or(mass.centre);
        Vec3 inertia = rb.centerOfMass_ ? inertiaAbout(parts, rb.mass_, b.com) : mass.inertia;
        // Inertia per kilogram lets applyMass follow a new mass without a rebuild: 2 at 4 kg is
        // kept as 0.5 and gives 5 at 10 kg.
        b.unitInertia = inertia / std::max(rb.mass_, 1e-6f);
        for (const MassPart& p : parts)
            b.compound->addChildShape(shifted(p.pose, b.com), const_cast<btCollisionShape*>(p.shape));
        if (!parts.empty()) b.body->setCollisionShape(b.compound.get());
        b.body->setContactProcessingThreshold(threshold);
        btTransform t = objectFrame(rb);
        b.body->setWorldTransform(t);
        b.body->setInterpolationWorldTransform(t);
        applyMass(rb);
        applyMotionSettings(rb);
    });
}

void PhysicsWorld::rebuildOwnObject(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.own) world.removeCollisionObject(s.own.get());
    ensureShape(c, false);
    s.own = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.own;
    o.setCollisionShape(s.built.shape.get());
    o.setUserIndex(kColliderTag);
    o.setUserPointer(&c);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= s.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Bullet skips a pair when both objects are asleep; a trigger that is kept awake still notices
    // a sleeping body.
    if (c.isTrigger() || s.body) o.forceActivationState(DISABLE_DEACTIVATION);
    o.setContactProcessingThreshold(c.contactProcessingThreshold().value_or(BT_LARGE_FLOAT));
    o.setFriction(s.friction);
    o.setRestitution(s.restitution);
    if (s.body) s.bodyPose = poseInBody(c, *s.body);
    placeOwnObject(c);
    world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::placeOwnObject(Collider& c) {
    ColliderState& s = *c.state_;
    btTransform t;
    if (s.body) {
        // Follows the simulated body rather than its object, which is not written until all the
        // sub-steps are done.
        t = s.body->state_->body->getWorldTransform() * shifted(s.bodyPose, s.body->state_->com);
    } else {
        const Object& o = c.object();
        t = toBt(o.toWorld(c.shape().center), o.rotation());
    }
    s.own->setWorldTransform(t);
    if (s.own->getBroadphaseHandle()) world.updateSingleAabb(s.own.get());
}

void PhysicsWorld::applyObjectPoses() {
    for (RigidBody* rb : bodies)
        if (rb->state_->poseStale) teleportBody(*rb);
    for (Collider* c : colliders) {
        ColliderState& s = *c->state_;
        if (!s.poseStale) continue;
        s.poseStale = false;
        if (s.own) {
            if (s.body) s.bodyPose = poseInBody(*c, *s.body);
            placeOwnObject(*c);
        } else if (s.body && s.childIndex >= 0) {
            btTransform pose = poseInBody(*c, *s.body);
            // A collider carried along by its body has a new world pose but the same place in the
            // body, so the compound is left alone.
            if (samePose(pose, s.bodyPose)) continue;
            s.bodyPose = pose;
            s.body->state_->compound->updateChildTransform(s.childIndex, shifted(pose, s.body->state_->com));
        }
    }
    recordVersions();
}

// Keeps the body's velocity: a write moves it, it does not stop it.
void PhysicsWorld::teleportBody(RigidBody& rb) {
    BodyState& st = *rb.state_;
    btTransform t = objectFrame(rb);
    st.body->setWorldTransform(t);
    st.body->setInterpolationWorldTransform(t);
    st.body->activate(true);
    if (st.body->getBroadphaseHandle()) world.updateSingleAabb(st.body.get());
    // Both ends of the interpolation move, or the body would be drawn sliding over from its old
    // place.
    st.previousPosition = st.currentPosition = rb.object().position();
    st.previousRotation = st.currentRotation = rb.object().rotation();
    st.poseStale = false;
}

void PhysicsWorld::followBodies() {
    for (Collider* c : colliders)
        if (c->state_->own && c->state_->body) placeOwnObject(*c);
}

void PhysicsWorld::writeBack() {
    for (RigidBody* rb : bodies) {
        BodyState& st = *rb->state_;
        const btTransform& t = st.body->getWorldTransform();
        Quat q = glm::normalize(toQuat(t.getRotation()));
        // The inverse of objectFrame. With the centre of mass at (0, 1, 0) and a quarter turn
        // about z, q * com is (-1, 0, 0), so a body at (5, 0, 0) puts its object at (6, 0, 0).
        Vec3 p = toVec(t.getOrigin()) - q * st.com;
        bool moved = rb->isKinematic() ? (st.movePosition || st.moveRotation) : st.body->isActive();
        st.currentPosition = p;
        st.currentRotation = q;
        if (moved) rb->object().setWorldPoseFromPhysics(p, q);
    }
}

// Without this after writeBack, the poses that physics wrote would look like writes by the game,
// and the next prepare would teleport the moved bodies.
void PhysicsWorld::recordVersions() {
    for (RigidBody* rb : bodies) rb->state_->syncedVersion = rb->object().transformVersion();
    for (Collider* c : colliders) c->state_->syncedVersion = c->object().transformVersion();
}

void PhysicsWorld::interpolate(float blend) {
    for (RigidBody* rb : bodies) {
        BodyState& st = *rb->state_;
        Object& o = rb->object();
        // A body moved by hand since the step is drawn where it was put.
        if (!rb->interpolate() || o.transformVersion() != st.syncedVersion) {
            o.drawPose.reset();
            continue;
        }
        Vec3 p = glm::mix(st.previousPosition, st.currentPosition, blend);
        Quat q = glm::slerp(st.previousRotation, st.currentRotation, blend);
        o.drawPose = glm::translate(Mat4(1), p) * glm::mat4_cast(q) * glm::scale(Mat4(1), o.lossyScale());
    }
}

}  // namespace qb
