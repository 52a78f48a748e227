// The run game's start and its triggers: the runners set off at GO, the camera
// travels along the track, and the dead and win triggers ride with it.
#include "partygames/camera_bounds.h"
#include "partygames/game_controller.h"
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace qb::party {

Routine GameController::startRunGameInit() {
    int n = playerCount == 1 && testMode ? 0 : seatsInPlay(playerCount);
    for (int k = 1; k <= n; ++k)
        if (auto* runner = dynamic_cast<RunController*>(seat(k))) {
            runner->moveTank();
            runner->exitcrouchAnimPlayer();
        }
    co_await waitSeconds(1);
    if (testMode || !runCamera) co_return;
    Vec3 from = runCamera->position();
    runCamTween =
        tween::move(*runCamera, from + Vec3(-kRunCameraTravel, 0, 0), runCamFloatTime, Ease::Linear);
}

void GameController::placeRunTriggers() {
    Camera* cam = MainCam ? MainCam->get<Camera>() : nullptr;
    if (!cam) return;
    CameraExtensions::OrthographicBounds(*cam);
    const auto& anchors = engine().shared<RunTriggerAnchors>();
    if (deadTriggerAnchor) deadTriggerAnchor->setPosition({anchors.deadTriggerAnchorPos, 0, 100});
    if (winTriggerAnchor) winTriggerAnchor->setPosition({anchors.winTriggerAnchorPos, 0, 100});
    if (Object* text = winFinishTextObj.get()) {
        Vec3 at = winTriggerAnchor ? winTriggerAnchor->position() : Vec3(0);
        text->setPosition({at.x + winFinishTextPlace.x, winFinishTextPlace.y, winFinishTextPlace.z});
        if (runCamera && runCamera->position().x <= kRunFinishShowsAtX) text->setActive(true);
    }
}

}  // namespace qb::party
