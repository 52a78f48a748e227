/*
 * Takes the object's own body when rb is unset, sets its velocity on the first frame and passes
 * contacts to explodeAt().
 */
#include "prototypes/projectile.h"

#include "platform/physics2d/body2d.h"
#include "prototypes/fireballs.h"

namespace qb::proto {

void Projectile::onFirstFrame() {
    if (!rb) rb = object().get<Body2D>();
    if (Body2D* b = rb.get()) b->setVelocity(Velocity);
}

void Projectile::onContactBegin2D(const Contact2D&) {
    explodeAt(object(), ExplosionPrefab, DestroyExplosion);
}

}  // namespace qb::proto
