// Contacts and trigger overlaps, noted by the solver during the step and told
// to the components after it: begin and end; enter, stay and leave.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics2d/contact2d.h"
#include "platform/physics2d/world2d.h"
#include "platform/scene/scene.h"

namespace qb {

namespace {

// Reads back the pointer that attach stored in the fixture.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The components that hear a collider: its object's, and its body's object's.
std::vector<Component*> listenersOf(Collider2D& c) {
    std::vector<Component*> out;
    for (auto& comp : c.object().components()) out.push_back(comp.get());
    Body2D* b = c.attachedBody();
    // When the body sits on the collider's own object its components are already listed, and
    // adding them again would call each one twice.
    if (b && &b->object() != &c.object())
        for (auto& comp : b->object().components()) out.push_back(comp.get());
    return out;
}

enum class Call { Begin, End, Enter, Stay, Leave };

void tell(Call call, Collider2D& self, Collider2D& other, Vec2 point, Vec2 normal) {
    Contact2D contact{other, other.object(), other.attachedBody(), self, point, normal};
    for (Component* comp : listenersOf(self)) {
        auto* listener = dynamic_cast<Contact2DListener*>(comp);
        // Tested anew for each component, because the call-in before it may have switched off a
        // component or taken a collider out of the world.
        if (!listener || !comp->activeAndEnabled() || !self.live() || !other.live()) continue;
        Scene& scene = comp->object().scene();
        switch (call) {
            case Call::Begin:
                scene.guarded(*comp, "onContactBegin2D", [&] { listener->onContactBegin2D(contact); });
                break;
            case Call::End:
                scene.guarded(*comp, "onContactEnd2D", [&] { listener->onContactEnd2D(contact); });
                break;
            case Call::Enter:
                scene.guarded(*comp, "onTriggerEnter2D", [&] { listener->onTriggerEnter2D(other); });
                break;
            case Call::Stay:
                scene.guarded(*comp, "onTriggerStay2D", [&] { listener->onTriggerStay2D(other); });
                break;
            case Call::Leave:
                scene.guarded(*comp, "onTriggerLeave2D", [&] { listener->onTriggerLeave2D(other); });
                break;
        }
    }
}

}  // namespace

World2D::Event World2D::eventOf(b2Contact* contact, bool begin) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    // Which fixture the solver calls A is its own affair. Ordering by creation gives the begin and
    // the end of a pair the same key.
    const bool swapped = b->creationOrder() < a->creationOrder();
    if (swapped) std::swap(a, b);
    Event e{{a, b}, *a, *b};
    e.begin = begin;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // An end carries no point or normal; both stay zero.
    if (!begin) return e;
    if (e.trigger) {
        // The solver computes no contact points for sensors, so the place of the earlier
        // collider's object stands in.
        Vec3 p = a->object().position();
        e.point = {p.x, p.y};
    } else {
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        e.point = toVec2(m.points[0]);
        // The solver's normal runs from its fixture A to its fixture B.
        e.normal = swapped ? toVec2(m.normal) : -toVec2(m.normal);
    }
    return e;
}

// Runs while the solver is stepping and its world is locked, so the contact is only noted here and
// told later by dispatchEvents.
void World2D::BeginContact(b2Contact* contact) {
    if (muted) return;
    Event e = eventOf(contact, true);
    if (e.trigger) overlaps.insert(e.key);
    events.push_back(std::move(e));
}

void World2D::EndContact(b2Contact* contact) {
    if (muted) return;
    Event e = eventOf(contact, false);
    if (e.trigger) overlaps.erase(e.key);
    events.push_back(std::move(e));
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // Replaces Box2D's own mixing, which takes the geometric mean of the frictions and the larger
    // bounce. Bounces of 1 and 0 give 0.5 here instead of 1.
    contact->SetFriction((a->GetFriction() + b->GetFriction()) / 2);
    contact->SetRestitution((a->GetRestitution() + b->GetRestitution()) / 2);
}

void World2D::dispatchEvents() {
    std::vector<Event> now;
    // Emptying the member first means that whatever is noted during the call-ins waits for the
    // next dispatch.
    now.swap(events);
    // The solver notes them in an order of its own; a pair's begin and end keep theirs.
    std::stable_sort(now.begin(), now.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    for (Event& e : now) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        if (e.trigger) {
            tell(e.begin ? Call::Enter : Call::Leave, *a, *b, e.point, e.normal);
            // The first side's call-in may have destroyed either collider, so both are looked up
            // again before the second side hears.
            if (e.a.get() && e.b.get()) tell(e.begin ? Call::Enter : Call::Leave, *b, *a, e.point, e.normal);
        } else {
            tell(e.begin ? Call::Begin : Call::End, *a, *b, e.point, e.normal);
            // The normal is stored towards the first collider, so the second hears it reversed.
            if (e.a.get() && e.b.get()) tell(e.begin ? Call::Begin : Call::End, *b, *a, e.point, -e.normal);
        }
    }
    // The overlaps of this step, as they stand after the enters and leaves.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> staying;
    // Copied out because a call-in that removes a collider erases from the set, which would break
    // a loop running over it. A pair that entered in this step is in the set already and hears its
    // first stay now.
    for (const PairKey& p : overlaps) staying.emplace_back(*p.a, *p.b);
    for (auto& [a, b] : staying) {
        if (a.get() && b.get()) tell(Call::Stay, *a.get(), *b.get(), Vec2(0), Vec2(0));
        if (a.get() && b.get()) tell(Call::Stay, *b.get(), *a.get(), Vec2(0), Vec2(0));
    }
}

}  // namespace qb
