/*
 * Assembles a whole shooter scene in one pass: gravity, frame, camera, sun, maps, HUD and seats.
 * The frame comes early because its controller is handed to the later steps. The HUD must exist
 * before its buttons are bound, and binding waits until the seats are built.
 */
#include "content/scenes/party/shooter_game.h"

#include "content/scenes/party/party_frame.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/view_fit.h"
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
    cam.setRotation(lookRotation(kShooterCameraTarget - cam.position()));
    auto& camera = cam.add<Camera>();
    camera.nearPlane = 10;  // the camera stands far back: keep the depth fine
    camera.farPlane = 400;
    auto& fit = cam.add<FitArenaInView>();
    // Points are stored relative to the camera. Each map's camera stands at the same offset from
    // its middle, so the outline of map 1, at the origin, serves them all.
    for (Vec3 p : shooterMapOutline()) fit.extent.push_back(p - kShooterCamera);
    gm.MainCam = cam;
    addSun(s, game.sunTowards, {0, 0, 0}, 22);

    Object& arena = s.create("Arena");
    buildShooterMaps(s, arena, game.themes, gm);

    buildPartyHud(s, gm, game.hud);
    for (int k = 1; k <= party::kSeats; ++k) game.seat(s, gm, k);
    for (int k = 1; k <= party::kSeats; ++k) bindSeatButton(*gm.seatButton(k), gm, k);
}

}  // namespace qb::content
