// Membership of the physics world: bodies, colliders and who may touch whom.
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace qb {

namespace {

// Keeps the lists of bodies, colliders and ignored pairs, and turns component settings into
// Bullet's. Membership and shape changes set structureDirty, and the next prepare does the
// rebuilding. Each Bullet object made for a body or collider carries a tag and a pointer to its
// component, by which sideOf and colliderAt find their way back from a contact, a ray or a
// broadphase pair. Changes that Bullet takes in on insertion go through reinsert.
constexpr float kDefaultGravity = -9.81f;  // m/s², along y
// Bodies slower than this for two seconds fall asleep (m/s, rad/s).
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;

// Makes (a, b) and (b, a) the same entry among the ignored pairs.
std::pair<const void*, const void*> ordered(const void* a, const void* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

template <class T>
void erase(std::vector<T*>& v, T* item) {
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : engine(e) {
    layerMasks.fill(Physics::kAllLayers);
    filter.world = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, kDefaultGravity, 0));
    world.getSolverInfo().m_splitImpulse = true;
    // One hook serves the whole process, so it must not depend on a particular world. Bullet calls
    // it for objects flagged with CF_CUSTOM_MATERIAL_CALLBACK, which applyMass and
    // rebuildOwnObject set.
    gContactAddedCallback = &PhysicsWorld::averageMaterials;
}

// Components leave the world when they are disabled; whatever is left goes here.
PhysicsWorld::~PhysicsWorld() {
    // The loops walk copies, because removeCollider and removeBody erase from the lists
    // themselves.
    for (Joint* j : std::vector<Joint*>(joints)) removeJoint(*j);
    for (Collider* c : std::vector<Collider*>(colliders)) removeCollider(*c);
    for (RigidBody* rb : std::vector<RigidBody*>(bodies)) removeBody(*rb);
}

// --- who is who ---

const void* PhysicsWorld::collisionKey(const Collider& c) {
    // Solid parts of a body share one Bullet object and so share the body's key; a collider with
    // its own object is its own key. sideOf must give the same keys, or ignored pairs would not be
    // found.
    const ColliderState* s = c.state_.get();
    if (s && s->body && !s->own) return s->body;
    return &c;
}

// Takes the nearest live body, starting at the object itself; a body that is not live is passed
// over for one higher up.
RigidBody* PhysicsWorld::findOwner(Object& o) {
    for (Object* p = &o; p; p = p->parent())
        if (auto* rb = p->get<RigidBody>(); rb && rb->live()) return rb;
    return nullptr;
}

Collider* PhysicsWorld::colliderAt(const btCollisionObject* o, int childIndex) {
    if (!o || !o->getUserPointer()) return nullptr;
    if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer());
    auto* rb = static_cast<RigidBody*>(o->getUserPointer());
    const auto& solids = rb->state_->solids;
    if (solids.empty()) return nullptr;
    // A hit without a usable part number is credited to the first part.
    if (childIndex < 0 || childIndex >= int(solids.size())) return solids.front();
    return solids[size_t(childIndex)];
}

PhysicsWorld::Side PhysicsWorld::sideOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyTag) {
        auto* rb = static_cast<RigidBody*>(o->getUserPointer());
        // A body meets others on the layer of its own object, whatever the layers of its parts. It
        // is not a trigger here, since assignOwner keeps triggers out of the compound.
        return {rb->object().layer, rb, !rb->isKinematic(), false, rb};
    }
    auto* c = static_cast<Collider*>(o->getUserPointer());
    RigidBody* rb = c->state_->body;
    return {c->object().layer, rb, rb && !rb->isKinematic(), c->isTrigger(), c};
}

btTransform PhysicsWorld::objectFrame(const RigidBody& rb) {
    const Object& o = rb.object();
    Quat q = o.rotation();
    return toBt(o.position() + q * rb.state_->com, q);
}

btTransform PhysicsWorld::poseInBody(const Collider& c, const RigidBody& rb) {
    const Object& body = rb.object();
    const Object& own = c.object();
    Quat inverse = glm::inverse(body.rotation());
    Vec3 centre = own.toWorld(c.shape().center);
    return toBt(inverse * (centre - body.position()), inverse * own.rotation());
}

// Gives the linear velocity of the whole body, without what its turning adds at the contact, and
// zero for a collider that has no body or has left the world.
Vec3 PhysicsWorld::velocityAtStepStart(const Collider& c) {
    RigidBody* rb = c.state_ ? c.state_->body : nullptr;
    return rb && rb->state_ ? rb->state_->stepStartVelocity : Vec3(0);
}

// Bullet multiplies friction and bounce; the game's surfaces expect their averages.
bool PhysicsWorld::averageMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                    const btCollisionObjectWrapper* w1, int, int index1) {
    const Collider* a = colliderAt(w0->getCollisionObject(), index0);
    const Collider* b = colliderAt(w1->getCollisionObject(), index1);
    if (!a || !b || !a->state_ || !b->state_) return false;
    // Surfaces of 0.6 and 0.2 give 0.4, where the product would be 0.12.
    cp.m_combinedFriction = (a->state_->friction + b->state_->friction) / 2;
    cp.m_combinedRestitution = (a->state_->restitution + b->state_->restitution) / 2;
    return true;
}

// Statics never meet statics; kinematic bodies meet statics and each other only
// through triggers; a body's own parts never meet.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!o0 || !o1 || !o0->getUserPointer() || !o1->getUserPointer()) return false;
    auto a = PhysicsWorld::sideOf(o0);
    auto b = PhysicsWorld::sideOf(o1);
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;
    if (!a.dynamic && !b.dynamic && !a.trigger && !b.trigger) return false;
    if (a.layer < 0 || a.layer >= Physics::kLayerCount || b.layer < 0 || b.layer >= Physics::kLayerCount)
        return false;
    // Layer 3 is the bit of value 8. Only the first object's row is read, and Bullet chooses the
    // order, so the rows of both layers must agree.
    if (!(world->layerMasks[size_t(a.layer)] & (1u << b.layer))) return false;
    return !world->ignoredPairs.count(ordered(a.key, b.key));
}

// --- bodies ---

void PhysicsWorld::addBody(RigidBody& rb) {
    // The body enters the world with an empty shape; structureDirty makes the next prepare hand it
    // its colliders and build the real one.
    auto* st = new BodyState;
    rb.state_.reset(st);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &st->empty, btVector3(1, 1, 1));
    info.m_linearSleepingThreshold = kSleepLinearSpeed;
    info.m_angularSleepingThreshold = kSleepAngularSpeed;
    st->body = std::make_unique<btRigidBody>(info);
    st->body->setUserIndex(kBodyTag);
    st->body->setUserPointer(&rb);
    st->body->setDamping(0, 0);  // drag is ours, in the game's units
    // objectFrame reads the centre of mass, so it has to be set before the first pose.
    st->com = rb.centerOfMass_.value_or(Vec3(0));
    btTransform t = objectFrame(rb);
    st->body->setWorldTransform(t);
    st->body->setInterpolationWorldTransform(t);
    st->previousPosition = st->currentPosition = rb.object().position();
    st->previousRotation = st->currentRotation = rb.object().rotation();
    st->syncedVersion = rb.object().transformVersion();
    applyMotionSettings(rb);
    applyMass(rb);
    world.addRigidBody(st->body.get());
    bodies.push_back(&rb);
    structureDirty = true;
}

void PhysicsWorld::removeBody(RigidBody& rb) {
    BodyState* st = rb.state_.get();
    for (Joint* j : joints)
        if (JointState* js = j->state_.get(); js && (js->a == &rb || js->b == &rb)) destroyJoint(*j);
    // Must come before the removal, which drops the contacts that show who was touching.
    wakeTouching(st->body.get());
    world.removeRigidBody(st->body.get());
    for (Collider* c : colliders) {
        ColliderState& s = *c->state_;
        if (s.body != &rb) continue;
        s.body = nullptr;
        s.childIndex = -1;
        s.shapeStale = true;  // a static mesh keeps its hollows, a body's does not
    }
    // Pairs are kept by address, and a later component could be given the same one.
    purgePairs(&rb);
    rb.object().drawPose.reset();
    erase(bodies, &rb);
    delete st;
    rb.state_.reset();
    structureDirty = true;
}

void PhysicsWorld::applyMass(RigidBody& rb) {
    btRigidBody& b = *rb.state_->body;
    if (rb.kinematic_) {
        b.setMassProps(0, btVector3(0, 0, 0));
    } else {
        Vec3 inertia = rb.inertia_.value_or(rb.state_->unitInertia * rb.mass_);
        b.setMassProps(rb.mass_, toBt(inertia));
    }
    // A kinematic body has no mass, yet it must move and push: not static.
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.kinematic_)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
}

void PhysicsWorld::applyMotionSettings(RigidBody& rb) {
    btRigidBody& b = *rb.state_->body;
    b.setLinearFactor(toBt(rb.linearFactor_));
    b.setAngularFactor(toBt(rb.angularFactor_));
    int flags = b.getFlags();
    if (rb.useGravity_) {
        b.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(world.getGravity());
    } else {
        // Without the flag, adding the body to the world again in reinsert would give it back the
        // world's gravity.
        b.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    bool awakeForever = rb.kinematic_ || !rb.sleepingAllowed_;
    // Forced, because the ordinary setter cannot leave DISABLE_DEACTIVATION, and a body once kept
    // awake could not be allowed to sleep again.
    b.forceActivationState(awakeForever ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.activate(true);
    if (rb.continuous_) {
        btVector3 centre;
        btScalar radius;
        b.getCollisionShape()->getBoundingSphere(centre, radius);
        // Sweeping starts once a body moves more than half its bounding radius in a sub-step: with
        // a radius of 0.2 m and a sub-step of 0.02 s, above 5 m/s. The radius comes from the
        // current shape, so rebuildBody applies these settings after setting the shape.
        b.setCcdMotionThreshold(radius * 0.5f);
        b.setCcdSweptSphereRadius(radius * 0.5f);
    } else {
        b.setCcdMotionThreshold(0);
    }
}

void PhysicsWorld::bodySettingsChanged(RigidBody& rb) {
    applyMotionSettings(rb);
    applyMass(rb);
}

void PhysicsWorld::setKinematic(RigidBody& rb) {
    BodyState& st = *rb.state_;
    // Bullet sorts bodies into dynamic and other ones when they are added, and asks the pair
    // filter when a pair forms, so a change of kind needs the body to leave and enter again.
    reinsert(rb, [&] {
        btRigidBody& b = *st.body;
        applyMass(rb);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
        // A kinematic body's speed is read from its last move; there is none.
        b.setInterpolationWorldTransform(b.getWorldTransform());
        applyMotionSettings(rb);
    });
    st.force = st.torque = Vec3(0);
    st.movePosition.reset();
    st.moveRotation.reset();
}

// Takes the body out, makes the change and puts it back; an empty `change` just has its pairs
// judged afresh. The constraints of its joints come out first and go back last, so that none is in
// the world without its body. The body loses its contacts on the way.
void PhysicsWorld::reinsert(RigidBody& rb, const std::function<void()>& change) {
    btRigidBody* b = rb.state_->body.get();
    std::vector<Joint*> held;
    for (Joint* j : joints) {
        JointState* js = j->state_.get();
        if (!js || !js->constraint || (js->a != &rb && js->b != &rb)) continue;
        world.removeConstraint(js->constraint.get());
        held.push_back(j);
    }
    world.removeRigidBody(b);
    if (change) change();
    world.addRigidBody(b);
    // The second argument tells Bullet to disable collisions between the jointed bodies, hence the
    // negation.
    for (Joint* j : held) world.addConstraint(j->state_->constraint.get(), !j->enableCollision);
}

// --- colliders ---

void PhysicsWorld::addCollider(Collider& c) {
    c.state_.reset(new ColliderState);
    c.state_->syncedVersion = c.object().transformVersion();
    colliders.push_back(&c);
    refreshMaterial(c);
    structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    detach(c);
    purgePairs(&c);
    // Open touches go too, so the next step tells no end or leave for a removed collider.
    for (auto* pairs : {&touching, &touchedBefore})
        std::erase_if(*pairs, [&](const auto& p) { return p.first.a == &c || p.first.b == &c; });
    erase(colliders, &c);
    delete c.state_.get();
    c.state_.reset();
}

void PhysicsWorld::colliderChanged(Collider& c) {
    // The work is left to resolve, so several changes before the next prepare cost one rebuild.
    c.state_->shapeStale = true;
    structureDirty = true;
}

void PhysicsWorld::wakeTouching(const btCollisionObject* o) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = manifold->getBody0() == o   ? manifold->getBody1()
                                         : manifold->getBody1() == o ? manifold->getBody0()
                                                                     : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::purgePairs(const void* key) {
    std::erase_if(ignoredPairs, [&](const auto& p) { return p.first == key || p.second == key; });
}

void PhysicsWorld::refreshMaterial(Collider& c) {
    ColliderState& s = *c.state_;
    PhysicMaterial m = c.material_.value_or(defaultMaterial);
    if (s.friction == m.friction && s.restitution == m.bounciness) return;
    s.friction = m.friction;
    s.restitution = m.bounciness;
    // Points already touching keep what they were given; bring them up to date.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            btManifoldPoint& pt = manifold->getContactPoint(k);
            Collider* a = colliderAt(manifold->getBody0(), pt.m_index0);
            Collider* b = colliderAt(manifold->getBody1(), pt.m_index1);
            if ((a != &c && b != &c) || !a || !b) continue;
            pt.m_combinedFriction = (a->state_->friction + b->state_->friction) / 2;
            pt.m_combinedRestitution = (a->state_->restitution + b->state_->restitution) / 2;
        }
    }
}

}  // namespace qb
