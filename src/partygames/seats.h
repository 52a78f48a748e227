#pragma once
// Seats of a local party game: four places, named everywhere by their colour.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace qb::party {

inline constexpr int kSeats = 4;
inline constexpr std::array<std::string_view, kSeats> kSeatColors = {"Blue", "Red", "Green", "Yellow"};
inline constexpr std::string_view kDraw = "Draw";

// Seat number 1..4 of a colour string, compared exactly.
std::optional<int> seatOf(std::string_view color);
inline std::string colorOf(int seat) { return std::string(kSeatColors[seat - 1]); }
// The seat index of a colour ("Blue" 0 .. "Yellow" 3), or -1.
inline int seatIndexOf(std::string_view color) {
    std::optional<int> seat = seatOf(color);
    return seat ? *seat - 1 : -1;
}

// How many seats take part: one person plays against three bot seats.
int seatsInPlay(int playerCount);

// The winner by the last-seat rule of the tanks, combat and sumo games, from the
// alive flags of seats 1..4; empty when there is no outcome. When the last
// seats of three or four go out in the same frame the highest-numbered of them
// wins, as Red does with two.
std::optional<std::string> lastSeatStanding(int playerCount, const std::array<bool, kSeats>& alive,
                                            const std::array<bool, kSeats>& aliveBefore);
// The run game's column: none alive is a draw.
std::optional<std::string> lastRunnerStanding(int playerCount, const std::array<bool, kSeats>& alive);

}  // namespace qb::party
