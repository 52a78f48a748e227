/*
 * Puts the online sumo scene together: gravity, ring, four wrestler templates, match controller,
 * then the screen. The controller comes before the screen because the screen functions store their
 * objects in it. The creator registered at the end finds the templates by name when a player is
 * created.
 */
#include "content/scenes/online/sumos_multiplayer.h"

#include "content/scenes/online/online_hud.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/sumo/sumos.h"
#include "content/widgets/widget_kit.h"
#include "online/game_manager.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/net/body_sync.h"
#include "platform/net/network_object.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

// The wrestler templates: each device makes a copy of its own seat's on every member.
void wrestlerTemplates(Scene& s) {
    for (int k = 1; k <= 4; ++k) {
        auto& sumo = sumoWrestler(s, "Sumo_" + std::to_string(k) + "_Multiplayer", k);
        Object& seat = sumo.object();
        seat.add<net::NetworkObject>();
        seat.add<net::RigidBodySync>();
        // The figure is an object apart from the synced body and may be missing, so it gets its
        // follower only if present.
        if (Object* figure = sumo.DummySumoObject.get()) figure->add<net::SpringFollow>();
        // Must stay inactive: the creator refuses an active template.
        seat.setActive(false);
    }
}

}  // namespace

void buildSumosMultiplayer(Scene& s) {
    Engine& engine = s.engine();
    engine.system<Physics>().setGravity({0, -9.81f, 0});

    Object& cam = buildSumoArena(s);
    wrestlerTemplates(s);
    online::GameManager& gm = onlineGame(s, cam);

    Object& ui = kit::canvas(s, "UI Root");
    floatingNames(s, ui, kWrestlerNameHeight);
    onlineSeatButtons(s, ui, gm, true);
    onlineTopBar(s, ui, gm, true);
    onlineCountdown(s, ui, gm);
    onlineEndPanel(s, ui, gm);
    registerColoredObject(engine);
}

}  // namespace qb::content
