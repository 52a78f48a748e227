#pragma once
// The inside of the physics world. Only the physics sources see Bullet.
#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace qb {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat toQuat(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }

// What a Bullet collision object stands for, kept in its user index.
enum OwnerTag { kBodyTag = 1, kColliderTag = 2 };

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;  // the mesh a triangle shape reads
    float volume = 0;                           // m³
};
// `scale` is the object's, signs included; boxes and round shapes take its size.
BuiltShape buildShape(const ShapeSpec& spec, Vec3 scale, bool forBody);

struct MassPart {
    const btCollisionShape* shape;
    btTransform pose;  // in the body's object frame
    float volume;
};
struct MassProperties {
    Vec3 centre{0};
    Vec3 inertia{1};
};
MassProperties massProperties(const std::vector<MassPart>& parts, float mass);
Vec3 inertiaAbout(const std::vector<MassPart>& parts, float mass, Vec3 centre);

struct ColliderState {
    BuiltShape built;
    Vec3 builtScale{0};
    bool shapeStale = true;
    bool poseStale = true;
    RigidBody* body = nullptr;               // the body it belongs to
    int childIndex = -1;                     // its place in the body's compound shape
    btTransform bodyPose;                    // in the body's object frame (m)
    std::unique_ptr<btCollisionObject> own;  // a static or trigger collider's own object
    unsigned syncedVersion = 0;
    float friction = 0, restitution = 0;
};

struct BodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<Collider*> solids;  // in the compound's order
    Vec3 com{0};
    Vec3 unitInertia{1};  // inertia per kilogram
    bool shapeStale = true;
    bool poseStale = false;
    unsigned syncedVersion = 0;
    int depth = 0;
    Vec3 force{0}, torque{0};  // for the next step, N and N·m
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    Vec3 previousPosition{0}, currentPosition{0};
    Quat previousRotation{kIdentity}, currentRotation{kIdentity};
    Vec3 stepStartVelocity{0};
};

struct JointState {
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    RigidBody* a = nullptr;
    RigidBody* b = nullptr;
};

struct PairFilter : btOverlapFilterCallback {
    struct PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld {
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();

    // --- membership, called by the components ---
    void addBody(RigidBody& rb);
    void removeBody(RigidBody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void colliderChanged(Collider& c);
    void bodySettingsChanged(RigidBody& rb);
    void jointSettingsChanged(Joint& j);
    void setKinematic(RigidBody& rb);

    // --- bringing the world up to the objects ---
    void prepare();
    void noteObjectChanges();
    void resolve();
    void assignOwner(Collider& c);
    void detach(Collider& c);
    void rebuildBody(RigidBody& rb);
    void rebuildOwnObject(Collider& c);
    void applyObjectPoses();
    void teleportBody(RigidBody& rb);
    void placeOwnObject(Collider& c);
    void createPendingJoints();
    void createJoint(Joint& j);
    void destroyJoint(Joint& j);
    void applyFreedoms(Joint& j);
    // Takes the body out of the world with its joints, runs `change`, and puts
    // both back, so that flags, mass and filters are taken afresh.
    void reinsert(RigidBody& rb, const std::function<void()>& change = {});
    void refreshMaterial(Collider& c);
    // Bodies resting on something that goes must not sleep on in the air.
    void wakeTouching(const btCollisionObject* o);
    void purgePairs(const void* key);

    // --- the step ---
    void step(float dt);
    void applyStepForces(float subDt);
    void moveKinematics(float progress);
    void followBodies();
    void writeBack();
    void recordVersions();
    void interpolate(float blend);

    // --- call-ins ---
    void gatherTouches();
    void dispatchEvents();

    // The key under which a collider meets others: its body's when it is part of one.
    static const void* collisionKey(const Collider& c);
    static RigidBody* findOwner(Object& o);
    // The collider a contact or hit names; `childIndex` picks a part of a body's shape.
    static Collider* colliderAt(const btCollisionObject* o, int childIndex);
    // A body's Bullet frame, at its centre of mass, from its object's pose.
    static btTransform objectFrame(const RigidBody& rb);
    static btTransform poseInBody(const Collider& c, const RigidBody& rb);
    static Vec3 velocityAtStepStart(const Collider& c);
    static bool averageMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0,
                                 int index0, const btCollisionObjectWrapper* w1, int part1, int index1);
    struct Side {
        int layer;
        RigidBody* body;
        bool dynamic;
        bool trigger;
        const void* key;
    };
    static Side sideOf(const btCollisionObject* o);
    void applyMass(RigidBody& rb);
    void applyMotionSettings(RigidBody& rb);
    void ensureShape(Collider& c, bool forBody);

    Engine& engine;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<RigidBody*> bodies;  // parents before children
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;
    std::array<std::uint32_t, Physics::kLayerCount> layerMasks;
    std::set<std::pair<const void*, const void*>> ignoredPairs;
    PhysicMaterial defaultMaterial;
    int subSteps = 1;
    bool structureDirty = true;

    // The earlier-made collider first; pairs sort by the colliders' making.
    struct PairKey {
        Collider* a;
        Collider* b;
        bool operator<(const PairKey& o) const {
            if (a != o.a) return a->creationOrder() < o.a->creationOrder();
            return b != o.b && b->creationOrder() < o.b->creationOrder();
        }
    };
    struct Touch {
        bool trigger = false;
        Vec3 point{0};
        Vec3 normal{0};  // towards `a`
    };
    std::map<PairKey, Touch> touching, touchedBefore;
};

}  // namespace qb
