#pragma once
// Static renderers that are drawn alike are merged, region by region, into one
// mesh each: an arena of a hundred walls and crates then costs a few draws. A
// software rasteriser pays for every draw, and shades every vertex sent, on the
// thread that sends them: so the merge is also cut by region of the world, and
// a track as long as the camera's travel sends only the stretch in view.
//
// Members are given again every frame; a group is merged anew only when its
// members, their poses, meshes or colours differ from those it was merged from.
#include <array>
#include <compare>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace qb {

class MeshRenderer;

class StaticBatches {
public:
    struct Batch {
        std::vector<MeshPtr> pieces;  // in world space, each member's colour in its vertices
        MeshPtr shadow;               // what the members cast, whole; null if they cast none
        Material material;            // the members' own, its colour white
        int layer = 0;
    };

    // Whether a renderer is drawn as part of a batch rather than on its own.
    static bool takes(const MeshRenderer& r);

    // Each batched renderer of this frame, with the matrix it is drawn at.
    void add(const MeshRenderer& r, const Mat4& model);
    // Merges the groups whose members changed since their last merge and drops
    // the empty ones. True if a group that casts shadows changed.
    bool update();
    // The batches as `update` left them.
    const std::vector<const Batch*>& batches() const { return batches_; }
    int merges() const { return merges_; }  // groups merged since the start

private:
    struct Key {
        int layer = 0;
        std::array<int, 2> cell{};  // region of the world the members stand in
        const Image* texture = nullptr;
        std::array<float, 4> emissive{};
        bool lit = true, receiveShadows = true, doubleSided = false, castShadows = true;
        auto operator<=>(const Key&) const = default;
    };
    struct Member {
        const MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        unsigned version = 0;
        Mat4 model{1};
        Color color;
        bool operator==(const Member& o) const {
            return renderer == o.renderer && mesh == o.mesh && version == o.version && model == o.model &&
                   color.r == o.color.r && color.g == o.color.g && color.b == o.color.b;
        }
    };
    struct Group {
        std::vector<Member> merged, current;  // what the batch was made of, and this frame's
        Batch batch;
        bool casts = false;
    };
    static void merge(Group& g);

    std::map<Key, Group> groups_;
    std::vector<const Batch*> batches_;
    int merges_ = 0;
};

}  // namespace qb
