#pragma once
// The back key in a party game: pauses, and resumes from the pause panel.
#include "platform/core/component.h"

namespace qb::party {
class GameController;
}

namespace qb::content {

class BackKeyPause : public ComponentOf<BackKeyPause> {
public:
    Ref<party::GameController> frame;
    void onFrame() override;
};

}  // namespace qb::content
