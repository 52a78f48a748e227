#pragma once
// An on-screen turn button of the car chase: held, it turns the player's car
// (tagged "Player") left or right; let go, the car drives straight.
#include "platform/core/component.h"

namespace qb::proto {

enum class myAction { left = 0, right = 1 };

class ControlButtonScript : public ComponentOf<ControlButtonScript> {
public:
    static constexpr const char* kPlayerTag = "Player";
    myAction action = myAction::left;

    void onCreate() override;
    void pointerDown();
    void pointerUp();
    void pointerExit() {}
};

}  // namespace qb::proto
