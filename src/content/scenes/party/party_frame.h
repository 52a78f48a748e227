#pragma once
// The party frame's object of a party-game scene, with its sounds, adverts and dressing.
#include <string>

namespace qb {
class Scene;
}
namespace qb::party {
class GameController;
}

namespace qb::content {

struct PartyFrame {
    party::GameController* controller = nullptr;
};
PartyFrame addPartyFrame(Scene& s, const std::string& gameType);

}  // namespace qb::content
