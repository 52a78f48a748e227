#pragma once
// A projectile: it sets off at its start velocity and bursts on its first contact.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb {
class Body2D;
}

namespace qb::proto {

class Projectile : public ComponentOf<Projectile>, public Contact2DListener {
public:
    Ref<Object> ExplosionPrefab;
    float DestroyExplosion = 4;  // s
    Vec2 Velocity{0};
    Ref<Body2D> rb;

    void onFirstFrame() override;
    void onContactBegin2D(const Contact2D& c) override;
};

}  // namespace qb::proto
