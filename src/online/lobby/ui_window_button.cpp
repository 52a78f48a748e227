/*
 * Carries out a lobby button's press, which comes from its Button or from a forward or back
 * request picked up in onFrame. OnClick first applies the button's action to the window stack,
 * then runs extra steps chosen by the names of the object and its parent. Those names are
 * therefore part of the logic: renaming an object in the scene drops its step.
 */
#include "online/lobby/ui_window_button.h"

#include <array>
#include <string_view>

#include "menu/menu_controller.h"
#include "online/game_manager.h"
#include "platform/core/log.h"
#include "platform/lobby/window_stack.h"
#include "platform/net/net_types.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget_access.h"

namespace qb::online {
namespace {
// Role keys that answer a forward request; a button with another key uses the request up without a
// press.
constexpr std::array<std::string_view, 4> kForwardRoles = {
    "buttonGoinMainMenuPlayButton", "buttonGoinLanTypeSelect", "buttonGoinCreateGameStep1",
    "buttonGoinCreateGameStep2"};
constexpr std::array<std::string_view, 5> kBackRoles = {
    "buttonBackinServerList", "buttonBackinDirectConnect", "buttonBackinLanTypeSelect",
    "buttonBackinCreateGameStep1", "buttonBackinCreateGameStep2"};

template <std::size_t N>
bool oneOf(const std::string& key, const std::array<std::string_view, N>& roles) {
    for (std::string_view r : roles)
        if (key == r) return true;
    return false;
}

// The text typed on the create window's row: the field's own text, so that a
// masked password is read as typed, or else the row's label.
std::string rowText(Object& grid, std::string_view row) {
    Object* o = grid.child(row);
    if (!o) return {};
    if (auto* f = o->get<InputField>()) return f->text();
    Object* label = o->child("Label");
    return label ? ui::textOf(*label) : std::string();
}
}  // namespace

Object* windowAbove(Object& o) {
    // The search begins at the parent, so the object itself is not considered. The rfind at
    // position 0 is a prefix test: "Window - Create" matches, "Old Window - Create" does not.
    for (Object* p = o.parent(); p; p = p->parent())
        if (p->name().rfind("Window - ", 0) == 0) return p;
    return nullptr;
}

void UIWindowButton::onCreate() {
    if (auto* b = object().get<Button>()) b->onClick(*this, &UIWindowButton::OnClick);
}

void UIWindowButton::onFirstFrame() {
    if (Object* w = windowAbove(object()))
        if (auto* stack = lobby::WindowStack::find(*this)) stack->registerWindow(*w);
}

void UIWindowButton::onFrame() {
    // One request is handled per frame; if both are pending, forward goes first and back waits for
    // the next frame.
    if (forwardKey == kForwardKeyCode) {
        forwardKey = 0;
        if (oneOf(thisZuqUiKey, kForwardRoles)) OnClick();
    } else if (backwardKey == kBackwardKeyCode) {
        backwardKey = 0;
        if (oneOf(thisZuqUiKey, kBackRoles)) OnClick();
    }
}

void UIWindowButton::OnClick() {
    if (auto* stack = lobby::WindowStack::find(*this)) {
        switch (action) {
            case Action::Show:
                if (window) {
                    // Closing comes first, since afterwards it would act on the window just shown.
                    if (eraseHistory) stack->close();
                    stack->show(*window);
                }
                break;
            case Action::Hide:
                stack->close();
                break;
            case Action::GoBack:
                stack->goBack();
                break;
        }
    }
    // The named steps below stand outside the stack test, so they run even where no window stack
    // is found.
    Settings& st = settings();
    if (object().name() == "6. Direct") {
        // Works together with UIChannelList: 0 lets OnChannelList apply answers, and the direct
        // flag set below makes its onFrame send the request.
        st.setInt("channelListUpdateAllowed", 0);
        st.setInt("isMultiplayer_", 1);
        log::debug("Direct connect baglandi ve aktif.");
        st.setInt("channelListUpdateAllowedDirect", 1);
    }
    Object* parent = object().parent();
    if (parent && parent->name() == "Window - Create") createWindowStep(*parent);
    if (parent && parent->name() == "Window - Info" && Scene)
        if (auto* menu = Scene->get<menu::MenuController>()) menu->closeMultiUI();
}

void UIWindowButton::createWindowStep(Object& parent) {
    Object* grid = parent.child("Grid - Right");
    if (!grid) return;
    // Row "0" holds the game's name and row "1" the password. Both are stored before the last
    // stage is started, so that it can find them.
    settings().setString("currentCreatingGameName", net::cleanText(rowText(*grid, "0"), net::kMaxNameChars));
    std::string password = rowText(*grid, "1");
    // The text "None" stands for no password and becomes empty; a longer password is cut to the
    // limit. It is kept in the game manager and, unlike the name, not written to the settings.
    GameManager::shared().pendingRoomPassword =
        password == "None" ? std::string() : password.substr(0, net::kMaxPasswordChars);
    if (Object* sceneObj = find("Scene"))
        if (auto* menu = sceneObj->get<menu::MenuController>()) menu->startMultiplayer_LastStage();
}

}  // namespace qb::online
