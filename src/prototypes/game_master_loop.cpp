/*
 * Runs the chase's clock and switches its buttons and menu. startGame opens the controls and the
 * timer, after which onFrame rewrites the time label until the timer stops or gameOver is set.
 * Pausing and the game over menu share the same menu object and differ in the resume button and
 * the time scale.
 */
#include "prototypes/game_master_loop.h"

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "prototypes/simple_car_controller.h"

namespace qb::proto {

namespace {
void show(const Ref<Object>& o, bool on) {
    if (Object* obj = o.get()) obj->setActive(on);
}
}  // namespace

// 75.437 s gives 7543 hundredths and 75 whole seconds, so "01:15:43". Fractions are cut, not
// rounded, and there are no hours: 3600 s reads "60:00:00".
std::string lapTimeText(double elapsed) {
    auto hundredths = static_cast<long>(elapsed * 100);
    auto whole = static_cast<long>(elapsed);
    return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, hundredths % 100);
}

void GameMasterLoop::onFirstFrame() {
    if (Object* car = engine().findWithTag(kPlayerTag)) carController = car->get<SimpleCarController>();
}

void GameMasterLoop::onFrame() {
    if (gameOver || !beginTimer) return;
    if (Label* text = guiTimeText.get()) text->setText(lapTimeText(time().time - startTime));
}

void GameMasterLoop::startGame() {
    if (Label* text = guiTimeText.get()) text->object().setActive(true);
    gameStarted = true;
    startTimer();
    show(pauseButton, true);
    show(turnRightButton, true);
    show(turnLeftButton, true);
}

void GameMasterLoop::startTimer() {
    // A call while the timer runs must not move startTime, or the lap would begin again from zero.
    // After stopTimer() it does start afresh.
    if (beginTimer) return;
    startTime = static_cast<float>(time().time);
    beginTimer = true;
}

void GameMasterLoop::stopTimer() { beginTimer = false; }

void GameMasterLoop::pause() {
    show(pauseMenu, true);
    // Shown each time because gameOverMenuShow() hides it in the same menu.
    show(resumeButton, true);
    show(pauseButton, false);
    show(turnRightButton, false);
    show(turnLeftButton, false);
    setTimeScale(0);
}

void GameMasterLoop::resume() {
    show(pauseButton, true);
    show(turnRightButton, true);
    show(turnLeftButton, true);
    show(pauseMenu, false);
    setTimeScale(1);
}

void GameMasterLoop::gameOverMenuShow() {
    // The scale goes back to 1 here, in case the game was paused at 0.
    setTimeScale(1);
    show(pauseMenu, true);
    show(resumeButton, false);
    show(pauseButton, false);
    show(turnRightButton, false);
    show(turnLeftButton, false);
}

void GameMasterLoop::restart() { setTimeScale(1); }
void GameMasterLoop::mainMenu() { setTimeScale(1); }
void GameMasterLoop::showSelectedPlayerCar() {}

void GameMasterLoop::setTimeScale(float s) { time().timeScale = s; }

}  // namespace qb::proto
