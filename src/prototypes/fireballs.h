#pragma once
// A fireball: whatever it touches, it bursts into an explosion and is gone.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

// The burst every projectile leaves: a copy of the template where the
// projectile was, removed after `seconds`.
void explodeAt(Object& projectile, const Ref<Object>& explosionTemplate, float seconds);

class Fireballs : public ComponentOf<Fireballs>, public Contact2DListener {
public:
    Ref<Object> ExplosionPrefab;
    float DestroyExplosion = 4;  // s

    void onContactBegin2D(const Contact2D& c) override;
};

}  // namespace qb::proto
