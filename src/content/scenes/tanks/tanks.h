/*
 * Offers the one call that builds the tank game's scene.
 */
#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildTanks(Scene& s);
}
