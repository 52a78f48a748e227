/*
 * Declares the racing scene builder, with Scene only forward-declared.
 */
#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildRacing(Scene& s);
}
