/*
 * Swaps a projectile for a timed copy of an explosion at the first contact.
 */
#include "prototypes/fireballs.h"

#include "platform/scene/scene.h"

namespace qb::proto {

void explodeAt(Object& projectile, const Ref<Object>& explosionTemplate, float seconds) {
    Scene& scene = projectile.scene();
    if (Object* t = explosionTemplate.get()) {
        Object& boom = scene.instantiate(*t, projectile.position(), projectile.rotation());
        boom.setActive(true);
        scene.destroy(boom, seconds);
    }
    // Outside the template check, so a projectile with no explosion set still disappears.
    scene.destroy(projectile);
}

void Fireballs::onContactBegin2D(const Contact2D&) { explodeAt(object(), ExplosionPrefab, DestroyExplosion); }

}  // namespace qb::proto
