#pragma once
// The tank seat: one hit destroys it.
#include "partygames/shooter_seat.h"

namespace qb::party {

class TankController : public ComponentOf<TankController, ShooterSeat> {
public:
    void DestroyTank() override;
    void startAI() override;
    Routine AI_();

protected:
    void pressTurn() override;

private:
    Routine tap(float lo, float hi);
};

}  // namespace qb::party
