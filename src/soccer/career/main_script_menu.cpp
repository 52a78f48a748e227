// The soccer menu shell: options restored at start, the settings toggles, the
// small panels, the back-key chain and the quit countdown.
#include <functional>

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/debug_keys.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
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
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"
#include "soccer/online/global_world_cup.h"
#include "soccer/online/kelupa_ads.h"

namespace qb::soccer {
namespace {
constexpr float kToggleSeconds = 0.1f;
constexpr int kPartyMenuIndex = 0;
const Vec3 kAway{1000, 1000, 1000};

void enableSources(Engine& e, const char* tag, bool on) {
    for (Object* o : e.scene().findAllWithTag(tag))
        if (auto* src = o->get<SoundSource>()) src->setEnabled(on);
}
}  // namespace

void MainScript::toggleMark(const char* markName, bool on) {
    Object* mark = find(markName);
    if (!mark) return;
    ui::scale(*mark, on ? Vec3(1) : Vec3(2), kToggleSeconds);
    ui::fade(*mark, on ? 1.0f : 0.0f, kToggleSeconds);
}

void MainScript::setEffectSources(bool on) {
    enableSources(engine(), kTagEffectSource, on);
    enableSources(engine(), kTagEffectSourceBall, on);
}

Routine MainScript::startInit() {
    CheckCam();
    co_await waitSeconds(0.1);
    Settings& s = settings();
    if (s.getInt("firstStartStatus") == 0) {
        s.setInt("twoButtonsToggleStatus", 1);
        s.setInt("replaysToggleStatus", 0);
        s.setInt("firstStartStatus", 1);
    }
    auto hideMark = [&](const char* n) {
        if (Object* mark = find(n)) {
            ui::setAlpha(*mark, 0);
            mark->setLocalScale(mark->localScale() + Vec3(1));
        }
    };
    bool music = s.getInt("musicToggleStatus") == 0;
    if (Object* src = find("musicSource"))
        if (auto* a = src->get<SoundSource>()) a->setEnabled(music);
    if (!music) hideMark("musicToggleSprite");
    bool effects = s.getInt("effectToggleStatus") == 0;
    setEffectSources(effects);
    if (!effects) hideMark("effectsToggleSprite");
    replayMode = s.getInt("replaysToggleStatus") == 1;
    if (!replayMode) hideMark("replaysToggleSprite");
    oneButtonMode = s.getInt("twoButtonsToggleStatus") != 0;
    if (oneButtonMode) hideMark("twoButtonsToggleSprite");
    endlessMode = s.getInt("endlessToggleStatus") != 0;
    toggleMark("endlessToggleSprite", endlessMode);
    if (s.getInt("REPLAYFULLCLOSE") == 1 && replayOpenButtoninSetMenu)
        replayOpenButtoninSetMenu->setActive(false);
    if (Object* ball = find(kSoccerBall)) u = ball->get<powerUps_>();
    goalThreshold = endlessMode ? kEndlessThreshold : kGoalThreshold;
    if (settingsPanel) closeLater(*settingsPanel);
}

// --- settings ---

void MainScript::settingsMenuIn() {
    settingsOpenFlag = true;
    if (settingsPanel) {
        settingsPanel->setActive(true);
        ui::fade(*settingsPanel, 1, 0.1f);
    }
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 0, 0.1f);
}

void MainScript::settingsMenuOut() {
    settingsOpenFlag = false;
    if (settingsPanel) {
        ui::fade(*settingsPanel, 0, 0.1f);
        closeLater(*settingsPanel);
    }
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 1, 0.1f);
}

void MainScript::musicToggleFunction() {
    int v = settings().getInt("musicToggleStatus") == 0 ? 1 : 0;
    settings().setInt("musicToggleStatus", v);
    if (Object* src = find("musicSource"))
        if (auto* a = src->get<SoundSource>()) a->setEnabled(v == 0);
    toggleMark("musicToggleSprite", v == 0);
}

void MainScript::effectToggleFunction() {
    int v = settings().getInt("effectToggleStatus") == 0 ? 1 : 0;
    settings().setInt("effectToggleStatus", v);
    setEffectSources(v == 0);
    toggleMark("effectsToggleSprite", v == 0);
}

void MainScript::replaysToggleFunction() {
    int v = settings().getInt("replaysToggleStatus") != 1 ? 1 : 0;
    settings().setInt("replaysToggleStatus", v);
    replayMode = v == 1;
    toggleMark("replaysToggleSprite", v == 1);
}

void MainScript::twoButtonsToggleFunction() {
    int v = settings().getInt("twoButtonsToggleStatus") == 0 ? 1 : 0;
    settings().setInt("twoButtonsToggleStatus", v);
    oneButtonMode = v == 1;
    toggleMark("twoButtonsToggleSprite", v == 0);
}

void MainScript::endlessToggleFunction() {
    int v = settings().getInt("endlessToggleStatus") == 0 ? 1 : 0;
    settings().setInt("endlessToggleStatus", v);
    endlessMode = v == 1;
    toggleMark("endlessToggleSprite", v == 1);
}

// --- small panels ---

void MainScript::openPanel(Ref<Object>& panel, bool& flag, float seconds) {
    flag = true;
    if (!panel) return;
    ++panelOpenings_[panel.get()];
    panel->setActive(true);
    ui::fade(*panel, 1, seconds);
}

void MainScript::closePanel(Ref<Object>& panel, bool& flag, float seconds) {
    flag = false;
    if (!panel) return;
    ui::fade(*panel, 0, seconds);
    closeLater(*panel);
}

void MainScript::moveDummies(bool away) {
    Object* main = find(kMainObj);
    auto* kits = main ? main->get<KitScreen>() : nullptr;
    if (!kits) return;
    for (size_t i = 0; i < kits->dummies.size(); ++i)
        if (kits->dummies[i] && i < kits->startDummyPositions.size())
            kits->dummies[i]->setPosition(away ? kAway : kits->startDummyPositions[i]);
}

void MainScript::insuffGoldOpen() { openPanel(insuffPanel, insufficientGoldOpenFlag); }
void MainScript::insuffGoldClose() { closePanel(insuffPanel, insufficientGoldOpenFlag); }
void MainScript::insuffGold_formOpen() {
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
void MainScript::inGoldPanelClose() {
    if (cupsGoldOpenFlag)
        cupsInGoldPanelClose();
    else if (missionGoldOpenFlag)
        missionInGoldPanelClose();
    else
        closeGoldPanel();
}
void MainScript::cupsInGoldPanelOpen() {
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
void MainScript::youCantRestartOpen() { openPanel(youcantrestartPanel, youcantrestartFlag); }
void MainScript::youCantRestartClose() { closePanel(youcantrestartPanel, youcantrestartFlag); }
void MainScript::clickLevelPanelOpen() { openPanel(clickLevelPanel, clickLevelPanelFlag); }
void MainScript::clickLevelPanelClose() { closePanel(clickLevelPanel, clickLevelPanelFlag); }

void MainScript::dailyRewPanelOpen() {
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 0, 0.3f);
    dailyRewardOpenFlag = true;
    if (dailyRewPanelCanvas) dailyRewPanelCanvas->setActive(true);
    openPanel(dailyRewPanel, dailyRewardOpenFlag);
}

void MainScript::dailyRewPanelClose() {
    dailyRewardOpenFlag = false;
    if (dailyRewPanel) {
        ui::fade(*dailyRewPanel, 0, 0.2f);
        closeLater(*dailyRewPanel);
    }
    if (dailyRewPanelCanvas) closeLater(*dailyRewPanelCanvas);
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 1, 0.3f);
}

void MainScript::closeDailyFull() { dailyRewPanelClose(); }

void MainScript::leaveKitScreen() {
    Object* main = find(kMainObj);
    if (auto* kits = main ? main->get<KitScreen>() : nullptr) kits->closeCustomize();
    // Leaving the kit screen leads to the soccer menu.
    if (Object* menu = find(kMainMenuPanel)) ui::fade(*menu, 1, 0.1f);
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 1, 0.1f);
    if (mms && mms->blueCustPanel) closeLater(*mms->blueCustPanel);
    _cpuvscpumode = false;
    for (const char* k :
         {"isThisTournamentMatch", "isThisMissionMode", "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
        settings().setInt(k, 0);
}

void MainScript::backToPartyMenu() {
    resetAllVariablesForQuit();
    engine().loadScene(kPartyMenuIndex);
}

// --- quit ---

Routine MainScript::quitFunction() {
    Object* label = find("quittimercounter");
    if (Object* q = find("quitPanel")) ui::fade(*q, 1, 0.3f);
    quitFlag = true;
    co_await waitSeconds(1.4);
    for (const char* n : {"2", "1", "0"}) {
        if (label) ui::setText(*label, n);
        co_await waitSeconds(std::string_view(n) == "0" ? 1 : 2);
    }
    quitFlag = false;
    if (Object* q = find("quitPanel")) ui::fade(*q, 0, 0.35f);
    if (quitPanelObj) closeLater(*quitPanelObj);
}

void MainScript::quitBackFunction() {
    stopRoutine("quitFunction");
    if (Object* q = find("quitPanel")) ui::fade(*q, 0, 0.3f);
    quitFlag = false;
    log::debug("quit iptal edildi");
}

// --- every frame ---

void MainScript::onFrame() {
    Settings& s = settings();
    if (debugKeyPressed(engine(), "N")) {
        if (Object* ball = find(kSoccerBall))
            engine().system<Physics>().teleportTree(*ball, {0.23f, 2.877275f, 8.95f}, kIdentity);
        blueTeamScore = 4;
        redTeamScore = 0;
    }
    // J mirrors N for red: the ball in the blue goal's mouth, red 4, blue 0.
    if (debugKeyPressed(engine(), "J")) {
        if (Object* ball = find(kSoccerBall))
            engine().system<Physics>().teleportTree(*ball, {0.23f, 1.2f, -11.0f}, kIdentity);
        blueTeamScore = 0;
        redTeamScore = 4;
    }
    if (debugKeyPressed(engine(), "T")) s.setInt("redTeamTotalScore", s.getInt("redTeamTotalScore") + 1);
    if (debugKeyPressed(engine(), "R")) s.setInt("redTeamTotalScore", 0);
    if (debugKeyPressed(engine(), "L")) startRoutine("XpNum", XpNum(0.25f, 15));
    backKeyChain();
    if (!blueAttacking && !redttacking && replayOpenButtonMainMenu)
        replayOpenButtonMainMenu->setActive(replayMode);
    goalThreshold = missionGoalThreshold > 0 ? missionGoalThreshold
                    : endlessMode            ? kEndlessThreshold
                                             : kGoalThreshold;
}

void MainScript::backKeyChain() {
    if (!escapeButtonStatusEnabled || netProblemDetectFlag) return;
    bool esc = engine().system<Input>().backPressed();
    Object* main = find(kMainObj);
    auto* kits = main ? main->get<KitScreen>() : nullptr;
    // The career's panels stand between the small panels and the kit screen.
    Tournaments* tours = tournamentsOf(*this);
    Missions* mis = missionsOf(*this);
    CareerScreens* shell = careerScreensOf(*this);
    auto career = [](auto* part, void (std::remove_pointer_t<decltype(part)>::*close)()) {
        return std::function<void()>([part, close] {
            if (part) (part->*close)();
        });
    };
    struct Row {
        bool holds;
        std::function<void()> act;
        const char* says;
    };
    const Row rows[] = {
        {firstRegistertoMultiplayer, [&] { firstRegisterClose(); }, "firstRegistertoMultiplayer"},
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
    for (const Row& row : rows) {
        if (!row.holds) continue;
        if (esc) {
            row.act();
            log::debug("{}", row.says);
        }
        return;
    }
    if (redCostimizeEnable) {
        if (esc) leaveKitScreen();
        if (engine().system<Input>().pressed("Y") && kits) kits->successcloseCustomize();
        return;
    }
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
    Object* advertObject = find("HouseAdvert");
    auto* ads = advertObject ? advertObject->get<kelupa_ads>() : nullptr;
    Object* cupObject = find("WorldCup");
    auto* cup = cupObject ? cupObject->get<globalWorldCup>() : nullptr;
    const Row online[] = {
        {ads && ads->advertOpenFlag, [&] { ads->reklamKapa(); }, "reklamKapa"},
        {leaderBoardFullFlag, [&] { leaderBoardFullMenuOut(); }, "leaderBoardFullMenuOut"},
        {multiRematchRequestFlag, [&] { RematchRequestMenuOut(); }, "RematchRequestMenuOut"},
        {noOpponentOpenFlag, [&] { noOpponentClose(); }, "noOpponentClose"},
        {multiplayerOpenFlag, [&] { MuliplayerMenuOut(); }, "MuliplayerMenuOut"},
        {connectionErrorOpenFlag, [&] { connectionErrorFirstOut(); }, "connectionErrorFirstOut"},
        {firstconnectionErrorOpenFlag, [&] { firstconnectionErrorFirstOut(); },
         "firstconnectionErrorFirstOut"},
        {serverErrorOccurred, [&] { serverErrorOccurredFirstOut(); }, "serverErrorOccurredFirstOut"},
        {joinRoomFlag, [&] { openRoomsButtonOut(); }, "openRoomsButtonOut"},
        {areyousureexitPanel, [&] { areyousureexitButtonOut(); }, "areyousureexitButtonOut"},
        {inBigLeaderBoardFlag, [&] { openBigLeaderBoardButtonOut(); }, "openBigLeaderBoardButtonOut"},
        {inMultiOppSearching, [] {}, "the search panel stays"},
        {cup && cup->worldCupOpenFlag, [&] { cup->closeWorldCupPanel(); }, "closeWorldCupPanel"},
    };
    for (const Row& row : online) {
        if (!row.holds) continue;
        if (esc) row.act();
        return;
    }
    if (inMatch()) {
        if (!esc) return;
        if (!stoppedFlag && !gameEndFlag && !goalWidgetEnable)
            stopFunction();
        else if (stoppedFlag && !gameEndFlag && !goalWidgetEnable)
            contiuneFunction();
        return;
    }
    if (!esc) return;
    if (!quitFlag && escCanClickable) {
        if (quitPanelObj) quitPanelObj->setActive(true);
        if (Object* label = find("quittimercounter")) ui::setText(*label, "3");
        startRoutine("quitFunction", quitFunction());
    } else if (quitFlag) {
        log::info("App quit");
        engine().device().quit();
    }
}

}  // namespace qb::soccer
