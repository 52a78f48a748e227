// The soccer menu shell: the gold panels, the way out of the kit screen and
// of the match settings, the back-key chain and the quit countdown.
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/cups.h"
#include "soccer/career/kit_screen.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/missions.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Parking spot for the kit dummies while a gold panel is open. They are moved there and not
// switched off, so their active state stays as it was.
const Vec3 kAway{1000, 1000, 1000};
}  // namespace

// --- small panels ---

void MainScript::moveDummies(bool away) {
    // Both directions set absolute positions, the way back reading startDummyPositions and not
    // undoing an offset. Repeating a call, or closing without having opened, therefore cannot make
    // the dummies drift.
    Object* main = find(kMainObj);
    auto* kits = main ? main->get<KitScreen>() : nullptr;
    if (!kits) return;
    // A dummy with no entry in startDummyPositions has no place to return to, so it is skipped in
    // both directions and stays put.
    for (size_t i = 0; i < kits->dummies.size(); ++i)
        if (kits->dummies[i] && i < kits->startDummyPositions.size())
            kits->dummies[i]->setPosition(away ? kAway : kits->startDummyPositions[i]);
}

// This pair leaves the dummies alone, unlike the form pair below. The flag handed over with the
// panel is the one backKeyChain reads to find what is open.
void MainScript::insuffGoldOpen() { openPanel(insuffPanel, insufficientGoldOpenFlag); }
void MainScript::insuffGoldClose() { closePanel(insuffPanel, insufficientGoldOpenFlag); }
void MainScript::insuffGold_formOpen() {
    // The dummies leave with the panel's opening and must be brought back by the matching close,
    // or the kit screen would be left without them.
    openPanel(insuffGoldinFormPanel, insufficientGoldFormOpenFlag);
    moveDummies(true);
}
void MainScript::insuffGold_formClose() {
    closePanel(insuffGoldinFormPanel, insufficientGoldFormOpenFlag);
    moveDummies(false);
}
void MainScript::inGoldPanelOpen() {
    openPanel(clickGoldPanel, inClickGoldOpenFlag);
    moveDummies(true);
}
void MainScript::closeGoldPanel() {
    closePanel(clickGoldPanel, inClickGoldOpenFlag);
    moveDummies(false);
}
// The cups and mission doors open this same panel and then raise a flag of their own, so those
// flags are asked first. With the plain close alone, a panel opened from the cups page would leave
// the podium and cups hidden and cupsGoldOpenFlag raised.
void MainScript::inGoldPanelClose() {
    if (cupsGoldOpenFlag)
        cupsInGoldPanelClose();
    else if (missionGoldOpenFlag)
        missionInGoldPanelClose();
    else
        closeGoldPanel();
}
void MainScript::cupsInGoldPanelOpen() {
    // The podium and cups are hidden before the panel opens. Without a Cups component the panel
    // still opens and its flag is still set, so the close stays symmetrical.
    if (Cups* c = cupsOf(*this)) {
        if (c->Podium_Big) c->Podium_Big->setActive(false);
        for (auto& cup : c->kupalarDizisi)
            if (cup) cup->setActive(false);
    }
    inGoldPanelOpen();
    cupsGoldOpenFlag = true;
}
void MainScript::cupsInGoldPanelClose() {
    closeGoldPanel();
    if (Cups* c = cupsOf(*this)) {
        // Only the podium is switched back on directly; the cups hidden on opening are left to
        // sayfayaGoreAktifPasif.
        c->sayfayaGoreAktifPasif();
        if (c->Podium_Big) c->Podium_Big->setActive(true);
    }
    cupsGoldOpenFlag = false;
}
void MainScript::missionInGoldPanelOpen() {
    inGoldPanelOpen();
    missionGoldOpenFlag = true;
}
void MainScript::missionInGoldPanelClose() {
    closeGoldPanel();
    missionGoldOpenFlag = false;
}
void MainScript::leaveKitScreen() {
    // Cancels the way into a match: besides the visible change it must undo the mode that was
    // chosen before the kit screen opened.
    Object* main = find(kMainObj);
    if (auto* kits = main ? main->get<KitScreen>() : nullptr) kits->closeCustomize();
    // Leaving the kit screen leads to the soccer menu.
    if (Object* menu = find(kMainMenuPanel)) ui::fade(*menu, 1, 0.1f);
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 1, 0.1f);
    if (mms && mms->blueCustPanel) closeLater(*mms->blueCustPanel);
    _cpuvscpumode = false;
    // These marks are stored settings and would outlive the screen. Missions::MissionStart, for
    // one, sets isThisMissionMode to 1 before the kit screen opens; backing out without this reset
    // would leave it at 1 for the next ordinary match.
    for (const char* k :
         {"isThisTournamentMatch", "isThisMissionMode", "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
        settings().setInt(k, 0);
}

// Goes back to the kit screen by the same start method that leads there, picked by the stored
// mode: 0 and 1 take the one-player road, 2 and 3 the two-player one. Any other number opens
// nothing, but matchSettingsEnable still falls, so backKeyChain no longer treats the settings as
// open.
void MainScript::backButtonforMatchStartPanel() {
    int mode = settings().getInt("sira_customizePanel");
    if (mms) {
        if (mode == 0 || mode == 1) mms->onePlayerStart();
        if (mode == 2 || mode == 3) mms->twoPlayerStart();
    }
    matchSettingsEnable = false;
}

// --- quit ---

Routine MainScript::quitFunction() {
    // The label already reads "3", set by backKeyChain before the start. After 1.4 s come "2" and
    // "1" for two seconds each and "0" for one, so the offer to quit stands for 6.4 s and then
    // lapses.
    Object* label = find("quittimercounter");
    if (Object* q = find("quitPanel")) ui::fade(*q, 1, 0.3f);
    // While this is up, a further back press that reaches the end of backKeyChain quits the app.
    quitFlag = true;
    co_await waitSeconds(1.4);
    for (const char* n : {"2", "1", "0"}) {
        if (label) ui::setText(*label, n);
        // The string_view makes this a comparison of text; a bare == on const char* would compare
        // addresses.
        co_await waitSeconds(std::string_view(n) == "0" ? 1 : 2);
    }
    quitFlag = false;
    if (Object* q = find("quitPanel")) ui::fade(*q, 0, 0.35f);
    if (quitPanelObj) closeLater(*quitPanelObj);
}

void MainScript::quitBackFunction() {
    // The countdown has to stop before the flag falls. Left running, it would go on changing the
    // label and could later clear the flag of a newer countdown. The name must match the one
    // backKeyChain starts it under.
    stopRoutine("quitFunction");
    if (Object* q = find("quitPanel")) ui::fade(*q, 0, 0.3f);
    quitFlag = false;
    log::debug("quit iptal edildi");
}

void MainScript::backKeyChain() {
    // Finds the topmost open layer and gives it the back key. The layers are walked even when back
    // was not pressed, because an open layer also shuts out the ones below it.
    if (!escapeButtonStatusEnabled || netProblemDetectFlag) return;
    bool esc = engine().system<Input>().backPressed();
    Object* main = find(kMainObj);
    auto* kits = main ? main->get<KitScreen>() : nullptr;
    // The career's panels stand between the small panels and the kit screen.
    Tournaments* tours = tournamentsOf(*this);
    Missions* mis = missionsOf(*this);
    CareerScreens* shell = careerScreensOf(*this);
    // Binds a part and its closing method into one action. When the part is missing the action
    // does nothing, but its row still holds and keeps the key from the layers below.
    auto career = [](auto* part, void (std::remove_pointer_t<decltype(part)>::*close)()) {
        return std::function<void()>([part, close] {
            if (part) (part->*close)();
        });
    };
    // The condition is copied when the table is built, so an action that changes flags cannot make
    // a second row hold in the same call.
    struct Row {
        bool holds;
        std::function<void()> act;
        const char* says;
    };
    // The order is the priority. With both the skip question and the mission screen open, the
    // first press closes the question and the next one the screen. Rows with !_1player stand aside
    // while _1player is set, even if their own flag is still up. A new panel belongs above
    // whatever it can cover.
    const Row rows[] = {
        {inClickGoldOpenFlag, [&] { inGoldPanelClose(); }, "inGoldPanelClose"},
        {insufficientGoldFormOpenFlag, [&] { insuffGold_formClose(); }, "insuffGold_formClose"},
        {insufficientGoldOpenFlag, [&] { insuffGoldClose(); }, "insuffGoldClose"},
        {dailyRewardOpenFlag && dailyRewardcanClosable, [&] { closeDailyFull(); }, "closeDailyFull"},
        {youcantrestartFlag, [&] { youCantRestartClose(); }, "youCantRestartClose"},
        {clickLevelPanelFlag, [&] { clickLevelPanelClose(); }, "clickLevelPanelClose"},
        {tournamentSureQuitFlag, career(tours, &Tournaments::tournamentSureQuitClose),
         "tournamentSureQuitClose"},
        {missionSureQuitFlag, career(shell, &CareerScreens::missionSureQuitClose), "missionSureQuitClose"},
        {inNeedCompleteAmateur && !_1player, career(tours, &Tournaments::amateurNeedClose),
         "amateurNeedClose"},
        {missionSkipOpenFlag && !_1player, career(mis, &Missions::missionCancel), "missionCancel"},
        {missionOpenFlag && !_1player, career(shell, &CareerScreens::closeMissionModeScreen),
         "closeMissionModeScreen"},
        {missionSuccessfulOpenFlag, career(shell, &CareerScreens::missionSuccessfullReturnMenuPanel),
         "missionSuccessfullReturnMenuPanel"},
        {missionUnsuccessfulOpenFlag, career(shell, &CareerScreens::missionUnsuccessfullReturnMenuPanel),
         "missionUnsuccessfullReturnMenuPanel"},
        {missionGoldOpenFlag, [&] { missionInGoldPanelClose(); }, "missionInGoldPanelClose"},
        {cupsGoldOpenFlag, [&] { cupsInGoldPanelClose(); }, "cupsInGoldPanelClose"},
        {cupsExplanationOpenFlag, career(shell, &CareerScreens::closeCupsExplanationModeScreen),
         "closeCupsExplanationModeScreen"},
        {cupsOpenFlag, career(shell, &CareerScreens::closeCupsModeScreen), "closeCupsModeScreen"},
        {bagOpenFlag,
         [&] {
             if (mms) mms->bagScreenClose();
         },
         "bagOpenFlag"},
        {inNeedCompleteSenior && !_1player, career(tours, &Tournaments::seniorNeedClose), "seniorNeedClose"},
        {inFixtureOpenFlag && !_1player, career(tours, &Tournaments::fixturBack), "fixturBack"},
        {inSelectCountryOpenFlag && !_1player, career(tours, &Tournaments::chooseCountryClose),
         "chooseCountryClose"},
        {tournamentOpenFlag && !_1player, career(tours, &Tournaments::closeTournamentModeScreen),
         "closeTournamentModeScreen"},
    };
    // Asked ahead of the whole table. A true answer ends the call even without a press; an unset
    // hook is passed over.
    if (onlineHooks.registerBackKey && onlineHooks.registerBackKey(esc)) return;
    for (const Row& row : rows) {
        if (!row.holds) continue;
        if (esc) {
            row.act();
            log::debug("{}", row.says);
        }
        // Leaves without a press too, so that Y, for example, cannot confirm the kit screen under
        // an open panel.
        return;
    }
    if (redCostimizeEnable) {
        if (esc) leaveKitScreen();
        if (engine().system<Input>().pressed("Y") && kits) kits->successcloseCustomize();
        return;
    }
    // The panel is faded and closed first; backButtonforMatchStartPanel then reopens the kit
    // screen and clears matchSettingsEnable, so the next press is handled elsewhere in the chain.
    if (matchSettingsEnable) {
        if (esc) {
            if (mms && mms->MatchSettingsPanel) {
                ui::fade(*mms->MatchSettingsPanel, 0, 0.1f);
                closeLater(*mms->MatchSettingsPanel);
            }
            backButtonforMatchStartPanel();
        }
        return;
    }
    if (settingsOpenFlag) {
        if (esc) settingsMenuOut();
        return;
    }
    // The house advert, the online panels and the league.
    if (onlineHooks.backKey && onlineHooks.backKey(esc)) return;
    // In a match, back switches between pause and play by stoppedFlag. After the end of the match
    // or while the goal widget is up the press is swallowed, so it cannot reach the quit prompt
    // below.
    if (inMatch()) {
        if (!esc) return;
        if (!stoppedFlag && !gameEndFlag && !goalWidgetEnable)
            stopFunction();
        else if (stoppedFlag && !gameEndFlag && !goalWidgetEnable)
            contiuneFunction();
        return;
    }
    if (!esc) return;
    // Quitting takes two presses: the first opens the countdown, and one made while quitFlag is up
    // leaves the app. escCanClickable holds back only the first.
    if (!quitFlag && escCanClickable) {
        if (quitPanelObj) quitPanelObj->setActive(true);
        // An earlier countdown may have left a lower digit on the label, and quitFunction itself
        // starts writing at "2".
        if (Object* label = find("quittimercounter")) ui::setText(*label, "3");
        startRoutine("quitFunction", quitFunction());
    } else if (quitFlag) {
        log::info("App quit");
        engine().device().quit();
    }
}

}  // namespace qb::soccer
