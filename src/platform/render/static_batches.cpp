#include "platform/render/static_batches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace qb {
namespace {

// The side of a region, in world units: large enough that an arena is a few
// regions, small enough that a view of one end of a long track leaves the
// other unsent. Regions are columns: the scenes spread over the ground.
constexpr float kRegionSize = 60;

using Region = std::array<int, 2>;

// The world's middle is the middle of a region: scenes stand round it.
Region regionOf(Vec3 p) {
    auto along = [](float v) { return static_cast<int>(std::floor(v / kRegionSize + 0.5f)); };
    return {along(p.x), along(p.z)};
}

// The mesh's triangles, each put with the others whose middle lies in its region.
std::vector<MeshPtr> cutByRegion(const MeshPtr& m) {
    const std::vector<Vertex>& vertices = m->vertices;
    const std::vector<std::uint32_t>& indices = m->indices;
    // A scene has a few dozen regions at most: a short list, searched from the
    // last one found, beats a map for the tens of thousands of triangles.
    std::vector<Region> regions;
    std::vector<std::uint16_t> regionOfTriangle(indices.size() / 3);
    std::vector<size_t> triangles;  // per region
    size_t last = 0;
    for (size_t t = 0; t < regionOfTriangle.size(); ++t) {
        const std::uint32_t* c = &indices[3 * t];
        Region r =
            regionOf((vertices[c[0]].position + vertices[c[1]].position + vertices[c[2]].position) / 3.0f);
        if (last >= regions.size() || regions[last] != r) {
            last = static_cast<size_t>(std::find(regions.begin(), regions.end(), r) - regions.begin());
            if (last == regions.size()) {
                regions.push_back(r);
                triangles.push_back(0);
            }
        }
        regionOfTriangle[t] = static_cast<std::uint16_t>(last);
        ++triangles[last];
    }
    if (regions.size() <= 1 || regions.size() > UINT16_MAX) return {m};
    std::vector<MeshPtr> pieces(regions.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
        pieces[k] = std::make_shared<Mesh>();
        pieces[k]->indices.reserve(3 * triangles[k]);
        pieces[k]->vertices.reserve(2 * triangles[k]);
    }
    // A vertex shared by triangles of two regions is copied into each.
    std::vector<std::uint32_t> renumbered(vertices.size(), ~0u);
    std::vector<std::uint16_t> renumberedIn(vertices.size(), 0);
    for (size_t t = 0; t < regionOfTriangle.size(); ++t) {
        std::uint16_t k = regionOfTriangle[t];
        Mesh& piece = *pieces[k];
        for (size_t c = 3 * t; c < 3 * t + 3; ++c) {
            std::uint32_t v = indices[c];
            if (renumbered[v] == ~0u || renumberedIn[v] != k) {
                renumbered[v] = static_cast<std::uint32_t>(piece.vertices.size());
                renumberedIn[v] = k;
                piece.vertices.push_back(vertices[v]);
            }
            piece.indices.push_back(renumbered[v]);
        }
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
    g.batch.pieces = cutByRegion(whole);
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
