// The combat game: four armed figures with three lives each, in a walled
// farmyard, on one of three maps. A laser sight shows where each one aims.
#include "content/scenes/combat/combat.h"

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/shooter_game.h"
#include "content/scenes/party/shooter_seats.h"
#include "content/sounds/sounds.h"
#include "partygames/collider_display_text.h"
#include "partygames/combat_controller.h"
#include "partygames/game_controller.h"
#include "partygames/laser_sight.h"
#include "platform/core/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {

// The frame scales a combat seat by 1.25 at the default setting; sizes are before that.
// The figure is drawn larger than its collider's height suggests, so that it reads
// from the high camera; its chest still fits the collider's width, and only the arms
// reach past it.
constexpr ShooterBody kFighterBody{{1.0f, 2.0f, 1.0f}, 8, {0.18f, 1.05f, -0.55f}, 0.2f, 3.6f};
constexpr float kFigureScale = 2.9f;
constexpr float kShadowRadius = 1.0f;
// A ring in the seat's colour round the shadow, so that each fighter is found at a glance.
constexpr float kRingInner = 1.05f, kRingOuter = 1.4f;
// The name floats over the head, in the seat's own units so that it rises with the
// size setting, and the rest above it in world units.
constexpr float kNameAnchorHeight = 3.1f;
constexpr float kNameAboveAnchor = 0.9f;
constexpr float kNameSize = 38;

void gun(Scene& s, Object& barrel) {
    solid(s, &barrel, "Gun", Mesh::roundedBox({0.24f, 0.28f, 0.95f}, 0.05f), Color::hex(0x2B2B33),
          {0, 0, -0.1f}, false);
    solid(s, &barrel, "Grip", Mesh::box({0.14f, 0.3f, 0.16f}), Color::hex(0x6B4A2B), {0, -0.2f, 0.16f},
          false);
}

void fighter(Scene& s, party::GameController& gm, int k) {
    Object& seat = shooterSeatObject(s, k, kFighterBody);
    // The figure faces +z; the seat's barrel side is -z.
    Object& holder = s.create("Combat_" + std::to_string(k), &seat);
    holder.setLocalEuler({0, 180, 0});
    Object& guy = s.create("SumoGuy", &holder);
    guy.setLocalScale(Vec3(kFigureScale));
    art::addBlockFigure(s, guy, {art::kSkin, art::kHair, art::kitTexture(k - 1, 0)}, true);

    Object& barrel = s.create("GunBarrel", &seat);
    barrel.setLocalPosition(kFighterBody.barrelAt);
    gun(s, barrel);
    auto& ctrl = seat.add<party::CombatController>();
    shooterParts(s, gm, ctrl, barrel, k, kFighterBody);
    Object& nameAnchor = s.create("NameAnchor", &seat);
    nameAnchor.setLocalPosition({0, kNameAnchorHeight, 0});
    if (Object* hud = seat.child("HudText")) hud->get<party::ColliderDisplayText>()->target = nameAnchor;
    ctrl.a = guy.get<Animator>();
    ctrl.shellLocalPosition = {0, 0, -0.75f};
    ctrl.flashLocalPosition = ctrl.shellLocalPosition;
    ctrl.bulletPrefab->setLocalPosition(ctrl.shellLocalPosition);
    ctrl.shootParticle->setLocalPosition(ctrl.flashLocalPosition);
    ctrl.tankNoAmmo = sounds::emptyClick();
    ctrl.tankHurtSound = sounds::hurt();
    ctrl.tankAmmoReloadSpeed = 1.3f;  // the frame divides it by at least 2.55

    Object& shadow = solid(s, &seat, "Shadow", Mesh::disc(kShadowRadius, 24), art::kInk.withAlpha(0.35f),
                           {0, 0.02f, 0}, false);
    shadow.get<MeshRenderer>()->material.transparent = true;
    shadow.get<MeshRenderer>()->castShadows = false;
    Object& ring = solid(s, &shadow, "SeatRing", Mesh::ring(kRingInner, kRingOuter, 40),
                         art::kSeatColors[k - 1], {0, 0.01f, 0}, false);
    ring.get<MeshRenderer>()->material.lit = false;
    ring.get<MeshRenderer>()->castShadows = false;
    ctrl.playerShadow = shadow;
    ctrl.playerArrow = ctrl.arrowIndicatorObj;
    Material red = mat(art::kStop);
    ctrl.lifeBarRed = red;
    for (int i = 0; i < 3; ++i) {
        Object& bar = solid(s, &seat, "LifeBar", Mesh::roundedBox({0.32f, 0.16f, 0.12f}, 0.04f), art::kGo,
                            {(i - 1) * 0.38f, kFighterBody.markerHeight - 0.55f, 0}, false);
        bar.get<MeshRenderer>()->castShadows = false;
        ctrl.lifeBars[i] = bar;
    }

    Object& sight = s.create("LaserSight", &barrel);
    sight.setLocalPosition({0, 0.02f, -0.55f});
    sight.setLocalEuler({0, 180, 0});
    auto& line = sight.add<LineRenderer>();
    line.width = 0.06f;
    line.color = art::kSeatColors[k - 1].withAlpha(0.8f);
    auto& laser = sight.add<party::Laser_>();
    laser.combatController = ctrl;
}

}  // namespace

void buildCombat(Scene& s) {
    using Land = ShooterTheme::Land;
    ShooterGame game{"Combat", {-0.35f, -1, 0.6f}, {}, {}, fighter};
    // The yard, the stone court and the red clay, as the map panel pictures them.
    game.themes = {{
        {Color::hex(0xD8C29C), Color::hex(0xE8D6B4), Color::hex(0x8A9AA8), Color::hex(0xC9D3DC),
         Color::hex(0xC98F5A), Color::hex(0x7A5230), Color::hex(0x6CBF5A), Land::Woods},
        {Color::hex(0x9FB6C8), Color::hex(0xBFD0DE), Color::hex(0x5A6690), Color::hex(0x8A96C0),
         Color::hex(0xC98F5A), Color::hex(0x7A5230), Color::hex(0x6CBF5A), Land::Woods},
        {Color::hex(0xD98A6E), Color::hex(0xE8A48C), Color::hex(0x8A4A3A), Color::hex(0xC0766A),
         Color::hex(0xC98F5A), Color::hex(0x7A5230), Color::hex(0xCF9A66), Land::Desert},
    }};
    game.hud.scores = false;
    game.hud.nameHeight = kNameAboveAnchor;
    game.hud.nameSize = kNameSize;
    buildShooterGame(s, game);
}

}  // namespace qb::content
