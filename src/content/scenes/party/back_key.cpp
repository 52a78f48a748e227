/*
 * On the back key, leaves for the menu if the end panel is open, otherwise resumes from an open
 * pause panel or pauses; the end panel is asked first and so wins over the pause panel.
 */
#include "content/scenes/party/back_key.h"

#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace qb::content {

void BackKeyPause::onFrame() {
    Input* input = engine().findSystem<Input>();
    party::GameController* gm = frame.get();
    if (!input || !gm || !input->backPressed()) return;
    Object* end = gm->endgamePanel.get();
    if (end && end->active()) {
        gm->ReturnMenuFunction();
        return;
    }
    Object* pause = gm->ingamePanel.get();
    if (pause && pause->active())
        gm->contiuneFunction();
    else
        gm->stopFunction();
}

}  // namespace qb::content
