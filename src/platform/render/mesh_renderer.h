#pragma once
// Draws a shared mesh with a material at its object's pose. Disabling the
// component hides it.
#include <vector>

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
    // A skinned renderer: each vertex is given in the space of bones[vertex.bone]
    // and drawn where that object is, so that a jointed figure is one draw. The
    // renderer's own object then only decides whether it shows.
    static constexpr int kMaxBones = 16;
    std::vector<Ref<Object>> bones;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qb
