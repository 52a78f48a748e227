// A collider's place in the world follows its component's life: enabled, it
// takes part; disabled, it leaves without a word to anyone.
#include "platform/physics/collider.h"

#include <atomic>

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Resolves the world through the component's engine, so the collider must belong to an engine by
// the time this is called.
PhysicsWorld& worldOf(const Collider& c) { return physicsOf(c).world(); }

}  // namespace

namespace {
// Counts from 1, and the atomic increment gives colliders made on different threads different
// numbers.
std::uint64_t nextColliderOrder() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
}  // namespace

Collider::Collider() : order_(nextColliderOrder()) {}

// Copies the settings but takes a fresh order number and leaves state_ empty, so the copy is not
// live until it is enabled.
Collider::Collider(const Collider& o)
    : Component(o),
      trigger_(o.trigger_),
      material_(o.material_),
      contactThreshold_(o.contactThreshold_),
      order_(nextColliderOrder()) {}

Collider::~Collider() {
    // A collider already disabled has an empty state_, so it is not removed twice.
    if (state_) worldOf(*this).removeCollider(*this);
}

void Collider::onEnable() { worldOf(*this).addCollider(*this); }

void Collider::onDisable() {
    if (state_) worldOf(*this).removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::setMaterial(std::optional<PhysicMaterial> m) {
    if (material_ == m) return;
    material_ = m;
    if (state_) worldOf(*this).refreshMaterial(*this);
}

void Collider::setContactProcessingThreshold(std::optional<float> metres) {
    contactThreshold_ = metres;
    shapeChanged();
}

RigidBody* Collider::attachedBody() const {
    // While live, the body the world recorded is the answer; otherwise an active object is
    // searched for its owner.
    if (state_) return state_->body;
    return object().active() ? PhysicsWorld::findOwner(object()) : nullptr;
}

void Collider::shapeChanged() {
    if (state_) worldOf(*this).colliderChanged(*this);
}

}  // namespace qb
