/*
 * Tables of cases for the two rules that name a round's winner from the flags of the seats still
 * alive. Both return a colour by seat order, Blue, Red, Green, Yellow, or nothing while the round
 * goes on.
 */
#include <gtest/gtest.h>

#include "partygames/seats.h"

namespace qb::party {
namespace {

using Flags = std::array<bool, kSeats>;
constexpr Flags kAll{true, true, true, true};

// The flags before the last change break a tie when no seat in play is left. With one player all
// four seats count, so Yellow can win; with two or three, the seats above that number are ignored
// even if their flags are true.
TEST(LastSeatRule, TableOfCases) {
    struct Case {
        int players;
        Flags alive, before;
        std::optional<std::string> winner;
    } cases[] = {
        {4, {false, true, false, false}, kAll, "Red"},
        {1, {false, false, false, true}, kAll, "Yellow"},
        {4, {true, true, false, false}, kAll, std::nullopt},
        // The last two of four go out together: the higher seat wins.
        {4, {false, false, false, false}, {false, true, true, false}, "Green"},
        {3, {false, false, true, true}, kAll, "Green"},  // seat 4 is not in play with three
        {3, {false, false, false, true}, {true, false, true, true}, "Green"},
        {2, {false, false, true, true}, kAll, "Red"},  // both out together: Red, as with two people
        {2, {true, false, true, true}, kAll, "Blue"},
        {2, {true, true, false, false}, kAll, std::nullopt},
        {0, {false, true, false, false}, kAll, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lastSeatStanding(c.players, c.alive, c.before), c.winner) << c.players;
}

// This rule gets no earlier flags, so it cannot break a tie: when all seats in play are out, the
// result is a draw.
TEST(LastRunnerRule, NoneLeftIsADraw) {
    EXPECT_EQ(lastRunnerStanding(2, {false, false, true, true}), "Draw");
    EXPECT_EQ(lastRunnerStanding(2, {false, true, true, true}), "Red");
    EXPECT_EQ(lastRunnerStanding(4, {false, false, false, false}), "Draw");
    EXPECT_EQ(lastRunnerStanding(3, {false, false, true, false}), "Green");
    EXPECT_EQ(lastRunnerStanding(4, {true, true, false, false}), std::nullopt);
}

}  // namespace
}  // namespace qb::party
