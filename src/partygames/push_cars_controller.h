#pragma once
// The push-cars seat: each press gives the figure one shove forward against
// its car; 0.4 s after the last press the figure stops dead.
#include "partygames/seat_controller.h"
#include "platform/physics/collider.h"

namespace qb::party {

class PushCarsController : public ComponentOf<PushCarsController, SeatController> {
public:
    PhysicMaterial pm;  // the figure's grip while the button is up
    bool sumoActive = true;
    Ref<Object> thisPushCar;
    float SumoForwardSpeed = 10;  // the force of one push
    float lastHitSoundPlayed2 = 0;
    float lastButtonClick = 0;
    float pushTimeFactor = 0.4f;
    // No speed cap beyond this x; below it the figure runs no faster than the cap.
    float speedCapEndX = -125;
    float speedCap = 28;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactBegin(const Contact& c) override;
    void onContactEnd(const Contact& c) override;

    bool alive() const override { return sumoActive; }
    void moveTank() override;
    void stopTank() override;
    void DestroyTank() override;
    void resetSumoPlayer() override;
    void startAI() override;
    Object* hudAnchor() override { return thisPushCar.get(); }
    Routine AI_();
    Routine TankMoveSound();

    static bool isCar(const std::string& name);

protected:
    void setAlive(bool on) override { sumoActive = on; }

private:
    Routine tap(float lo, float hi);
    PhysicMaterial held_{0, 0};  // no grip while the button is held
};

}  // namespace qb::party
