#pragma once
// The inside of the 2D world. Only the 2D physics sources see the solver.
#include <box2d/box2d.h>

#include <set>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/hinge_joint2d.h"

namespace qb {

class Engine;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

struct Body2DState {
    b2Body* body = nullptr;
    unsigned syncedVersion = ~0u;
    int depth = 0;
    // The poses of the last two steps, to draw between them.
    Vec3 previousPosition{0}, currentPosition{0};
    Quat previousRotation{kIdentity}, currentRotation{kIdentity};
};

struct Collider2DState {
    Body2D* body = nullptr;  // the body it belongs to, or null
    b2Body* own = nullptr;   // a static collider's own solver body
    b2Fixture* fixture = nullptr;
    unsigned syncedVersion = ~0u;
};

struct Hinge2DState {
    b2RevoluteJoint* joint = nullptr;
};

struct World2D : b2ContactListener {
    explicit World2D(Engine& engine);
    ~World2D() override;

    // --- membership, called by the components ---
    void addBody(Body2D& b);
    void removeBody(Body2D& b);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void addHinge(HingeJoint2D& j);
    void removeHinge(HingeJoint2D& j);
    void refreshFixture(Collider2D& c);
    void applyMass(Body2D& b);
    void applyMotionSettings(Body2D& b);

    // --- the step ---
    void step(float dt);
    void createPendingHinges();
    void teleportMoved();
    void writeBack();
    void dispatchEvents();
    void interpolate(float blend);
    static void holdPose(Body2D& b);

    static Body2D* findOwner(Object& o);
    void attach(Collider2D& c);
    void detach(Collider2D& c);
    void createHinge(HingeJoint2D& j);
    void destroyHinge(HingeJoint2D& j);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Friction and bounce of two surfaces combine by their average.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    Engine& engine;
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* ground = nullptr;  // what a hinge without a connected body holds on to
    std::vector<Body2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> hinges;
    bool bodiesSorted = false;
    bool muted = false;  // a collider going away sends no leave

    // The earlier-made collider first; pairs sort by the colliders' making.
    struct PairKey {
        Collider2D* a;
        Collider2D* b;
        bool operator<(const PairKey& o) const {
            if (a != o.a) return a->creationOrder() < o.a->creationOrder();
            return b != o.b && b->creationOrder() < o.b->creationOrder();
        }
    };
    struct Event {
        PairKey key;
        Ref<Collider2D> a, b;  // the key's colliders, empty once gone
        bool begin = true;
        bool trigger = false;
        Vec2 point{0};
        Vec2 normal{0};  // towards `a`
    };
    // The event of a solver contact, its pair in the order of making.
    static Event eventOf(b2Contact* contact, bool begin);
    std::vector<Event> events;
    std::set<PairKey> overlaps;  // trigger pairs, for the stay call-in
};

}  // namespace qb
