#pragma once
// A system is one of the engine's own services (physics, widgets, tweens,
// drawing, sound). Each hooks into the phases of a frame it needs.
namespace qb {

class Engine;
class Scene;
class Object;

class System {
public:
    explicit System(Engine& engine) : engine_(engine) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void beginFrame() {}                             // input and widget events
    virtual void physicsStep(float /*dt*/) {}                // after the components' step call-ins
    virtual void network() {}                                // deliveries of connections and requests
    virtual void animate(float /*dt*/, float /*realDt*/) {}  // tweens and animators
    virtual void draw() {}
    virtual void endFrame() {}
    virtual void sceneUnloading(Scene& /*scene*/) {}
    virtual void sceneLoaded(Scene& /*scene*/) {}

    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
};

}  // namespace qb
