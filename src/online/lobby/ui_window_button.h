#pragma once
// A lobby window button: a press shows a window, closes the lobby or goes back
// one window. Buttons with a role key can also be pressed by a pending forward
// or back request, and a few named buttons carry a step of the lobby road.
#include <string>

#include "platform/core/component.h"

namespace qb::online {

// Key codes of the forward and back requests.
inline constexpr int kForwardKeyCode = 'f';
inline constexpr int kBackwardKeyCode = 'b';

class UIWindowButton : public ComponentOf<UIWindowButton> {
public:
    enum class Action { Show = 0, Hide = 1, GoBack = 2 };

    Ref<Object> Scene;   // the party menu's object with its menu controller
    Ref<Object> window;  // what Show brings up
    Action action = Action::Hide;
    bool eraseHistory = false;
    std::string thisZuqUiKey;
    int forwardKey = 0, backwardKey = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void OnClick();
    void onClickSimulate() { OnClick(); }
    void zuqUIMenuForward() { forwardKey = kForwardKeyCode; }
    void zuqUIMenuBackWard() { backwardKey = kBackwardKeyCode; }

private:
    void createWindowStep(Object& parent);
};

// The window a lobby control sits in: its nearest parent named "Window - ...".
Object* windowAbove(Object& o);

}  // namespace qb::online
