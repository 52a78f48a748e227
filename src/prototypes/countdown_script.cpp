/*
 * Counts down on the physics step from the time stored in the first frame, then hands over to the
 * game loop and hides its own label. Until the first frame sets startCountingDown, steps do
 * nothing.
 */
#include "prototypes/countdown_script.h"

#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "prototypes/game_master_loop.h"

namespace qb::proto {

namespace {
constexpr const char* kLoopTag = "gamemasterloop";
constexpr int kSecondsPerMinute = 60;
}  // namespace

void CountdownScript::onFirstFrame() {
    if (Object* loop = engine().findWithTag(kLoopTag)) gameMasterLoop = loop->get<GameMasterLoop>();
    showText("3");
    startCountingDown = true;
    startTime = static_cast<float>(time().time);
}

void CountdownScript::onPhysicsStep() {
    if (!startCountingDown) return;
    // Whole seconds since the start: 1.9 gives 1 and shows "2", 2.0 gives 2 and shows "1", 3.0
    // ends it.
    int s = static_cast<int>(time().time - startTime) % kSecondsPerMinute;
    if (s > 2) {
        // Cleared so that later steps cannot start the game again.
        startCountingDown = false;
        if (GameMasterLoop* loop = gameMasterLoop.get()) loop->startGame();
        if (Label* text = countDownText.get()) text->object().setActive(false);
    } else if (s == 1) {
        showText("2");
    } else if (s == 2) {
        showText("1");
    }
    oldSeconds = s;
}

void CountdownScript::showText(const char* text) {
    if (Label* label = countDownText.get()) label->setText(text);
}

}  // namespace qb::proto
