#pragma once
// The combat seat: an armed figure with three lives and a moment of immunity
// after each lost one. Its bot fires only when the laser sight meets a target.
#include <array>

#include "partygames/shooter_seat.h"
#include "platform/render/material.h"

namespace qb::party {

class CombatController : public ComponentOf<CombatController, ShooterSeat> {
public:
    int combatPlayerLife = 3;
    bool currentImmun = false;
    std::array<Ref<Object>, 3> lifeBars;  // bar k-1 turns red when life k is lost
    Ref<Object> playerShadow, playerArrow;
    Clip tankNoAmmo, tankHurtSound;
    std::string lookingObjectName;  // what the laser sight last hit
    Material lifeBarRed;
    // A bot that has met no target for this long walks a step, so that two bots
    // with a wall between them do not wait for each other for ever (seconds).
    float idleWalkAfter = 2;

    static constexpr const char* kCrateName = "dirt_box_";

    void shellHit() override;
    void HurtTank();
    void DestroyTank() override;
    void startAI() override;
    Routine AI_(int state);
    Routine hurtTankImmunNum();

protected:
    bool isCombat() const override { return true; }
    void pressTurn() override;
    void noAmmo() override;

private:
    void redBar(int index);
    void showFigure(bool on);
    Routine tap(float lo, float hi);
    double lastTargetTime_ = -1;  // game time of the last target met; -1: none yet
};

}  // namespace qb::party
