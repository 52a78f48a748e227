#pragma once
// The computer players: they press and release the one-button kick handlers
// with random timings, and have no other control over the players. The first
// side plays the local player's opponent; the second side acts only in the
// computer-against-computer mode.
#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;
class PlayerButtonControls;

class Player_AI : public ComponentOf<Player_AI> {
public:
    bool cpuFlag = false;
    bool canKick = true, canKick2 = true, startWaitFlag = true;
    bool canKick_ = true, canKick2_ = true, startWaitFlag_ = true;
    bool canJumpNow_ExternalFactor = true;
    Ref<Object> ballPoint;
    Ref<Object> p1, p2, p3, p4;  // BluePlayer2, BluePlayer1, RedPlayer2, RedPlayer1
    Ref<MainScript> m;
    static constexpr float kNearBall = 5.5f;

    void onFirstFrame() override;
    void onFrame() override;
    void resetVariables();
    Routine startDelay(float ignored);
    Routine startDelay_(float ignored);
    void defence_FirstRedAttack();
    void defence_FirstRedAttack_();

    Routine kickFunc();
    Routine kickFunc_();
    Routine firstkickFunc();
    Routine firstkickFunc_();
    Routine canKick2Changer();
    Routine canKick2Changer_();
    Routine defence_FirstRedAttackNum();
    Routine defence_FirstRedAttackNum_();
    Routine AI_TurnNormalMode();
    Routine AI_TurnNormalMode_();

private:
    enum class Pair { None, Blue, Red };
    Pair firstSidePair() const;
    Pair secondSidePair() const;
    void pressPair(Pair p);
    void releasePair(Pair p);
    PlayerButtonControls* buttons() const;
    bool near(const Ref<Object>& a, const Ref<Object>& b) const;
    Routine pressSequence(Pair p);
};

// A one-side computer player for the blue team; the scene does not hold it.
class Player_AI2 : public ComponentOf<Player_AI2> {
public:
    bool cpuFlag = false;
    bool canKick = true, canKick2 = true, startWaitFlag = true;
    bool canJumpNow_ExternalFactor = true;
    Ref<Object> ballPoint;
    Ref<Object> p1, p2, p3, p4;  // BluePlayer1, BluePlayer2, RedPlayer1, RedPlayer2
    Ref<MainScript> m;

    void onFirstFrame() override;
    void onFrame() override;
    void resetVariables();
    Routine startDelay(float ignored);
    void defence_FirstRedAttack();
    Routine kickFunc();
    Routine firstkickFunc();
    Routine canKick2Changer();
    Routine defence_FirstRedAttackNum();
    Routine AI_TurnNormalMode();

private:
    void press(bool down);
    bool mayPress() const;
};

}  // namespace qb::soccer
