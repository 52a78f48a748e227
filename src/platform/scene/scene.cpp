/*
 * Owns the objects of a scene and drives their components from creation to destruction. The tree
 * is kept in roots_ and each object's children, while order_ lists the components as they were
 * attached, and the per-frame calls follow that list. The note functions keep the name and tag
 * indexes right and, once the scene has started, create, enable or disable components. Destroying
 * only marks and queues; runDestruction frees the objects, so their memory lasts until then. The
 * registry at the end finds scene builders by name.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace qb {

// Returns a reference so that instantiate can set the pointer and put the outer one back; null
// when the thread is not cloning.
CloneContext*& CloneContext::current() {
    static thread_local CloneContext* ctx = nullptr;
    return ctx;
}

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { teardown(); }

Object& Scene::create(std::string objectName, Object* parent) {
    auto owned = std::make_unique<Object>(std::move(objectName));
    Object& o = *owned;
    o.scene_ = this;
    objects_.push_back(std::move(owned));
    indexName(o);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    } else {
        roots_.push_back(&o);
    }
    return o;
}

Object& Scene::cloneTree(const Object& original, Object* parent, CloneContext& ctx) {
    Object& copy = create(original.name_, parent);
    copy.tag_ = original.tag_;
    if (!copy.tag_.empty()) indexTag(copy);
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    // Objects and components both go in the map, so that references to either can be turned to
    // their copies.
    ctx.map[&original] = &copy;
    for (auto& c : original.components_) {
        auto cc = c->clone();
        ctx.map[c.get()] = cc.get();
        copy.attach(std::move(cc));
    }
    for (Object* ch : original.children_)
        if (!ch->destroyed_) cloneTree(*ch, &copy, ctx);
    return copy;
}

Object& Scene::instantiate(const Object& original, Object* parent) {
    CloneContext ctx;
    CloneContext* outer = CloneContext::current();
    CloneContext::current() = &ctx;
    // While this is above 0, noteAttached only lists new components; none is created until the
    // whole tree is copied. It is a counter because instantiate calls nest.
    ++deferCreation_;
    Object* copy = nullptr;
    try {
        copy = &cloneTree(original, parent, ctx);
    } catch (...) {
        --deferCreation_;
        CloneContext::current() = outer;
        throw;
    }
    --deferCreation_;
    CloneContext::current() = outer;
    // Done only now because a reference may point to a part of the tree that is copied later.
    // Targets outside the original tree are not in the map, so those references stay as they are.
    for (RefBase* r : ctx.refs) {
        auto it = ctx.map.find(r->tracked());
        if (it != ctx.map.end()) r->retarget(it->second);
    }
    if (started_ && copy->active()) activateTree(*copy);
    return *copy;
}

Object& Scene::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    // Placed before its creation call-ins run, as if built there.
    ++deferCreation_;
    // With started_ off, the inner call skips its own activateTree, so no creation call-in sees
    // the copy at the original's place. Both ways out put the old value back.
    bool wasStarted = started_;
    started_ = false;
    Object* copy = nullptr;
    try {
        copy = &instantiate(original, parent);
    } catch (...) {
        started_ = wasStarted;
        --deferCreation_;
        throw;
    }
    started_ = wasStarted;
    --deferCreation_;
    copy->setPosition(position);
    copy->setRotation(rotation);
    if (started_ && copy->active()) activateTree(*copy);
    return *copy;
}

// Without a delay the object is disabled and marked at once, but stays in memory until
// runDestruction. With one it lives on: 2 seconds asked at game time 10 gives a due time of 12,
// and runDestruction leaves it alone until it is given 12 or more.
void Scene::destroy(Object& object, double delaySeconds) {
    if (object.destroyed_) return;
    if (delaySeconds > 0) {
        destroyQueue_.push_back({Ref<Object>(object), engine_.time().time + delaySeconds});
        return;
    }
    bool wasActive = object.active();
    if (wasActive && started_) deactivateTree(object);
    object.destroyed_ = true;
    destroyQueue_.push_back({Ref<Object>(object), -1});
}

// An active object wins over an inactive one of the same name; the first inactive one is only the
// fallback.
Object* Scene::find(std::string_view objectName) const {
    auto [lo, hi] = byName_.equal_range(std::string(objectName));
    Object* inactive = nullptr;
    for (auto it = lo; it != hi; ++it) {
        Object* o = it->second;
        if (o->destroyed_) continue;
        if (o->active()) return o;
        if (!inactive) inactive = o;
    }
    return inactive;
}

Object* Scene::findWithTag(std::string_view tag) const {
    auto [lo, hi] = byTag_.equal_range(std::string(tag));
    for (auto it = lo; it != hi; ++it)
        if (it->second->active()) return it->second;
    return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto [lo, hi] = byTag_.equal_range(std::string(tag));
    for (auto it = lo; it != hi; ++it)
        if (it->second->active()) out.push_back(it->second);
    // Sorts by place in objects_, that is by when they joined the scene.
    std::sort(out.begin(), out.end(), [this](Object* a, Object* b) {
        auto ia = std::find_if(objects_.begin(), objects_.end(), [a](auto& p) { return p.get() == a; });
        auto ib = std::find_if(objects_.begin(), objects_.end(), [b](auto& p) { return p.get() == b; });
        return ia < ib;
    });
    return out;
}

void Scene::indexName(Object& o) { byName_.emplace(o.name_, &o); }
void Scene::unindexName(Object& o, const std::string& n) {
    auto [lo, hi] = byName_.equal_range(n);
    for (auto it = lo; it != hi; ++it)
        if (it->second == &o) {
            byName_.erase(it);
            return;
        }
}
void Scene::indexTag(Object& o) { byTag_.emplace(o.tag_, &o); }
void Scene::unindexTag(Object& o, const std::string& t) {
    auto [lo, hi] = byTag_.equal_range(t);
    for (auto it = lo; it != hi; ++it)
        if (it->second == &o) {
            byTag_.erase(it);
            return;
        }
}

// The object already carries its new name here, so the old entry can be found only by the name
// passed in.
void Scene::noteRenamed(Object& o, const std::string& oldName) {
    unindexName(o, oldName);
    indexName(o);
}
void Scene::noteTagged(Object& o, const std::string& oldTag) {
    if (!oldTag.empty()) unindexTag(o, oldTag);
    if (!o.tag_.empty()) indexTag(o);
}

void Scene::noteParentChanged(Object& o, Object* oldParent) {
    if (!oldParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
    if (!o.parent_) roots_.push_back(&o);
    if (!started_) return;
    // Whether the object was active under its old parent, so that a move between two active
    // parents makes no calls.
    bool was = o.activeSelf_ && (!oldParent || oldParent->active());
    bool now = o.active();
    if (was && !now) deactivateTree(o);
    if (!was && now) activateTree(o);
}

void Scene::noteAttached(Component& c) {
    order_.push_back(&c);
    // Before the start, or during a clone, the component is only listed; start or activateTree
    // creates it later.
    if (started_ && deferCreation_ == 0 && c.object().active()) {
        createComponent(c);
        if (c.enabled_) enableComponent(c);
    }
}

void Scene::noteActivated(Object& o) {
    if (started_) activateTree(o);
}
void Scene::noteDeactivated(Object& o) {
    if (started_) deactivateTree(o);
}

void Scene::noteEnabled(Component& c, bool on) {
    if (!started_ || !c.object().active()) return;
    if (on) {
        createComponent(c);
        enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Scene::createComponent(Component& c) {
    if (c.created_) return;
    // Set before the call, so that an onCreate that leads back here does not run twice.
    c.created_ = true;
    guarded(c, "onCreate", [&] { c.onCreate(); });
}

void Scene::logFailure(Component& c, const char* what, const char* message) {
    log::error("'{}': {} in {}", c.object().name(), message, what);
}

void Scene::enableComponent(Component& c) {
    // This flag keeps the calls in pairs: no second onEnable without an onDisable between, and no
    // onDisable without an onEnable before it.
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    // Disabling does not take it off the list, so one switched off and on before its first frame
    // is listed twice; runFirstFrames sorts that out.
    if (!c.started_) firstFramePending_.push_back(&c);
}

void Scene::disableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    engine_.stopRoutines(c, {});
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

// Creation call-ins run once per component, the first time its object is
// active; then the enable call-ins. Parents before children, components in order.
void Scene::activateTree(Object& o) {
    if (!o.activeSelf_ || o.destroyed_) return;
    std::vector<Component*> fresh;
    std::vector<Object*> stack{&o};
    std::vector<Object*> visit;
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        if (!cur->activeSelf_ || cur->destroyed_) continue;
        visit.push_back(cur);
        // Pushed in reverse so that the first child is taken off the stack first: for children A
        // and B, A and all below it come before B.
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(*it);
    }
    // Gathered before any call, because an onCreate may attach components and so change the lists
    // being walked.
    for (Object* cur : visit)
        for (auto& c : cur->components_)
            if (!c->created_) fresh.push_back(c.get());
    for (Component* c : fresh)
        if (c->object().active()) createComponent(*c);
    // By index, and with the size read anew, because an onEnable may attach components to this
    // object.
    for (Object* cur : visit)
        for (size_t i = 0; i < cur->components_.size(); ++i) {
            Component* c = cur->components_[i].get();
            if (c->enabled_ && cur->active()) enableComponent(*c);
        }
}

void Scene::deactivateTree(Object& o) {
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        // A child switched off itself was already disabled with all below it. The top object is
        // exempt, as its own flag may be off by now.
        if (cur != &o && !cur->activeSelf_) continue;
        for (auto& c : cur->components_) disableComponent(*c);
        for (Object* ch : cur->children_) stack.push_back(ch);
    }
}

void Scene::start() {
    if (started_) return;
    // Set before the calls, so that components attached by an onCreate are handled at once by
    // noteAttached.
    started_ = true;
    // Every active component is created before any is enabled.
    // Calls follow the creation order of the components, not the tree.
    std::vector<Component*> created;
    for (Component* c : order_)
        if (c && c->object().active()) created.push_back(c);
    for (Component* c : created)
        if (c->object().active()) createComponent(*c);
    for (Component* c : created)
        if (c->enabled_ && c->object().active()) enableComponent(*c);
}

void Scene::runFirstFrames() {
    std::vector<Component*> pending;
    // Taken away first, so that components enabled by an onFirstFrame wait for the next call.
    pending.swap(firstFramePending_);
    // Creation order, whatever order they were enabled in.
    std::vector<Component*> ordered;
    ordered.reserve(pending.size());
    // A component stands in order_ once, so this walk also drops the duplicates in the pending
    // list.
    for (Component* c : order_)
        if (c && !c->started_ && std::find(pending.begin(), pending.end(), c) != pending.end())
            ordered.push_back(c);
    for (Component* c : ordered) {
        if (c->started_ || !c->activeAndEnabled()) {
            if (!c->started_) firstFramePending_.push_back(c);
            continue;
        }
        c->started_ = true;
        guarded(*c, "onFirstFrame", [&] { c->onFirstFrame(); });
    }
}

void Scene::runFrame() {
    // Components attached during the loop fall beyond n and wait. The loop goes by index because
    // attaching may move the list's storage, and a slot is null where a component has left the
    // scene. The next two functions work the same way.
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c && c->started_ && c->activeAndEnabled()) guarded(*c, "onFrame", [&] { c->onFrame(); });
    }
}

void Scene::runAfterFrame() {
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c && c->started_ && c->activeAndEnabled())
            guarded(*c, "onAfterFrame", [&] { c->onAfterFrame(); });
    }
}

void Scene::runPhysicsStep() {
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c && c->started_ && c->activeAndEnabled())
            guarded(*c, "onPhysicsStep", [&] { c->onPhysicsStep(); });
    }
}

void Scene::releaseObject(Object& o) {
    // Walks a copy, since the call-ins may change the child list. Children go before their parent.
    for (Object* ch : std::vector<Object*>(o.children_)) releaseObject(*ch);
    for (auto& c : o.components_) {
        disableComponent(*c);
        // Needed again, as disableComponent returns early for a component that was not enabled and
        // would leave its routines.
        engine_.stopRoutines(*c, {});
        if (c->created_) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
        auto it = std::find(order_.begin(), order_.end(), c.get());
        // Nulled rather than erased, so the places of the others stay put; runDestruction closes
        // the gaps.
        if (it != order_.end()) *it = nullptr;
        firstFramePending_.erase(std::remove(firstFramePending_.begin(), firstFramePending_.end(), c.get()),
                                 firstFramePending_.end());
    }
    o.destroyed_ = true;
}

void Scene::runDestruction(double gameTime) {
    std::vector<Object*> doomed;
    for (auto& d : destroyQueue_) {
        Object* o = d.object.get();
        if (!o) continue;
        if (d.at >= 0 && d.at > gameTime) continue;
        if (!o->destroyed_ && o->active() && started_) deactivateTree(*o);
        o->destroyed_ = true;
        doomed.push_back(o);
    }
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const PendingDestroy& d) {
                                           Object* o = d.object.get();
                                           return !o || o->destroyed_;
                                       }),
                        destroyQueue_.end());
    if (doomed.empty()) return;
    for (Object* o : doomed) {
        if (o->scene_ != this) continue;
        releaseObject(*o);
        if (o->parent_) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            o->parent_ = nullptr;
        } else {
            roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
        }
    }
    // Free every object that is now destroyed, children included.
    std::vector<std::unique_ptr<Object>> keep;
    keep.reserve(objects_.size());
    std::vector<std::unique_ptr<Object>> freed;
    for (auto& p : objects_) {
        if (p->destroyed_) {
            unindexName(*p, p->name_);
            if (!p->tag_.empty()) unindexTag(*p, p->tag_);
            freed.push_back(std::move(p));
        } else {
            keep.push_back(std::move(p));
        }
    }
    objects_ = std::move(keep);
    order_.erase(std::remove(order_.begin(), order_.end(), nullptr), order_.end());
    // Children first, so that no object outlives its components' owner chain.
    for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
        (*it)->children_.clear();
        (*it)->components_.clear();
    }
}

void Scene::teardown() {
    if (objects_.empty()) return;
    // A scene that never started has made no creation call-ins, so it makes no destruction ones
    // either.
    if (started_)
        for (Object* r : std::vector<Object*>(roots_))
            if (!r->destroyed_) releaseObject(*r);
    // Components are all freed before any object is, so a component's destructor can still reach
    // other objects.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->components_.clear();
    objects_.clear();
    roots_.clear();
    order_.clear();
    firstFramePending_.clear();
    byName_.clear();
    byTag_.clear();
    destroyQueue_.clear();
}

void Scene::transfer(Object& root, Scene& other) {
    std::vector<Object*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Object* ch : tree[i]->children_) tree.push_back(ch);
    if (root.parent_) root.setParent(nullptr, true);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    other.roots_.push_back(&root);
    for (Object* o : tree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        other.objects_.push_back(std::move(*it));
        objects_.erase(it);
        unindexName(*o, o->name_);
        if (!o->tag_.empty()) unindexTag(*o, o->tag_);
        o->scene_ = &other;
        other.indexName(*o);
        if (!o->tag_.empty()) other.indexTag(*o);
        // Components keep their created and started flags, so no creation call-in runs again; a
        // first frame still pending moves along.
        for (auto& c : o->components_) {
            auto ci = std::find(order_.begin(), order_.end(), c.get());
            if (ci != order_.end()) *ci = nullptr;
            other.order_.push_back(c.get());
            auto pi = std::find(firstFramePending_.begin(), firstFramePending_.end(), c.get());
            if (pi != firstFramePending_.end()) {
                firstFramePending_.erase(pi);
                other.firstFramePending_.push_back(c.get());
            }
        }
    }
    // From here start() on the other scene returns at once, and what is attached to its active
    // objects is created directly.
    other.started_ = true;
}

// --- registry ---

void SceneRegistry::add(std::string name, int buildIndex, SceneBuilder builder) {
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneBuilder* SceneRegistry::find(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e.builder;
    return nullptr;
}

// A scene with a negative index is never found this way, so the -1 that indexOf returns for an
// unknown name leads to null.
const std::string* SceneRegistry::nameOf(int buildIndex) const {
    for (auto& e : entries_)
        if (e.buildIndex == buildIndex && buildIndex >= 0) return &e.name;
    return nullptr;
}

int SceneRegistry::indexOf(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return e.buildIndex;
    return -1;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.name);
    return out;
}

}  // namespace qb
