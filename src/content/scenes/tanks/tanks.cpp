// The tank game: four toy tanks in a walled desert yard, on one of three maps.
#include "content/scenes/tanks/tanks.h"

#include "content/art/palette.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/shooter_game.h"
#include "content/scenes/party/shooter_seats.h"
#include "partygames/game_controller.h"
#include "partygames/tank_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

// The seat object, the model and the shooter parts all read this one set, so a changed barrel
// position moves the visible gun along with whatever those helpers place by it.
constexpr ShooterBody kTankBody{{2.0f, 1.3f, 2.7f}, 10, {0, 1.15f, -0.35f}, 0.28f, 3.0f};
constexpr Color kTracks = Color::hex(0x2B2B33);

// Seats count from 1 and the colour table from 0, hence k - 1. The gun points along the seat's
// negative z, and its pivot comes back through barrelOut because the caller has to hang the firing
// parts on it.
void tankModel(Scene& s, Object& seat, int k, Object*& barrelOut) {
    Color c = art::kSeatColors[k - 1];
    Color dark = lerp(c, art::kInk, 0.3f);
    for (float x : {-0.85f, 0.85f}) {
        solid(s, &seat, "Track", Mesh::roundedBox({0.5f, 0.6f, 2.8f}, 0.2f), kTracks, {x, 0.3f, 0}, false);
        // Multiplying by 1.18 keeps the sign of x, so on both sides the wheel centres move
        // outwards from 0.85 to about 1.0 and show at the track's outer face.
        for (float z : {-0.9f, 0.0f, 0.9f})
            solid(s, &seat, "Wheel", Mesh::sphere(0.22f, 10), Color::hex(0x6B6F80), {x * 1.18f, 0.3f, z},
                  false);
    }
    solid(s, &seat, "Hull", Mesh::roundedBox({1.5f, 0.55f, 2.5f}, 0.12f), c, {0, 0.7f, 0}, false);
    solid(s, &seat, "Turret", Mesh::roundedBox({1.1f, 0.5f, 1.2f}, 0.2f), dark, {0, 1.15f, 0.25f}, false);
    solid(s, &seat, "Hatch", Mesh::cylinder(0.25f, 0.1f), art::kPaper, {0.2f, 1.42f, 0.4f}, false);
    Object& barrel = s.create("TankBarrel", &seat);
    barrel.setLocalPosition(kTankBody.barrelAt);
    Object& tube = solid(s, &barrel, "Tube", Mesh::cylinder(0.14f, 1.3f), dark, {0, 0, -0.55f}, false);
    // A cylinder stands along y, so the quarter turn lays it along z. Its 1.3 length centred on
    // -0.55 then runs from 0.1 to -1.2, where the muzzle is centred.
    tube.setLocalEuler({90, 0, 0});
    solid(s, &barrel, "Muzzle", Mesh::cylinder(0.19f, 0.2f), kTracks, {0, 0, -1.2f}, false)
        .setLocalEuler({90, 0, 0});
    barrelOut = &barrel;
}

// The model must come before shooterParts, which is handed the barrel that tankModel found. The
// shell and flash objects are dereferenced at the end, so shooterParts has to have run by then.
void tank(Scene& s, party::GameController& gm, int k) {
    Object& seat = shooterSeatObject(s, k, kTankBody);
    Object* barrel = nullptr;
    tankModel(s, seat, k, barrel);
    auto& ctrl = seat.add<party::TankController>();
    shooterParts(s, gm, ctrl, *barrel, k, kTankBody);
    // In the barrel's frame the muzzle ends at -1.3, so the flash starts 0.05 beyond it and the
    // shell 0.3 beyond it. Move these with the muzzle.
    ctrl.shellLocalPosition = {0, 0, -1.6f};
    ctrl.flashLocalPosition = {0, 0, -1.35f};
    ctrl.bulletPrefab->setLocalPosition(ctrl.shellLocalPosition);
    ctrl.shootParticle->setLocalPosition(ctrl.flashLocalPosition);
}

}  // namespace

// The scene is described first and built last: whatever is set on `game` after the
// buildShooterGame call comes too late for it. `tank` is handed over as a function, to be called
// with a seat number.
void buildTanks(Scene& s) {
    using Land = ShooterTheme::Land;
    ShooterGame game{"Tanks", {0.4f, -1, 0.55f}, {}, {}, tank};
    // Meadow, sand and snow, as the map panel pictures them.
    game.themes = {{
        {Color::hex(0x9BD07A), Color::hex(0xB9E39A), Color::hex(0xB5743E), Color::hex(0xF2D49A),
         Color::hex(0xA8693A), Color::hex(0x6B4A2B), Color::hex(0x6CBF5A), Land::Woods},
        {Color::hex(0xE8C98F), Color::hex(0xD4AE6E), Color::hex(0xB5743E), Color::hex(0xF2D49A),
         Color::hex(0xA8693A), Color::hex(0x6B4A2B), Color::hex(0xE3B979), Land::Desert},
        {Color::hex(0xEAF4FA), Color::hex(0xC9DDEC), Color::hex(0x8FB8D8), Color::hex(0xDCEBF5),
         Color::hex(0xA8693A), Color::hex(0x6B4A2B), Color::hex(0xD6E8F4), Land::Snow},
    }};
    game.hud.scores = false;
    buildShooterGame(s, game);
}

}  // namespace qb::content
