// Membership and the step of the 2D world: bodies follow their objects when
// those are moved by hand, and move them after every step.
#include "platform/physics2d/world2d.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics2d/angles2d.h"

namespace qb {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Counts the ancestors: a root gives 0, its grandchild 2. writeBack sorts by this to place parents
// before children.
int depthOf(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

Vec2 planeOf(Vec3 p) { return {p.x, p.y}; }

template <class T>
void erase(std::vector<T*>& v, T* item) {
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

World2D::World2D(Engine& e) : engine(e) {
    world.SetContactListener(this);
    b2BodyDef def;
    // A default definition makes a static body at the origin, so a hinge pinned to it is pinned to
    // the world.
    ground = world.CreateBody(&def);
}

// The event lists are declared after the solver world and so are destroyed before it; unhooking
// the listener keeps the solver from reporting into them.
World2D::~World2D() { world.SetContactListener(nullptr); }

// The search starts at the object itself, and a body that is not live is passed over in favour of
// one farther up.
Body2D* World2D::findOwner(Object& o) {
    for (Object* p = &o; p; p = p->parent())
        if (auto* b = p->get<Body2D>(); b && b->live()) return b;
    return nullptr;
}

// --- bodies ---

void World2D::addBody(Body2D& b) {
    if (b.state_) return;
    Object& o = b.object();
    b2BodyDef def;
    def.type = b.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = toB2(planeOf(o.position()));
    def.angle = toRadians(planeAngle(o.rotation()));
    // The state has to be in place before the colliders are moved over below, since attach and
    // applyMass both reach the solver body through it.
    b.state_ = new Body2DState;
    b.state_->body = world.CreateBody(&def);
    b.state_->depth = depthOf(o);
    // Taking the version now keeps the next teleportMoved from mistaking the starting pose for a
    // move by hand.
    b.state_->syncedVersion = o.transformVersion();
    holdPose(b);
    bodies.push_back(&b);
    bodiesSorted = false;
    applyMotionSettings(b);
    // Colliders that stood alone or on a farther body now belong to this one.
    for (Collider2D* c : colliders)
        if (c->state_ && c->state_->body != &b && findOwner(c->object()) == &b) {
            // A fixture cannot change its solver body, so it is destroyed and built again in this
            // body's frame. detach also recomputes the mass of the body that loses it.
            detach(*c);
            attach(*c);
        }
    applyMass(b);
}

void World2D::removeBody(Body2D& b) {
    if (!b.state_) return;
    // Gathered before anything is detached, because detach clears the very field that marks a
    // collider as this body's, and the list is needed again at the end.
    std::vector<Collider2D*> carried;
    for (Collider2D* c : colliders)
        if (c->state_ && c->state_->body == &b) carried.push_back(c);
    for (Collider2D* c : carried) detach(*c);
    // The solver destroys a body's joints along with it, so the hinges must let go of theirs
    // first. They stay in the list, and a later step makes the joint again once its bodies are
    // live.
    for (HingeJoint2D* j : hinges)
        if (j->state_ && (&j->object() == &b.object() || j->connectedBody.get() == &b)) destroyHinge(*j);
    world.DestroyBody(b.state_->body);
    b.object().drawPose.reset();
    delete b.state_;
    b.state_ = nullptr;
    erase(bodies, &b);
    // With the state gone, each collider goes to the next body findOwner meets above it, or gets a
    // static body of its own.
    for (Collider2D* c : carried) attach(*c);
}

void World2D::applyMotionSettings(Body2D& b) {
    b2Body* body = b.state_->body;
    body->SetGravityScale(b.gravityScale_);
    body->SetLinearDamping(b.linearDrag_);
    body->SetAngularDamping(b.angularDrag_);
    body->SetFixedRotation(b.freezeRotation_);
    body->SetBullet(b.continuous_);
    // The solver does not wake sleeping bodies when gravity changes; bodies kept awake respond to
    // it at once.
    body->SetSleepingAllowed(false);
}

// The colliders' area times density gives the mass unless the body names its
// own; a centre of mass of the body's own keeps the inertia about the middle.
void World2D::applyMass(Body2D& b) {
    b2Body* body = b.state_->body;
    // Starts again from the fixtures, so that a mass set by an earlier call is not scaled a second
    // time.
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody) return;
    b2MassData m;
    body->GetMassData(&m);
    // The solver gives inertia about the body's origin; this takes it to the centre of mass. With
    // mass 2, inertia 3 and the centre 1 unit away, 3 - 2 = 1 remains. Naming a mass of 6 triples
    // that to 3, and moving back to the origin below gives 3 + 6 = 9.
    float centreInertia = m.I - m.mass * b2Dot(m.center, m.center);
    if (b.mass_ && *b.mass_ > 0) {
        float ratio = m.mass > 0 ? *b.mass_ / m.mass : 1;
        // Without mass from the colliders there is no inertia to scale, so a tenth of the named
        // mass stands in: 5 gives 0.5.
        centreInertia = m.mass > 0 ? centreInertia * ratio : *b.mass_ * 0.1f;
        m.mass = *b.mass_;
    }
    if (b.centerOfMass_) m.center = toB2(*b.centerOfMass_);
    if (m.mass <= 0) return;
    // SetMassData expects inertia about the origin and subtracts the centre's part again. The
    // floor keeps the rest above zero, as the solver requires of a body that can turn.
    m.I = std::max(centreInertia, 1e-4f) + m.mass * b2Dot(m.center, m.center);
    body->SetMassData(&m);
}

// --- colliders ---

void World2D::addCollider(Collider2D& c) {
    if (c.state_) return;
    c.state_ = new Collider2DState;
    colliders.push_back(&c);
    attach(c);
}

void World2D::removeCollider(Collider2D& c) {
    if (!c.state_) return;
    detach(c);
    delete c.state_;
    c.state_ = nullptr;
    erase(colliders, &c);
}

// Builds the collider's fixture on its body, or on a static body of its own,
// in the body's frame with the object's scale.
void World2D::attach(Collider2D& c) {
    Collider2DState& st = *c.state_;
    Object& o = c.object();
    st.body = findOwner(o);
    b2Body* target;
    Vec2 offset{0};
    float angle = 0;
    if (st.body) {
        // On a carried collider the fixture holds the offset and turn from the body's object. A
        // static one leaves both at zero, because its own solver body already stands at the
        // object's pose.
        target = st.body->state_->body;
        Object& bo = st.body->object();
        offset = planeOf(bo.toLocal(o.position()));
        angle = toRadians(planeAngle(glm::inverse(bo.rotation()) * o.rotation()));
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(planeOf(o.position()));
        def.angle = toRadians(planeAngle(o.rotation()));
        st.own = world.CreateBody(&def);
        st.syncedVersion = o.transformVersion();
        target = st.own;
    }
    Vec3 scale = glm::abs(o.lossyScale());
    Shape2D spec = c.shape();
    // The shape's offset is scaled, then turned, then added to the object's place: offset (1, 0)
    // at scale 2 and a quarter turn lands at (0, 2) from there.
    Vec2 centre =
        offset +
        glm::vec2(std::cos(angle) * spec.offset.x * scale.x - std::sin(angle) * spec.offset.y * scale.y,
                  std::sin(angle) * spec.offset.x * scale.x + std::cos(angle) * spec.offset.y * scale.y);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (spec.kind == Shape2D::Kind::Box) {
        // SetAsBox takes half lengths, so an edge of 1 at scale 2 passes 1. The minimum keeps a
        // zero size from making a polygon without area.
        box.SetAsBox(std::max(spec.size.x * scale.x / 2, 0.005f), std::max(spec.size.y * scale.y / 2, 0.005f),
                     toB2(centre), angle);
        def.shape = &box;
    } else {
        // A circle cannot be stretched, so the larger scale counts: radius 0.5 at scale (2, 3)
        // becomes 1.5.
        circle.m_radius = std::max(spec.radius * std::max(scale.x, scale.y), 0.005f);
        circle.m_p = toB2(centre);
        def.shape = &circle;
    }
    def.isSensor = c.trigger_;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    // Fixtures sharing a negative index never collide, so group 3 is passed as -3. Group 0 stays
    // 0, which leaves the pair to the solver's ordinary filter.
    def.filter.groupIndex = static_cast<int16_t>(-c.group_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    st.fixture = target->CreateFixture(&def);
    // Creating a fixture with density makes the solver recompute the body's mass from its
    // fixtures, which would lose a mass or centre the body names itself.
    if (st.body) applyMass(*st.body);
}

// Takes the fixture away without a leave call-in, and forgets its overlaps.
void World2D::detach(Collider2D& c) {
    Collider2DState& st = *c.state_;
    // Destroying a fixture calls EndContact at once for each pair it touches; the flag makes that
    // call return without noting anything.
    muted = true;
    if (st.fixture) st.fixture->GetBody()->DestroyFixture(st.fixture);
    if (st.own) world.DestroyBody(st.own);
    muted = false;
    st.fixture = nullptr;
    st.own = nullptr;
    if (st.body && st.body->state_) applyMass(*st.body);
    st.body = nullptr;
    // The muted EndContact left these pairs in the set. One kept here would give the stay call-in
    // a pointer to a collider that may be gone.
    std::erase_if(overlaps, [&](const PairKey& p) { return p.a == &c || p.b == &c; });
}

// Builds the fixture anew from the collider's present values. A pair that still touches begins
// again in the next step, with no end told in between.
void World2D::refreshFixture(Collider2D& c) {
    detach(c);
    attach(c);
}

// --- hinges ---

void World2D::addHinge(HingeJoint2D& j) {
    // Only lists the hinge, once however often it is added. The joint waits for the next step, as
    // the connected body may not be live yet.
    if (std::find(hinges.begin(), hinges.end(), &j) == hinges.end()) hinges.push_back(&j);
}

void World2D::removeHinge(HingeJoint2D& j) {
    destroyHinge(j);
    erase(hinges, &j);
}

void World2D::createHinge(HingeJoint2D& j) {
    Body2D* own = j.object().get<Body2D>();
    Body2D* other = j.connectedBody.get();
    // Returning here leaves the state null, so the hinge is tried again at every step until its
    // bodies are live.
    if (!own || !own->live() || (other && !other->live())) return;
    b2RevoluteJointDef def;
    Vec3 worldAnchor = j.object().toWorld(Vec3(j.anchor, 0));
    // Initialize takes the bodies' present angles as the zero of the joint, which is what the
    // limits count from. Our body goes second, so its counter-clockwise turn reads as positive.
    def.Initialize(other ? other->state_->body : ground, own->state_->body, toB2(planeOf(worldAnchor)));
    j.state_ = new Hinge2DState;
    j.state_->joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
    j.pushSettings();
}

void World2D::destroyHinge(HingeJoint2D& j) {
    if (!j.state_) return;
    world.DestroyJoint(j.state_->joint);
    delete j.state_;
    j.state_ = nullptr;
}

void World2D::createPendingHinges() {
    for (HingeJoint2D* j : hinges)
        if (!j->state_) createHinge(*j);
}

// --- the step ---

// An object moved by hand takes its body (or its static collider) along.
void World2D::teleportMoved() {
    for (Body2D* b : bodies) {
        Object& o = b->object();
        // writeBack notes the version after the solver's own moves, so a difference here means
        // that something else moved the object since.
        if (o.transformVersion() == b->state_->syncedVersion) continue;
        b->state_->body->SetTransform(toB2(planeOf(o.position())), toRadians(planeAngle(o.rotation())));
        b->state_->body->SetAwake(true);
        b->state_->syncedVersion = o.transformVersion();
        // Both stored poses jump to the new place; otherwise drawing would sweep the body across
        // from the old one.
        holdPose(*b);
    }
    for (Collider2D* c : colliders) {
        Collider2DState& st = *c->state_;
        // Colliders carried by a body have no solver body of their own and travel with their
        // carrier's.
        if (!st.own || c->object().transformVersion() == st.syncedVersion) continue;
        st.own->SetTransform(toB2(planeOf(c->object().position())),
                             toRadians(planeAngle(c->object().rotation())));
        st.syncedVersion = c->object().transformVersion();
    }
}

// Parents first, so that a body's children are placed after it has moved;
// the versions are taken last, once every pose is written.
void World2D::writeBack() {
    if (!bodiesSorted) {
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](Body2D* a, Body2D* b) { return a->state_->depth < b->state_->depth; });
        bodiesSorted = true;
    }
    for (Body2D* b : bodies) {
        b2Body* body = b->state_->body;
        Object& o = b->object();
        Vec2 p = toVec2(body->GetPosition());
        // The solver knows only x and y, so the object keeps its own z.
        o.setWorldPoseFromPhysics(Vec3(p, o.position().z), planeRotation(toDegrees(body->GetAngle())));
        Body2DState& st = *b->state_;
        st.previousPosition = st.currentPosition;
        st.previousRotation = st.currentRotation;
        st.currentPosition = o.position();
        st.currentRotation = o.rotation();
    }
    for (Body2D* b : bodies) b->state_->syncedVersion = b->object().transformVersion();
}

// A body that has not moved through a step yet is drawn where it stands.
void World2D::holdPose(Body2D& b) {
    Object& o = b.object();
    Body2DState& st = *b.state_;
    st.previousPosition = st.currentPosition = o.position();
    st.previousRotation = st.currentRotation = o.rotation();
}

// Drawing blends between the last two steps, so that slow motion does not stutter.
void World2D::interpolate(float blend) {
    for (Body2D* b : bodies) {
        Body2DState& st = *b->state_;
        Object& o = b->object();
        // Moved since the last step: the blended pose is out of date, so it is dropped until the
        // solver has taken up the move.
        if (o.transformVersion() != st.syncedVersion) {
            o.drawPose.reset();
            continue;
        }
        Vec3 p = glm::mix(st.previousPosition, st.currentPosition, blend);
        Quat q = glm::slerp(st.previousRotation, st.currentRotation, blend);
        o.drawPose = glm::translate(Mat4(1), p) * glm::mat4_cast(q) * glm::scale(Mat4(1), o.lossyScale());
    }
}

// The order matters. Hand moves reach the solver before it steps, and call-ins run after
// writeBack, so they see objects in their new places and may add or remove bodies, which the
// solver forbids while it is stepping.
void World2D::step(float dt) {
    createPendingHinges();
    teleportMoved();
    world.Step(dt, kVelocityIterations, kPositionIterations);
    writeBack();
    dispatchEvents();
}

}  // namespace qb
