#include "content/scenes/online/run_multiplayer.h"

#include "content/scenes/online/online_hud.h"
#include "content/scenes/run/run.h"
#include "content/widgets/widget_kit.h"
#include "online/game_manager.h"
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/net/body_sync.h"
#include "platform/net/network_object.h"
#include "platform/net/network_view.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {
constexpr std::uint32_t kFinishObjectId = 3;

// The runner templates: each device makes a copy of its own seat's on every member.
void runnerTemplates(Scene& s) {
    for (int k = 1; k <= 4; ++k) {
        Object& seat = runRunner(s, "Run_" + std::to_string(k) + "_Multiplayer", k).object();
        seat.add<net::NetworkObject>();
        seat.add<net::RigidBodySync>();
        seat.setActive(false);
    }
}

}  // namespace

void buildRunMultiplayer(Scene& s) {
    RunTrack t = buildRunTrack(s);
    runnerTemplates(s);
    online::GameManager& gm = onlineGame(s, *t.camera);
    giveTrack(gm, t);
    // The host places the finish banner; the other device sees it where the host has it.
    t.finishBanner->add<net::NetworkObject>().id = kFinishObjectId;
    t.finishBanner->add<net::NetworkView>().syncType = net::NetworkView::SyncType::Position;

    Object& ui = kit::canvas(s, "UI Root");
    onlineSeatButtons(s, ui, gm, false);
    onlineTopBar(s, ui, gm, false);
    onlineCountdown(s, ui, gm);
    onlineEndPanel(s, ui, gm);
    registerColoredObject(s.engine());
}

}  // namespace qb::content
