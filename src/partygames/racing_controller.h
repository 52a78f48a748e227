#pragma once
// The racing seat: a car pushed forward while a direction button is held; the
// first seat's car also follows the on-screen wheel. Leaving the ring puts it out.
#include "partygames/seat_controller.h"

namespace qb::party {

class SteeringWheel;

class RacingController : public ComponentOf<RacingController, SeatController> {
public:
    bool sumoActive = true;
    bool takeFirstSteerInput = false;
    Ref<SteeringWheel> steeringWheelController;
    Ref<Object> thisCar;
    float SumoForwardSpeed = 10;  // driving force, and the wheel's speed factor
    float quaRotateSpeed = 15;
    float angle = 0;  // degrees, the last wheel angle read
    Vec3 lDirection{0};
    bool isPressed = false;

    static constexpr const char* kRingTrigger = "ColSphere";

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onAfterFrame() override;
    void onContactBegin(const Contact& c) override;
    void onTriggerLeave(Collider& other) override;

    bool alive() const override { return sumoActive; }
    void moveTank() override;
    void stopTank() override;
    void goLeft();
    void goRight();
    void stopCar();
    void DestroyTank() override;
    void resetSumoPlayer() override;
    Routine TankMoveSound();

protected:
    void setAlive(bool on) override { sumoActive = on; }
};

}  // namespace qb::party
