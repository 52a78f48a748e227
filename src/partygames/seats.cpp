/*
 * Translates between colours, seat numbers and player counts, and decides a round from the alive
 * flags. Seat numbers run from 1 while the arrays run from 0, hence the k + 1 throughout. The
 * functions keep no state, so the caller supplies the flags, including those from before the
 * change where a tie has to be settled.
 */
#include "partygames/seats.h"

namespace qb::party {

std::optional<int> seatOf(std::string_view color) {
    for (int k = 0; k < kSeats; ++k)
        if (kSeatColors[k] == color) return k + 1;
    return std::nullopt;
}

int seatsInPlay(int playerCount) {
    switch (playerCount) {
        case 1:
        case 4:
            return 4;
        case 2:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
    }
}

std::optional<std::string> lastSeatStanding(int playerCount, const std::array<bool, kSeats>& alive,
                                            const std::array<bool, kSeats>& aliveBefore) {
    int n = seatsInPlay(playerCount);
    if (n == 2) {
        // Blue is tested first, so when both are out the answer is Red and aliveBefore is not
        // consulted.
        if (!alive[0]) return colorOf(2);
        if (!alive[1]) return colorOf(1);
        return std::nullopt;
    }
    if (n == 0) return std::nullopt;
    int count = 0, last = 0;
    // Flags of seats beyond n are ignored, so with three players Yellow's flag cannot affect the
    // result.
    for (int k = 0; k < n; ++k)
        if (alive[k]) {
            ++count;
            last = k + 1;
        }
    if (count == 1) return colorOf(last);
    // With three seats now all out and Blue and Red alive before, the scan from the top skips
    // Green and returns Red. If nobody was alive before either, there is no outcome.
    if (count == 0) {
        // Everyone left went out together: the highest-numbered of them wins.
        for (int k = n - 1; k >= 0; --k)
            if (aliveBefore[k]) return colorOf(k + 1);
    }
    return std::nullopt;
}

std::optional<std::string> lastRunnerStanding(int playerCount, const std::array<bool, kSeats>& alive) {
    int n = seatsInPlay(playerCount);
    if (n == 2) {
        // Both flags are checked in each case so that two runners out together reach the draw
        // below instead of handing one the win.
        if (!alive[0] && alive[1]) return colorOf(2);
        if (!alive[1] && alive[0]) return colorOf(1);
        if (!alive[0] && !alive[1]) return std::string(kDraw);
        return std::nullopt;
    }
    if (n == 0) return std::nullopt;
    int count = 0, last = 0;
    for (int k = 0; k < n; ++k)
        if (alive[k]) {
            ++count;
            last = k + 1;
        }
    if (count == 1) return colorOf(last);
    if (count == 0) return std::string(kDraw);
    return std::nullopt;
}

}  // namespace qb::party
