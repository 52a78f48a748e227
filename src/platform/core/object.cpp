/*
 * Carries out the tree, transform and activity changes of an object and tells its scene about
 * them. Local values are the stored truth; world values are worked out from the parent chain, and
 * setters for world values convert back to local ones through the parent. Moves go through
 * markMoved, which makes cached matrices stale down the whole subtree, and worldMatrix rebuilds
 * them on demand. An object without a scene changes silently.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace qb {

Object::Object(std::string n) : name_(std::move(n)) {}
Object::~Object() = default;

void Object::setName(std::string n) {
    if (n == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(n);
    if (scene_) scene_->noteRenamed(*this, old);
}

void Object::setTag(std::string t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    if (scene_) scene_->noteTagged(*this, old);
}

Engine& Object::engine() const { return scene_->engine(); }

bool Object::active() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

void Object::setActive(bool on) {
    if (on == activeSelf_) return;
    bool parentActive = !parent_ || parent_->active();
    activeSelf_ = on;
    // The flag is stored in any case, but the scene hears of it only when the effective state
    // flips; under an inactive parent it does not.
    if (!scene_ || !parentActive || destroyed_) return;
    if (on)
        scene_->noteActivated(*this);
    else
        scene_->noteDeactivated(*this);
}

void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never below itself
    // Read before parent_ changes, since world values come from the current parent chain.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Object* old = parent_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // Divides by the size of the parent's scale, then applies its sign: world 4 under -2 gives
        // 4 / 2 * -1 = -2. A parent scale of 0 yields 0 rather than infinity.
        setLocalScale(ws / glm::max(glm::abs(ps), Vec3(1e-6f)) * glm::sign(ps));
    }
    markMoved();
    if (scene_) scene_->noteParentChanged(*this, old);
}

Object* Object::child(std::string_view n) const {
    for (Object* c : children_)
        if (c->name_ == n && !c->destroyed_) return c;
    return nullptr;
}

Object* Object::descendant(std::string_view n) const {
    for (Object* c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == n) return c;
        if (Object* d = c->descendant(n)) return d;
    }
    return nullptr;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void Object::markMoved() {
    // Descendants are bumped too, since a parent's move changes their world pose; the walk does
    // not stop at nodes already dirty.
    ++transformVersion_;
    if (worldDirty_) {
        // Children may still hold a clean matrix; they must follow.
    }
    worldDirty_ = true;
    for (Object* c : children_) c->markMoved();
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markMoved();
}
void Object::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    markMoved();
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    markMoved();
}

const Mat4& Object::worldMatrix() const {
    if (worldDirty_) {
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Object::position() const {
    if (!parent_) return localPosition_;
    return Vec3(worldMatrix()[3]);
}

// Multiplies the rotations alone up the chain, so scale cannot skew the result as it could in
// worldMatrix.
Quat Object::rotation() const {
    Quat q = localRotation_;
    for (const Object* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under uneven scale.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Object::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->toLocal(p) : p); }

void Object::setRotation(Quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Object::toLocal(Vec3 world) const { return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1)); }

void Object::setWorldPoseFromPhysics(Vec3 p, Quat q) {
    localPosition_ = parent_ ? parent_->toLocal(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    // From a version of 7, markMoved makes 8 and the restore returns it to 7, while the matrices
    // still go stale.
    unsigned keep = transformVersion_;
    markMoved();
    transformVersion_ = keep;  // not a teleport
    // Children's versions were bumped; that is right: they moved with us.
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    // Taken before the move empties c; the component itself stays put on the heap.
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (scene_) scene_->noteAttached(ref);
}

}  // namespace qb
