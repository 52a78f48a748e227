// The collider shapes, and the Bullet shapes made from them at an object's scale.
#include <glm/gtc/constants.hpp>

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Hulls pad their outside by this (m); the default would fatten small meshes.
constexpr float kHullMargin = 0.01f;
constexpr float kMinimumExtent = 1e-4f;  // m; a flattened shape keeps some thickness

float largest(float a, float b) { return a > b ? a : b; }

// The radius scale of a round shape standing along `axis`.
float acrossAxis(Vec3 s, int axis) {
    // Bullet's round shapes cannot be oval, so the larger of the two cross scales wins: for scale
    // (2, 3, 1) and axis 1 the radius grows by 2, while the height takes the 3.
    return axis == 0 ? largest(s.y, s.z) : axis == 1 ? largest(s.x, s.z) : largest(s.x, s.y);
}

BuiltShape box(const ShapeSpec& spec, Vec3 s) {
    // Bullet wants half extents: size 2 at scale 3 gives half 3, and the volume 8 * 27 = 216 is
    // that of a cube with edge 6.
    Vec3 half = glm::max(spec.size * s * 0.5f, Vec3(kMinimumExtent));
    return {std::make_unique<btBoxShape>(toBt(half)), nullptr, 8 * half.x * half.y * half.z};
}

BuiltShape sphere(const ShapeSpec& spec, Vec3 s) {
    // A sphere stays a sphere under uneven scale, by taking the largest of the three.
    float r = largest(spec.radius * largest(s.x, largest(s.y, s.z)), kMinimumExtent);
    return {std::make_unique<btSphereShape>(r), nullptr, 4.0f / 3.0f * kPi * r * r * r};
}

BuiltShape capsule(const ShapeSpec& spec, Vec3 s) {
    float r = largest(spec.radius * acrossAxis(s, spec.axis), kMinimumExtent);
    float total = spec.height * s[spec.axis];
    // Bullet measures a capsule between the centres of its caps. Height 2 with radius 0.5 leaves a
    // middle of 1; when the height is under two radii the middle is 0 and a sphere of radius r
    // remains.
    float middle = largest(total - 2 * r, 0);
    std::unique_ptr<btCollisionShape> shape;
    if (spec.axis == 0)
        shape = std::make_unique<btCapsuleShapeX>(r, middle);
    else if (spec.axis == 2)
        shape = std::make_unique<btCapsuleShapeZ>(r, middle);
    else
        shape = std::make_unique<btCapsuleShape>(r, middle);
    // The straight middle plus the two caps, which make one whole sphere.
    return {std::move(shape), nullptr, kPi * r * r * (middle + 4.0f / 3.0f * r)};
}

BuiltShape cylinder(const ShapeSpec& spec, Vec3 s) {
    float r = largest(spec.radius * acrossAxis(s, spec.axis), kMinimumExtent);
    float half = largest(spec.height * s[spec.axis] * 0.5f, kMinimumExtent);
    // Bullet takes a cylinder as half extents: the radius on the two cross axes and half the
    // length on its own.
    Vec3 extents(r);
    extents[spec.axis] = half;
    std::unique_ptr<btCollisionShape> shape;
    if (spec.axis == 0)
        shape = std::make_unique<btCylinderShapeX>(toBt(extents));
    else if (spec.axis == 2)
        shape = std::make_unique<btCylinderShapeZ>(toBt(extents));
    else
        shape = std::make_unique<btCylinderShape>(toBt(extents));
    return {std::move(shape), nullptr, kPi * r * r * 2 * half};
}

// The volume of the bounding box, not of the mesh, so it overstates anything that does not fill
// its box. Mass shares between parts rest on it.
float boundsVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    return float(d.x() * d.y() * d.z());
}

// A mesh keeps its signed scale, so that a mirrored object gets a mirrored mesh.
BuiltShape hull(const MeshData& mesh, Vec3 s) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which is then done once after the loop instead of
    // at each point.
    for (Vec3 v : mesh.vertices) shape->addPoint(toBt(v * s), false);
    shape->recalcLocalAabb();
    shape->setMargin(kHullMargin);
    // Measured before the return, since moving shape into the result empties it.
    float volume = boundsVolume(*shape);
    return {std::move(shape), nullptr, volume};
}

BuiltShape triangles(const MeshData& mesh, Vec3 s) {
    auto tris = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are ignored, and at() throws for an index beyond the
    // vertices.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        tris->addTriangle(toBt(mesh.vertices.at(mesh.indices[i]) * s),
                          toBt(mesh.vertices.at(mesh.indices[i + 1]) * s),
                          toBt(mesh.vertices.at(mesh.indices[i + 2]) * s));
    // Without triangles there is nothing to build a tree over, so a tiny box takes its place. Its
    // half extent works out at 0.00005 and is raised to kMinimumExtent.
    if (tris->getNumTriangles() == 0) return box(ShapeSpec{}, Vec3(kMinimumExtent));
    // The shape only refers to tris, so both are returned together and the triangles must outlive
    // the shape.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
    float volume = boundsVolume(*shape);
    return {std::move(shape), std::move(tris), volume};
}

}  // namespace

BuiltShape buildShape(const ShapeSpec& spec, Vec3 scale, bool forBody) {
    // Boxes and round shapes look the same mirrored, so they take the scale without its sign; the
    // mesh branch passes the signed one.
    Vec3 size = glm::abs(scale);
    switch (spec.kind) {
        case ShapeSpec::Kind::Box:
            return box(spec, size);
        case ShapeSpec::Kind::Sphere:
            return sphere(spec, size);
        case ShapeSpec::Kind::Capsule:
            return capsule(spec, size);
        case ShapeSpec::Kind::Cylinder:
            return cylinder(spec, size);
        case ShapeSpec::Kind::ConvexHull:
        case ShapeSpec::Kind::TriangleMesh: {
            if (!spec.mesh || spec.mesh->vertices.empty()) return box(ShapeSpec{}, Vec3(kMinimumExtent));
            // A moving body cannot carry a hollow mesh: it gets the hull.
            bool asHull = spec.kind == ShapeSpec::Kind::ConvexHull || forBody;
            return asHull ? hull(*spec.mesh, scale) : triangles(*spec.mesh, scale);
        }
    }
    return box(spec, size);
}

ShapeSpec BoxCollider::shape() const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

ShapeSpec SphereCollider::shape() const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

ShapeSpec MeshCollider::shape() const {
    ShapeSpec s;
    // TriangleMesh is only a request: buildShape still makes a hull of it when forBody is set.
    s.kind = convex_ ? ShapeSpec::Kind::ConvexHull : ShapeSpec::Kind::TriangleMesh;
    s.mesh = mesh_;
    return s;
}

}  // namespace qb
