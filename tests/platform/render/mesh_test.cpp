// Primitive meshes: closed where they should be, facing outwards, the right size.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/mesh.h"

namespace qb {
namespace {

// Every triangle must face away from the middle of a convex shape, or the
// renderer's back-face culling eats it.
void expectFacingOut(const Mesh& m) {
    // The middle of the bounds stands in for a point inside the shape, which holds for convex
    // shapes like the ones checked here.
    Vec3 middle = (m.boundsMin() + m.boundsMax()) * 0.5f;
    int inward = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        // The order of the three corners decides which way this vector points, and its length is
        // twice the triangle's area. Swapping two indices turns it round.
        Vec3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, face) < 1e-12f) continue;  // the poles' slivers
        // Compares the face's direction with the way from the middle to the triangle's centre. For
        // the top of a box both point up and the product is positive; a reversed triangle gives a
        // negative one. The small margin forgives rounding.
        if (glm::dot(face, (a + b + c) / 3.0f - middle) < -1e-6f) ++inward;
    }
    EXPECT_EQ(inward, 0);
}

TEST(Mesh, ConvexPrimitivesFaceOutAndHaveTheirSize) {
    struct Case {
        const char* name;
        // A function rather than a finished mesh, so that the shape is built inside the loop and a
        // failure there carries the case's name.
        std::function<MeshPtr()> make;
        Vec3 size;
    };
    const Case cases[] = {
        {"box",
         [] {
             return Mesh::box({2, 1, 3});
         },
         {2, 1, 3}},
        {"rounded box",
         [] {
             return Mesh::roundedBox({2, 1, 3}, 0.3f);
         },
         {2, 1, 3}},
        {"sphere", [] { return Mesh::sphere(0.5f); }, {1, 1, 1}},
        {"capsule", [] { return Mesh::capsule(0.5f, 3); }, {1, 3, 1}},
        {"cylinder", [] { return Mesh::cylinder(1, 2, 32); }, {2, 2, 2}},
        {"cone", [] { return Mesh::cone(1, 2, 32); }, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = c.make();
        // Without triangles the facing check would pass with nothing looked at, so an empty mesh
        // has to stop the test here.
        ASSERT_FALSE(m->indices.empty());
        expectFacingOut(*m);
        // The sizes are full extents. A capsule's height includes its round ends: radius 0.5 and
        // height 3 give 1 by 3 by 1, not a height of 4.
        Vec3 extent = m->boundsMax() - m->boundsMin();
        EXPECT_NEAR(extent.x, c.size.x, 1e-3f);
        EXPECT_NEAR(extent.y, c.size.y, 1e-3f);
        EXPECT_NEAR(extent.z, c.size.z, 1e-3f);
        for (const Vertex& v : m->vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-3f);
    }
}

// Flat shapes have no inside to point away from, so each case names the direction its triangles
// must face. The quad looks towards -z, where the tests' cameras usually stand, and the others
// look up.
TEST(Mesh, FlatShapesFaceTheirWay) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vec3 facing;
    };
    const Case cases[] = {
        {"disc", Mesh::disc(1), {0, 1, 0}},
        {"ring", Mesh::ring(0.5f, 1), {0, 1, 0}},
        {"plane", Mesh::plane({2, 2}), {0, 1, 0}},
        {"quad", Mesh::quad({2, 2}), {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& m = *c.mesh;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                 cc = m.vertices[m.indices[i + 2]].position;
            Vec3 face = glm::cross(b - a, cc - a);
            // Triangles without area have no direction to compare and are passed over.
            if (glm::dot(face, face) > 1e-12f) {
                EXPECT_GT(glm::dot(face, c.facing), 0);
            }
        }
    }
}

// The second part is scaled by -1 in x. Such a mirror reverses the order of every triangle's
// corners as seen from outside, so merging has to turn the order back or the part would be culled.
TEST(Mesh, MergePlacesTintsAndKeepsMirroredPartsFacingOut) {
    MeshPtr box = Mesh::box({1, 1, 1});
    const Mesh::Part parts[] = {
        {box.get(), glm::translate(Mat4(1), Vec3(5, 0, 0)), Color::hex(0xF0503C)},
        {box.get(), glm::scale(glm::translate(Mat4(1), Vec3(-5, 0, 0)), Vec3(-1, 2, 1)),
         Color::hex(0x38A8F0, 0.5f)},
    };
    MeshPtr merged = Mesh::merge(parts);
    ASSERT_EQ(merged->vertices.size(), box->vertices.size() * 2);
    ASSERT_EQ(merged->indices.size(), box->indices.size() * 2);
    // The boxes are centred on x = -5 and x = 5 and stay 1 wide, mirrored or not, so the ends lie
    // half a unit further out.
    EXPECT_NEAR(merged->boundsMin().x, -5.5f, 1e-5f);
    EXPECT_NEAR(merged->boundsMax().x, 5.5f, 1e-5f);
    EXPECT_NEAR(merged->boundsMax().y, 1.0f, 1e-5f);  // the second part is twice as tall
    // Parts are merged in the order given, so the first vertex belongs to the first part and the
    // last vertex to the second.
    const Vertex& first = merged->vertices.front();
    const Vertex& last = merged->vertices.back();
    EXPECT_EQ(first.color[0], 0xF0);
    EXPECT_EQ(last.color[2], 0xF0);
    EXPECT_EQ(last.color[3], 128);

    // Each half on its own must face out, the mirrored one included.
    for (int half = 0; half < 2; ++half) {
        Mesh part;
        size_t n = box->vertices.size();
        // Cuts one part out again: its vertices are the half-th run of n, and its indices, which
        // count through the whole merged mesh, are brought back to start at 0.
        part.vertices.assign(merged->vertices.begin() + half * n, merged->vertices.begin() + (half + 1) * n);
        for (size_t i = half * box->indices.size(); i < (half + 1) * box->indices.size(); ++i)
            part.indices.push_back(merged->indices[i] - static_cast<std::uint32_t>(half * n));
        SCOPED_TRACE(half);
        expectFacingOut(part);
        for (const Vertex& v : part.vertices) {
            // Checks the stored normals, which the lighting uses and which can be wrong even when
            // the corner order is right.
            Vec3 out = v.position - (part.boundsMin() + part.boundsMax()) * 0.5f;
            EXPECT_GT(glm::dot(v.normal, out), 0);
        }
    }
}

// A part only moved keeps its normals; a turned one turns them; a coloured
// vertex takes the tint on top of its own colour.
TEST(Mesh, AppendTurnsNormalsAndTintsOnTopOfVertexColours) {
    MeshPtr box = Mesh::box({1, 1, 1});
    box->setColor(Color(1, 0.5f, 1, 1));
    struct Case {
        const char* name;
        Mat4 transform;
        Vec3 normalOfRight;  // where the normal of the face towards +x ends up
    };
    const Case cases[] = {
        {"moved", glm::translate(Mat4(1), Vec3(3, 0, 0)), {1, 0, 0}},
        {"turned", glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0)), {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m;
        // The target starts out empty, so its vertex i comes from vertex i of the box. The
        // comparisons below rely on that.
        m.append(*box, c.transform, Color(0.5f, 0.5f, 1, 1));
        int right = 0;
        for (size_t i = 0; i < box->vertices.size(); ++i) {
            // Picks the corners of the face towards +x by their normal in the untransformed box,
            // as positions alone would also match neighbouring faces.
            if (box->vertices[i].normal.x < 0.99f) continue;
            ++right;
            EXPECT_NEAR(glm::distance(m.vertices[i].normal, c.normalOfRight), 0, 1e-5f);
        }
        // Makes sure the loop compared something.
        EXPECT_GT(right, 0);
        EXPECT_EQ(m.vertices[0].color[0], 128);  // white tinted by half
        // The green was stored as 128 of 255, and half of that rounds to 64.
        EXPECT_EQ(m.vertices[0].color[1], 64);   // half, tinted by half
        EXPECT_EQ(m.vertices[0].color[2], 255);
        expectFacingOut(m);
    }
}

TEST(Mesh, FlatteningGivesEachTriangleItsFaceNormal) {
    MeshPtr s = Mesh::sphere(1, 8);
    // Counted before flatten(), which replaces the vertices with three of their own for each
    // triangle. Shared corners could not hold a different normal for each face.
    size_t triangles = s->indices.size() / 3;
    s->flatten();
    ASSERT_EQ(s->vertices.size(), triangles * 3);
    for (size_t i = 0; i < s->indices.size(); i += 3) {
        const Vertex &a = s->vertices[s->indices[i]], &b = s->vertices[s->indices[i + 1]];
        EXPECT_EQ(a.normal, b.normal);
    }
    expectFacingOut(*s);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(Mesh, RoundedShapesCastShadowsWithPlainStandInsOfTheSameOutline) {
    MeshPtr rounded = Mesh::roundedBox({1, 2, 1}, 0.2f);
    ASSERT_TRUE(rounded->shadowMesh);
    EXPECT_LT(rounded->shadowMesh->indices.size() * 4, rounded->indices.size());
    EXPECT_EQ(rounded->shadowMesh->boundsMax(), rounded->boundsMax());

    MeshPtr plain = Mesh::sphere(0.5f);
    const Mesh::Part parts[] = {{rounded.get(), glm::translate(Mat4(1), Vec3(3, 0, 0)), Color()},
                                {plain.get(), Mat4(1), Color()}};
    MeshPtr merged = Mesh::merge(parts);
    ASSERT_TRUE(merged->shadowMesh);
    EXPECT_NEAR(merged->shadowMesh->boundsMax().x, merged->boundsMax().x, 1e-5f);
    EXPECT_NEAR(merged->shadowMesh->boundsMin().x, merged->boundsMin().x, 1e-5f);
    // The span holds the sphere alone.
    EXPECT_FALSE(Mesh::merge(std::span(parts + 1, 1))->shadowMesh);  // nothing to simplify
}

}  // namespace
}  // namespace qb
