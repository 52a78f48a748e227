/*
 * Builds what a tank seat and a combat seat have in common, in two steps. shooterSeatObject makes
 * the seat's object with its rigid body and box; the caller then adds a seat controller and a
 * barrel, and shooterParts fills that controller with sounds, a ready shell, effects and ammo
 * pips. The second step reads the body back from the seat's object, so the order matters. The game
 * type picks the sounds and the shell's class, and the finished seat is entered in the game
 * controller's tables.
 */
#include "content/scenes/party/shooter_seats.h"

#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/shooter_maps.h"
#include "content/sounds/sounds.h"
#include "partygames/game_controller.h"
#include "partygames/shells.h"
#include "partygames/shooter_seat.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace qb::content {
namespace {
constexpr float kShellMass = 2.1f;  // the launch force then gives about 24 units a second
constexpr float kShellLife = 4;     // seconds; a shell crosses a map in under two

BurstLook fireLook() {
    BurstLook l;
    l.count = 40;
    l.speed = {4, 9};
    l.size = {0.4f, 0.9f};
    l.gravity = 0.3f;
    l.spread = 180;
    l.a = Color::hex(0xFFC531);
    l.b = Color::hex(0xF0503C);
    return l;
}

// Slower, larger pieces than the fire's, with gravity of the opposite sign, so the smoke drifts
// the other way from the sparks it follows.
BurstLook smokeLook() {
    BurstLook l;
    l.count = 24;
    l.speed = {1, 3};
    l.size = {0.8f, 1.4f};
    l.life = {0.9f, 1.6f};
    l.gravity = -0.3f;
    l.spread = 60;
    l.a = Color::hex(0x3A3F4F);
    l.b = Color::hex(0x6B6F80);
    return l;
}

// Pieces live 0.3 seconds at most and feel no gravity, so the flash stays at the muzzle.
BurstLook flashLook() {
    BurstLook l;
    l.count = 12;
    l.speed = {2, 5};
    l.size = {0.2f, 0.45f};
    l.life = {0.15f, 0.3f};
    l.gravity = 0;
    l.spread = 25;
    l.a = Color::hex(0xFFF6E0);
    l.b = Color::hex(0xFFC531);
    return l;
}
}  // namespace

Object& shooterSeatObject(Scene& s, int k, const ShooterBody& b) {
    Object& seat = s.create("Tank_" + std::to_string(k));
    seat.setPosition(shooterStart(k));
    seat.setRotation(shooterStartRotation(k));
    auto& body = seat.add<RigidBody>();
    body.setMass(b.mass);
    body.setDrag(3);
    body.setAngularDrag(6);
    // Turning is left free about the upright axis alone, so a hit can swing the seat but not tip
    // it over.
    body.setAngularFactor({0, 1, 0});
    body.setSleepingAllowed(false);
    body.setInterpolate(true);
    auto& box = seat.add<BoxCollider>();
    box.setSize(b.box);
    // Raised by half its height, the box stands on the seat's origin: one 2 high reaches from 0 to
    // 2.
    box.setCenter({0, b.box.y / 2, 0});
    box.setMaterial(PhysicMaterial{0.1f, 0});
    return seat;
}

void shooterParts(Scene& s, party::GameController& gm, party::ShooterSeat& seat, Object& barrel, int k,
                  const ShooterBody& b) {
    Object& o = seat.object();
    seat.GM = gm;
    seat.thisPlayerColor = party::colorOf(k);
    seat.tankName = o.name();
    seat.m_Rigidbody = o.get<RigidBody>();
    seat.tankBarrel = barrel;
    seat.tankControlButton = gm.seatButton(k);
    // Forward is -z. With a shell radius of 0.2 the shell waits 0.5 ahead of the barrel's origin
    // and the flash sits at 0.4.
    seat.shellLocalPosition = {0, 0, -b.shellRadius * 2.5f};
    seat.flashLocalPosition = {0, 0, -b.shellRadius * 2};
    seat.tankBulletScale = Vec3(1);
    seat.s = o.add<SoundSource>();
    seat.st = o.add<SoundSource>();
    seat.scoreTankSound = sounds::startHorn();
    // A tank fires a cannon and drives on an engine; a fighter fires a gun and runs.
    const bool combat = gm.gameType == "Combat";
    seat.tankFiring = combat ? sounds::gunShot() : sounds::cannonShot();
    seat.tankBlownUp = sounds::explosion();
    seat.tankWalkSound = combat ? sounds::runningSteps() : sounds::engineHum();

    // The ready shell: copied at every shot, the copy waiting under the barrel.
    Object& shell = s.create(party::ShooterSeat::kShellName, &barrel);
    shell.setLocalPosition(seat.shellLocalPosition);
    solid(s, &shell, "ShellBody", Mesh::sphere(b.shellRadius, 12), Color::hex(0x2B2B33), {0, 0, 0}, false);
    solid(s, &shell, "ShellGlow", Mesh::sphere(b.shellRadius * 0.6f, 10), art::kGold,
          {0, 0, b.shellRadius * 0.5f}, false);
    auto& sb = shell.add<RigidBody>();
    sb.setMass(kShellMass);
    // Without gravity or drag the shell keeps its launch speed: at 24 units a second the 34 units
    // between the end walls take about 1.4 seconds.
    sb.setUseGravity(false);
    sb.setDrag(0);
    // A small, fast shell could otherwise skip past a thin collider between two physics steps.
    sb.setContinuousCollision(true);
    sb.setSleepingAllowed(false);
    shell.add<SphereCollider>().setRadius(b.shellRadius);
    // The two shell classes differ, so both are cast to their base; the settings below then serve
    // either one.
    auto& sc = combat ? static_cast<party::Shell&>(shell.add<party::CombatBullet>())
                      : static_cast<party::Shell&>(shell.add<party::TankBullet>());
    Object& boom = burst(s, shell, "ShellBlast", {0, 0, 0}, fireLook(), 1.6f);
    sc.shootParticle = boom;
    sc.s = boom.add<SoundSource>();  // goes with the blast, so the sound outlives the shell
    sc.bulletBlownUp = combat ? sounds::bulletHit() : sounds::explosion();
    sc.lifetime = kShellLife;
    // Inactive, the template itself stays out of play; a copy has to be switched on to fly.
    shell.setActive(false);
    seat.bulletPrefab = shell;

    seat.shootParticle = burst(s, barrel, "MuzzleFlash", seat.flashLocalPosition, flashLook(), 0.6f);
    seat.destroyedParticle_1 = burst(s, o, "Blast", {0, b.box.y / 2, 0}, fireLook());
    seat.destroyedParticle_2 = burst(s, o, "Smoke", {0, b.box.y, 0}, smokeLook());
    seat.deathParticleFX = deathPuff(s, o, b.box.y / 2);

    // Five shot pips behind the seat.
    for (int i = 0; i < party::SeatController::kFullAmmo; ++i) {
        // Subtracting 2 centres a row of five, from -0.68 to 0.68; another kFullAmmo would need
        // another offset.
        Object& pip = solid(s, &o, "AmmoPip", Mesh::box({0.22f, 0.22f, 0.22f}), art::kGold,
                            {(i - 2) * 0.34f, b.box.y + 0.25f, b.box.z / 2 - 0.2f}, false);
        seat.ammoUIs.push_back(pip);
    }
    seat.arrowIndicatorObj = seatMarker(s, o, art::kSeatColors[k - 1], b.markerHeight);
    addHudText(s, o);
    // Seats count from 1 and these tables from 0, so seat 1 goes to index 0.
    gm.Tank_[k - 1] = o;
    gm.seats[k - 1] = seat;
}

}  // namespace qb::content
