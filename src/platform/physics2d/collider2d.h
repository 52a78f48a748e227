#pragma once
// 2D colliders give objects a shape in the plane. A collider belongs to the
// nearest 2D body at or above its object; without one it is static. A trigger
// only reports overlaps.
#include "platform/core/component.h"

namespace qb {

class Body2D;
struct Collider2DState;

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 offset{0};
    Vec2 size{1};  // box edge lengths
    float radius = 0.5f;
};

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    float friction() const { return friction_; }
    float bounciness() const { return bounciness_; }
    void setMaterial(float friction, float bounciness);
    float density() const { return density_; }
    void setDensity(float kgPerSquareUnit);
    // Colliders of the same group above 0 never touch: the parts of one figure.
    int group() const { return group_; }
    void setGroup(int g);

    Body2D* attachedBody() const;
    bool live() const { return state_ != nullptr; }
    // Rises with every collider made, copies included: contacts and overlaps are
    // reported in this order, so a seeded game plays the same wherever its memory lies.
    std::uint64_t creationOrder() const { return order_; }

    virtual Shape2D shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    void shapeChanged();

private:
    friend struct World2D;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    int group_ = 0;
    Collider2DState* state_ = nullptr;  // owned by the world while the collider is in it
    std::uint64_t order_;
};

class BoxCollider2D : public Collider2D {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    Shape2D shape() const override { return {Shape2D::Kind::Box, offset_, size_, 0}; }
    void setSize(Vec2 size);
    void setOffset(Vec2 offset);

private:
    Vec2 size_{1};
    Vec2 offset_{0};
};

class CircleCollider2D : public Collider2D {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<CircleCollider2D>(*this); }
    Shape2D shape() const override { return {Shape2D::Kind::Circle, offset_, Vec2(0), radius_}; }
    void setRadius(float r);
    void setOffset(Vec2 offset);

private:
    float radius_ = 0.5f;
    Vec2 offset_{0};
};

}  // namespace qb
