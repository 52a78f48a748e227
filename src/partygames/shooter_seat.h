#pragma once
// What the tank and the combat seat share: spin while the button is up, drive
// along the barrel while it is held, fire on every press, kick back, five shots.
#include "partygames/seat_controller.h"

namespace qb::party {

class ShooterSeat : public SeatController {
public:
    bool tankActive = true;
    Ref<Object> bulletPrefab;  // the ready shell, inactive under the barrel
    Ref<Object> tankBarrel;
    Ref<Object> shootParticle;  // muzzle flash, copied at every shot
    Ref<Object> destroyedParticle_1, destroyedParticle_2;
    float TankShootBackForce = 750;
    float TankBulletShootPower = 2500;
    float TankForwardSpeed = 10;       // units a second
    Vec3 TankRotationSpeed{0, 75, 0};  // degrees a second
    Vec3 tankBulletScale{2.5f, 2.5f, 2.5f};
    // Where a fresh shell and the muzzle flash sit under the barrel.
    Vec3 shellLocalPosition{0, 0, -5.75f};
    Vec3 flashLocalPosition{0, 0, -5.5f};
    Ref<SoundSource> s;
    Clip scoreTankSound, tankFiring, tankBlownUp, tankWalkSound;
    float lastButtonClick3 = 0;

    static constexpr const char* kShellName = "TankBullet";
    static constexpr const char* kWallTag = "TankMapCollider";
    static constexpr const char* kCrateTag = "TankMapDestroyable";

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onAfterFrame() override;
    void onFrame() override;

    bool alive() const override { return tankActive; }
    void moveTank() override;
    void stopTank() override;
    void scoreSumo() override { scoreTank(); }
    void scoreTank();
    // A shell has reached this seat.
    virtual void shellHit() { DestroyTank(); }
    Routine TankMoveSound();

protected:
    void setAlive(bool on) override { tankActive = on; }
    virtual bool isCombat() const { return false; }
    // The tutorial mark and spin flip of a press, in each seat's own order.
    virtual void pressTurn() = 0;
    virtual void noAmmo() {}
    void fire();
    // The blast and what every destroyed seat shows; `buttonAlpha` dims its button.
    void blowUp(float buttonAlpha);
    bool personSeat() const;

private:
    Vec3 kick_{0};  // what is left of the recoil, units a second
};

}  // namespace qb::party
