#include "platform/render/static_batches.h"

#include <cmath>
#include <map>

#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace qb {
namespace {

// The side of a region, in world units: large enough that an arena is a few
// regions, small enough that a view of one end leaves the other unsent.
constexpr float kRegionSize = 40;

using Region = std::array<int, 3>;

// The world's middle is the middle of a region: scenes stand round it.
Region regionOf(Vec3 p) {
    auto along = [](float v) { return static_cast<int>(std::floor(v / kRegionSize + 0.5f)); };
    return {along(p.x), along(p.y), along(p.z)};
}

// The mesh's triangles, each put with the others whose middle lies in its region.
std::vector<MeshPtr> cutByRegion(const Mesh& m) {
    std::map<Region, std::vector<std::uint32_t>> triangles;  // first index of each
    for (std::uint32_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 middle = (m.vertices[m.indices[i]].position + m.vertices[m.indices[i + 1]].position +
                       m.vertices[m.indices[i + 2]].position) /
                      3.0f;
        triangles[regionOf(middle)].push_back(i);
    }
    std::vector<MeshPtr> pieces;
    std::vector<std::uint32_t> renumbered(m.vertices.size(), ~0u);
    for (const auto& [region, firsts] : triangles) {
        auto piece = std::make_shared<Mesh>();
        for (std::uint32_t first : firsts)
            for (std::uint32_t k = first; k < first + 3; ++k) {
                std::uint32_t v = m.indices[k];
                if (renumbered[v] == ~0u) {
                    renumbered[v] = static_cast<std::uint32_t>(piece->vertices.size());
                    piece->vertices.push_back(m.vertices[v]);
                }
                piece->indices.push_back(renumbered[v]);
            }
        for (std::uint32_t first : firsts)
            for (std::uint32_t k = first; k < first + 3; ++k) renumbered[m.indices[k]] = ~0u;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

bool StaticBatches::takes(const MeshRenderer& r) {
    return r.isStatic && r.bones.empty() && !r.material.transparent && r.mesh && !r.mesh->indices.empty();
}

void StaticBatches::add(const MeshRenderer& r, const Mat4& model) {
    const Material& m = r.material;
    Key key;
    key.layer = r.object().layer;
    key.cell = regionOf(Vec3(model[3]));
    key.texture = m.texture.get();
    key.emissive = {m.emissive.r, m.emissive.g, m.emissive.b, m.emissive.a};
    key.lit = m.lit;
    key.receiveShadows = m.receiveShadows;
    key.doubleSided = m.doubleSided;
    key.castShadows = r.castShadows;
    Group& g = groups_[key];
    if (g.current.empty() && g.merged.empty()) {
        g.batch.material = m;
        g.batch.material.color = Color(1, 1, 1);
        g.batch.layer = key.layer;
        g.casts = r.castShadows;
    }
    g.current.push_back({&r, r.mesh.get(), r.mesh->version, model, m.color});
}

void StaticBatches::merge(Group& g) {
    std::vector<Mesh::Part> parts;
    parts.reserve(g.current.size());
    for (const Member& m : g.current) {
        Mesh::Part p;
        p.mesh = m.mesh;
        p.transform = m.model;
        p.color = Color(m.color.r, m.color.g, m.color.b);  // opaque: the alpha is not drawn
        parts.push_back(p);
    }
    MeshPtr whole = Mesh::merge(parts);
    g.batch.pieces = cutByRegion(*whole);
    g.batch.shadow = nullptr;
    if (g.casts) g.batch.shadow = whole->shadowMesh ? whole->shadowMesh : whole;
}

bool StaticBatches::update() {
    bool shadowsChanged = false;
    batches_.clear();
    for (auto it = groups_.begin(); it != groups_.end();) {
        Group& g = it->second;
        if (g.current.empty()) {
            shadowsChanged |= g.casts;
            it = groups_.erase(it);
            continue;
        }
        if (g.current != g.merged) {
            merge(g);
            ++merges_;
            shadowsChanged |= g.casts;
            g.merged.swap(g.current);
        }
        g.current.clear();
        batches_.push_back(&g.batch);
        ++it;
    }
    return shadowsChanged;
}

}  // namespace qb
