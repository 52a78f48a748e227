/*
 * Carries the career missions from a page of three slots through the judged match to the reward.
 * Progress lives in the settings: the current mission, the page, a completed mark for each mission
 * and the number of a reward still owed; the slots are redrawn from these values. Starting a
 * mission sets the match's goal threshold and launches a routine that judges the live match once a
 * frame. A verdict closes the match and starts a delayed end panel. A win is noted as owed first,
 * and the paths that pay it clear that note before crediting, so it is paid once.
 */
#include "soccer/career/missions.h"

#include <algorithm>
#include <cmath>

#include "menu/coin_fly_in.h"
#include "menu/effect_controller.h"
#include "menu/gold_animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/debug_keys.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/level.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/text_wrap.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/goal_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Seconds between a verdict and its end panel. A won reward is still unpaid during this time,
// which is what PendingReward covers.
constexpr double kPanelDelay = 3;
// A slot rests at 0.75, while the current one swings between 0.8 and full size.
constexpr float kRestScale = 0.75f, kPulseScale = 0.8f;

// These helpers accept an empty Ref, so a slot with a widget missing can still be drawn.
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void hitArea(const Ref<Object>& o, bool on) {
    if (o) ui::setHitArea(*o, on);
}
void text(const Ref<Object>& o, const std::string& t) {
    if (o) ui::setText(*o, t);
}
// Experience is held as a fraction and shown in hundredths: 0.25 becomes "25". Rounding keeps a
// product just below a whole number from showing one less.
std::string xpText(float xp) { return std::to_string(static_cast<int>(std::lround(xp * 100))); }

// The Ref is taken by value so that the routine keeps its own copy across the wait.
Routine deactivateLater(Ref<Object> o, double seconds) {
    co_await waitSeconds(seconds);
    if (o) o->setActive(false);
}

// A won mission's reward, paid when its panel shows or, if the routine is cut
// short first (leaving, closing the game), when it ends; once either way.
struct PendingReward {
    // A bare pointer: the settings must outlive the routine that holds this object.
    Settings* settings;
    int id;
    int gold;
    float xp;
    // Set by settle, or by the routine itself when it takes over the payment with the coin
    // animation.
    bool done = false;
    void settle() {
        if (done) return;
        done = true;
        // If the stored number is no longer this mission, the reward was already paid elsewhere
        // and nothing is added.
        if (settings->getInt(kMissionRewardPendingKey) != id) return;
        settings->setInt(kMissionRewardPendingKey, 0);
        menu::CoinFlyIn::credit(*settings, "currentGold_", gold);
        Level::storeGain(*settings, xp);
    }
    // Runs when the routine's frame is destroyed, whether it finished or was stopped during its
    // wait.
    ~PendingReward() { settle(); }
};
}  // namespace

Missions* missionsOf(const Component& c) {
    Object* o = c.find(kPluginDeposu);
    return o ? o->get<Missions>() : nullptr;
}

void Missions::onFirstFrame() {
    // An ms set beforehand is kept. The components on the ball may be missing; judgeState then
    // uses its defaults for them.
    if (!ms) ms = mainScriptOf(*this);
    if (Object* ball = find(kSoccerBall)) {
        gs = ball->get<goalScript>();
        pu = ball->get<powerUps_>();
        bs = ball->get<ballStart>();
    }
    startInit();
    // A reward that a hard stop kept from being paid is paid now.
    int pending = settings().getInt(kMissionRewardPendingKey);
    // A process killed during the panel delay runs no destructors, but the owed number is still in
    // the settings.
    if (pending >= 1 && pending <= kMissionCount) paySuccess(pending, true);
    MissionScreenUpdate();
}

void Missions::startInit() {
    Settings& s = settings();
    // Seeds page and mission once. The separate mark keeps later starts from resetting the
    // player's progress.
    if (s.getInt("firstStartStatusMission") == 0) {
        s.setInt("currentMissionPage", 1);
        s.setInt("currentMissionId", 1);
        s.setInt("firstStartStatusMission", 1);
    }
}

void Missions::onFrame() {
    // Debug keys that preview the success panel sliding in and out without playing a match; no
    // progress is written here.
    if (debugKeyPressed(engine(), "A")) {
        show(EndMissionPanelSuccessful, true);
        if (EndMissionPanelSuccessful) ui::fade(*EndMissionPanelSuccessful, 1, 0.7f);
        if (auto* cs = careerScreensOf(*this)) cs->endmissionSucPanelDownMove();
    }
    if (debugKeyPressed(engine(), "B")) {
        if (auto* cs = careerScreensOf(*this)) cs->endmissionSucPanelUpMove();
        if (EndMissionPanelSuccessful) ui::fade(*EndMissionPanelSuccessful, 0, 0.7f);
    }
}

std::string Missions::description(int id) const {
    // Mission numbers start at 1 and table indexes at 0. A number past the table gives an empty
    // text.
    if (id < 1 || id > static_cast<int>(missionDescriptions.size())) return {};
    return localized(missionDescriptions[id - 1]);
}

int Missions::page() const {
    // The stored page may lie outside the range. The inner max keeps the upper bound at 1 or more,
    // since std::clamp is undefined when the bounds cross; a missionRange of 0 gives page 1.
    return std::clamp(settings().getInt("currentMissionPage"), 1, std::max(1, missionRange));
}

// --- the page ---

void Missions::setSlotColour(Slot& slot, Color c) {
    if (slot.mission) ui::setTint(*slot.mission, c);
}

void Missions::pulse(Slot& slot, bool on) {
    Object* o = slot.mission.get();
    if (!o) return;
    // The pulse loops without end, so a slot that is no longer current has to be put back to its
    // resting size explicitly.
    if (!on) {
        ui::scale(*o, Vec3(kRestScale), 0);
        o->setLocalScale(Vec3(kRestScale));
        return;
    }
    TweenSpec spec;
    spec.duration = 0.6f;
    spec.ease = Ease::InOutSine;
    spec.loops = -1;
    spec.yoyo = true;
    spec.clock = TweenClock::Real;
    spec.target = Ref<Tracked>(static_cast<Tracked*>(o));
    spec.property = "ui.scale";
    // Maps t from 0 to 1 onto 0.8 to 1: halfway, the slot stands at 0.9. With yoyo the way back
    // follows the same path.
    spec.apply = [o](float t) { o->setLocalScale(Vec3(kPulseScale + (1 - kPulseScale) * t)); };
    engine().system<Tweens>().start(std::move(spec));
}

void Missions::drawSlot(Slot& slot, int id, int current) {
    int done = settings().getInt(completedKey(id));
    // Being current is tested before the completed mark and wins over it. A completed mark other
    // than 0 or 1 leaves the slot's colour and buttons as they were.
    if (id == current) {
        setSlotColour(slot, blueColor);
        pulse(slot, true);
        show(slot.playButton, true);
        show(slot.skipButton, true);
        hitArea(slot.playButton, true);
        hitArea(slot.skipButton, true);
        hitArea(slot.mission, true);
        show(slot.complated, false);
        show(slot.tick, false);
    } else if (done == 1) {
        setSlotColour(slot, greenColor);
        pulse(slot, false);
        show(slot.tick, true);
        show(slot.complated, true);
        show(slot.playButton, false);
        show(slot.skipButton, false);
        hitArea(slot.playButton, false);
        hitArea(slot.skipButton, false);
        hitArea(slot.mission, false);
    } else if (done == 0) {
        setSlotColour(slot, redColor);
        pulse(slot, false);
        // A mission not reached yet keeps its buttons in view, but their hit areas are off, so
        // they cannot be pressed.
        show(slot.playButton, true);
        show(slot.skipButton, true);
        hitArea(slot.playButton, false);
        hitArea(slot.skipButton, false);
        hitArea(slot.mission, false);
        show(slot.tick, false);
        show(slot.complated, false);
    }
    for (Ref<Object>* name : {&slot.name, &slot.name2})
        if (*name) ui::setKey(**name, missionNameFormat, std::to_string(id));
    text(slot.explanation, wrapWords(description(id), explanationWrap));
    // Gold and experience come from separate tables; both must reach this mission, or the two
    // texts stay blank.
    bool known =
        id >= 1 && id <= static_cast<int>(missionGold.size()) && id <= static_cast<int>(missionXp.size());
    text(slot.goldText, known ? std::to_string(missionGold[id - 1]) : "");
    text(slot.xpText, known ? xpText(missionXp[id - 1]) : "");
}

void Missions::MissionScreenUpdate() {
    Settings& s = settings();
    int p = page();
    // Writes the clamped page back, so a stored page out of range is repaired the first time it is
    // drawn.
    if (s.getInt("currentMissionPage") != p) s.setInt("currentMissionPage", p);
    text(missionsConter, std::to_string(p) + " / " + std::to_string(missionRange));
    int current = s.getInt("currentMissionId");
    // Page 1 holds missions 1 to 3, since 3 * 1 - 2 is 1; page 17 starts at 49 and ends at 51.
    for (int k = 0; k < kMissionsPerPage; ++k) drawSlot(slots[k], 3 * p - 2 + k, current);
    kilitGetir();
    show(leftArrow, p > 1);
    show(rightArrow, p < missionRange);
}

// Kept apart from drawSlot, which does not touch the locks, so that missionCancel can bring them
// back without redrawing the page.
void Missions::kilitGetir() {
    Settings& s = settings();
    int p = page();
    int current = s.getInt("currentMissionId");
    for (int k = 0; k < kMissionsPerPage; ++k) {
        int id = 3 * p - 2 + k;
        int done = s.getInt(completedKey(id));
        // The current mission and completed ones carry no lock; one with mark 0 that is not
        // current does.
        bool hide = id == current || done == 1;
        if (hide || done == 0) {
            show(slots[k].kilit, !hide);
            show(slots[k].lockText, !hide);
        }
    }
}

void Missions::MissionRightArrow() {
    int p = page();
    if (p >= missionRange) return;
    settings().setInt("currentMissionPage", p + 1);
    MissionScreenUpdate();
}

void Missions::MissionLeftArrow() {
    int p = page();
    if (p <= 1) return;
    settings().setInt("currentMissionPage", p - 1);
    MissionScreenUpdate();
}

// --- playing and skipping ---

void Missions::MissionStart() {
    int current = settings().getInt("currentMissionId");
    // Finishing mission 51 moves the current number to 52, so from then on there is nothing to
    // start.
    if (current < 1 || current > kMissionCount) return;
    // Stored before the kit screen opens; MainScript::leaveKitScreen takes it back if the player
    // backs out there.
    settings().setInt("isThisMissionMode", 1);
    missionStartScreenStart();
}

void Missions::missionStartScreenStart() {
    startRoutine("missionStartScreenStartNum", missionStartScreenStartNum());
}

Routine Missions::missionStartScreenStartNum() {
    // The mission screen is told to close first, and the one-player road opens 0.3 s later. A
    // mission thus goes through the same kit screen steps as an ordinary one-player match.
    if (auto* cs = careerScreensOf(*this)) cs->closeMissionModeScreen();
    co_await waitSeconds(0.3);
    if (ms && ms->mms) ms->mms->onePlayerStart();
}

void Missions::missionSkip() {
    int current = settings().getInt("currentMissionId");
    if (current < 1 || current > kMissionCount) return;
    // Lets backKeyChain give the back key to missionCancel while the question is open.
    if (ms) ms->missionSkipOpenFlag = true;
    if (missionSkipPanel) {
        missionSkipPanel->setActive(true);
        ui::fade(*missionSkipPanel, 1, 0.5f);
    }
    int price = current <= static_cast<int>(missionSkipGold.size()) ? missionSkipGold[current - 1] : 0;
    if (missionSkipText) ui::setKey(*missionSkipText, skipQuestionFormat, std::to_string(price));
    // The locks are hidden while the question is up; missionCancel restores them through
    // kilitGetir.
    for (auto& slot : slots) {
        show(slot.kilit, false);
        show(slot.lockText, false);
    }
}

void Missions::missionSkipSkip() {
    Settings& s = settings();
    int gold = s.getInt("currentGold_");
    int current = s.getInt("currentMissionId");
    // The question closes whatever the outcome, including too little gold or a mission without a
    // price.
    missionCancel();
    if (current < 1 || current > kMissionCount || current > static_cast<int>(missionSkipGold.size())) return;
    int price = missionSkipGold[current - 1];
    if (gold < price) {
        if (ms) ms->insuffGoldOpen();
        return;
    }
    if (auto* fx = menu::effectController::find(engine())) fx->coin_spending();
    // A skipped mission counts as completed but pays nothing, because no owed reward is stored.
    // With 500 gold, a price of 200 and mission 7 current, this leaves 300 gold and mission 8
    // current.
    s.setInt(completedKey(current), 1);
    s.setInt("currentGold_", gold - price);
    for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextRegularUpdate();
    s.setInt("currentMissionId", current + 1);
    log::debug("gorev {} atlandi", current);
    // Comes after the mark and the new number are stored, since the page is drawn from them.
    MissionScreenUpdate();
}

void Missions::missionCancel() {
    if (ms) ms->missionSkipOpenFlag = false;
    if (missionSkipPanel) {
        // The wait equals the fade's 0.3 s, so the panel is not switched off before it has faded
        // out.
        startRoutine("panelDeaktif", deactivateLater(missionSkipPanel, 0.3));
        ui::fade(*missionSkipPanel, 0, 0.3f);
    }
    kilitGetir();
}

// --- the judges ---

JudgeState Missions::judgeState() const {
    // Copies the match into one value, so both judges see the same moment. Whatever has no source
    // keeps its JudgeState default, such as 0 juggles.
    JudgeState st;
    if (ms) {
        st.blue = ms->blueTeamScore;
        st.red = ms->redTeamScore;
        st.threshold = ms->goalThreshold;
        st.ownBlue = ms->ownBlueTeamScore;
        st.ownRed = ms->ownRedTeamScore;
        st.lastGoal = ms->lastGoalTeamName;
        st.inARow2 = ms->consecutive2GoalsTeam;
        st.inARow3 = ms->consecutive3GoalsTeam;
        st.inARow4 = ms->consecutive4GoalsTeam;
        st.inARow5 = ms->consecutive5GoalsTeam;
        st.ended = ms->gameEndFlag;
    }
    if (gs) {
        st.frameHits = gs->sayac;
        st.groundHit = gs->yereDegdimi;
    }
    if (bs) st.juggles = bs->sektirmeSayac;
    if (pu) st.lastHit = pu->lastHit;
    return st;
}

void Missions::GorevBaslat(int gorevId) {
    // Done before the range check, so even an invalid number ends the judging of the previous
    // mission.
    stopJudges();
    if (gorevId < 1 || gorevId > kMissionCount) return;
    // Without an entry in the table the default rule applies: win a match to 5 goals.
    MissionRule rule =
        gorevId <= static_cast<int>(missionRules.size()) ? missionRules[gorevId - 1] : MissionRule{};
    judged_ = gorevId;
    if (ms) {
        ms->missionGoalThreshold = missionGoals(gorevId, rule);
        // judgeState reads this threshold, so it has to be in place before the judges start.
        ms->goalThreshold = ms->missionGoalThreshold;
    }
    log::debug("gorev {} basladi", gorevId);
    startRoutine("missionJudges", judges(gorevId));
}

Routine Missions::judges(int id) {
    MissionRule rule = id <= static_cast<int>(missionRules.size()) ? missionRules[id - 1] : MissionRule{};
    for (;;) {
        // Waits before judging, so the first verdict falls on the frame after the start at the
        // earliest.
        co_await nextFrame();
        Verdict v = judgeMission(id, rule, judgeState());
        if (v == Verdict::Success) {
            // gorevbasarili stops this very routine by name through stopJudges, so nothing but
            // co_return should follow; the fail branch is the same.
            gorevbasarili();
            co_return;
        }
        if (v == Verdict::Fail) {
            gorevbasarisiz();
            co_return;
        }
    }
}

void Missions::stopJudges() {
    stopRoutine("missionJudges");
    judged_ = 0;
}

void Missions::goreviYenidenBaslat() {
    stopJudges();
    // A fail panel still waiting out its delay would otherwise appear over the restarted match. A
    // failure does not advance the current number, so the same mission starts again.
    stopRoutine("gorevBasarisizNum");
    GorevBaslat(settings().getInt("currentMissionId"));
}

void Missions::gorevBitmedenCikildi() {
    stopJudges();
    // A panel still waiting to show would show over the menu; its reward settles as it stops.
    stopRoutine("gorevBasariliNum");
    stopRoutine("gorevBasarisizNum");
}

// Ends a decided mission's match: no goal counts behind its panel, the pause
// stays shut while the panel is on its way, and the kick buttons go.
static void closeMatch(MainScript* ms) {
    if (!ms) return;
    ms->gameEndFlag = true;
    ms->backButtonOutFunction();
    ms->hideAllLayouts();
}

void Missions::gorevbasarili() {
    log::debug("gorev basarili");
    if (auto* fx = menu::effectController::find(engine())) fx->PlaymacSonu();
    if (ms) ms->missionSuccessfulOpenFlag = true;
    Settings& s = settings();
    // Read before the number moves on. Winning mission 7 marks 7 as completed, makes 8 current and
    // notes 7 as owed. The panel routine finds its mission as current minus one, so these writes
    // must come before it starts.
    int current = s.getInt("currentMissionId");
    s.setInt(completedKey(current), 1);
    stopJudges();
    s.setInt("currentMissionId", current + 1);
    s.setInt(kMissionRewardPendingKey, current);
    closeMatch(ms.get());
    MissionScreenUpdate();
    startRoutine("gorevBasariliNum", gorevBasariliNum(EndMissionPanelSuccessful));
}

void Missions::gorevbasarisiz() {
    log::debug("gorev basarisiz");
    if (auto* fx = menu::effectController::find(engine())) fx->PlaymacSonu();
    // Raised at the verdict and not when the panel shows, so during the delay the back key already
    // goes to the result's row in backKeyChain and not to the pause.
    if (ms) ms->missionUnsuccessfulOpenFlag = true;
    closeMatch(ms.get());
    // Only the delayed panel follows a failure: no completed mark, no new mission number and no
    // reward.
    startRoutine("gorevBasarisizNum", gorevBasarisizNum(EndMissionPanelUnsuccessful));
    stopJudges();
}

void Missions::paySuccess(int id, bool flyIn) {
    Settings& s = settings();
    // Refuses a mission that is not the one owed, which makes a second call for the same win
    // harmless.
    if (s.getInt(kMissionRewardPendingKey) != id || id < 1 || id > static_cast<int>(missionGold.size()) ||
        id > static_cast<int>(missionXp.size()))
        return;
    // Cleared before any gold or experience is given, so no other path can find the reward still
    // owed.
    s.setInt(kMissionRewardPendingKey, 0);
    int gold = missionGold[id - 1];
    float xp = missionXp[id - 1];
    // The animated path hands the amounts to GoldVer and XpVer; without ms they are credited
    // straight to the settings. Missing markers only move the animation's ends to the origin.
    if (flyIn && ms) {
        Vec3 from = ms->goldBarAnimsBaslangic[0] ? ms->goldBarAnimsBaslangic[0]->position() : Vec3(0);
        Vec3 to = ms->goldBarAnimsBitis[0] ? ms->goldBarAnimsBitis[0]->position() : Vec3(0);
        ms->GoldVer(gold, from, to, MainScript::kWinCoins);
        Object* bar = find("levelPanel2");
        ms->XpVer(xp, bar ? bar->position() : Vec3(0), MainScript::kWinXpSprites);
    } else {
        menu::CoinFlyIn::credit(s, "currentGold_", gold);
        Level::storeGain(s, xp);
    }
}

Routine Missions::gorevBasariliNum(Ref<Object> panel) {
    int id = settings().getInt("currentMissionId") - 1;
    bool known =
        id >= 1 && id <= static_cast<int>(missionGold.size()) && id <= static_cast<int>(missionXp.size());
    // Created before the first wait, so stopping the routine during the delay still pays. A
    // mission outside the tables carries zero amounts.
    PendingReward reward{&settings(), id, known ? missionGold[id - 1] : 0, known ? missionXp[id - 1] : 0};
    co_await waitSeconds(kPanelDelay);
    if (panel) {
        panel->setActive(true);
        ui::fade(*panel, 1, 0.7f);
    }
    if (auto* cs = careerScreensOf(*this)) cs->endmissionSucPanelDownMove();
    log::debug("{}", id);
    // Disarms the guard, because paySuccess now pays with the animation.
    reward.done = true;
    paySuccess(id, true);
    if (Object* bar = find("levelPanel2")) ui::fade(*bar, 1, 0.55f);
}

Routine Missions::gorevBasarisizNum(Ref<Object> panel) {
    // Same delay as after a win, but with no reward to guard: stopping the routine here merely
    // drops the panel.
    co_await waitSeconds(kPanelDelay);
    if (panel) {
        panel->setActive(true);
        ui::fade(*panel, 1, 0.7f);
    }
    if (auto* cs = careerScreensOf(*this)) cs->endmissionUnsucPanelDownMove();
    if (Object* bar = find("levelPanel2")) ui::fade(*bar, 1, 0.55f);
}

}  // namespace qb::soccer
