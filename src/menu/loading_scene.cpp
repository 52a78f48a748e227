/*
 * Loads a scene in the background while a second routine refreshes the progress text. The two
 * share the load handle: one starts it with activation held, the other releases it on reaching the
 * held progress and then stops.
 */
#include "menu/loading_scene.h"

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/ui/widget_access.h"

namespace qb::menu {

void loadingScene::onFirstFrame() {
    startRoutine("sahneyukle", sahneyukle());
    startRoutine("aww", aww());
}

Routine loadingScene::sahneyukle() {
    async = engine().loadSceneAsync(kTargetBuildIndex);
    if (!async) co_return;
    async->allowActivation = false;
    // The wait keeps its own share of the load, so it stays alive even if startLoad replaces the
    // member.
    std::shared_ptr<SceneLoad> load = async;
    // A named wait: g++ 12 frees a temporary inside a co_await expression twice.
    Wait loaded = waitUntil([load] { return load->done; });
    co_await loaded;
}

Routine loadingScene::aww() {
    co_await waitSeconds(kRefreshSeconds);
    if (Object* text = loadingText.get())
        ui::setText(*text, fmt::format("% {}", async ? async->progress : 0.0f));
    if (async && async->progress == kHeldProgress) {
        activateWhenReady();
        co_return;
    }
    // Starts the next refresh, 0.02 seconds apart, until the branch above ends the chain.
    startRoutine("aww", aww());
}

void loadingScene::startLoad() { startRoutine("sahneyukle", sahneyukle()); }

void loadingScene::activateWhenReady() {
    if (async && async->progress == kHeldProgress) async->allowActivation = true;
}

}  // namespace qb::menu
