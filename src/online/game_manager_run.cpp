// The online run: the start of both runners, the host's lines that ride with the
// camera, and the end of the race on every device.
#include "online/game_manager.h"
#include "partygames/camera_bounds.h"
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::online {
namespace {
using net::Call;
using net::From;
using net::Target;
using net::ValueType;
constexpr float kRunSpeedParameter = 0.6f;
constexpr float kCameraTravel = 1000;    // units towards -x
constexpr float kFinishShowsAtX = -900;  // the finish text shows once the camera is this far
constexpr double kCameraStartDelay = 1;  // game seconds after the runners set off
constexpr float kSlowMotion = 0.25f;
}  // namespace

void GameManager::registerRunner(int seat, party::RunController& runner) {
    if (seat >= 0 && seat < kSeats) runners[static_cast<std::size_t>(seat)] = runner;
}

void GameManager::bindRunCalls() {
    net::NetworkObject* no = net();
    no->on("runStartInits", {ValueType::Bool}, From::Host,
           [this](const Call&) { startRoutine("runStartInitsNum", runStartInitsNum()); });
    no->on("runGameEnd", {ValueType::Text}, From::Host, [this](const Call& c) { runGameEnd(c.s(0)); });
    no->on("winFinishTextObjEnable", {}, From::Host, [this](const Call&) {
        if (winFinishTextObj) winFinishTextObj->setActive(true);
    });
}

// Each device starts its own runner; the camera sets off a second later.
Routine GameManager::runStartInitsNum() {
    if (playerCount == 2) {
        for (int k = 0; k < 2; ++k) {
            party::RunController* r = runners[static_cast<std::size_t>(k)].get();
            if (!r) continue;
            if (r->ownedHere()) r->moveTank();
            if (r->a) r->a->setFloat("Speed_f", kRunSpeedParameter);
        }
    }
    co_await waitSeconds(kCameraStartDelay);
    if (runCamera && !runGameOver)
        runCamTween_ = tween::move(*runCamera, runCamera->position() + Vec3(-kCameraTravel, 0, 0),
                                   runCamFloatTime, Ease::Linear);
}

// The host places the lines and the finish text, and turns a reached win line into the end.
void GameManager::runAnchorStep() {
    net::Network* n = network();
    if (settings().getString("gameType") != "Run" || !gameReaytoStart || runGameOver || !n ||
        n->isJoiningRoom() || playerCount != currentConnectedPlayerCount)
        return;
    if (runGameInstaWin) {
        net()->send("runGameEnd", Target::All, {runGameInstaWinName});
        runGameInstaWin = false;
        return;
    }
    Camera* cam = MainCam ? MainCam->get<Camera>() : nullptr;
    if (!cam) return;
    party::CameraExtensions::OrthographicBounds(*cam);
    const auto& sh = engine().shared<party::OnlineRunTriggerAnchors>();
    if (deadTriggerAnchor) deadTriggerAnchor->setPosition({sh.deadTriggerAnchorPos, 0, 100});
    if (winTriggerAnchor) winTriggerAnchor->setPosition({sh.winTriggerAnchorPos, 0, 100});
    if (winFinishTextObj && winTriggerAnchor)
        winFinishTextObj->setPosition({winTriggerAnchor->position().x + winFinishTextPlace.x,
                                       winFinishTextPlace.y, winFinishTextPlace.z});
    if (runCamera && runCamera->position().x <= kFinishShowsAtX && winFinishTextObjEnableFlag) {
        net()->send("winFinishTextObjEnable", Target::All);
        winFinishTextObjEnableFlag = false;
    }
}

void GameManager::runGameEnd(const std::string& winner) {
    if (runGameOver) return;  // a race ends once, however many end calls come
    runGameOver = true;
    startRoutine("runGameEndNum", runGameEndNum(winner));
}

Routine GameManager::runGameEndNum(std::string winner) {
    tween::system().kill(runCamTween_);
    int k = seatIndexOf(winner);
    if (k >= 0)
        if (party::RunController* r = runners[static_cast<std::size_t>(k)].get()) r->winAnimationPlay();
    time().timeScale = timeScale * kSlowMotion;
    playOne(endGameSound);
    co_await waitSeconds(1);
    showEndPanel(k, nameOfSeat(k));
    if (rematchButton) rematchButton->setActive(false);  // a race has no rematch
    settings().setInt("playedMultiGameCount", settings().getInt("playedMultiGameCount") + 1);
}

// A player left a two-player race: once the room was full, he who stayed wins.
void GameManager::runLeave() {
    if (runGameOver || playerCount != 2) return;
    if (!GAMESTARTED_) net()->send("_StartGameMultiFullGOAll_Stop", Target::All);
    log::info("the other runner left; {} wins", clientLocalColor);
    net()->send("runGameEnd", Target::All, {clientLocalColor});
}

}  // namespace qb::online
