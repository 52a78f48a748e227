/*
 * Decides from a snapshot of the match whether a career mission is won, lost or still open. The
 * public functions split by mission number: the first ten have fixed conditions, the later ones
 * follow the aim and numbers of the rule passed in. Nothing is remembered between calls, since
 * running counts and goal chains arrive inside the state. The caller must therefore judge often
 * enough to see each score before it changes again.
 */
#include "soccer/career/mission_judges.h"

namespace qb::soccer {
namespace {

// Returns a reference, so the fallback has to be a static string. It is empty and never equals
// "blue": an InARow rule with a length outside 2 to 5 cannot succeed.
const std::string& chain(const JudgeState& s, int n) {
    static const std::string none;
    switch (n) {
        case 2:
            return s.inARow2;
        case 3:
            return s.inARow3;
        case 4:
            return s.inARow4;
        case 5:
            return s.inARow5;
        default:
            return none;
    }
}

// Missions 1 to 10 by their own judges; 9 and 10 play to their own
// goals, and 10 is won by blue getting there first.
bool firstTenSucceeds(int id, const JudgeState& s) {
    // Scores are compared for equality here, not with >=, so the verdict depends on being judged
    // while the score stands exactly at the target.
    const int t = s.threshold;
    switch (id) {
        case 1:
            return s.blue == t;
        case 2:
            return s.blue == t && s.red <= 2;
        case 3:
            return s.ownBlue == 1;
        case 4:
            return s.inARow3 == "blue";
        case 5:
            return s.frameHits == 1;
        case 6:
            return s.frameHits == 1 && s.red < 2;
        case 7:
            return s.lastHit == "blue" && s.juggles == 2;
        case 8:
            return s.lastHit == "blue" && !s.groundHit && s.blue == 1;
        case 9:
            return s.blue == 10;
        case 10:
            return s.blue == 30;
        default:
            return false;
    }
}

bool firstTenFails(int id, const JudgeState& s) {
    const int t = s.threshold;
    const bool over = s.red == t || s.blue == t;
    switch (id) {
        case 1:
            return s.red == t;
        case 2:
            return s.red > 2;
        case 3:
            // This mission is won by an own goal, so blue reaching the threshold loses it, while
            // red reaching it loses only if the own goal has not come.
            return (s.red == t && s.ownBlue != 1) || s.blue == t;
        case 4:
            // With a threshold of 5, once blue has 3 and red scores, blue has at most two goals
            // left and can no longer make three in a row. A score of 3:1 with red scoring last
            // thus fails at once instead of playing on.
            return over || (s.red >= 1 && s.red <= 4 && s.blue == 3 && s.lastGoal == "red");
        case 5:
            return over;
        case 6:
            return s.red == t || s.red == 2 || s.blue == t;
        case 7:
            return over;
        case 8:
            return s.groundHit || over;
        case 9:
            return s.red == 10;
        case 10:
            return s.red == 30;
        default:
            return false;
    }
}

bool ruleSucceeds(const MissionRule& r, const JudgeState& s) {
    switch (r.aim) {
        case MissionAim::Win:
            return s.blue >= s.threshold;
        case MissionAim::ConcedeAtMost:
            // With n = 1 and a threshold of 5, 5:1 succeeds; a second red goal fails the mission
            // at once, whatever blue has.
            return s.blue >= s.threshold && s.red <= r.n;
        case MissionAim::FirstGoals:
            return s.blue >= r.n && s.red == 0;
        case MissionAim::InARow:
            return chain(s, r.n) == "blue";
        case MissionAim::FrameHits:
            return s.frameHits >= r.n;
        case MissionAim::FrameHitsUnbeaten:
            return s.frameHits >= r.n && s.red < r.k;
        case MissionAim::Juggles:
            return s.lastHit == "blue" && s.juggles >= r.n;
        case MissionAim::RedOwnGoals:
            return s.ownRed >= r.n;
        case MissionAim::LeadBy:
            return s.blue - s.red >= r.n;
    }
    return false;
}

bool ruleFails(const MissionRule& r, const JudgeState& s) {
    // True once either side has filled the match. Aims without an earlier way to fail use it as
    // their time limit.
    const bool over = s.red >= s.threshold || s.blue >= s.threshold;
    switch (r.aim) {
        case MissionAim::Win:
            return s.red >= s.threshold;
        case MissionAim::ConcedeAtMost:
            return s.red > r.n;
        case MissionAim::FirstGoals:
            return s.red >= 1;
        case MissionAim::FrameHitsUnbeaten:
            return s.red >= r.k || s.blue >= s.threshold;
        case MissionAim::InARow:
        case MissionAim::FrameHits:
        case MissionAim::Juggles:
        case MissionAim::RedOwnGoals:
        case MissionAim::LeadBy:
            return over;
    }
    return false;
}

}  // namespace

bool missionSucceeds(int id, const MissionRule& rule, const JudgeState& s) {
    // A number outside 1 to kMissionCount neither succeeds nor fails, so its verdict stays None
    // even after the match has ended.
    if (id >= 1 && id <= 10) return firstTenSucceeds(id, s);
    if (id > 10 && id <= kMissionCount) return ruleSucceeds(rule, s);
    return false;
}

bool missionFails(int id, const MissionRule& rule, const JudgeState& s) {
    if (id >= 1 && id <= 10) return firstTenFails(id, s) || s.ended;
    if (id > 10 && id <= kMissionCount) return ruleFails(rule, s) || s.ended;
    return false;
}

Verdict judgeMission(int id, const MissionRule& rule, const JudgeState& s) {
    // Success must be asked first, because one goal can meet both judges. With LeadBy, n = 2 and a
    // threshold of 5, blue scoring to 5:3 gives the needed lead and also fills the match; it
    // counts as a win.
    if (missionSucceeds(id, rule, s)) return Verdict::Success;
    if (missionFails(id, rule, s)) return Verdict::Fail;
    return Verdict::None;
}

int missionGoals(int id, const MissionRule& rule) {
    // The 10 and 30 must agree with the fixed scores in firstTenSucceeds and firstTenFails. The
    // rule is ignored up to mission 10, and later a goal count of zero or less falls back to 5.
    if (id == 9) return 10;
    if (id == 10) return 30;
    if (id >= 1 && id <= 8) return 5;
    return rule.goals > 0 ? rule.goals : 5;
}

}  // namespace qb::soccer
