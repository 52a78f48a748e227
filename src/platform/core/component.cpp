/*
 * Links a component to the world around it: a change of its enabled flag is reported to the
 * object's scene, and the other calls are passed to the engine. The engine is reached through the
 * object, so those need the component to be on one.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace qb {

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (object_ && object_->scene_) object_->scene_->noteEnabled(*this, on);
}

void Component::startRoutine(std::string routineName, Routine routine) {
    engine().startRoutine(*this, std::move(routineName), std::move(routine));
}
void Component::stopRoutine(std::string_view routineName) {
    // To the engine an empty name means all routines of the owner, which is what stopAllRoutines
    // passes on purpose.
    if (routineName.empty()) return;
    engine().stopRoutines(*this, routineName);
}
void Component::stopAllRoutines() { engine().stopRoutines(*this, {}); }
bool Component::isRunning(std::string_view routineName) const {
    return engine().isRunning(*this, routineName);
}

Engine& Component::engine() const { return object_->engine(); }
Settings& Component::settings() const { return engine().settings(); }
Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }
Object* Component::find(std::string_view objectName) const { return engine().find(objectName); }

}  // namespace qb
