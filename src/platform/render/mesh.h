#pragma once
// Triangle meshes made from primitives, and merges of them for static scenery
// and one-draw figures. Primitives are centred on the origin; round ones stand
// along y. Texture v runs down (v 0 is an image's top row).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    std::uint8_t color[4] = {255, 255, 255, 255};  // straight RGBA, multiplies the material
    // For a skinned renderer: the bone that carries the vertex, and whether the
    // material's texture shows on it (a figure's kit does, its face does not).
    std::uint8_t bone = 0;
    std::uint8_t textured = 1;
};

struct MeshGpu;  // the renderer's buffers for a mesh

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles; cross(b - a, c - a) points outwards
    unsigned version = 0;                // bump after changing the data

    // --- primitives ---
    static MeshPtr box(Vec3 size);
    // A box with its edges rounded by `radius`, `segments` steps per rounded edge;
    // by default one step for a small radius and two for a large one. One step,
    // a bevel lit as a curve, reads as round on small edges; each further step
    // nearly triples the triangles, most of them slivers a few pixels wide that
    // a software rasteriser shades in whole blocks.
    static MeshPtr roundedBox(Vec3 size, float radius, int segments = kRoundingByRadius);
    static constexpr int kRoundingByRadius = 0;
    static MeshPtr sphere(float radius, int segments = 24);
    // `height` is the whole length, caps included.
    static MeshPtr capsule(float radius, float height, int segments = 16);
    static MeshPtr cylinder(float radius, float height, int segments = 24);
    static MeshPtr cone(float radius, float height, int segments = 24);
    // Flat and facing up.
    static MeshPtr disc(float radius, int segments = 48);
    static MeshPtr ring(float innerRadius, float outerRadius, int segments = 48);
    // A ring tube: `radius` to the middle of a tube of radius `tube`.
    static MeshPtr torus(float radius, float tube, int segments = 32, int tubeSegments = 8);
    // Flat on the xz plane, facing up.
    static MeshPtr plane(Vec2 size);
    // On the xy plane, facing -z (towards a camera that looks along +z).
    static MeshPtr quad(Vec2 size);

    // --- merging ---
    struct Part {
        const Mesh* mesh = nullptr;
        Mat4 transform{1};
        Color color;            // multiplies the part's vertex colours
        std::uint8_t bone = 0;  // the vertices' bone, `transform` being in its space
        bool textured = true;
    };
    static MeshPtr merge(std::span<const Part> parts);
    void append(const Mesh& other, const Mat4& transform = Mat4(1), Color color = {});

    // Every vertex gets its own copy per triangle with the face's normal.
    void flatten();
    void setColor(Color color);
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // A plainer stand-in with the same outline for drawing shadows, or null:
    // a rounded box casts the shadow of a plain one at a ninth of the triangles.
    MeshPtr shadowMesh;

    std::shared_ptr<MeshGpu> gpu;  // filled in by the renderer when first drawn
    unsigned gpuVersion = ~0u;
};

}  // namespace qb
