#include "partygames/camera_bounds.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"

namespace qb::party::CameraExtensions {
namespace {
constexpr float kDeadBehind = 74.25f;  // units behind the camera's middle
constexpr float kWinAhead = 70;        // units ahead of it (the track runs to decreasing x)
}  // namespace

Bounds OrthographicBounds(Camera& camera) {
    float height = 2 * camera.size;
    Bounds b{camera.object().position(), {height * camera.aspect(), height, 0}};
    Engine& e = camera.engine();
    if (e.settings().getString("gameType") != "Run") return b;
    // The party frame's lines locally, the online match controller's online.
    bool online = e.settings().getInt("isMultiplayer_") == 1;
    RunTriggerAnchors& anchors = online ? e.shared<OnlineRunTriggerAnchors>() : e.shared<RunTriggerAnchors>();
    anchors.deadTriggerAnchorPos = b.center.x + kDeadBehind;
    anchors.winTriggerAnchorPos = b.center.x - kWinAhead;
    return b;
}

}  // namespace qb::party::CameraExtensions
