/*
 * Runs a seat that spins, drives and shoots from one button. The press handler turns the seat,
 * fires and adds recoil, while the physics step reads rotateAvailable to choose between spinning
 * and driving and lays the fading recoil over both. Firing launches the waiting shell, leaves a
 * copy in its place, and starts the ammo reload and the drive sound. Clearing tankActive ends
 * driving, pressing and the upright correction together.
 */
#include "partygames/shooter_seat.h"

#include <algorithm>

#include "partygames/game_controller.h"
#include "partygames/shells.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"

namespace qb::party {
namespace {
constexpr float kDriveSpeedParameter = 0.6f;
constexpr double kBotDriveSoundGap = 0.25;
constexpr float kTankDriveVolume = 0.5f;
constexpr float kBlastUp = 350;
constexpr int kBlastSpread = 200;  // whole numbers from -200 to 199
// Applied as a factor of 1 - 6 * step, so a step of 0.02 seconds keeps 88 percent. The floor at
// zero stops a long step from reversing the kick.
constexpr float kKickFade = 6;     // share of the recoil lost per second
}  // namespace

void ShooterSeat::onFirstFrame() { recordStartPose(); }

// When bots play, only Blue is a person; without bots, or with no GM set, each seat counts as one.
bool ShooterSeat::personSeat() const { return !GM || !GM->isAI || thisPlayerColor == "Blue"; }

void ShooterSeat::onPhysicsStep() {
    if (!tankActive || !m_Rigidbody) return;
    RigidBody& body = *m_Rigidbody;
    // Driven through the velocity, so that walls hold however long a seat drives into them.
    kick_ *= std::max(0.0f, 1 - kKickFade * Time::kPhysicsStep);
    if (rotateAvailable) {
        Quat q = eulerDegrees(TankRotationSpeed * Time::kPhysicsStep);
        body.moveRotation(body.rotation() * (rotateDirection ? q : glm::inverse(q)));
        // A spinning seat has no drive of its own, but it still slides with what is left of the
        // recoil.
        body.setVelocity(kick_);
        if (isCombat()) setSpeedParameter(0);
    } else {
        // The seat drives along minus forward, the way the barrel points, so the recoil added
        // along plus forward works against it.
        body.setVelocity(kick_ - object().forward() * TankForwardSpeed);
        // Clears any turn picked up from a collision, so the seat keeps its heading while it
        // drives.
        body.setAngularVelocity(Vec3(0));
        if (isCombat()) setSpeedParameter(kDriveSpeedParameter);
    }
}

// Seats stay on the ground and upright whatever hits them.
void ShooterSeat::onAfterFrame() {
    if (!tankActive) return;
    Vec3 p = object().position();
    if (p.y != 0) object().setPosition({p.x, 0, p.z});
    float yaw = toEulerDegrees(object().rotation()).y;
    object().setRotation(eulerDegrees(0, yaw, 0));
}

void ShooterSeat::onFrame() {
    if (tankName == "Tank_1" && debugKeyPressed(engine(), "A")) DestroyTank();
}

void ShooterSeat::moveTank() {
    if (!tankActive) return;
    pressTurn();
    if (currentAmmoCount > 0)
        fire();
    else
        noAmmo();
    // The recoil: the push of TankShootBackForce for one physics step.
    if (m_Rigidbody && m_Rigidbody->mass() > 0)
        kick_ += object().forward() * (TankShootBackForce * Time::kPhysicsStep / m_Rigidbody->mass());
}

void ShooterSeat::fire() {
    Object* ready = bulletPrefab.get();
    Object* barrel = tankBarrel.get();
    // Leaving here, before anything is launched, costs no ammo.
    if (!ready || !barrel) return;
    Scene& scene = object().scene();
    ready->setActive(true);
    // The next shell is copied while the ready one still hangs unfired under the barrel, so it
    // takes over no flight or launch state.
    Object& next = scene.instantiate(*ready, barrel);
    next.setName(kShellName);
    next.setLocalScale(tankBulletScale);
    next.setLocalRotation(kIdentity);
    next.setLocalPosition(shellLocalPosition);
    next.setActive(false);
    if (Object* flash = shootParticle.get()) {
        Object& f = scene.instantiate(*flash, barrel);
        f.setLocalRotation(kIdentity);
        f.setLocalPosition(flashLocalPosition);
        f.setActive(true);
    }
    // Once detached, the shell no longer follows the seat as it turns or drives.
    ready->setParent(nullptr, true);
    if (auto* body = ready->get<RigidBody>()) body->addForce(-object().forward() * TankBulletShootPower);
    if (auto* shell = ready->get<Shell>()) shell->launched();
    // Without this swap the next press would act on the shell already in flight.
    bulletPrefab = next;
    if (!effectsOff() && s) s->playOneShot(tankFiring);
    updateAmmoUI();
    startRoutine("TankMoveSound", TankMoveSound());
}

void ShooterSeat::stopTank() {
    if (!tankActive) return;
    rotateAvailable = true;
    stopRoutine("TankMoveSound");
}

void ShooterSeat::scoreTank() {
    if (!effectsOff() && st) st->playOneShot(scoreTankSound);
}

Routine ShooterSeat::TankMoveSound() {
    // The loop ends itself here once the seat is out or spinning again, even if nobody stopped the
    // routine.
    if (!tankActive || rotateAvailable) co_return;
    if (!effectsOff() && st && !tankWalkSound.empty()) {
        int times = isCombat() ? 5 : 1;
        float volume = isCombat() ? 1 : kTankDriveVolume;
        if (!personSeat()) {
            times = isCombat() ? 2 : 1;
            // A bot that presses again within a quarter second skips the sound but keeps the loop
            // running.
            if (time().time - lastButtonClick3 < kBotDriveSoundGap)
                times = 0;
            else
                lastButtonClick3 = static_cast<float>(time().time);
        }
        for (int i = 0; i < times; ++i) st->playOneShot(tankWalkSound, volume);
    }
    // Waiting the clip's own length plays the repeats end to end; without a clip the loop just
    // checks again every half second.
    co_await waitSeconds(tankWalkSound.empty() ? 0.5 : tankWalkSound.seconds());
    startRoutine("TankMoveSound", TankMoveSound());
    co_await nextFrame();
}

void ShooterSeat::blowUp(float buttonAlpha) {
    // This must come down first: while it is up, onPhysicsStep overwrites the velocity and
    // onAfterFrame pins the seat upright on the ground, which would cancel the blast.
    tankActive = false;
    auto spread = [this] { return static_cast<float>(random().range(-kBlastSpread, kBlastSpread)); };
    if (m_Rigidbody) {
        m_Rigidbody->addForce({spread(), kBlastUp, spread()});
        m_Rigidbody->addTorque({spread(), spread(), spread()});
    }
    for (Ref<Object>* fx : {&destroyedParticle_1, &destroyedParticle_2, &deathParticleFX})
        if (Object* o = fx->get()) o->setActive(true);
    if (!effectsOff() && s) s->playOneShot(tankBlownUp);
    scoreTank();
    setButton(tankControlButton.get(), false, buttonAlpha);
    for (auto& icon : ammoUIs)
        if (icon) icon->setActive(false);
    if (GM) {
        GM->failIndicatorPlayer(thisPlayerColor);
        GM->ShakeCam();
    }
}

}  // namespace qb::party
