/*
 * Turns the ball's trigger entries into goals and outs on the match controller, and its solid
 * contacts into counter changes. The power-up and ball components are fetched from the ball on the
 * first frame, and no trigger counts without the latter. Goals are tested before outs, and a
 * counted goal returns at once.
 */
#include "soccer/match/goal_script.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/main_script.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {

void goalScript::onFirstFrame() {
    u = object().get<powerUps_>();
    bs = object().get<ballStart>();
}

void goalScript::onTriggerEnter(Collider& other) {
    MainScript* m = mainScriptOf(*this);
    // The controller's resets switch goalEnable on for a match and off on leaving it, so a ball
    // rolling behind the menu scores nothing.
    if (!m || !bs || !bs->goalEnable) return;
    const std::string& tag = other.object().tag();
    bool goalsCount = m->canGoal && m->canAutTrig && !m->gameEndFlag;
    if ((tag == "redGoalTrigger" || tag == "blueGoalTrigger") && goalsCount) {
        // The trigger names the goal that was entered, so the point goes to the other side.
        if (tag == "redGoalTrigger")
            m->blueGoal_InFunction();
        else
            m->redGoal_InFunction();
        m->shakeAndPauseComputer();
        m->goalFlagChangerTrigger();
        return;
    }
    // Once the match is decided an out no longer counts.
    if ((tag == "redAutTrigger" || tag == "blueAutTrigger") && m->canAutTrig && m->canGoal &&
        !m->gameEndFlag && !m->macBittimi) {
        if (tag == "redAutTrigger")
            m->redAut_InFunction();
        else
            m->blueAut_InFunction();
        m->autFlagChangerTrigger();
    }
}

// The 3D frame of the red goal and the ground stand for the counters' 2D parts.
void goalScript::onContactBegin(const Contact& c) {
    if (u && u->lastHit == "blue" && c.object.name() == "redkalebox") {
        ++sayac;
        // Changing the last hitter makes one blue shot count once, even if it touches the frame
        // again.
        u->lastHit = "red";
    }
    if (c.object.name() == "Zemin") {
        yereDegdimi = true;
        if (bs) bs->sektirmeSayac = 0;
    }
}

}  // namespace qb::soccer
