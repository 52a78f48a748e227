/*
 * Gives a seat its figure, sounds, button, way out and return, win jump and ammo. The start pose
 * has to be recorded and the figure built first, since putBack returns to that pose and replaces
 * that figure. putOut and putBack mirror each other over the alive flag, collider, kinematic
 * state, button and fail mark. The win jump and the ammo reload are routines that start themselves
 * again under a fixed name, which is also the handle for stopping them.
 */
#include "partygames/seat_controller.h"

#include <fmt/format.h>

#include "partygames/game_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/net/network_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"

namespace qb::party {
namespace {
constexpr float kOutButtonAlpha = 0.35f;
constexpr double kWinJumpSeconds = 1.75;
constexpr double kWinRestSeconds = 0.2;
}  // namespace

void SeatController::buildFigure() {
    Object* tmpl = DummySumoObject.get();
    if (!tmpl) return;
    // The template is switched on just while it is copied and hidden again at the end, so only the
    // copy stays in view.
    tmpl->setActive(true);
    Object& copy = object().scene().instantiate(*tmpl, tmpl->parent());
    copy.setName("SumoGuy");
    copy.setLocalScale(sumoGuyScale);
    copy.setLocalRotation(kIdentity);
    copy.setLocalPosition(Vec3(0));
    // From here on, animation calls reach the new copy; putBack relies on this after it destroys
    // the old one.
    a = copy.getInChildren<Animator>();
    lastCreatedDummySumo = copy;
    tmpl->setActive(false);
}

// Until this has run, the stored pose is the origin with no rotation, and putBack would move the
// seat there.
void SeatController::recordStartPose() {
    SumoStartPosition = object().position();
    SumoStartRotation = object().rotation();
}

bool SeatController::effectsOff() const { return settings().getInt("effectToggleStatus") != 0; }

void SeatController::playEffect(const Clip& clip, int times, float volume) const {
    if (effectsOff() || !st || clip.empty()) return;
    for (int i = 0; i < times; ++i) st->playOneShot(clip, volume);
}

void SeatController::scoreSumo() { playEffect(scoreSumoSound); }

// Trigger colliders are passed over because they only sense. putOut disables the collider found
// here, and putBack looks it up the same way to enable it again.
Collider* SeatController::bodyCollider() const {
    for (Collider* c : object().getAll<Collider>())
        if (!c->isTrigger()) return c;
    return nullptr;
}

void SeatController::setButton(Object* button, bool pressable, float alpha) const {
    if (!button) return;
    ui::setHitArea(*button, pressable);
    ui::setTint(*button, Color(1, 1, 1, alpha));
}

void SeatController::setSpeedParameter(float v) const {
    if (a) a->setFloat("Speed_f", v);
}

void SeatController::stillBody() const {
    if (!m_Rigidbody) return;
    m_Rigidbody->setVelocity(Vec3(0));
    m_Rigidbody->setAngularVelocity(Vec3(0));
}

void SeatController::putOut() {
    setAlive(false);
    if (a) a->setBool("Death_b", true);
    if (Collider* body = bodyCollider()) body->setEnabled(false);
    // With its collider off the body can no longer rest on anything, so it is made kinematic and
    // forces stop moving it.
    if (m_Rigidbody) m_Rigidbody->setKinematic(true);
    playEffect(hitHurtSound, 2);
    if (deathParticleFX) deathParticleFX->setActive(true);
    if (arrowIndicatorObj) arrowIndicatorObj->setActive(false);
    setButton(tankControlButton.get(), false, kOutButtonAlpha);
    if (GM) {
        GM->failIndicatorPlayer(thisPlayerColor);
        GM->ShakeCam();
    }
}

void SeatController::putBack(bool withButton) {
    if (Object* old = lastCreatedDummySumo.get()) old->scene().destroy(*old);
    // A fresh copy also clears the Death_b pose, which nothing here resets on the old figure.
    buildFigure();
    if (deathParticleFX) deathParticleFX->setActive(false);
    if (arrowIndicatorObj) arrowIndicatorObj->setActive(true);
    if (Collider* body = bodyCollider()) body->setEnabled(true);
    // The body is dynamic again before its velocities are cleared, so it starts from the recorded
    // pose at rest.
    if (m_Rigidbody) m_Rigidbody->setKinematic(false);
    stillBody();
    object().setPosition(SumoStartPosition);
    object().setRotation(SumoStartRotation);
    if (GM) GM->resetFailIndicatorPlayer(thisPlayerColor);
    setAlive(true);
    rotateAvailable = true;
    if (withButton) setButton(tankControlButton.get(), true, 1);
}

bool SeatController::ownedHere() const {
    auto* no = object().get<net::NetworkObject>();
    return !no || no->isMine();
}

// The whole name must match: for "Run", the object "Run_2_Multiplayer" gives 1, while
// "Run_5_Multiplayer" gives -1.
int SeatController::onlineSeat(const char* game) const {
    const std::string& n = object().name();
    for (int k = 0; k < 4; ++k)
        if (n == fmt::format("{}_{}_Multiplayer", game, k + 1)) return k;
    return -1;
}

void SeatController::winAnimationPlay() { startRoutine("winAnimation", winAnimation()); }

Routine SeatController::winAnimation() {
    if (a) a->setBool("Jump_b", true);
    co_await waitSeconds(kWinJumpSeconds);
    if (a) a->setBool("Jump_b", false);
    co_await waitSeconds(kWinRestSeconds);
    // Each pass takes about 1.95 seconds and then queues the next, so the jumping goes on until
    // the routine is stopped from outside.
    startRoutine("winAnimation", winAnimation());
}

// Stops the seat dead a while after its last press, whether held or not.
Routine SeatController::checkSpammerFalse(float seconds) {
    co_await waitSeconds(seconds);
    setSpeedParameter(0);
    stillBody();
}

void SeatController::updateAmmoUI() {
    if (!alive() || currentAmmoCount <= 0) return;
    bool wasFull = currentAmmoCount == kFullAmmo;
    // After the decrement the count is also the index of the icon to hide: going from 5 shots to 4
    // hides ammoUIs[4], the fifth icon.
    currentAmmoCount -= 1;
    if (currentAmmoCount < static_cast<int>(ammoUIs.size()) && ammoUIs[currentAmmoCount])
        ammoUIs[currentAmmoCount]->setActive(false);
    // A shot fired during a reload drops the wait in progress and starts a full one, so shots
    // closer together than tankAmmoReloadSpeed hold back the refill.
    if (!wasFull) stopRoutine("tankAmmoReload");
    startRoutine("tankAmmoReload", tankAmmoReload());
}

Routine SeatController::tankAmmoReload() {
    if (!alive()) co_return;
    if (currentAmmoCount == kFullAmmo) co_await nextFrame();
    co_await waitSeconds(tankAmmoReloadSpeed);
    if (currentAmmoCount >= 0 && currentAmmoCount < kFullAmmo) {
        currentAmmoCount += 1;
        if (currentAmmoCount - 1 < static_cast<int>(ammoUIs.size()) && ammoUIs[currentAmmoCount - 1])
            ammoUIs[currentAmmoCount - 1]->setActive(true);
    }
    // One pass returns one shot and chains the next while the count is below kFullAmmo. From 2
    // shots at 0.5 seconds each, three passes refill the seat in about 1.5 seconds.
    if (currentAmmoCount >= 1 && currentAmmoCount < kFullAmmo && alive())
        startRoutine("tankAmmoReload", tankAmmoReload());
    co_await nextFrame();
}

}  // namespace qb::party
