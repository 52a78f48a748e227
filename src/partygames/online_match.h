#pragma once
// The online match as its seats see it: the round's state that the sumo and run
// seats read and judge, and the calls they make to the match. The online match
// controller on the object "Game" of an online scene is one.
#include <array>
#include <string>

#include "partygames/seats.h"
#include "platform/core/component.h"

namespace qb::net {
class NetworkObject;
}

namespace qb::party {

class SumoController;
class RunController;

class OnlineMatch : public Component {
public:
    int playerCount = 0;
    bool GAMESTARTED_ = false;
    bool canAnySumoDie_2 = true;
    std::array<bool, kSeats> canAnySumoDie_3{true, true, true, true};
    bool sumoGameOver = false;
    bool runGameOver = false;
    bool runGameInstaWin = false;  // host: a runner reached the win line
    std::string runGameInstaWinName;
    std::array<Ref<SumoController>, kSeats> sumos;   // Sumo_1C .. Sumo_4C
    std::array<Ref<RunController>, kSeats> runners;  // Run_1C .. Run_4C

    virtual void registerSumo(int seat, SumoController& sumo) = 0;
    virtual void registerRunner(int seat, RunController& runner) = 0;
    virtual void clickTutorialDone(const std::string& color) = 0;
    virtual void failIndicatorPlayer(const std::string& color) = 0;
    virtual void resetFailIndicatorPlayer(const std::string& color) = 0;
    virtual void ShakeCam() = 0;
    virtual void playGameClick() = 0;
    virtual net::NetworkObject* net() const = 0;
    // The name at the join index of a seat colour, or "".
    virtual std::string nameOfSeat(int seatIndex) const = 0;
    // The join index of a player id, or -1.
    virtual int joinIndexOf(int playerId) const = 0;
};

}  // namespace qb::party
