/*
 * Builds triangle meshes from sheets: a primitive gives addGrid a function from (u, v) to a
 * vertex, and addGrid lays out the vertices and two triangles per cell. orientTriangles then
 * settles the winding from the normals, so a generator has to get its normals right but not its
 * corner order. merge and append bake transforms and tints into copies of finished meshes, while
 * flatten and setColor rewrite a mesh in place. append, flatten and setColor raise the version,
 * which marks the data as changed.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Clamps before scaling, so out-of-range colours saturate instead of wrapping, and rounds to
// nearest: 0.5 gives 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Adds a (nu+1) x (nv+1) sheet of vertices made by `make(u, v)` with u, v in 0..1.
template <class F>
void addGrid(Mesh& m, int nu, int nv, F make) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i)
            m.vertices.push_back(make(static_cast<float>(i) / nu, static_cast<float>(j) / nv));
    // Rows are nu + 1 vertices long: with nu 2, at(1, 1) is base + 4. The base lets several sheets
    // share one mesh. On round shapes the first and last columns coincide but keep separate u
    // values, so a texture can wrap around.
    auto at = [&](int i, int j) { return base + static_cast<std::uint32_t>(j * (nu + 1) + i); };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i)
            m.indices.insert(m.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                               at(i + 1, j + 1), at(i, j + 1)});
}

// Turns every triangle so that its winding agrees with its vertices' normals;
// the generators then need not care about the order of their corners.
void orientTriangles(Mesh& m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vertex& a = m.vertices[m.indices[t]];
        const Vertex& b = m.vertices[m.indices[t + 1]];
        const Vertex& c = m.vertices[m.indices[t + 2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses the winding. A triangle without area, as at the centre of
        // a cap, gives 0 and is left alone.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

Vertex vertex(Vec3 p, Vec3 n, Vec2 uv) {
    Vertex v;
    v.position = p;
    v.normal = n;
    v.uv = uv;
    return v;
}

// Turn 0 points along +z and a quarter turn along +x.
Vec3 onCircle(float turn, float radius, float y) {
    float a = turn * 2.0f * kPi;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

// A flat cap facing up (dir 1) or down (dir -1) at height y.
void addCap(Mesh& m, float radius, float y, float dir, int segments) {
    // The v 0 row collapses onto the centre and v 1 is the rim. Texture coordinates fit the circle
    // inside the image, with +z towards its top; the radius must not be zero, as it divides.
    addGrid(m, segments, 1, [&](float u, float v) {
        Vec3 p = onCircle(u, radius * v, y);
        return vertex(p, {0, dir, 0}, {0.5f + p.x / (2 * radius), 0.5f - p.z / (2 * radius)});
    });
}

// The six faces of a box of half size `h`, each an n x n sheet whose points
// sit on the surface of the box shrunk by `radius` and then pushed out again:
// flat faces with rounded edges and corners.
MeshPtr makeBox(Vec3 h, float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    Vec3 inner = h - Vec3(radius);
    // Sheet coordinates: the rounded strip, one flat span, the other strip.
    std::vector<float> steps;
    for (int i = 0; i <= segments; ++i) steps.push_back(static_cast<float>(i) / std::max(segments, 1));
    // With half 1, radius 0.2 and two segments, the six points are -1, -0.9, -0.8, 0.8, 0.9 and 1:
    // five cells, the middle one being the flat span.
    auto coordinate = [&](int i, float half, float r) {
        int n = static_cast<int>(steps.size());
        if (i < n) return -half + r * steps[i];
        return half - r + r * steps[i - n];
    };
    int n = segments > 0 ? 2 * (segments + 1) - 1 : 1;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            addGrid(*m, n, n, [&](float fu, float fv) {
                // Recovers the whole column and row numbers from the fractions addGrid passes;
                // rounding absorbs the floating point error.
                int iu = static_cast<int>(std::lround(fu * n)), iv = static_cast<int>(std::lround(fv * n));
                Vec3 p(0);
                p[axis] = side * h[axis];
                p[ua] = segments > 0 ? coordinate(iu, h[ua], radius) : (fu * 2 - 1) * h[ua];
                p[va] = segments > 0 ? coordinate(iv, h[va], radius) : (fv * 2 - 1) * h[va];
                // The nearest point of the shrunken box. On the flat span the way out from it runs
                // straight along the axis; near edges and corners it leans, which gives the
                // rounding. For half size 1 and radius 0.2, the corner (1, 1, 1) has its core at
                // 0.8 and moves in to about 0.915 on each axis.
                Vec3 core = glm::clamp(p, -inner, inner);
                Vec3 out = p - core;
                Vec3 normal(0);
                normal[axis] = side;
                if (glm::dot(out, out) > 1e-12f && radius > 0) {
                    normal = glm::normalize(out);
                    p = core + normal * radius;
                }
                return vertex(p, normal, {fu, 1 - fv});
            });
        }
    }
    orientTriangles(*m);
    return m;
}

}  // namespace

MeshPtr Mesh::box(Vec3 size) {
    // The shortcut below needs positive sizes: a negative factor would turn some faces' winding
    // against their normals, so such boxes are built in full and oriented from their real corners.
    if (glm::any(glm::lessThanEqual(size, Vec3(0)))) return makeBox(size * 0.5f, 0, 0);
    // Scenery takes boxes by the thousand: the unit box scaled is the same box,
    // its corners halves of the size and its faces turned the same way.
    static const Mesh unit = *makeBox(Vec3(0.5f), 0, 0);
    auto m = std::make_shared<Mesh>(unit);
    for (Vertex& v : m->vertices) v.position *= size;
    return m;
}

MeshPtr Mesh::roundedBox(Vec3 size, float radius, int segments) {
    Vec3 h = size * 0.5f;
    // No more than half the shortest side, or opposite rounded strips would overlap: a 1 x 1 x 0.2
    // box allows 0.1.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    constexpr float kLargeRadius = 0.25f;  // world units: a hedge's, a house's corner
    // The constant is 0, so passing 0 segments also asks for the automatic choice; only a negative
    // count falls through to the plain box.
    if (segments == kRoundingByRadius) segments = radius > kLargeRadius ? 2 : 1;
    if (radius <= 0 || segments < 1) return box(size);
    MeshPtr m = makeBox(h, radius, segments);
    // With one segment, each face has 3 x 3 cells, 108 triangles in all, against 12 for the plain
    // box.
    m->shadowMesh = box(size);
    return m;
}

// A height of twice the radius leaves no shaft, so the two hemispheres meet.
MeshPtr Mesh::sphere(float radius, int segments) { return capsule(radius, 2 * radius, segments); }

MeshPtr Mesh::capsule(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 4);
    int rings = std::max(segments / 4, 2);  // per hemisphere
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below the
    // diameter gives 0, and the result is a full sphere, taller than asked.
    float shaft = std::max(height * 0.5f - radius, 0.0f);
    for (float dir : {1.0f, -1.0f}) {
        addGrid(*m, segments, rings, [&](float u, float v) {
            float polar = v * kPi * 0.5f;  // 0 at the pole, a quarter turn at the rim
            Vec3 n = onCircle(u, std::sin(polar), dir * std::cos(polar));
            Vec3 p = n * radius + Vec3(0, dir * shaft, 0);
            // The top cap takes the first quarter of the texture's height, the shaft the middle
            // half and the bottom cap the last quarter, so v runs on without a jump.
            return vertex(p, n, {u, dir > 0 ? v * 0.25f : 1 - v * 0.25f});
        });
    }
    if (shaft > 0)
        addGrid(*m, segments, 1, [&](float u, float v) {
            Vec3 n = onCircle(u, 1, 0);
            return vertex(n * radius + Vec3(0, shaft * (1 - 2 * v), 0), n, {u, 0.25f + v * 0.5f});
        });
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    float h = height * 0.5f;
    addGrid(*m, segments, 1, [&](float u, float v) {
        Vec3 n = onCircle(u, 1, 0);
        return vertex(n * radius + Vec3(0, h - v * height, 0), n, {u, v});
    });
    // The caps bring rim vertices of their own, since side and cap need different normals there
    // for a sharp edge.
    addCap(*m, radius, h, 1, segments);
    addCap(*m, radius, -h, -1, segments);
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::cone(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    float h = height * 0.5f;
    // Tilts the side normals upwards. With radius 1 and height 2 the side runs (1, -2) outwards
    // and down, and the normal (1, 0.5) is perpendicular to it. The height must not be zero.
    float slope = radius / height;
    addGrid(*m, segments, 1, [&](float u, float v) {
        Vec3 n = glm::normalize(onCircle(u, 1, slope));
        return vertex(onCircle(u, radius * v, h - v * height), n, {u, v});
    });
    addCap(*m, radius, -h, -1, segments);
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::disc(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    addCap(*m, radius, 0, 1, segments);
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::ring(float innerRadius, float outerRadius, int segments) {
    auto m = std::make_shared<Mesh>();
    addGrid(*m, segments, 1, [&](float u, float v) {
        return vertex(onCircle(u, lerp(innerRadius, outerRadius, v), 0), {0, 1, 0}, {u, v});
    });
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::torus(float radius, float tube, int segments, int tubeSegments) {
    auto m = std::make_shared<Mesh>();
    addGrid(*m, segments, tubeSegments, [&](float u, float v) {
        // The angle around the tube starts at its outermost point and goes over the top first.
        float a = v * 2 * kPi;
        Vec3 out = onCircle(u, 1, 0);
        Vec3 n = out * std::cos(a) + Vec3(0, std::sin(a), 0);
        return vertex(out * radius + n * tube, n, {u, v});
    });
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::plane(Vec2 size) {
    auto m = std::make_shared<Mesh>();
    addGrid(*m, 1, 1, [&](float u, float v) {
        return vertex({(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {0, 1, 0}, {u, v});
    });
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::quad(Vec2 size) {
    auto m = std::make_shared<Mesh>();
    addGrid(*m, 1, 1, [&](float u, float v) {
        // The normal faces -z, and v 0 lies on the upper edge, so an image stands upright.
        return vertex({(u - 0.5f) * size.x, (0.5f - v) * size.y, 0}, {0, 0, -1}, {u, v});
    });
    orientTriangles(*m);
    return m;
}

MeshPtr Mesh::merge(std::span<const Part> parts) {
    auto m = std::make_shared<Mesh>();
    size_t vertices = 0, indices = 0;
    // Counts first, so that the vectors are allocated once. Every part must have a mesh; its
    // pointer is followed unchecked.
    for (const Part& p : parts) {
        vertices += p.mesh->vertices.size();
        indices += p.mesh->indices.size();
    }
    m->vertices.reserve(vertices);
    m->indices.reserve(indices);
    auto appendPart = [](Mesh& to, const Mesh& from, const Part& p, Color color) {
        size_t first = to.vertices.size();
        to.append(from, p.transform, color);
        for (size_t i = first; i < to.vertices.size(); ++i) {
            // append copies the bone and texture flag of the source vertices; the part's own
            // values replace them here.
            to.vertices[i].bone = p.bone;
            to.vertices[i].textured = p.textured ? 1 : 0;
        }
    };
    for (const Part& p : parts) appendPart(*m, *p.mesh, p, p.color);
    bool anyStandIn =
        std::any_of(parts.begin(), parts.end(), [](const Part& p) { return p.mesh->shadowMesh; });
    if (anyStandIn) {
        m->shadowMesh = std::make_shared<Mesh>();
        for (const Part& p : parts)
            appendPart(*m->shadowMesh, p.mesh->shadowMesh ? *p.mesh->shadowMesh : *p.mesh, p, Color());
    }
    return m;
}

// The other mesh must not be this one, as both vectors grow while it is read. Its shadowMesh is
// not carried over; merge takes care of that.
void Mesh::append(const Mesh& other, const Mat4& transform, Color color) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    glm::mat3 linear(transform);
    // Scenery is mostly parts moved into place: no turn, no scale, and a
    // product with the identity would give back the very same numbers.
    bool moveOnly = linear == glm::mat3(1);
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0). It needs a transform that can be inverted,
    // so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    Vec3 offset(transform[3]);
    // A mirroring transform turns the winding inside out.
    bool mirrored = glm::determinant(linear) < 0;
    float tint[4] = {color.r, color.g, color.b, color.a};
    std::uint8_t fullTinted[4];  // most vertices are plain white
    for (int c = 0; c < 4; ++c) fullTinted[c] = toByte(tint[c]);
    // Grown as a vector grows, so that many small parts cost no more than one large.
    auto grow = [](auto& v, size_t more) {
        if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, 2 * v.capacity()));
    };
    grow(vertices, other.vertices.size());
    for (const Vertex& from : other.vertices) {
        Vertex v = from;
        v.position = moveOnly ? from.position + offset : Vec3(transform * Vec4(from.position, 1));
        v.normal = glm::normalize(moveOnly ? from.normal : normalMatrix * from.normal);
        // A full channel times the tint is the tint itself, so the value computed once is reused.
        // Otherwise both multiply: 128 under a tint of 0.5 gives 64.
        for (int c = 0; c < 4; ++c)
            v.color[c] = from.color[c] == 255 ? fullTinted[c] : toByte(from.color[c] / 255.0f * tint[c]);
        vertices.push_back(v);
    }
    size_t first = indices.size();
    indices.resize(first + other.indices.size());
    std::uint32_t* out = indices.data() + first;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        std::uint32_t b = base + other.indices[i + 1], c = base + other.indices[i + 2];
        out[i] = base + other.indices[i];
        out[i + 1] = mirrored ? c : b;
        out[i + 2] = mirrored ? b : c;
    }
    ++version;
}

void Mesh::flatten() {
    std::vector<Vertex> out;
    out.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        // The normal follows the winding, so triangles must already face outwards. One without
        // area keeps a zero normal, as normalising it would divide by zero.
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(n, n) > 0) n = glm::normalize(n);
        a.normal = b.normal = c.normal = n;
        out.insert(out.end(), {a, b, c});
    }
    vertices = std::move(out);
    // Vertices now stand in triangle order, so the indices simply count up: a plain box goes from
    // 24 vertices to 36. The index count must be a multiple of three to match.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint32_t>(i);
    ++version;
}

// Replaces the vertex colours, where append multiplies them.
void Mesh::setColor(Color color) {
    for (Vertex& v : vertices) {
        v.color[0] = toByte(color.r);
        v.color[1] = toByte(color.g);
        v.color[2] = toByte(color.b);
        v.color[3] = toByte(color.a);
    }
    ++version;
}

// The first vertex seeds the result, since starting from zero would pull the origin into the
// bounds. An empty mesh gives zero.
Vec3 Mesh::boundsMin() const {
    Vec3 lo(0);
    for (size_t i = 0; i < vertices.size(); ++i)
        lo = i ? glm::min(lo, vertices[i].position) : vertices[i].position;
    return lo;
}

Vec3 Mesh::boundsMax() const {
    Vec3 hi(0);
    for (size_t i = 0; i < vertices.size(); ++i)
        hi = i ? glm::max(hi, vertices[i].position) : vertices[i].position;
    return hi;
}

}  // namespace qb
