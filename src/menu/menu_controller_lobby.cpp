// The online button and the lobby start sequence: the menu drives the lobby
// windows as if a person pressed their buttons.
#include "menu/menu_controller.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"

namespace qb::menu {
namespace {
// Shows whether online play is offered for the current game and walks the lobby by pressing its
// buttons on a timer. Each public start method stops its own earlier routine before starting a new
// one, so repeated calls restart a sequence instead of overlapping it. This value, in seconds, is
// the gap between presses. The shade opened with the first stage is closed at the end of the way
// back.
constexpr double kStep = 0.5;
}  // namespace

// A missing control or an unset handler makes the step do nothing, and the sequence carries on
// with the next one.
void MenuController::pressLobby(const Ref<Object>& control) const {
    if (Object* o = control.get(); o && pressLobbyControl) pressLobbyControl(*o);
}

void MenuController::onlineButtonState() {
    if (testMarketMode) return;
    // Sumos alone is offered online. For other games the button loses its hit area and drops to
    // half alpha, and the "soon" object appears.
    bool offered = settings().getString("gameType") == "Sumos";
    if (Object* b = STARTMATCH_MiniGamesMulti.get()) {
        ui::setHitArea(*b, offered);
        if (auto* w = b->get<Widget>()) w->alpha = offered ? 1.0f : 0.5f;
    }
    if (Object* soon = STARTMATCH_MiniGamesMultiSoon.get()) soon->setActive(!offered);
}

void MenuController::startGameMultiFULL() {
    // The mode and the count of two players are set before the first lobby button is pressed.
    settings().setInt("isMultiplayer_", 1);
    SelectPlayerCount("2");
    zuqStartMultiplayerStage_1();
}

void MenuController::zuqStartMultiplayerStage_1() {
    stopRoutine("zuqStartMultiplayerStage_1Num");
    startRoutine("zuqStartMultiplayerStage_1Num", zuqStartMultiplayerStage_1Num());
    openMultiUI();
}

// Presses entries 0, 1 and 2 at 0, 0.5 and 1 s.
Routine MenuController::zuqStartMultiplayerStage_1Num() {
    pressLobby(MultiplayerConnectionButtons[0]);
    co_await waitSeconds(kStep);
    pressLobby(MultiplayerConnectionButtons[1]);
    co_await waitSeconds(kStep);
    pressLobby(MultiplayerConnectionButtons[2]);
}

void MenuController::backMultiplayer_1() {
    stopRoutine("backMultiplayer_1Num");
    startRoutine("backMultiplayer_1Num", backMultiplayer_1Num());
}

// Entries 8, 7 and 6 are pressed at 0, 0.5 and 1 s. The wait also follows the last press, so the
// shade closes at 1.5 s.
Routine MenuController::backMultiplayer_1Num() {
    for (int entry : {8, 7, 6}) {
        pressLobby(MultiplayerConnectionButtons[static_cast<std::size_t>(entry)]);
        co_await waitSeconds(kStep);
    }
    closeMultiUI();
}

void MenuController::startMultiplayer_LastStage() {
    stopRoutine("startMultiplayer_LastStageNum");
    startRoutine("startMultiplayer_LastStageNum", startMultiplayer_LastStageNum());
}

Routine MenuController::startMultiplayer_LastStageNum() {
    co_await waitSeconds(kStep);
    pressLobby(zuim);
}

}  // namespace qb::menu
