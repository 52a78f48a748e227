#pragma once
// The soccer career's content: the three tournaments with their fees and
// prizes, the sixteen countries, the 51 missions with their rules, rewards and
// skip prices, the 30 cups with their rewards, and every text of the career's
// screens in English and Turkish. Rewards and prices rise with the difficulty.
#include <array>
#include <string>

#include "platform/core/math.h"
#include "soccer/career/mission_judges.h"

namespace qb {
class Localization;
enum class Language;
}  // namespace qb

namespace qb::content {

struct TournamentRow {
    const char* nameKey;
    int fee;
    const char* gateKey;  // "" for none
    Color cupColour;      // the fixture's cup
    Color buttonColour;   // the tournament screen's button
    int champion, runnerUp;
    int fixtureFirstLoss, fixtureWin, fixtureSecondLoss;
    int afterFirstLoss, afterSecondWin, afterSecondLoss;
};
const std::array<TournamentRow, 3>& tournamentRows();

struct CountryRow {
    const char* code;  // IOC
    const char* english;
    const char* turkish;
};
// The first sixteen are drawn as opponents.
const std::array<CountryRow, 16>& countryRows();

struct MissionRow {
    soccer::MissionRule rule;  // missions 1 to 10 keep their own judges; the rule gives their goals
    int gold;
    float xp;  // in levels
    int skipGold;
};
const std::array<MissionRow, soccer::kMissionCount>& missionRows();
// What mission `id` asks, exactly as its judge tests it.
std::string missionText(int id, Language language);

struct CupRow {
    const char* headerEnglish;
    const char* headerTurkish;
    const char* textEnglish;
    const char* textTurkish;
    int gold;
    int xp;  // whole levels
};
const std::array<CupRow, 30>& cupRows();

// Adds every career text under its key: "career.*", "mission.N", "cup.N.header",
// "cup.N.text", "country.XXX", "tournament.N".
void addCareerTexts(Localization& table);

}  // namespace qb::content
