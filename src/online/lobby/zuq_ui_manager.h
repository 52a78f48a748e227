#pragma once
// The lobby manager of the party menu: its forward and back buttons, the road
// from the play button to room creation, and the walk back after an online game.
#include "platform/core/component.h"

namespace qb::online {

class ZuqUIManager_ : public ComponentOf<ZuqUIManager_> {
public:
    Ref<Object> Button_Forward_6;  // the play button of "Window - New Game"
    Ref<Object> Button_Back_1, Button_Back_5;

    void onFirstFrame() override;
    void onFrame() override;
    void zuquiDisable_543();

private:
    Routine zuquiDisable_51Num();
};

// Performs a press on every button component of the object, as a tap does.
void pressButton(Object* o);

// Presses the lobby control on the object as a person would: a window button,
// the direct-connect screen's button, or the lobby manager's play button.
void pressLobbyControl(Object& o);

// The play button: in "Window - New Game" a press creates the room.
class UIPlayButton : public ComponentOf<UIPlayButton> {
public:
    enum class Type { None = 0, Single = 1, Multi = 2 };
    Type type = Type::Single;
    bool startOnClick = false;
    bool requireWifi = false;
    bool mForceDisable = false;
    std::string thisZuqUiKey;
    int forwardKey = 0, backwardKey = 0;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void OnClick();
    void onClickSimulate() { OnClick(); }
    void zuqUIMenuForward();
    void zuqUIMenuBackWard();
    bool pressable() const { return pressable_; }

private:
    Ref<ZuqUIManager_> manager_;
    bool pressable_ = true;
};

}  // namespace qb::online
