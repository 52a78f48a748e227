#pragma once
// The verdicts of the career missions over the match state. Missions 1 to 10
// keep their own judges; 11 to 51 take theirs from one rule each, given by the
// content, over the same state: scores, margins, goals in a row, own goals,
// touches and frame hits.
#include <string>

namespace qb::soccer {

enum class MissionAim {
    Win,                // blue reaches the goals first
    ConcedeAtMost,      // blue reaches the goals while red has at most `n`
    FirstGoals,         // blue scores `n` before red scores any
    InARow,             // the goal chain of blue reaches `n` (2 to 5)
    FrameHits,          // `n` hits of the red goal's frame after a blue touch
    FrameHitsUnbeaten,  // the same before red scores `k`
    Juggles,            // `n` blue touches in a row, the ball off the ground and away from red
    RedOwnGoals,        // `n` blue goals that a red player touched last
    LeadBy,             // blue leads by `n` at any moment
};

struct MissionRule {
    MissionAim aim = MissionAim::Win;
    int goals = 5;  // the match's goal threshold
    int n = 1;
    int k = 0;
};

// What the judges read, taken from the match each frame.
struct JudgeState {
    int blue = 0, red = 0;
    int threshold = 5;
    int ownBlue = 0;  // red goals that blue touched last
    int ownRed = 0;   // blue goals that red touched last
    std::string lastGoal;
    std::string inARow2, inARow3, inARow4, inARow5;  // the goal chain
    int frameHits = 0;                               // goalScript.sayac
    bool groundHit = false;                          // goalScript.yereDegdimi
    int juggles = 0;                                 // ballStart.sektirmeSayac
    std::string lastHit;                             // powerUps_.lastHit
    bool ended = false;  // the match reached its threshold (MainScript.gameEndFlag)
};

enum class Verdict { None, Success, Fail };

inline constexpr int kMissionCount = 51;
inline constexpr int kMissionPages = 17;
inline constexpr int kMissionsPerPage = 3;

// The success judge, then the fail judge, of mission `id`; `rule` serves
// missions 11 to 51. A match that ended with neither verdict fails.
Verdict judgeMission(int id, const MissionRule& rule, const JudgeState& s);
bool missionSucceeds(int id, const MissionRule& rule, const JudgeState& s);
bool missionFails(int id, const MissionRule& rule, const JudgeState& s);
// The goal threshold of a mission's match.
int missionGoals(int id, const MissionRule& rule);

}  // namespace qb::soccer
