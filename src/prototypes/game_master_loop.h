#pragma once
// The car chase's game loop: the lap timer, pause and resume, and the game
// over menu. Its buttons call the public operations.
#include "platform/core/component.h"

namespace qb {
class Label;
}

namespace qb::proto {

class SimpleCarController;

class GameMasterLoop : public ComponentOf<GameMasterLoop> {
public:
    static constexpr const char* kPlayerTag = "Player";

    Ref<Object> car1, car2;
    bool gameStarted = false;
    float startTime = 0;
    bool beginTimer = false;
    Ref<Label> guiTimeText;
    bool gameOver = false;
    Ref<Object> pauseButton, turnRightButton, turnLeftButton;
    Ref<Object> pauseMenu, resumeButton;
    Ref<SimpleCarController> carController;

    void onFirstFrame() override;
    void onFrame() override;

    void startGame();
    void startTimer();
    void stopTimer();
    void pause();
    void resume();
    void restart();
    void mainMenu();
    void gameOverMenuShow();
    void showSelectedPlayerCar();

private:
    void setTimeScale(float s);
};

// Elapsed seconds as the timer shows them: minutes, seconds and hundredths.
std::string lapTimeText(double elapsed);

}  // namespace qb::proto
