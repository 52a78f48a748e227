#include "content/scenes/party/shooter_game.h"

#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/scene_parts.h"
#include "partygames/game_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace qb::content {

void buildShooterGame(Scene& s, const ShooterGame& game) {
    s.engine().system<Physics>().setGravity({0, -9.81f, 0});
    PartyFrame frame = addPartyFrame(s, game.gameType);
    auto& gm = *frame.controller;

    Object& cam = s.create("Main Camera");
    cam.setPosition(kShooterCamera);
    cam.setRotation(lookRotation(Vec3(0, -1.2f, 0) - cam.position()));
    cam.add<Camera>().fieldOfView = 40;
    gm.MainCam = cam;
    addSun(s, game.sunTowards, {0, 0, 0}, 22);

    Object& arena = s.create("Arena");
    buildShooterMaps(s, arena, game.themes, gm);

    buildPartyHud(s, gm, game.hud);
    for (int k = 1; k <= party::kSeats; ++k) game.seat(s, gm, k);
    for (int k = 1; k <= party::kSeats; ++k) bindSeatButton(*gm.SumoObjects[2 * (k - 1)], gm, k);
}

}  // namespace qb::content
