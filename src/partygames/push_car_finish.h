#pragma once
// The finish detector on each push-car: the first car over the end line wins
// the game for its seat.
#include "platform/core/component.h"

namespace qb::party {

class GameController;

class PushCarsController2 : public ComponentOf<PushCarsController2> {
public:
    Ref<GameController> GM;
    std::string thisPlayerColor;
    Ref<Object> thisPlayer;
    Ref<Object> winnerTextObj;

    static constexpr const char* kEndLine = "EndLine_";

    void onTriggerEnter(Collider& other) override;
};

}  // namespace qb::party
