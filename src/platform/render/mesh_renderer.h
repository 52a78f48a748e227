#pragma once
// Draws a shared mesh with a material at its object's pose. Disabling the
// component hides it.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace qb {

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, Material mat) : mesh(std::move(m)), material(std::move(mat)) {}

    MeshPtr mesh;
    Material material;
    bool castShadows = true;
    // Static renderers never move: their shadows are drawn once and kept.
    bool isStatic = false;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qb
