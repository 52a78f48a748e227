#pragma once
// The box an orthographic camera sees; in the run game it also places the
// dead trigger behind the camera and the win trigger ahead of it.
#include "platform/core/math.h"

namespace qb {
class Camera;
}

namespace qb::party {

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};
};

// The x of the run game's triggers, the class-wide values of the party frame.
struct RunTriggerAnchors {
    float deadTriggerAnchorPos = 0;
    float winTriggerAnchorPos = 0;
};
// The same for the online run, whose match controller places its own lines.
struct OnlineRunTriggerAnchors : RunTriggerAnchors {};

namespace CameraExtensions {
Bounds OrthographicBounds(Camera& camera);
}

}  // namespace qb::party
