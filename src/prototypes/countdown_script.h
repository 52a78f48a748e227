#pragma once
// The 3-2-1 before the car chase: it starts the game after three whole seconds.
#include "platform/core/component.h"

namespace qb {
class Label;
}

namespace qb::proto {

class GameMasterLoop;

class CountdownScript : public ComponentOf<CountdownScript> {
public:
    int countDown = 3;
    bool startCountingDown = false;
    Ref<Label> countDownText;
    float startTime = 0;
    Ref<GameMasterLoop> gameMasterLoop;
    int oldSeconds = 0;

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    void showText(const char* text);
};

}  // namespace qb::proto
