/*
 * Declares the function that builds the combat game into a scene.
 */
#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildCombat(Scene& s);
}
