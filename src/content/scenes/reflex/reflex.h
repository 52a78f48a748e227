/*
 * Declares the reflex scene builder, with Scene only forward-declared.
 */
#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildReflex(Scene& s);
}
