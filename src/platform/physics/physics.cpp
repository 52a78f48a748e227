// The physics system: scene values, the solver's settings and the step.
#include "platform/physics/physics.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Puts the pair in one fixed order, so that (a, b) and (b, a) give the same key.
std::pair<const void*, const void*> ordered(const void* a, const void* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

Physics::Physics(Engine& engine) : System(engine), world_(std::make_unique<PhysicsWorld>(engine)) {}
Physics::~Physics() = default;

Physics& physicsOf(const Component& c) { return c.engine().system<Physics>(); }

Vec3 Physics::gravity() const { return toVec(world_->world.getGravity()); }

// Bodies that opted out of gravity keep none.
void Physics::setGravity(Vec3 g) {
    // Bullet also writes the new gravity into its active bodies, so the zeroing below has to come
    // after this call.
    world_->world.setGravity(toBt(g));
    for (RigidBody* rb : world_->bodies)
        if (!rb->useGravity()) rb->state_->body->setGravity(btVector3(0, 0, 0));
}

PhysicMaterial Physics::defaultMaterial() const { return world_->defaultMaterial; }

void Physics::setDefaultMaterial(PhysicMaterial m) {
    world_->defaultMaterial = m;
    // Visits all colliders, as those without a material of their own depend on the default.
    for (Collider* c : world_->colliders) world_->refreshMaterial(*c);
}

int Physics::subSteps() const { return world_->subSteps; }
// Values below 1 are raised to 1, so a step is never divided into none.
void Physics::setSubSteps(int n) { world_->subSteps = n < 1 ? 1 : n; }
void Physics::setSolverIterations(int n) { world_->world.getSolverInfo().m_numIterations = n < 1 ? 1 : n; }

void Physics::setSplitImpulsePenetrationThreshold(float metres) {
    world_->world.getSolverInfo().m_splitImpulsePenetrationThreshold = metres;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto& masks = world_->layerMasks;
    if (ignore) {
        // Both masks change together, which keeps the relation symmetric: ignoring layers 2 and 5
        // clears bit 5 of mask 2 and bit 2 of mask 5. layersCollide can therefore read just one of
        // them.
        masks[size_t(a)] &= ~(1u << b);
        masks[size_t(b)] &= ~(1u << a);
    } else {
        masks[size_t(a)] |= 1u << b;
        masks[size_t(b)] |= 1u << a;
    }
}

bool Physics::layersCollide(int a, int b) const {
    // A layer out of range collides with nothing.
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (world_->layerMasks[size_t(a)] >> b) & 1u;
}

// Pairs already touching are dropped at once by taking the bodies out and back.
void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld& w = *world_;
    w.prepare();
    auto key = ordered(PhysicsWorld::collisionKey(a), PhysicsWorld::collisionKey(b));
    if (ignore)
        w.ignoredPairs.insert(key);
    else
        w.ignoredPairs.erase(key);
    for (Collider* c : {&a, &b}) {
        // The ignored pair is recorded even for a collider that is not live; there is just nothing
        // to take out of the world.
        if (!c->live()) continue;
        // A collider without an object of its own is refreshed through its body, one with its own
        // is rebuilt alone.
        if (RigidBody* rb = c->attachedBody(); rb && !c->state_->own)
            w.reinsert(*rb);
        else if (c->state_->own)
            w.rebuildOwnObject(*c);
    }
}

void Physics::teleportTree(Object& root, Vec3 position, Quat rotation) {
    // The whole tree moves with its root before any body is put back.
    root.setPosition(position);
    root.setRotation(rotation);
    PhysicsWorld& w = *world_;
    w.prepare();
    std::vector<RigidBody*> below;
    root.getAllInChildren(below);
    for (RigidBody* rb : below) {
        // A body that is not live has no state to reset, and reading it below would go through a
        // null pointer.
        if (!rb->live()) continue;
        BodyState& st = *rb->state_;
        // The velocities and forces are cleared inside the reinsertion, through the callback.
        w.reinsert(*rb, [&] {
            st.body->setLinearVelocity(btVector3(0, 0, 0));
            st.body->setAngularVelocity(btVector3(0, 0, 0));
            st.body->clearForces();
        });
        // The force, torque and start velocity kept outside Bullet are cleared as well, so no
        // motion from before the teleport stays recorded there.
        st.force = st.torque = Vec3(0);
        st.stepStartVelocity = Vec3(0);
    }
}

void Physics::physicsStep(float dt) { world_->step(dt); }

// Both arguments are unused: the blend between steps comes from the engine's clock.
void Physics::animate(float, float) { world_->interpolate(engine().time().physicsBlend()); }

}  // namespace qb
