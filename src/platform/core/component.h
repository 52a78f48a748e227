#pragma once
// Components carry the behaviour of objects. The engine calls them in creation
// order, and only while they are enabled on an active object.
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Engine;
class Settings;
class Random;
struct Time;
struct Contact;
class Collider;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& o) : Tracked(o), enabled_(o.enabled_) {}
    ~Component() override;

    Object& object() const { return *object_; }
    bool hasObject() const { return object_ != nullptr; }  // false until added to an object
    const std::string& name() const { return object_->name(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool activeAndEnabled() const { return enabled_ && object_ && object_->active(); }

    // Call-ins. Each is optional.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerLeave(Collider&) {}
    virtual void onDestroy() {}

    // Template copies are made through this; ComponentOf<T> implements it.
    virtual std::unique_ptr<Component> clone() const = 0;

    // --- routines ---
    void startRoutine(std::string routineName, Routine routine);
    void stopRoutine(std::string_view routineName);
    void stopAllRoutines();
    bool isRunning(std::string_view routineName) const;

    // --- the engine around it ---
    Engine& engine() const;
    Settings& settings() const;
    Time& time() const;
    Random& random() const;
    Object* find(std::string_view objectName) const;

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;        // onCreate has run
    bool started_ = false;        // onFirstFrame has run
    bool enabledCalled_ = false;  // onEnable was the last of enable/disable
};

// Base for concrete components: gives them their copy for templates. `Base` is
// Component or an abstract family of components.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace qb
