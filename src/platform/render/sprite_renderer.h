#pragma once
// A picture standing in the world: a flat quad facing the camera that looks
// along +z, unlit, blended, tinted by its colour.
#include "platform/render/mesh_renderer.h"

namespace qb {

class SpriteRenderer : public MeshRenderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(ImagePtr image, Vec2 size, Color tint = {});
    std::unique_ptr<Component> clone() const override { return std::make_unique<SpriteRenderer>(*this); }

    const ImagePtr& sprite() const { return material.texture; }
    void setSprite(ImagePtr image) { material.texture = std::move(image); }
    Color color() const { return material.color; }
    void setColor(Color c) { material.color = c; }
};

}  // namespace qb
