/*
 * Fills the inherited mesh and material so that an image's quad is drawn blended and stays out of
 * the shadows.
 */
#include "platform/render/sprite_renderer.h"

namespace qb {

SpriteRenderer::SpriteRenderer(ImagePtr image, Vec2 size, Color tint) {
    mesh = Mesh::quad(size);
    material.texture = std::move(image);
    material.color = tint;
    material.lit = false;
    material.transparent = true;
    material.receiveShadows = false;
    material.doubleSided = true;
    castShadows = false;
}

}  // namespace qb
