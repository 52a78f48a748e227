#pragma once
// The physics world of a device. It steps every 0.02 s of game time, hears the
// bodies, colliders and joints of every loaded scene, and calls contact and
// trigger call-ins after the step, never inside it.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/system.h"
#include "platform/physics/collider.h"

namespace qb {

struct PhysicsWorld;

struct RaycastHit {
    Collider* collider;
    Object* object;   // the collider's object
    RigidBody* body;  // the collider's body, if it has one
    Vec3 point;
    Vec3 normal;
    float distance;  // m from the ray's origin
};

class Physics : public System {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    ~Physics() override;

    // --- scene values ---
    Vec3 gravity() const;
    void setGravity(Vec3 metresPerSecondSquared);
    PhysicMaterial defaultMaterial() const;
    void setDefaultMaterial(PhysicMaterial m);

    // --- the solver ---
    // Each step is cut into this many equal parts, with the step's forces applied in each.
    int subSteps() const;
    void setSubSteps(int n);
    void setSolverIterations(int n);
    // Penetration deeper than this (m, below 0) is pushed out apart from the
    // velocities; 0 keeps recovery from adding energy.
    void setSplitImpulsePenetrationThreshold(float metres);

    // --- who touches whom ---
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool layersCollide(int layerA, int layerB) const;
    // For colliders of a body, the pair is ignored between the bodies they belong to.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

    // --- queries ---
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // Every hit, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                       std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // Moves `root` and every body below it at once, stills them and forgets
    // their contacts, so that a jointed figure arrives whole.
    void teleportTree(Object& root, Vec3 position, Quat rotation);

    void physicsStep(float dt) override;
    void animate(float dt, float realDt) override;

    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

Physics& physicsOf(const Component& c);

}  // namespace qb
