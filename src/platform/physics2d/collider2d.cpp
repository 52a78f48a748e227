/*
 * Holds the settings of the 2D colliders and keeps their fixtures in step with them. Each setter
 * stores its value first and then calls shapeChanged, which has the world refresh the fixture if
 * the collider is live. Outside the world the values simply wait in the fields.
 */
#include "platform/physics2d/collider2d.h"

#include <atomic>

#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/world2d.h"

namespace qb {

namespace {
std::uint64_t nextColliderOrder() {
    // The first collider gets 1. The counter is atomic, so colliders made on different threads
    // still get different numbers.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
}  // namespace

Collider2D::Collider2D() : order_(nextColliderOrder()) {}

// A copy draws its own number, since sharing the source's would leave the two without an order
// between them.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      trigger_(o.trigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      density_(o.density_),
      group_(o.group_),
      order_(nextColliderOrder()) {}

Collider2D::~Collider2D() {
    if (state_) physics2dOf(*this).world().removeCollider(*this);
}

void Collider2D::onEnable() { physics2dOf(*this).world().addCollider(*this); }
void Collider2D::onDisable() { physics2dOf(*this).world().removeCollider(*this); }

void Collider2D::shapeChanged() {
    if (state_) physics2dOf(*this).world().refreshFixture(*this);
}

void Collider2D::setTrigger(bool on) {
    trigger_ = on;
    shapeChanged();
}

void Collider2D::setMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    shapeChanged();
}

void Collider2D::setDensity(float d) {
    density_ = d;
    shapeChanged();
}

void Collider2D::setGroup(int g) {
    group_ = g;
    shapeChanged();
}

// Outside the world no body has been assigned yet, so the owner is looked up from the object.
Body2D* Collider2D::attachedBody() const { return state_ ? state_->body : World2D::findOwner(object()); }

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

}  // namespace qb
