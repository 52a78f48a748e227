/*
 * Declares the scene node that joins a name, a tag, a transform and a list of components in one
 * tree. Each object owns its components, while parent and children are plain pointers that
 * setParent keeps in step on both sides. Component lookups match by dynamic_cast, so asking for a
 * base type finds derived ones, and they run in attach order. World poses are derived from the
 * local values up the parent chain.
 */
#pragma once
// Objects: named, tagged nodes of a scene with a transform and components.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Component;
class Scene;
class Engine;

class Object : public Tracked {
public:
    explicit Object(std::string name = "Object");
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    int layer = 0;

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    bool active() const;  // active in the hierarchy
    void setActive(bool on);
    bool destroyed() const { return destroyed_; }

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    // Can still hold destroyed objects: child and descendant skip them, but code walking this list
    // must check for itself.
    const std::vector<Object*>& children() const { return children_; }
    // Null makes it a root. Without keepWorld the local values stay as they are, so the world pose
    // shifts with the new parent. A move below itself is ignored.
    void setParent(Object* parent, bool keepWorld = false);
    Object* child(std::string_view childName) const;       // direct child
    Object* descendant(std::string_view childName) const;  // depth first, self excluded
    Object* root();

    // --- transform; world values are derived from the parents ---
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(eulerDegrees(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEuler(Vec3 degrees) { setRotation(eulerDegrees(degrees)); }
    // The delta is along the world axes, whatever the rotation of the object or its parents.
    void translate(Vec3 delta) { setPosition(position() + delta); }

    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }
    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 toLocal(Vec3 world) const;

    // The world matrix to draw this object with, when it differs from its pose:
    // physics sets it on bodies to blend between steps. Drawing applies it to
    // everything below the object as well.
    std::optional<Mat4> drawPose;

    // Physics writes poses back without counting as a teleport.
    void setWorldPoseFromPhysics(Vec3 p, Quat q);
    // Compare with a remembered value to notice a teleport. It also rises when an ancestor moves,
    // even if physics wrote that ancestor's pose.
    unsigned transformVersion() const { return transformVersion_; }

    // --- components ---
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // The owner is set here, after T's constructor has run, so the constructor has no owner to
        // use yet.
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        // This object is tested first, even if inactive; an inactive child hides its whole branch
        // unless includeInactive is set.
        if (auto* t = get<T>()) return t;
        for (Object* ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Appends to out without clearing it, which lets the recursion gather the whole branch in one
    // vector.
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf()) ch->getAllInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Needs an object that is already in a scene, as scene_ starts null; engine() rests on the
    // same condition.
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

private:
    friend class Scene;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void markMoved();
    void propagateActive(bool wasActive);

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;

    Vec3 localPosition_{0};
    Quat localRotation_{kIdentity};
    Vec3 localScale_{1};
    // Valid only while worldDirty_ is false. Mutable because const reads rebuild it, so even
    // position() may write here.
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    unsigned transformVersion_ = 0;
};

}  // namespace qb
