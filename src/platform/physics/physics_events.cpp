// Contacts and trigger overlaps, gathered after every sub-step and told to the
// components after the step: begin, stay and end; enter and leave.
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace qb {

namespace {

// Turns Bullet's contact manifolds into call-ins on components. gatherTouches runs after each
// sub-step and adds a touching pair once to `touching`; dispatchEvents runs at the end of the
// step, compares that set with `touchedBefore` to choose the kind of event, and tells both
// colliders. The list of events is complete before the first call-in runs, because a call-in may
// change the sets and the world.
enum class EventKind { Begin, Stay, End, Enter, Leave };

// Holds its own copy of the touch, since the sets it came from are replaced, or edited by
// removeCollider, before the events are all told.
struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    PhysicsWorld::Touch touch;
};

// The components that hear a collider: its object's, and its body's object's.
std::vector<Component*> listenersOf(Collider& c) {
    std::vector<Component*> out;
    for (auto& comp : c.object().components()) out.push_back(comp.get());
    RigidBody* rb = c.attachedBody();
    // When the body sits on the collider's own object its components are already in the list;
    // adding them again would call each one twice.
    if (rb && &rb->object() != &c.object())
        for (auto& comp : rb->object().components()) out.push_back(comp.get());
    return out;
}

void tellContact(EventKind kind, Collider& self, Collider& other, Vec3 point, Vec3 normal, Vec3 relative) {
    Contact contact{other, other.object(), other.attachedBody(), self, point, normal, relative};
    for (Component* comp : listenersOf(self)) {
        if (!comp->activeAndEnabled() || !self.live() || !other.live()) continue;
        Scene& scene = comp->object().scene();
        if (kind == EventKind::Begin)
            scene.guarded(*comp, "onContactBegin", [&] { comp->onContactBegin(contact); });
        if (kind == EventKind::Stay)
            scene.guarded(*comp, "onContactStay", [&] { comp->onContactStay(contact); });
        if (kind == EventKind::End)
            scene.guarded(*comp, "onContactEnd", [&] { comp->onContactEnd(contact); });
    }
}

void tellTrigger(EventKind kind, Collider& self, Collider& other) {
    for (Component* comp : listenersOf(self)) {
        if (!comp->activeAndEnabled() || !self.live() || !other.live()) continue;
        Scene& scene = comp->object().scene();
        if (kind == EventKind::Enter)
            scene.guarded(*comp, "onTriggerEnter", [&] { comp->onTriggerEnter(other); });
        if (kind == EventKind::Leave)
            scene.guarded(*comp, "onTriggerLeave", [&] { comp->onTriggerLeave(other); });
    }
}

}  // namespace

void PhysicsWorld::gatherTouches() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& pt = manifold->getContactPoint(k);
            Collider* c0 = colliderAt(manifold->getBody0(), pt.m_index0);
            Collider* c1 = colliderAt(manifold->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->isTrigger() || c1->isTrigger();
            // A trigger needs a true overlap; a solid contact counts while it is kept.
            if (trigger && pt.getDistance() > 0) continue;
            // Either collider may be body 0, so the older one goes first and the pair gets a
            // single key. If c1 is the older, key.a is c1 and the normal below is turned round, so
            // that it points towards key.a in both cases.
            PairKey key = c0->creationOrder() < c1->creationOrder() ? PairKey{c0, c1} : PairKey{c1, c0};
            // The first point found in the step stands for the pair; later points and sub-steps
            // add nothing.
            if (touching.count(key)) continue;
            Vec3 towards0 = toVec(pt.m_normalWorldOnB);  // Bullet's normal points from body 1 to body 0
            Vec3 point = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            touching.emplace(key, Touch{trigger, point, key.a == c0 ? towards0 : -towards0});
        }
    }
}

void PhysicsWorld::dispatchEvents() {
    std::vector<Event> events;
    for (const auto& [key, touch] : touching) {
        bool before = touchedBefore.count(key) > 0;
        EventKind kind = touch.trigger ? EventKind::Enter : before ? EventKind::Stay : EventKind::Begin;
        if (touch.trigger && before) continue;
        events.push_back({kind, key.a, key.b, touch});
    }
    // A pair that has parted brings the point and normal kept from the last step in which it
    // touched.
    for (const auto& [key, touch] : touchedBefore)
        if (!touching.count(key))
            events.push_back({touch.trigger ? EventKind::Leave : EventKind::End, key.a, key.b, touch});
    touchedBefore = std::move(touching);
    touching.clear();

    // A call-in may switch colliders off or destroy them; they are asked again each time.
    for (const Event& e : events) {
        if (!e.a->live() || !e.b->live()) continue;
        if (e.kind == EventKind::Enter || e.kind == EventKind::Leave) {
            tellTrigger(e.kind, *e.a, *e.b);
            tellTrigger(e.kind, *e.b, *e.a);
            continue;
        }
        // The solver has already changed the velocities, so the impact is told with those from
        // before the step. If a falls at (0, -5, 0) onto a b without a body, a hears (0, -5, 0)
        // and b hears (0, 5, 0).
        Vec3 va = velocityAtStepStart(*e.a), vb = velocityAtStepStart(*e.b);
        tellContact(e.kind, *e.a, *e.b, e.touch.point, e.touch.normal, va - vb);
        tellContact(e.kind, *e.b, *e.a, e.touch.point, -e.touch.normal, vb - va);
    }
}

}  // namespace qb
