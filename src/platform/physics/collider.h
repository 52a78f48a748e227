#pragma once
// Colliders give objects a shape in the physics world. A collider belongs to the
// nearest body at or above its object; without one it is static. A trigger
// collider only reports overlaps and may move with or without a body.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/contact.h"
#include "platform/physics/live_state.h"

namespace qb {

class RigidBody;
struct ColliderState;

// Friction and bounce of a surface; two touching surfaces use their averages.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;
    bool operator==(const PhysicMaterial&) const = default;
};

struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<unsigned> indices;  // three a triangle
};

// The unscaled shape a collider asks for; the object's scale is applied to it.
struct ShapeSpec {
    enum class Kind { Box, Sphere, Capsule, Cylinder, TriangleMesh, ConvexHull };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};  // box edge lengths
    float radius = 0.5f;
    float height = 1;  // capsule and cylinder, end to end
    int axis = 1;      // 0 x, 1 y, 2 z
    std::shared_ptr<const MeshData> mesh;
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // Without a material of its own the collider uses the scene's default.
    const std::optional<PhysicMaterial>& material() const { return material_; }
    void setMaterial(std::optional<PhysicMaterial> m);
    // Contact points farther apart than this (m) are not solved; 0 keeps near
    // misses from swallowing a bounce.
    std::optional<float> contactProcessingThreshold() const { return contactThreshold_; }
    void setContactProcessingThreshold(std::optional<float> metres);

    RigidBody* attachedBody() const;
    bool live() const { return bool(state_); }

    virtual ShapeSpec shape() const = 0;
    // Rises with every collider made, copies included: contacts are reported in
    // this order, so a seeded game plays the same wherever its memory lies.
    std::uint64_t creationOrder() const { return order_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Subclasses call this when their shape's values change.
    void shapeChanged();

private:
    friend struct PhysicsWorld;
    friend class Physics;
    bool trigger_ = false;
    std::optional<PhysicMaterial> material_;
    std::optional<float> contactThreshold_;
    LiveState<ColliderState> state_;
    std::uint64_t order_;
};

template <class Derived>
class ColliderOf : public Collider {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace qb
