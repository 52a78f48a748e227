/*
 * Declares the push-cars scene builder, with Scene only forward-declared.
 */
#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildPushCars(Scene& s);
}
