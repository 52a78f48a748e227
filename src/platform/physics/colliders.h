/*
 * Keeps the settings of the concrete colliders and reports their changes to the physics world.
 * Each setter stores its value and calls shapeChanged, which has an effect only while the collider
 * is live. shape() packs the current values, unscaled, into a ShapeSpec from which buildShape
 * makes the Bullet shape. Setters neither check ranges nor compare with the old value, so setting
 * the same value again still reports a change.
 */
#pragma once
// The collider shapes. Sizes are in the object's local units and follow its scale.
#include "platform/physics/collider.h"

namespace qb {

class BoxCollider : public ColliderOf<BoxCollider> {
public:
    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void setCenter(Vec3 c) {
        center_ = c;
        shapeChanged();
    }
    void setSize(Vec3 s) {
        size_ = s;
        shapeChanged();
    }
    ShapeSpec shape() const override;

private:
    Vec3 center_{0};
    Vec3 size_{1};
};

class SphereCollider : public ColliderOf<SphereCollider> {
public:
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void setCenter(Vec3 c) {
        center_ = c;
        shapeChanged();
    }
    void setRadius(float r) {
        radius_ = r;
        shapeChanged();
    }
    ShapeSpec shape() const override;

private:
    Vec3 center_{0};
    float radius_ = 0.5f;
};

// A round shape along `axis`, `height` long: a capsule (round-ended, height from
// cap to cap) or a cylinder.
template <class Derived, ShapeSpec::Kind kKind>
class AxialCollider : public ColliderOf<Derived> {
public:
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int axis() const { return axis_; }
    void setCenter(Vec3 c) {
        center_ = c;
        // The base class depends on the template parameter, so the inherited method is found only
        // through this->.
        this->shapeChanged();
    }
    void setRadius(float r) {
        radius_ = r;
        this->shapeChanged();
    }
    void setHeight(float h) {
        height_ = h;
        this->shapeChanged();
    }
    void setAxis(int a) {
        axis_ = a;
        this->shapeChanged();
    }
    ShapeSpec shape() const override {
        ShapeSpec s;
        s.kind = kKind;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        // The axis is clamped here and not in the setter: after setAxis(5), axis() returns 5 while
        // the shape lies along 2. Later code indexes vectors with this value.
        s.axis = glm::clamp(axis_, 0, 2);
        return s;
    }

private:
    Vec3 center_{0};
    float radius_ = 0.5f;
    // From end to end: with the default radius of 0.5, a capsule has a straight middle of 1.
    float height_ = 2;
    int axis_ = 1;
};

class CapsuleCollider : public AxialCollider<CapsuleCollider, ShapeSpec::Kind::Capsule> {};
class CylinderCollider : public AxialCollider<CylinderCollider, ShapeSpec::Kind::Cylinder> {};

// A triangle mesh for static scenery, or its convex hull, which bodies can move.
class MeshCollider : public ColliderOf<MeshCollider> {
public:
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
    bool convex() const { return convex_; }
    // Null is allowed: buildShape then uses a tiny box.
    void setMesh(std::shared_ptr<const MeshData> m) {
        mesh_ = std::move(m);
        shapeChanged();
    }
    void setConvex(bool on) {
        convex_ = on;
        shapeChanged();
    }
    ShapeSpec shape() const override;

private:
    // Copies of the collider share this data; only the pointer is copied.
    std::shared_ptr<const MeshData> mesh_;
    bool convex_ = false;
};

}  // namespace qb
