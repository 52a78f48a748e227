/*
 * Leads from the lobby's play button to room creation, and back through the menu after an online
 * game. A press in "Window - New Game" goes through the manager to StartMultiGame. For the way
 * back, the manager watches the setting "zuqReturnMenu51_" and starts a routine that presses two
 * back buttons in turn.
 */
#include "online/lobby/zuq_ui_manager.h"

#include "menu/player_profile.h"
#include "online/game_manager.h"
#include "online/lobby/ui_direct_connect.h"
#include "online/lobby/ui_window_button.h"
#include "platform/core/engine.h"
#include "platform/lobby/message_box.h"
#include "platform/net/network.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_access.h"

namespace qb::online {

void pressButton(Object* o) {
    if (!o) return;
    for (Button* b : o->getAll<Button>()) b->click();
}

void pressLobbyControl(Object& o) {
    // The first component found decides, so an object carrying several of them gets one kind of
    // press.
    if (auto* b = o.get<UIWindowButton>())
        b->onClickSimulate();
    else if (auto* d = o.get<UIDirectConnect>())
        d->onClickSimulate();
    else if (auto* m = o.get<ZuqUIManager_>())
        pressButton(m->Button_Forward_6.get());
}

// Back from an online game that lost its connection: the message box says why.
void ZuqUIManager_::onFirstFrame() {
    std::string& why = GameManager::shared().lostConnection;
    if (why.empty()) return;
    if (auto* box = lobby::MessageBox::find(*this)) box->show("Connection Lost", why);
    // The variable is a reference to the shared text, so clearing it keeps the message from
    // showing again the next time this screen starts.
    why.clear();
}

void ZuqUIManager_::onFrame() {
    Settings& st = settings();
    if (st.getInt("zuqReturnMenu51_") != 1) return;
    startRoutine("zuquiDisable_51Num", zuquiDisable_51Num());
    st.setInt("isMultiplayer_", 0);
    // Reset in the same frame, so one request starts the routine once.
    st.setInt("zuqReturnMenu51_", 0);
}

Routine ZuqUIManager_::zuquiDisable_51Num() {
    settings().setInt("isMultiplayer_", 0);
    pressButton(Button_Back_5.get());
    // The second press follows half a second after the first; its button is looked up after the
    // wait, and pressButton accepts null.
    co_await waitSeconds(0.5);
    pressButton(Button_Back_1.get());
}

void ZuqUIManager_::zuquiDisable_543() { GameManager::StartMultiGame(); }

void UIPlayButton::onCreate() {
    if (Object* o = find("ZuqUIManager_")) manager_ = o->get<ZuqUIManager_>();
    if (auto* b = object().get<Button>()) b->onClick(*this, &UIPlayButton::OnClick);
}

void UIPlayButton::onEnable() {
    // Worked out on enabling, so a changed permission takes effect the next time the button is
    // enabled.
    mForceDisable = requireWifi && !menu::PlayerProfile::allowedToAccessInternet();
}

void UIPlayButton::onFrame() {
    auto* n = engine().findSystem<net::Network>();
    Type chosen = type;  // nothing in the game sets a class-wide choice
    // With startOnClick set and no connection, a Multi button is dimmed while a Single one stays
    // lit; mForceDisable overrides both.
    pressable_ = !mForceDisable && (!startOnClick || (n && n->isConnected()) || chosen != Type::Multi);
    ui::setAlpha(object(), pressable_ ? 1.0f : 0.5f);
    if (forwardKey == kForwardKeyCode) {
        forwardKey = 0;
        if (thisZuqUiKey == "buttonGoinStartGameFull") OnClick();
    }
    // No role here answers a back request, so it is dropped.
    backwardKey = 0;
}

void UIPlayButton::zuqUIMenuForward() { forwardKey = kForwardKeyCode; }
void UIPlayButton::zuqUIMenuBackWard() { backwardKey = kBackwardKeyCode; }

void UIPlayButton::OnClick() {
    Object* parent = object().parent();
    if (!parent || parent->name() != "Window - New Game") return;
    if (manager_) manager_->zuquiDisable_543();
}

}  // namespace qb::online
