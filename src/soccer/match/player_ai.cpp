/*
 * Plays a side by pressing and releasing the kick handlers of PlayerButtonControls at random
 * times. A start delay waits out the kick-off, hops if its own side kicks off, and then clears
 * startWaitFlag, from where onFrame keeps kickFunc going round. When a watched player is near
 * ballPoint, onFrame cuts the current kickFunc short and starts a fresh one, so presses come
 * faster. canKick means the last cycle has ended, canKick2 that the reaction pause is over; a
 * trailing underscore marks the second side's copy. After resetVariables a side stays idle until a
 * start delay or defence_FirstRedAttack opens play again.
 */
#include "soccer/match/player_ai.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_button_controls.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Seconds, drawn anew for each press. An uninterrupted kickFunc cycle is one hold plus one rest,
// so it lasts between 1.1 and 2.9 seconds.
constexpr float kHoldLow = 0.1f, kHoldHigh = 0.4f;
constexpr float kRestLow = 1, kRestHigh = 2.5f;
// The pause before nearness to the ball may restart kickFunc again; it caps how often onFrame can
// cut a cycle short.
constexpr float kReactLow = 0.4f, kReactHigh = 1;
constexpr float kFirstTouchLow = 0.32f, kFirstTouchHigh = 0.42f;
constexpr double kFreePlayAfter = 2.5;
// Applies to startDelay_ alone; AI_TurnNormalMode_ waits the 2.5 seconds of kFreePlayAfter.
constexpr double kFreePlayAfter_ = 1.5;
constexpr double kKickOffWait = 2.2, kOtherKickOffWait = 3;
}  // namespace

PlayerButtonControls* Player_AI::buttons() const {
    Object* o = find(kControlButtonsPanel);
    return o ? o->get<PlayerButtonControls>() : nullptr;
}

// The players and the main script are looked up once, whereas onFrame looks the ball up again in
// each frame. p1 and p2 are watched for the first side, p3 and p4 for the second.
void Player_AI::onFirstFrame() {
    p1 = find(kBlue2);
    p2 = find(kBlue1);
    p3 = find(kRed2);
    p4 = find(kRed1);
    m = mainScriptOf(*this);
}

// Measures in the x-y plane, with z dropped: offsets of 3 and 4 give 5, which is below kNearBall
// and counts as near, while exactly 5.5 does not. A missing player or ball counts as not near.
bool Player_AI::near(const Ref<Object>& a, const Ref<Object>& b) const {
    auto close = [&](const Ref<Object>& pl) {
        if (!pl || !ballPoint) return false;
        Vec3 p = pl->position(), q = ballPoint->position();
        return glm::length(Vec2(p.x, p.y) - Vec2(q.x, q.y)) < kNearBall;
    };
    return close(a) || close(b);
}

// Offline the first side is red. Online it stays None until netStatus_ reads NetVerified; then
// currentSide 0 gives blue and 1 gives red. None is a valid answer, since pressPair and
// releasePair do nothing with it.
Player_AI::Pair Player_AI::firstSidePair() const {
    if (settings().getInt("isMultiplayer_") == 0) return Pair::Red;
    if (settings().getString("netStatus_") != "NetVerified") return Pair::None;
    int side = settings().getInt("currentSide");
    return side == 0 ? Pair::Blue : side == 1 ? Pair::Red : Pair::None;
}

// The second side drives the blue team, so that computer against computer is a
// real match; it watches the red players as the first side watches the blue.
Player_AI::Pair Player_AI::secondSidePair() const {
    Pair first = firstSidePair();
    return first == Pair::Red ? Pair::Blue : first == Pair::Blue ? Pair::Red : Pair::None;
}

void Player_AI::pressPair(Pair p) {
    if (auto* b = buttons()) {
        if (p == Pair::Blue) b->twoplayersBlue_onebuttonmodeKickHold();
        if (p == Pair::Red) b->twoplayersRed_onebuttonmodeKickHold();
    }
}
void Player_AI::releasePair(Pair p) {
    if (auto* b = buttons()) {
        if (p == Pair::Blue) b->twoplayersBlue_onebuttonmodeKickRelease();
        if (p == Pair::Red) b->twoplayersRed_onebuttonmodeKickRelease();
    }
}

void Player_AI::onFrame() {
    MainScript* main = m.get();
    cpuFlag = main && main->cpuMode;
    ballPoint = find(kSoccerBall);
    // cpuFlag can be true only if main is not null, so the code below may use main without another
    // test.
    if (!cpuFlag) return;
    // A player near the ball restarts the kick cycle at once instead of waiting out the rest.
    // canKick2 stays false until its changer has waited 0.4 to 1 second, or a player standing by
    // the ball would cause a restart in each frame.
    if (near(p1, p2) && canKick2 && !startWaitFlag) {
        startRoutine("canKick2Changer", canKick2Changer());
        canKick2 = false;
        // The cycle is stopped before its successor starts, otherwise the old one could release
        // the new press early. A stopped cycle never reaches its own last line, so canKick is set
        // here by hand.
        stopRoutine("kickFunc");
        canKick = true;
        startRoutine("kickFunc", kickFunc());
    } else if (canKick && !startWaitFlag) {
        startRoutine("kickFunc", kickFunc());
    }
    if (!main->_cpuvscpumode) return;
    if (near(p3, p4) && canKick2_ && !startWaitFlag_) {
        startRoutine("canKick2Changer_", canKick2Changer_());
        canKick2_ = false;
        stopRoutine("kickFunc_");
        canKick_ = true;
        startRoutine("kickFunc_", kickFunc_());
    } else if (canKick_ && !startWaitFlag_) {
        startRoutine("kickFunc_", kickFunc_());
    }
}

// Returns both sides to the waiting state. The list leaves out kickFunc and kickFunc_, which the
// start delays stop themselves. With both startWait flags true, onFrame starts no new cycle,
// whatever the other flags say.
void Player_AI::resetVariables() {
    for (const char* r :
         {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc", "startDelay_",
          "defence_FirstRedAttackNum_", "AI_TurnNormalMode_", "firstkickFunc_"})
        stopRoutine(r);
    for (int i = 0; i < 2; ++i) releasePair(Pair::Blue);
    for (int i = 0; i < 2; ++i) releasePair(Pair::Red);
    canKick2_ = startWaitFlag_ = canKick = canKick2 = startWaitFlag = canKick_ = true;
}

// One cycle: press, hold, release, rest. canKick is false for its whole length, which keeps
// onFrame from starting a second cycle beside it.
Routine Player_AI::kickFunc() {
    canKick = false;
    bool local = settings().getInt("isMultiplayer_") == 0;
    int tournament = settings().getInt("isThisTournamentMatch");
    // Offline the press needs canJumpNow_ExternalFactor and a tournament value of 0 or 1. Online
    // this test is skipped, and pressActs in PlayerButtonControls decides instead.
    if (!local || (canJumpNow_ExternalFactor && (tournament == 0 || tournament == 1)))
        pressPair(firstSidePair());
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    // Released even if no press was made, and the pair is worked out again because the settings
    // may have changed during the hold.
    releasePair(firstSidePair());
    // With macBittimi set, both teams are let go, not just the pair this side drives.
    if (m && m->macBittimi) {
        if (auto* b = buttons()) {
            b->twoplayersRed_onebuttonmodeKickRelease();
            b->twoplayersBlue_onebuttonmodeKickRelease();
        }
    }
    co_await waitSeconds(random().range(kRestLow, kRestHigh));
    canKick = true;
}

Routine Player_AI::kickFunc_() {
    canKick_ = false;
    bool local = settings().getInt("isMultiplayer_") == 0;
    int tournament = settings().getInt("isThisTournamentMatch");
    if (!local || (canJumpNow_ExternalFactor && (tournament == 0 || tournament == 1)))
        pressPair(secondSidePair());
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    releasePair(secondSidePair());
    if (m && m->macBittimi) {
        if (auto* b = buttons()) {
            b->twoplayersRed_onebuttonmodeKickRelease();
            b->twoplayersBlue_onebuttonmodeKickRelease();
        }
    }
    co_await waitSeconds(random().range(kRestLow, kRestHigh));
    canKick_ = true;
}

// A single press outside the cycle: it leaves canKick alone, has no rest and skips the offline
// test in kickFunc.
Routine Player_AI::firstkickFunc() {
    Pair p = firstSidePair();
    pressPair(p);
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    releasePair(firstSidePair());
}

Routine Player_AI::firstkickFunc_() {
    pressPair(secondSidePair());
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    releasePair(secondSidePair());
}

Routine Player_AI::canKick2Changer() {
    co_await waitSeconds(random().range(kReactLow, kReactHigh));
    canKick2 = true;
}
Routine Player_AI::canKick2Changer_() {
    co_await waitSeconds(random().range(kReactLow, kReactHigh));
    canKick2_ = true;
}

// Press, let go at once, and press again half a second later: the kick-off hop.
Routine Player_AI::pressSequence(Pair p) {
    // The hop ends with the pair still held. In cpuMode the start delay runs firstkickFunc next,
    // and its release lets the pair go.
    pressPair(p);
    co_await endOfFrame();
    releasePair(p);
    co_await waitSeconds(0.5);
    pressPair(p);
    co_await waitSeconds(1);
}

// When red kicks off and this side plays red, the hop starts at 2.2 seconds and takes about 1.5,
// so firstkickFunc comes at about 3.7 and free play at about 6.2. When blue kicks off, the figures
// are 3 and 5.5.
Routine Player_AI::startDelay(float) {
    co_await endOfFrame();
    stopRoutine("kickFunc");
    if (m && m->sira_Red) {
        co_await waitSeconds(kKickOffWait);
        bool playsRed = settings().getInt("isMultiplayer_") == 0 || settings().getInt("currentSide") == 1;
        if (playsRed) {
            Routine hop = pressSequence(Pair::Red);
            co_await hop;
        }
    } else {
        co_await waitSeconds(kOtherKickOffWait);
    }
    if (m && m->cpuMode) {
        startRoutine("firstkickFunc", firstkickFunc());
        co_await waitSeconds(kFreePlayAfter);
        startWaitFlag = false;
    }
}

// The mirror of the first side's kick-off: the blue hop when blue kicks off.
Routine Player_AI::startDelay_(float) {
    stopRoutine("kickFunc_");
    // Outside computer against computer both blocks are skipped, so startWaitFlag_ keeps its value
    // and the second side stays as it was.
    if (m && m->_cpuvscpumode) {
        if (!m->sira_Red) {
            co_await waitSeconds(kKickOffWait);
            Routine hop = pressSequence(secondSidePair());
            co_await hop;
        } else {
            co_await waitSeconds(kOtherKickOffWait);
        }
    }
    if (m && m->cpuMode && m->_cpuvscpumode) {
        startRoutine("firstkickFunc_", firstkickFunc_());
        co_await waitSeconds(kFreePlayAfter_);
        startWaitFlag_ = false;
    }
}

void Player_AI::defence_FirstRedAttack() {
    startRoutine("defence_FirstRedAttackNum", defence_FirstRedAttackNum());
}
void Player_AI::defence_FirstRedAttack_() {
    startRoutine("defence_FirstRedAttackNum_", defence_FirstRedAttackNum_());
}

// Opens play without the kick-off wait: a reaction of 0.32 to 0.42 seconds, one press, then free
// play 2.5 seconds after that press.
Routine Player_AI::defence_FirstRedAttackNum() {
    co_await waitSeconds(random().range(kFirstTouchLow, kFirstTouchHigh));
    startRoutine("AI_TurnNormalMode", AI_TurnNormalMode());
}
Routine Player_AI::defence_FirstRedAttackNum_() {
    co_await waitSeconds(random().range(kFirstTouchLow, kFirstTouchHigh));
    startRoutine("AI_TurnNormalMode_", AI_TurnNormalMode_());
}

Routine Player_AI::AI_TurnNormalMode() {
    if (!m || !m->cpuMode) co_return;
    startRoutine("firstkickFunc", firstkickFunc());
    co_await waitSeconds(kFreePlayAfter);
    startWaitFlag = false;
}
Routine Player_AI::AI_TurnNormalMode_() {
    if (!m || !m->cpuMode || !m->_cpuvscpumode) co_return;
    startRoutine("firstkickFunc_", firstkickFunc_());
    co_await waitSeconds(kFreePlayAfter);
    startWaitFlag_ = false;
}

// --- the one-side blue computer ---

void Player_AI2::onFirstFrame() {
    p1 = find(kBlue1);
    p2 = find(kBlue2);
    p3 = find(kRed1);
    p4 = find(kRed2);
    m = mainScriptOf(*this);
}

// Tournament value 0 needs only canJumpNow_ExternalFactor, value 1 also needs macBittimi to be
// unset, and other values refuse. Only kickFunc asks; the kick-off presses go out without this
// test.
bool Player_AI2::mayPress() const {
    int tournament = settings().getInt("isThisTournamentMatch");
    bool over = m && m->macBittimi;
    return (tournament == 0 || (tournament == 1 && !over)) && canJumpNow_ExternalFactor;
}

// Drives blue, except online with currentSide 1, where it drives red. Online, a set macBittimi
// makes it return for both values of down.
void Player_AI2::press(bool down) {
    Object* o = find(kControlButtonsPanel);
    auto* b = o ? o->get<PlayerButtonControls>() : nullptr;
    if (!b) return;
    bool red = false;
    if (settings().getInt("isMultiplayer_") == 1) {
        if (m && m->macBittimi) return;
        red = settings().getInt("currentSide") == 1;
    }
    if (red)
        down ? b->twoplayersRed_onebuttonmodeKickHold() : b->twoplayersRed_onebuttonmodeKickRelease();
    else
        down ? b->twoplayersBlue_onebuttonmodeKickHold() : b->twoplayersBlue_onebuttonmodeKickRelease();
}

void Player_AI2::onFrame() {
    cpuFlag = m && m->cpuMode;
    ballPoint = find("Top");
    if (!cpuFlag) return;
    auto close = [&](const Ref<Object>& pl) {
        if (!pl || !ballPoint) return false;
        Vec3 p = pl->position(), q = ballPoint->position();
        return glm::length(Vec2(p.x, p.y) - Vec2(q.x, q.y)) < Player_AI::kNearBall;
    };
    // The same restart rule as in Player_AI: nearness cuts the cycle short, and canKick2 spaces
    // the restarts 0.4 to 1 second apart.
    if ((close(p1) || close(p2)) && canKick2 && !startWaitFlag) {
        startRoutine("canKick2Changer", canKick2Changer());
        canKick2 = false;
        stopRoutine("kickFunc");
        canKick = true;
        startRoutine("kickFunc", kickFunc());
    } else if (canKick && !startWaitFlag) {
        startRoutine("kickFunc", kickFunc());
    }
}

void Player_AI2::resetVariables() {
    for (const char* r : {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc"})
        stopRoutine(r);
    press(false);
    press(false);
    canKick = canKick2 = startWaitFlag = true;
}

Routine Player_AI2::kickFunc() {
    canKick = false;
    if (mayPress()) press(true);
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    press(false);
    co_await waitSeconds(random().range(kRestLow, kRestHigh));
    canKick = true;
}

Routine Player_AI2::firstkickFunc() {
    press(true);
    co_await waitSeconds(random().range(kHoldLow, kHoldHigh));
    press(false);
}

Routine Player_AI2::canKick2Changer() {
    co_await waitSeconds(random().range(kReactLow, kReactHigh));
    canKick2 = true;
}

// Here blue is the side that hops, so the long wait belongs to red's kick-off. The second press of
// the hop stays down until firstkickFunc releases it.
Routine Player_AI2::startDelay(float) {
    stopRoutine("kickFunc");
    if (m && m->sira_Red) {
        co_await waitSeconds(kOtherKickOffWait);
    } else {
        co_await waitSeconds(kKickOffWait);
        press(true);
        co_await endOfFrame();
        press(false);
        co_await waitSeconds(0.5);
        press(true);
        co_await waitSeconds(1);
    }
    if (m && m->cpuMode) {
        startRoutine("firstkickFunc", firstkickFunc());
        co_await waitSeconds(kFreePlayAfter);
        startWaitFlag = false;
    }
}

void Player_AI2::defence_FirstRedAttack() {
    startRoutine("defence_FirstRedAttackNum", defence_FirstRedAttackNum());
}

Routine Player_AI2::defence_FirstRedAttackNum() {
    co_await waitSeconds(random().range(kFirstTouchLow, kFirstTouchHigh));
    startRoutine("AI_TurnNormalMode", AI_TurnNormalMode());
}

// Does nothing outside cpuMode, so startWaitFlag then stays set.
Routine Player_AI2::AI_TurnNormalMode() {
    if (!m || !m->cpuMode) co_return;
    startRoutine("firstkickFunc", firstkickFunc());
    co_await waitSeconds(kFreePlayAfter);
    startWaitFlag = false;
}

}  // namespace qb::soccer
