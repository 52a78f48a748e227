/*
 * Copies the bullet at this object's position and rotation, then activates the copy; an unset
 * Bullet fires nothing.
 */
#include "prototypes/shoot.h"

#include "platform/scene/scene.h"

namespace qb::proto {

void Shoot::onFirstFrame() {
    if (Object* t = Bullet.get())
        object().scene().instantiate(*t, object().position(), object().rotation()).setActive(true);
}

}  // namespace qb::proto
