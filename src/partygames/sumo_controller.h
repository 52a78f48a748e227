#pragma once
// The sumo seat: a wrestler that spins while its button is up and walks ahead
// while it is held. Every press reverses the next spin.
#include "partygames/online_match.h"
#include "partygames/seat_controller.h"

namespace qb {
class RigidBody;
class Collider;
}  // namespace qb

namespace qb::party {

class SumoController : public ComponentOf<SumoController, SeatController> {
public:
    bool isSyncOpen = true;
    bool sumoActive = true;  // alive: on the ring
    float SumoForwardSpeed = 10;
    Vec3 SumoRotationSpeed{0, 75, 0};  // degrees a second
    float lastButtonClick = 0, lastButtonClick2 = 0, lastButtonClick3 = 0;

    static constexpr const char* kRingTrigger = "ColSphere";
    static constexpr const char* kBotStopTrigger = "SumoAIStopFlag";

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onContactBegin(const Contact& c) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;

    bool alive() const override { return sumoActive; }
    void moveTank() override;
    void stopTank() override;
    void DestroyTank() override;
    void resetSumoPlayer() override;
    void startAI() override;
    void sumoHitObjectPlay();

    Routine AI_();
    Routine TankMoveSound();

protected:
    void setAlive(bool on) override { sumoActive = on; }

public:
    // --- online (sumo_controller_online.cpp) ---
    Ref<OnlineMatch> GManager;
    std::string lastStatementMove;  // the owner's last state: "Running" or "Idle"; "" before any
    int seatIndex() const;          // from the object's name "Sumo_k_Multiplayer", or -1
    void onlinePress();
    void onlineRelease();
    // The round is re-armed: colliders, spin and life back, the model's spring-follow on.
    void rearmOnline();
    void DestroyTankRFC(const std::string& deadPlayer);

private:
    bool online() const;
    void onlineFirstFrame();
    void bindOnlineCalls();
    void onlinePhysicsStep();
    void judgeFall();
    Routine resetSumoPlayerRFCNum(std::string color);
    SumoController* seatOf(const std::string& color) const;
    bool isBotSeat() const;
};

}  // namespace qb::party
