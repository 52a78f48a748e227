#pragma once
// The run seat: a runner that runs on by itself while a gravity force holds it
// to the floor or, after a tap, to the ceiling. Each tap flips the side.
#include "partygames/online_match.h"
#include "partygames/seat_controller.h"
#include "platform/tween/tween.h"

namespace qb {
class ConstantForce;
}

namespace qb::party {

class RunController : public ComponentOf<RunController, SeatController> {
public:
    bool runActive = true;
    Ref<ConstantForce> gravityForce;  // off until the runner starts
    Clip boostSound, tankFiring;
    float lastAIStatement = 0;
    bool startRunGame = false;
    float runSpeedFactor = -20;  // the body's x velocity is minus this
    float runSpeedFactorX = -20;
    float runSpeedFactorY = -50;  // on the floor side; negated on the ceiling side
    float lastButtonClick = 0;
    bool stateAIEscape = true;
    bool canTakeFaster = true;
    TweenHandle runAnimUpPart_1 = 0, runAnimUpPart_2 = 0, runAnimDownPart_1 = 0, runAnimDownPart_2 = 0;
    float runTurnFloatTime = 0.05f;
    float ceilingHeight = 10;  // the figure's local height on the ceiling side

    static constexpr const char* kDeadTrigger = "deadTriggerAnchor";
    static constexpr const char* kWinTrigger = "winTriggerAnchor";
    static constexpr const char* kBoostPad = "Faster_";
    static constexpr const char* kBlock = "Block_";
    static constexpr const char* kTrack = "RunMap_";

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onContactBegin(const Contact& c) override;

    bool alive() const override { return runActive; }
    void moveTank() override;
    void moveTank_2();
    void stopTank() override;
    void stopTank_Win();
    void stopForWin(bool won) override;
    void DestroyTank() override;
    void resetSumoPlayer() override;
    void entercrouchAnimPlayer();
    void exitcrouchAnimPlayer();
    void playRunStart();
    void sumoHitObjectPlay();
    Routine AI_();
    Routine TankMoveSound();
    Routine takeFasterNum();

    // --- online (run_controller_online.cpp) ---
    Ref<OnlineMatch> GManager;
    int seatIndex() const;  // from the object's name "Run_k_Multiplayer", or -1
    // A tap of this device's own runner: flip, and tell the others where it stands.
    void onlineTap();

protected:
    void setAlive(bool on) override { runActive = on; }

private:
    bool online() const;
    void onlineFirstFrame();
    void bindOnlineCalls();
    void onlineTrigger(const std::string& name);
    void turnFigure(bool floor);
    void boost();
    bool isBotSeat() const;
    bool botsInPlay() const;
    void setForce(bool floor);
    void halt();
    void escapeObstacle(const std::string& otherName);
};

}  // namespace qb::party
