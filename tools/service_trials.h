#pragma once
// How the stand-in web service's answers grow with the players it stores.
namespace qb::tools {

// Prints the board and own-statistics answers with 100,000 players against
// 1,000; false when either takes more than three times as long.
bool reportServiceScaling();

}  // namespace qb::tools
