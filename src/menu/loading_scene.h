#pragma once
// The boot loader: loads build index 1 in the background with its activation
// held, shows the progress, and lets the new scene take over once loaded.
#include <memory>

#include "platform/core/component.h"

namespace qb {
struct SceneLoad;
}

namespace qb::menu {

class loadingScene : public ComponentOf<loadingScene> {
public:
    static constexpr int kTargetBuildIndex = 1;
    static constexpr float kHeldProgress = 0.9f;
    static constexpr double kRefreshSeconds = 0.02;

    Ref<Object> loadingText;
    std::shared_ptr<SceneLoad> async;

    void onFirstFrame() override;
    Routine sahneyukle();
    Routine aww();
    void startLoad();
    void activateWhenReady();
};

// Holds two lists and does nothing.
class musicPlayerController : public ComponentOf<musicPlayerController> {};

}  // namespace qb::menu
