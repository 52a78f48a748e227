#pragma once
// The scene the tank and combat games share: the camera over the maps, the
// sun, the three maps in the game's looks, the screen and four seats.
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/shooter_maps.h"

namespace qb::content {

struct ShooterGame {
    const char* gameType;
    Vec3 sunTowards;
    ShooterThemes themes;
    PartyHudSpec hud;
    void (*seat)(Scene& s, party::GameController& gm, int k);  // builds seat k (1..4)
};

void buildShooterGame(Scene& s, const ShooterGame& game);

}  // namespace qb::content
