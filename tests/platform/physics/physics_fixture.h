/*
 * Builds small physics scenes for tests and runs them by whole steps. A test hands over a builder,
 * which fills the scene with the helper functions here, then moves time on and looks objects up by
 * name. Journals added to objects record the calls they hear, in order, for checking afterwards.
 */
#pragma once
// A windowless engine with the physics world installed before its scene is built.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/physics/colliders.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace qb::testing {

struct PhysicsFixture {
    // The physics system has to exist before the scene loads, because the builder is handed a
    // reference to it. The stored builder also keeps this fixture's address, so the fixture must
    // stay where it was made.
    explicit PhysicsFixture(std::function<void(Scene&, Physics&)> build) {
        physics = &bare.engine->addSystem<Physics>();
        bare.builder = [this, build](Scene& s) { build(s, *physics); };
        bare.engine->loadSceneNow("Test");
    }
    // Frames of exactly one physics step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) bare.engine->frame(Time::kPhysicsStep);
    }
    // Rounds to the nearest whole step: 0.5 s / 0.02 s is 25 even if the division comes out just
    // below it.
    void seconds(float s) { steps(int(s / Time::kPhysicsStep + 0.5f)); }
    Scene& scene() { return bare.scene(); }
    // For names that exist; the result of find is used without a check. To test that an object is
    // gone, ask the scene itself.
    Object& get(const std::string& name) { return *scene().find(name); }
    RigidBody& body(const std::string& name) { return *get(name).get<RigidBody>(); }

    BareEngine bare;
    Physics* physics = nullptr;
};

// A slab 1 m thick whose upper face lies at the given height, hence the centre half a metre lower.
// It has no body, so nothing moves it.
inline Object& addGround(Scene& s, float top = 0) {
    Object& g = s.create("Ground");
    g.setPosition({0, top - 0.5f, 0});
    g.add<BoxCollider>().setSize({40, 1, 40});
    return g;
}

inline Object& addBox(Scene& s, const std::string& name, Vec3 at, float mass = 1) {
    Object& o = s.create(name);
    o.setPosition(at);
    // Left at its default size of 1 m a side, so a box at rest has its centre 0.5 above the
    // ground.
    o.add<BoxCollider>();
    o.add<RigidBody>().setMass(mass);
    return o;
}

inline Object& addBall(Scene& s, const std::string& name, Vec3 at, float radius = 0.5f) {
    Object& o = s.create(name);
    o.setPosition(at);
    o.add<SphereCollider>().setRadius(radius);
    o.add<RigidBody>();
    return o;
}

// Writes down every contact and trigger call-in its object hears.
struct PhysicsJournal : ComponentOf<PhysicsJournal> {
    // Names are kept as copies and stay readable after the other object is destroyed. Trigger
    // entries leave the three vectors at zero.
    struct Entry {
        std::string what;
        std::string other;
        Vec3 normal{0};
        Vec3 point{0};
        Vec3 relativeVelocity{0};
    };
    std::vector<Entry> entries;
    std::function<void(const Contact&)> onBegin;

    int count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) n += e.what == what;
        return n;
    }
    // The pointer leads into the list and is good only until the next entry is added.
    const Entry* first(const std::string& what) const {
        for (const Entry& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }
    void note(const char* what, const Contact& c) {
        entries.push_back({what, c.object.name(), c.normal, c.point, c.relativeVelocity});
    }
    void onContactBegin(const Contact& c) override {
        // Noted before the hook runs, since the hook may destroy this journal's own object.
        note("begin", c);
        if (onBegin) onBegin(c);
    }
    void onContactStay(const Contact& c) override { note("stay", c); }
    void onContactEnd(const Contact& c) override { note("end", c); }
    void onTriggerEnter(Collider& c) override { entries.push_back({"enter", c.object().name()}); }
    void onTriggerLeave(Collider& c) override { entries.push_back({"leave", c.object().name()}); }
};

}  // namespace qb::testing
