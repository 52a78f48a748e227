#pragma once
// The party keys the menu writes on the first run, the one-time version step,
// and the repair of a missing default.
#include <string_view>

namespace qb {
class Settings;
enum class Platform;
}  // namespace qb

namespace qb::menu {

inline constexpr int kStartingGold = 50;
inline constexpr int kTestMarketGold = 50'000;
inline constexpr float kSeatSettingDefault = 0.5f;
inline constexpr int kSeatCount = 4;

// The eleven per-seat setting arrays, four values each, in seat order.
inline constexpr std::string_view kSeatSettingArrays[] = {
    "tankForwardSpeed",  "tankRotateSpeed", "tankSize",        "tankReloadTime",
    "sumoForwardSpeed",  "sumoRotateSpeed", "sumoSize",        "combatForwardSpeed",
    "combatRotateSpeed", "combatSize",      "combatReloadTime"};

// The first-run step of the party menu, in its order; `playerName` names seat 1.
void writeFirstRunDefaults(Settings& s, bool testMarketMode, Platform platform);
// The version step: once per install.
void runVersionStep(Settings& s);
// Writes each first-run default that is missing, and every seat setting array
// that holds fewer than four values; never changes a value that is there.
void repairMissingDefaults(Settings& s, bool testMarketMode, Platform platform);

}  // namespace qb::menu
