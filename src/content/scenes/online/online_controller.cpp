/*
 * Creates the object that carries the GameManager, with the same fixed network id 1 as in the
 * online match scenes.
 */
#include "content/scenes/online/online_controller.h"

#include "online/game_manager.h"
#include "platform/net/network_object.h"
#include "platform/scene/scene.h"

namespace qb::content {

void addOnlineController(Scene& s) {
    Object& game = s.create("Game");
    game.add<net::NetworkObject>().id = 1;
    game.add<online::GameManager>();
}

}  // namespace qb::content
