// The online button and the lobby start sequence: the menu drives the lobby
// windows as if a person pressed their buttons.
#include "menu/menu_controller.h"
#include "online/lobby/ui_direct_connect.h"
#include "online/lobby/ui_window_button.h"
#include "online/lobby/zuq_ui_manager.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"

namespace qb::menu {
namespace {
constexpr double kStep = 0.5;

void pressWindowButton(const Ref<Object>& o) {
    if (o)
        if (auto* b = o->get<online::UIWindowButton>()) b->onClickSimulate();
}
}  // namespace

void MenuController::onlineButtonState() {
    if (testMarketMode) return;
    bool offered = settings().getString("gameType") == "Sumos";
    if (Object* b = STARTMATCH_MiniGamesMulti.get()) {
        ui::setHitArea(*b, offered);
        if (auto* w = b->get<Widget>()) w->alpha = offered ? 1.0f : 0.5f;
    }
    if (Object* soon = STARTMATCH_MiniGamesMultiSoon.get()) soon->setActive(!offered);
}

void MenuController::startGameMultiFULL() {
    settings().setInt("isMultiplayer_", 1);
    SelectPlayerCount("2");
    zuqStartMultiplayerStage_1();
}

void MenuController::zuqStartMultiplayerStage_1() {
    stopRoutine("zuqStartMultiplayerStage_1Num");
    startRoutine("zuqStartMultiplayerStage_1Num", zuqStartMultiplayerStage_1Num());
    openMultiUI();
}

Routine MenuController::zuqStartMultiplayerStage_1Num() {
    pressWindowButton(MultiplayerConnectionButtons[0]);
    co_await waitSeconds(kStep);
    pressWindowButton(MultiplayerConnectionButtons[1]);
    co_await waitSeconds(kStep);
    if (Object* o = MultiplayerConnectionButtons[2].get())
        if (auto* d = o->get<online::UIDirectConnect>()) d->onClickSimulate();
}

void MenuController::backMultiplayer_1() {
    stopRoutine("backMultiplayer_1Num");
    startRoutine("backMultiplayer_1Num", backMultiplayer_1Num());
}

Routine MenuController::backMultiplayer_1Num() {
    for (int entry : {8, 7, 6}) {
        pressWindowButton(MultiplayerConnectionButtons[static_cast<std::size_t>(entry)]);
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
    if (Object* o = zuim.get())
        if (auto* m = o->get<online::ZuqUIManager_>()) online::pressButton(m->Button_Forward_6.get());
}

}  // namespace qb::menu
