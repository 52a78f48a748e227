/*
 * Puts one kit texture on all of a figure's garments, skipping missing ones.
 */
#include "menu/figure_skin.h"

#include "platform/render/mesh_renderer.h"

namespace qb::menu {

void FigureSkin::setKit(const ImagePtr& kit) {
    kit_ = kit;
    for (auto& g : garments)
        if (g) g->material.texture = kit;
}

}  // namespace qb::menu
