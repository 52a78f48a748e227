#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace qb {
class Scene;
class Object;
}  // namespace qb
namespace qb::party {
class RunController;
}

namespace qb::content {
void buildRun(Scene& s);

// The run track as both run scenes have it: four stacked corridors, the travelling
// camera and sun, the dead and win lines and the finish banner.
struct RunTrack {
    Object* camera = nullptr;
    Object* deadTrigger = nullptr;
    Object* winTrigger = nullptr;
    Object* finishBanner = nullptr;
    Vec3 finishPlace{0};      // the banner's x from the win line; its y and z as they stand
    float cameraSeconds = 0;  // the camera's whole travel
};
RunTrack buildRunTrack(Scene& s);
// Hands the track to the controller of a run scene: the party frame or the online match controller.
template <class Controller>
void giveTrack(Controller& c, const RunTrack& t) {
    c.MainCam = *t.camera;
    c.runCamera = *t.camera;
    c.runCamFloatTime = t.cameraSeconds;
    c.deadTriggerAnchor = *t.deadTrigger;
    c.winTriggerAnchor = *t.winTrigger;
    c.winFinishTextObj = *t.finishBanner;
    c.winFinishTextPlace = t.finishPlace;
}
// A runner of seat k (1 to 4) at the start of its corridor, named `name`, not yet tied to a frame.
party::RunController& runRunner(Scene& s, const std::string& name, int k);
}  // namespace qb::content
