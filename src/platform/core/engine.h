#pragma once
// The engine: one device's game. It owns the scene, the clocks, the random
// generator, the settings and the systems. Nothing else is global except the
// pointer to the engine that is running its frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace qb {

class Settings;
class Device;
struct RoutineTask;

struct EngineConfig {
    std::uint64_t seed = 1;
    bool headless = true;  // no window: everything but drawing runs the same
};

class Engine {
public:
    Engine(EngineConfig config, const SceneRegistry& scenes, Settings& settings, Device& device);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine whose frame is running, for code that has no object at hand.
    static Engine& current();
    static Engine* currentOrNull();

    // One frame of `realSeconds` of wall clock.
    void frame(double realSeconds);

    Time& time() { return time_; }
    Screen& screen() { return screen_; }
    Random& random() { return random_; }
    Settings& settings() { return settings_; }
    Device& device() { return device_; }
    const SceneRegistry& scenes() const { return scenes_; }
    const EngineConfig& config() const { return config_; }
    // Whether frames draw; a host without a window never does.
    void setDrawing(bool on) { config_.headless = !on; }

    // --- scenes ---
    Scene& scene() { return *scene_; }
    bool hasScene() const { return scene_ != nullptr; }
    // Loads at the end of this frame; the old scene is torn down first.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // Builds now, reports 0.9 while held, activates at the end of a frame once allowed.
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    // Loads at once, outside a frame (hosts and tests).
    void loadSceneNow(std::string_view name);
    // Keeps a root object alive across scene loads.
    void keepAcrossLoads(Object& root);
    Scene& persistent() { return *persistent_; }
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;

    // --- systems ---
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *s;
        systemsByType_[typeid(T)] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T& system() const {
        auto it = systemsByType_.find(typeid(T));
        if (it == systemsByType_.end()) throw std::runtime_error("system not installed");
        return *static_cast<T*>(it->second);
    }
    template <class T>
    T* findSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- class-wide values of the game, one set per engine ---
    template <class T>
    T& shared() {
        auto& slot = shared_[typeid(T)];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // --- routines ---
    void startRoutine(Component& owner, std::string name, Routine routine);
    void stopRoutines(const Component& owner, std::string_view name);  // empty name: all
    bool isRunning(const Component& owner, std::string_view name) const;
    size_t routineCount() const { return routines_.size(); }

    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

private:
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> async;
    };
    void runRoutines(bool endOfFrame);
    void resume(RoutineTask& task);
    void sweepRoutines();
    void applySceneLoad();
    std::unique_ptr<Scene> build(std::string_view name);
    void activate(std::unique_ptr<Scene> scene);

    EngineConfig config_;
    const SceneRegistry& scenes_;
    Settings& settings_;
    Device& device_;
    Time time_;
    Screen screen_;
    Random random_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<std::unique_ptr<RoutineTask>> routines_;
    bool routinesDirty_ = false;
    std::unique_ptr<Pending> pending_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
    bool quitRequested_ = false;
};

// Sets the current engine for a scope (frames, and hosts acting outside one).
class EngineScope {
public:
    explicit EngineScope(Engine& e);
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    Engine* previous_;
};

}  // namespace qb
