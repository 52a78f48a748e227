// Ray casts against the colliders of the world.
#include <algorithm>

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Casts a ray through Bullet and returns the hits, nearest first. castRay brings the world up to
// date, lets RayCollector gather the hits that pass the filters, and sorts them by distance.
// raycast keeps the first of that list, so it does the same work as raycastAll.
constexpr float kLongestRay = 10000;  // m; an endless ray is cut here

struct RayCollector : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    std::uint32_t layerMask;
    bool hitTriggers;
    std::vector<RaycastHit> hits;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // In a body's compound shape this index is the number of the part, which colliderAt turns
        // into a collider. A collider with an object of its own has no parts, and its index may be
        // a triangle of a mesh, so it is dropped.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (r.m_collisionObject->getUserIndex() == kColliderTag) child = -1;
        Collider* c = PhysicsWorld::colliderAt(r.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray at its full length, so a rejected
        // collider hides nothing behind it.
        if (!c || !c->live()) return m_closestHitFraction;
        int layer = c->object().layer;
        if (layer < 0 || layer >= Physics::kLayerCount || !(layerMask & (1u << layer)))
            return m_closestHitFraction;
        if (c->isTrigger() && !hitTriggers) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The hit fraction runs from 0 to 1 along the cut ray: 0.3 of a 50 m ray is 15 m.
        float length = float((to - from).length());
        hits.push_back({c, &c->object(), c->attachedBody(), toVec(from.lerp(to, r.m_hitFraction)),
                        glm::normalize(toVec(normal)), float(r.m_hitFraction) * length});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

std::vector<RaycastHit> castRay(PhysicsWorld& w, Vec3 origin, Vec3 direction, float maxDistance,
                                std::uint32_t mask, bool hitTriggers) {
    if (glm::length(direction) <= 0) return {};
    // Objects may have been moved since the last step; without this the ray would meet them in
    // their old places.
    w.prepare();
    RayCollector ray;
    ray.from = toBt(origin);
    ray.to = toBt(origin + glm::normalize(direction) * std::min(maxDistance, kLongestRay));
    ray.layerMask = mask;
    ray.hitTriggers = hitTriggers;
    w.world.rayTest(ray.from, ray.to, ray);
    std::sort(ray.hits.begin(), ray.hits.end(),
              [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return ray.hits;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers) {
    auto hits = castRay(*world_, origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, bool hitTriggers) {
    return castRay(*world_, origin, direction, maxDistance, layerMask, hitTriggers);
}

}  // namespace qb
