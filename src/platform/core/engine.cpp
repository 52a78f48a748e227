/*
 * Runs the game frame by frame: frame() advances the clocks, steps physics, calls components and
 * systems in a fixed order and resumes waiting routines, then clears ended routines and applies
 * requested scene loads last. Two scenes run side by side, the loaded one and a persistent one
 * that stays when scenes change. Routines are coroutines held as tasks; stopping one only marks
 * it, and its frame is destroyed in a later sweep.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/routine_task.h"
#include "platform/settings/settings.h"

namespace qb {
namespace {
thread_local Engine* gCurrent = nullptr;
}

// Scopes nest: each puts back the engine it found, so a resume() within frame() leaves the frame's
// engine current.
EngineScope::EngineScope(Engine& e) : previous_(gCurrent) { gCurrent = &e; }
EngineScope::~EngineScope() { gCurrent = previous_; }

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running a frame");
    return *gCurrent;
}
Engine* Engine::currentOrNull() { return gCurrent; }

Engine::Engine(EngineConfig config, const SceneRegistry& scenes, Settings& settings, Device& device)
    : config_(config), scenes_(scenes), settings_(settings), device_(device), random_(config.seed) {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    persistent_->start();
}

// The order matters. Both scenes are torn down while the systems still exist, so components can
// reach them on the way out; routine frames go before the scenes whose objects their locals may
// refer to; the systems go last.
Engine::~Engine() {
    EngineScope scope(*this);
    if (scene_) {
        for (auto& s : systems_) s->sceneUnloading(*scene_);
        scene_->teardown();
    }
    persistent_->teardown();
    // The frames of routines still waiting go too; their locals may start or
    // stop others, which the next pass takes.
    while (!routines_.empty()) {
        // Moved out first, so that a dying local which starts or stops a routine does not change
        // the list being walked.
        auto tasks = std::move(routines_);
        routines_.clear();
        for (auto& t : tasks)
            if (t->top) t->top.destroy();
    }
    scene_.reset();
    persistent_.reset();
    systems_.clear();
}

// An active match wins over an inactive one even across scenes: an inactive hit in the loaded
// scene yields to an active persistent object and is returned only when there is none.
Object* Engine::find(std::string_view name) const {
    if (scene_)
        if (Object* o = scene_->find(name); o && o->active()) return o;
    if (Object* o = persistent_->find(name); o && o->active()) return o;
    if (scene_)
        if (Object* o = scene_->find(name)) return o;
    return persistent_->find(name);
}

Object* Engine::findWithTag(std::string_view tag) const {
    if (scene_)
        if (Object* o = scene_->findWithTag(tag)) return o;
    return persistent_->findWithTag(tag);
}

// --- frames ---

void Engine::frame(double realSeconds) {
    EngineScope scope(*this);
    float real = static_cast<float>(std::max(0.0, realSeconds));
    time_.realDeltaTime = real;
    time_.realTime += real;
    // The cap keeps a long stall from becoming a burst of physics steps. Real time is not capped,
    // and it runs on when a timeScale of 0 halts game time and physics.
    time_.deltaTime = std::min(real, Time::kMaxFrame) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    for (auto& s : systems_) s->beginFrame();

    if (scene_) {
        time_.physicsAccumulator += time_.deltaTime;
        // Physics moves in fixed steps and the remainder carries over, so a frame may run none or
        // several: were the step 0.02, a frame of 0.05 would run two and keep 0.01.
        while (time_.physicsAccumulator >= Time::kPhysicsStep) {
            time_.physicsAccumulator -= Time::kPhysicsStep;
            scene_->runPhysicsStep();
            persistent_->runPhysicsStep();
            for (auto& s : systems_) s->physicsStep(Time::kPhysicsStep);
        }
    }
    for (auto& s : systems_) s->network();

    persistent_->runFirstFrames();
    if (scene_) scene_->runFirstFrames();
    persistent_->runFrame();
    if (scene_) scene_->runFrame();
    // Serves the ordinary waits, before the systems animate; the second pass, after drawing,
    // serves only EndOfFrame.
    runRoutines(false);
    for (auto& s : systems_) s->animate(time_.deltaTime, time_.realDeltaTime);
    persistent_->runAfterFrame();
    if (scene_) scene_->runAfterFrame();
    if (!config_.headless)
        for (auto& s : systems_) s->draw();
    runRoutines(true);
    for (auto& s : systems_) s->endFrame();
    persistent_->runDestruction(time_.time);
    if (scene_) scene_->runDestruction(time_.time);
    sweepRoutines();
    settings_.commit();
    // Comes last, when nothing of this frame will touch the old scene again.
    applySceneLoad();
}

// --- routines ---

void Engine::startRoutine(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return;
    if (!owner.activeAndEnabled()) {
        log::error("'{}': routine {} started on an inactive object", owner.object().name(), name);
        return;
    }
    auto task = std::make_unique<RoutineTask>();
    task->name = std::move(name);
    task->owner = &owner;
    // The plain pointer is only compared with other owners; the Ref is what gets followed, since
    // the owner may be gone by then.
    task->ownerRef = Ref<Component>(owner);
    // The task now owns the coroutine frame, which sweepRoutines or the engine's destructor
    // destroys.
    task->top = routine.release();
    task->top.promise().task = task.get();
    task->current = task->top;
    RoutineTask& t = *task;
    routines_.push_back(std::move(task));
    // The first stretch runs before startRoutine returns. `t` stays good if that code starts more
    // routines, because the list holds tasks by pointer.
    resume(t);
}

// Runs a routine until it waits again or ends. The outer active task is put back afterwards, since
// one routine may start another inside its own stretch. While `running` is set, no pass resumes
// the task again and no sweep destroys its frame.
void Engine::resume(RoutineTask& task) {
    if (task.stopped || task.finished) return;
    EngineScope scope(*this);
    RoutineTask* outer = RoutineTask::active();
    RoutineTask::active() = &task;
    task.running = true;
    task.wait = {};
    task.current.resume();
    task.running = false;
    RoutineTask::active() = outer;
    if (task.finished) {
        if (auto err = task.top.promise().error) {
            Component* owner = task.ownerRef.get();
            try {
                // Rethrown only to get at the message; the error is logged here and the frame goes
                // on.
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                log::error("'{}': {} in routine {}", owner ? owner->object().name() : "?", e.what(), task.name);
            } catch (...) {
                log::error("'{}': unknown exception in routine {}", owner ? owner->object().name() : "?",
                           task.name);
            }
        }
    }
    if (task.finished || task.stopped) routinesDirty_ = true;
}

void Engine::stopRoutines(const Component& owner, std::string_view name) {
    for (auto& t : routines_) {
        if (t->owner != &owner || t->stopped || t->finished) continue;
        if (!name.empty() && t->name != name) continue;
        // Only marked, because the routine may be stopping itself or a pass may be walking the
        // list.
        t->stopped = true;
        routinesDirty_ = true;
    }
}

bool Engine::isRunning(const Component& owner, std::string_view name) const {
    for (auto& t : routines_)
        if (t->owner == &owner && !t->stopped && !t->finished && t->name == name) return true;
    return false;
}

void Engine::runRoutines(bool endOfFrame) {
    // Routines started during this pass wait for the next one.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *routines_[i];
        if (t.stopped || t.finished || t.running) continue;
        const RoutineWait& w = t.wait;
        // A wait stamped with frame 10 is first looked at in frame 11, except EndOfFrame, which
        // can still be served in frame 10.
        if (w.frame >= time_.frameCount && w.kind != WaitKind::EndOfFrame) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame: ready = !endOfFrame; break;
            case WaitKind::GameTime: ready = !endOfFrame && time_.time >= w.until; break;
            case WaitKind::RealTime: ready = !endOfFrame && time_.realTime >= w.until; break;
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
            case WaitKind::Until:
                if (!endOfFrame) {
                    try {
                        // An empty condition is never ready. One that throws ends its routine,
                        // which would otherwise throw again every frame.
                        ready = w.condition && w.condition();
                    } catch (const std::exception& e) {
                        log::error("routine {}: {} in its wait", t.name, e.what());
                        t.stopped = true;
                        routinesDirty_ = true;
                    }
                }
                break;
        }
        if (ready) resume(t);
    }
}

void Engine::sweepRoutines() {
    if (!routinesDirty_) return;
    // Cleared before anything is destroyed, so that a routine stopped by a dying local raises it
    // again for the next sweep.
    routinesDirty_ = false;
    // Destroying a frame destroys its locals, which may stop further routines.
    std::vector<std::unique_ptr<RoutineTask>> done;
    auto it = std::stable_partition(routines_.begin(), routines_.end(), [](const auto& t) {
        // An ended task that is still running stays; resume() raises the flag again when its
        // stretch returns.
        return !(t->stopped || t->finished) || t->running;
    });
    std::move(it, routines_.end(), std::back_inserter(done));
    routines_.erase(it, routines_.end());
    for (auto& t : done)
        if (t->top) t->top.destroy();
}

// --- scenes ---

void Engine::loadScene(std::string_view name) { pending_ = std::make_unique<Pending>(Pending{std::string(name), {}}); }

// Both forms only note the request for the end of the frame, and a later request replaces an
// earlier one.
void Engine::loadScene(int buildIndex) {
    if (const std::string* n = scenes_.nameOf(buildIndex)) {
        loadScene(*n);
    } else {
        log::error("no scene at build index {}", buildIndex);
    }
}

// The scene is built within this call; only its activation waits, for the end of a frame in which
// allowActivation is set. An unknown index returns a load that is already done and has no scene.
std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    const std::string* n = scenes_.nameOf(buildIndex);
    if (!n) {
        log::error("no scene at build index {}", buildIndex);
        load->done = true;
        return load;
    }
    load->sceneName = *n;
    load->staged = build(*n);
    load->progress = 0.9f;
    asyncLoads_.push_back(load);
    return load;
}

std::unique_ptr<Scene> Engine::build(std::string_view name) {
    const SceneBuilder* builder = scenes_.find(name);
    if (!builder) {
        log::error("no scene named {}", name);
        return nullptr;
    }
    auto fresh = std::make_unique<Scene>(*this, std::string(name), scenes_.indexOf(name));
    (*builder)(*fresh);
    return fresh;
}

// A null scene, from a failed build, leaves the current one in place. Otherwise the old scene is
// torn down and its stopped routines swept before it is freed, and the systems hear of the new
// scene before it starts.
void Engine::activate(std::unique_ptr<Scene> fresh) {
    if (!fresh) return;
    if (scene_) {
        for (auto& s : systems_) s->sceneUnloading(*scene_);
        scene_->teardown();
        sweepRoutines();
    }
    scene_ = std::move(fresh);
    for (auto& s : systems_) s->sceneLoaded(*scene_);
    scene_->start();
}

void Engine::applySceneLoad() {
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        SceneLoad& l = **it;
        if (l.allowActivation && l.staged) {
            // A staged scene that is allowed in wins over a plain request, which is dropped. One
            // load is applied a frame; other staged ones keep waiting.
            pending_.reset();
            l.progress = 1;
            l.done = true;
            activate(std::move(l.staged));
            it = asyncLoads_.erase(it);
            return;
        }
        ++it;
    }
    if (!pending_) return;
    // Taken out first, so that a load requested while the new scene starts is kept for the next
    // frame.
    auto p = std::move(pending_);
    activate(build(p->name));
}

// Swaps at once instead of at the frame's end, so it must not be called by code of the scene it
// replaces.
void Engine::loadSceneNow(std::string_view name) {
    EngineScope scope(*this);
    activate(build(name));
}

void Engine::keepAcrossLoads(Object& root) {
    // The move takes the object's root, not the object alone; if that is already in the persistent
    // scene, nothing happens.
    Object* r = root.root();
    if (&r->scene() == persistent_.get()) return;
    r->scene().transfer(*r, *persistent_);
}

}  // namespace qb
