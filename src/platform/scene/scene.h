#pragma once
// A scene: the objects of one level, built wholly by a builder before the first
// creation call-in, and the order in which their components are called.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace qb {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    Object& create(std::string objectName, Object* parent = nullptr);
    // Copies a template with everything below it. The copy's references into the
    // template point at the copy's own parts. It keeps the template's local pose.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    Object& instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);
    // Removed at the end of the frame, or after `delaySeconds` of game time.
    void destroy(Object& object, double delaySeconds = 0);

    // Prefers an active object, falls back to an inactive one.
    Object* find(std::string_view objectName) const;
    Object* findWithTag(std::string_view tag) const;  // active objects only
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (Component* c : order_)
            if (c && c->object().active())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (Component* c : order_)
            if (c && c->object().active())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    const std::vector<Object*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // --- driven by the engine ---
    void start();  // creation and enable call-ins for everything built so far
    bool started() const { return started_; }
    void runFirstFrames();
    void runFrame();
    void runAfterFrame();
    void runPhysicsStep();
    void runDestruction(double gameTime);
    void teardown();
    // Moves a root object, with everything below it, into `other`.
    void transfer(Object& root, Scene& other);

    // Called through Object and Component.
    void noteRenamed(Object& o, const std::string& oldName);
    void noteTagged(Object& o, const std::string& oldTag);
    void noteAttached(Component& c);
    void noteActivated(Object& o);
    void noteDeactivated(Object& o);
    void noteParentChanged(Object& o, Object* oldParent);
    void noteEnabled(Component& c, bool on);

    // Runs a call-in on one component, logging what it throws.
    template <class F>
    void guarded(Component& c, const char* what, F&& f);

private:
    void createComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void activateTree(Object& o);
    void deactivateTree(Object& o);
    Object& cloneTree(const Object& original, Object* parent, CloneContext& ctx);
    void indexName(Object& o);
    void unindexName(Object& o, const std::string& name);
    void indexTag(Object& o);
    void unindexTag(Object& o, const std::string& tag);
    void releaseObject(Object& o);
    void logFailure(Component& c, const char* what, const char* message);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool started_ = false;
    int deferCreation_ = 0;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> order_;  // creation order; null where one was removed
    std::vector<Component*> firstFramePending_;
    std::unordered_multimap<std::string, Object*> byName_;
    std::unordered_multimap<std::string, Object*> byTag_;
    struct PendingDestroy {
        Ref<Object> object;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
};

template <class F>
void Scene::guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logFailure(c, what, e.what());
    } catch (...) {
        logFailure(c, what, "unknown exception");
    }
}

using SceneBuilder = std::function<void(Scene&)>;

// The scenes the game can load, by name and by build index.
class SceneRegistry {
public:
    void add(std::string name, int buildIndex, SceneBuilder builder);
    const SceneBuilder* find(std::string_view name) const;
    const std::string* nameOf(int buildIndex) const;
    int indexOf(std::string_view name) const;  // -1 when unknown
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    std::vector<Entry> entries_;
};

// An asynchronous load: built at once, held at 0.9 until activation is allowed.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    std::unique_ptr<Scene> staged;
};

}  // namespace qb
