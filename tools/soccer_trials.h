#pragma once
// Seeded soccer matches played headless on the real scene, with their figures:
// who wins, how long a goal takes, whether the side that kicks off scores, and
// whether the physics stayed whole.
#include <cstdint>
#include <string>
#include <vector>

namespace qb::tools {

enum class SoccerPlay {
    ComputerAgainstComputer,
    IdlePerson,      // one player who presses nothing, against the computer
    WatchingPerson,  // one player who presses when the ball is at his players' feet
};

struct SoccerTrial {
    std::uint64_t seed = 1;
    bool powerUps = false;
    double limitSeconds = 900;  // of game time
};

struct SoccerResult {
    bool ended = false;
    int blue = 0, red = 0;
    double gameSeconds = 0;
    int goalsByKickOffSide = 0;
    int ownGoals = 0;
    int outs = 0;                     // balls out of play, dead balls among them
    std::vector<std::string> faults;  // NaN, torn joints, a ball through a wall
};

SoccerResult playSoccerMatch(SoccerPlay play, const SoccerTrial& trial,
                             const std::vector<std::string>& tuning);
SoccerPlay soccerPlayNamed(const std::string& name);
// Plays `count` matches from `firstSeed` and prints the figures, and with
// `each` a line for every match; false when one failed.
bool reportSoccerMatches(SoccerPlay play, int count, std::uint64_t firstSeed, bool alternatePowerUps,
                         const std::vector<std::string>& tuning, bool each = false);

}  // namespace qb::tools
