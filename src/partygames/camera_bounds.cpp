#include "partygames/camera_bounds.h"

#include "online/game_manager.h"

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
    auto& local = e.shared<RunTriggerAnchors>();
    auto& shared = e.shared<online::GameManagerShared>();
    (online ? shared.deadTriggerAnchorPos : local.deadTriggerAnchorPos) = b.center.x + kDeadBehind;
    (online ? shared.winTriggerAnchorPos : local.winTriggerAnchorPos) = b.center.x - kWinAhead;
    return b;
}

}  // namespace qb::party::CameraExtensions
