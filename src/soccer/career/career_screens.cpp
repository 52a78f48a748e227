/*
 * Runs the career screens by fading panels, sliding widgets and setting open flags on the match
 * controller. Opening activates a panel before fading it in; closing starts a fade and leaves a
 * routine to deactivate the panel after a delay. The two mission end panels share slideEndPanel.
 * The ways out to the menu or the missions screen call gorevBitmedenCikildi on the missions first
 * and reset the match controller afterwards. The controller, missions and cups are looked up on
 * the first frame and may be absent, so they are tested before use.
 */
#include "soccer/career/career_screens.h"

#include <cmath>

#include "menu/advert_wrappers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/cups.h"
#include "soccer/career/missions.h"
#include "soccer/career/text_wrap.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr float kScreenFade = 0.1f;
constexpr Ease kSlideIn = Ease::OutBack, kSlideOut = Ease::InCubic;

// Deactivating at once would cut the fade short, so the panel stays active for the wait. Both
// references are tested only after it, when they are about to be used; an empty `stage` means
// there is no cup stage to hide.
Routine deactivateLater(Ref<Object> o, double seconds, Ref<Cups> stage) {
    co_await waitSeconds(seconds);
    if (o) o->setActive(false);
    if (stage) stage->showStage(false);
}

void fadeNamed(Component& c, const char* name, float alpha, float seconds) {
    if (Object* o = c.find(name)) ui::fade(*o, alpha, seconds);
}

void slideTo(const Ref<Object>& o, Vec3 to, float seconds, Ease ease) {
    if (o) ui::slide(*o, to, seconds, ease);
}

void advert(Component& c) {
    if (Object* depot = c.find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
}

// Turns a fraction into whole hundredths, rounding halves away from zero: 0.25 gives "25", and
// 0.125 gives 12.5 and so "13".
std::string xpText(float xp) { return std::to_string(static_cast<int>(std::lround(xp * 100))); }
}  // namespace

CareerScreens* careerScreensOf(const Component& c) {
    Object* o = c.find(kPluginDeposu);
    return o ? o->get<CareerScreens>() : nullptr;
}

// References already set are kept; one that cannot be found stays empty, and the methods then skip
// the steps that need it.
void CareerScreens::onFirstFrame() {
    if (!m) m = mainScriptOf(*this);
    if (!mis) mis = missionsOf(*this);
    if (!cups) cups = cupsOf(*this);
}

// --- screens ---

void CareerScreens::turnEndlessOff() {
    // The call below is a toggle, so it must be reached only while endless mode is on.
    if (!m || !m->endlessMode) return;
    if (m->settingsPanel) m->settingsPanel->setActive(true);
    m->endlessToggleFunction();
    if (m->settingsPanel) m->settingsPanel->setActive(false);
}

void CareerScreens::playerMissionMode() {
    turnEndlessOff();
    fadeNamed(*this, "levelPanel", 0, kScreenFade);
    if (missionsPanel) {
        // The panel was deactivated when it last closed, so it has to be active again before the
        // fade can show it.
        missionsPanel->setActive(true);
        ui::fade(*missionsPanel, 1, kScreenFade);
    }
    if (m) m->missionOpenFlag = true;
    log::debug("gorevler sayfasindasin");
    if (mis) mis->MissionScreenUpdate();
}

void CareerScreens::closeMissionModeScreen() {
    if (missionsPanel) {
        startRoutine("panelDeaktif", deactivateLater(missionsPanel, kScreenFade, {}));
        ui::fade(*missionsPanel, 0, kScreenFade);
    }
    if (m) m->missionOpenFlag = false;
    fadeNamed(*this, "levelPanel", 1, kScreenFade);
}

void CareerScreens::playerCupsMode() {
    fadeNamed(*this, "levelPanel", 0, kScreenFade);
    if (cups) cups->showStage(true);
    if (cupsPanelGuncel) {
        cupsPanelGuncel->setActive(true);
        ui::fade(*cupsPanelGuncel, 1, kScreenFade);
    }
    if (m) m->cupsOpenFlag = true;
    log::debug("kupalar sayfasindasin");
    if (cups) cups->cupsScreenUpdate();
}

void CareerScreens::closeCupsModeScreen() {
    if (cupsPanelGuncel) {
        // Passing the cups makes the routine hide their stage together with the panel, once the
        // fade is over, and not while the panel is still visible.
        startRoutine("panelDeaktif", deactivateLater(cupsPanelGuncel, kScreenFade, cups));
        ui::fade(*cupsPanelGuncel, 0, kScreenFade);
    }
    if (m) m->cupsOpenFlag = false;
    fadeNamed(*this, "levelPanel", 1, kScreenFade);
}

void CareerScreens::closeCupsExplanationModeScreen() {
    if (cupsInformationGuncel) {
        startRoutine("panelDeaktif", deactivateLater(cupsInformationGuncel, kScreenFade, {}));
        ui::fade(*cupsInformationGuncel, 0, 0.3f);
    }
    if (cups) cups->cupsGeriGit(settings().getInt("lastClickedCupId"));
    if (m) m->cupsExplanationOpenFlag = false;
}

// --- the mission end panels ---

void CareerScreens::slideEndPanel(bool success, bool in) {
    // Moves the five parts of one end panel, down into view or back up above it. The x of each
    // part is the same in both places, so the movement is purely vertical: the menu button goes
    // between y 764 and y -57. The texts are filled in only on the way in, so a panel sliding out
    // keeps what it showed.
    if (!mis) return;
    const Missions& s = *mis;
    const Ref<Object>& header = success ? s.missionSucHeader : s.missionUnsucHeader;
    const Ref<Object>& menu = success ? s.endMissionSucMenuButton : s.endMissionUnsucMenuButton;
    const Ref<Object>& second = success ? s.endMissionSucMissionButton : s.endMissionUnsucRematchButton;
    const Ref<Object>& tab = success ? s.goldXpTabSuc : s.goldXpTabUnsuc;
    const Ref<Object>& desc = success ? s.misDescBGSuc : s.misDescBGUnsuc;
    Ease e = in ? kSlideIn : kSlideOut;
    slideTo(header, in ? Vec3(0, 135, 0) : Vec3(0, 667, 0), 1, e);
    slideTo(menu, in ? Vec3(-210, -57, 0) : Vec3(-210, 764, 0), 0.9f, e);
    slideTo(second, in ? Vec3(-210, -157, 0) : Vec3(-210, 664, 0), 0.9f, e);
    slideTo(tab, in ? Vec3(-267, -257, 0) : Vec3(-267, 564, 0), 0.9f, e);
    slideTo(desc, in ? Vec3(176, -157, 0) : Vec3(176, 662, 0), 0.9f, e);
    if (!in) return;
    // The success panel tells of the mission just won, the failure panel of the one just lost.
    int id = settings().getInt("currentMissionId") - (success ? 1 : 0);
    // Mission ids start at 1 and the reward lists at 0. With currentMissionId at 4, the success
    // panel takes id 3 and reads index 2, while the failure panel takes id 4 and reads index 3. An
    // id outside either list, such as the 0 that success gets from currentMissionId 1, leaves the
    // gold and XP texts empty.
    bool known =
        id >= 1 && id <= static_cast<int>(s.missionGold.size()) && id <= static_cast<int>(s.missionXp.size());
    const Ref<Object>& descText = success ? s.missionDescTextSuc : s.missionDescTextUnsuc;
    const Ref<Object>& gold = success ? s.missionGoldTextSuc : s.missionGoldTextUnsuc;
    const Ref<Object>& xp = success ? s.missionXpTextSuc : s.missionXpTextUnsuc;
    if (descText) ui::setText(*descText, wrapWords(s.description(id), s.panelWrap));
    if (gold) ui::setText(*gold, known ? std::to_string(s.missionGold[id - 1]) : "");
    if (xp) ui::setText(*xp, known ? xpText(s.missionXp[id - 1]) : "");
}

void CareerScreens::endmissionSucPanelDownMove() { slideEndPanel(true, true); }
void CareerScreens::endmissionUnsucPanelDownMove() { slideEndPanel(false, true); }
void CareerScreens::endmissionSucPanelUpMove() { slideEndPanel(true, false); }
void CareerScreens::endmissionUnsucPanelUpMove() { slideEndPanel(false, false); }

// Shared way from either end panel to the main menu. The panel is faded out as a whole while its
// parts slide up, and the level bar changes from levelPanel2 to levelPanel.
void CareerScreens::leaveEndPanelToMenu(bool success) {
    if (!m) return;
    (success ? m->missionSuccessfulOpenFlag : m->missionUnsuccessfulOpenFlag) = false;
    // A panel still on its way would show over the menu; its reward settles as it stops.
    if (mis) mis->gorevBitmedenCikildi();
    Ref<Object> root =
        mis ? (success ? mis->EndMissionPanelSuccessful : mis->EndMissionPanelUnsuccessful) : Ref<Object>{};
    if (root) {
        startRoutine("panelDeaktif", deactivateLater(root, 0.3, {}));
        ui::fade(*root, 0, 0.7f);
    }
    advert(*this);
    fadeNamed(*this, kMainMenuPanel, 1, 0.55f);
    fadeNamed(*this, "levelPanel2", 0, 0.55f);
    fadeNamed(*this, "levelPanel", 1, 0.55f);
    m->hideAllLayouts();
    m->resetAllVariablesForQuit();
    // Puts the parts back above the screen, where the next slide in starts from.
    slideEndPanel(success, false);
}

void CareerScreens::missionSuccessfullReturnMenuPanel() { leaveEndPanelToMenu(true); }
void CareerScreens::missionUnsuccessfullReturnMenuPanel() { leaveEndPanelToMenu(false); }

// Leaves the success panel for the missions screen. The steps are those of the way to the menu,
// except that levelPanel is not faded in, because playerMissionMode fades it out.
void CareerScreens::EndMissionPanelSuccessfulMissionMode() {
    if (!m) return;
    m->missionSuccessfulOpenFlag = false;
    if (mis) mis->gorevBitmedenCikildi();
    if (mis && mis->EndMissionPanelSuccessful) {
        startRoutine("panelDeaktif", deactivateLater(mis->EndMissionPanelSuccessful, 0.3, {}));
        ui::fade(*mis->EndMissionPanelSuccessful, 0, 0.7f);
    }
    advert(*this);
    fadeNamed(*this, "levelPanel2", 0, 0.55f);
    // The menu stands behind the missions screen again, for when it closes.
    fadeNamed(*this, kMainMenuPanel, 1, 0.55f);
    m->hideAllLayouts();
    m->resetAllVariablesForQuit();
    // Comes after the reset, so that the reset cannot undo the missionOpenFlag set here.
    playerMissionMode();
    slideEndPanel(true, false);
}

// Outside mission mode only the panel's parts slide away. In mission mode the match stays open: a
// new round is set up first and the mission is restarted on it, without the quit reset that the
// ways out use. An advert is requested here but not shown.
void CareerScreens::missionUnsuccesfulRematchButtonFunction_EndGame() {
    if (m && settings().getInt("isThisMissionMode") == 1) {
        m->missionUnsuccessfulOpenFlag = false;
        if (mis && mis->EndMissionPanelUnsuccessful) {
            startRoutine("panelDeaktif", deactivateLater(mis->EndMissionPanelUnsuccessful, 0.3, {}));
            ui::fade(*mis->EndMissionPanelUnsuccessful, 0, 0.3f);
        }
        fadeNamed(*this, "levelPanel2", 0, 0.3f);
        if (Object* depot = find(kPluginDeposu))
            if (auto* ads = depot->get<menu::adsManager>()) ads->requestIntAd();
        m->newRound();
        m->showModeLayout();
        m->backButtonInFunction();
        if (mis) mis->goreviYenidenBaslat();
    }
    slideEndPanel(false, false);
}

// Clears the header and both buttons off the success panel, leaving the reward tab and the
// description where they are.
void CareerScreens::faceShare() {
    if (!mis) return;
    slideTo(mis->missionSucHeader, {0, 700, 0}, 1, kSlideIn);
    slideTo(mis->endMissionSucMenuButton, {-211, 803, 0}, 0.9f, kSlideIn);
    slideTo(mis->endMissionSucMissionButton, {-211, 603, 0}, 0.9f, kSlideIn);
}

// --- leaving a mission match ---

void CareerScreens::missionSureQuitOpen() {
    if (!m) return;
    m->missionSureQuitFlag = true;
    m->pauseWordsBehind(true);
    if (missionSurePanel) {
        missionSurePanel->setActive(true);
        ui::fade(*missionSurePanel, 1, 0.3f);
    }
}

void CareerScreens::missionSureQuitClose() {
    if (!m) return;
    if (missionSurePanel) {
        startRoutine("panelDeaktif", deactivateLater(missionSurePanel, 0.3, {}));
        ui::fade(*missionSurePanel, 0, 0.3f);
    }
    m->missionSureQuitFlag = false;
    m->pauseWordsBehind(false);
}

// The answer that does leave the match. The question is closed first, which clears its flag and
// releases the words behind it; then the pause widgets slide up, the mission is ended, and the
// controller is reset last.
void CareerScreens::missionSureQuitCloseLEAVEGAME() {
    if (!m) return;
    missionSureQuitClose();
    fadeNamed(*this, "levelPanel", 1, 0.3f);
    // The targets lie about 100 apart, so the three buttons keep their spacing as they leave; one
    // that is not found is skipped.
    for (auto [name, y] :
         {std::pair{"resumeButton", 537.0f}, {"rematchButton", 638.0f}, {"menuButton", 740.0f}})
        if (Object* o = find(name)) ui::slide(*o, {0, y, 0}, 0.4f, kSlideOut);
    slideTo(m->missionEx, {0, 250, 0}, 0.4f, kSlideOut);
    if (mis) mis->gorevBitmedenCikildi();
    advert(*this);
    fadeNamed(*this, kMainMenuPanel, 1, 0.55f);
    m->returnMenu_inGameWidgetsOutFunction();
    if (m->ingamePanel) m->closeLater(*m->ingamePanel);
    m->hideAllLayouts();
    m->resetAllVariablesForQuit();
}

void CareerScreens::missionHint() {
    if (!m || !mis) return;
    Settings& s = settings();
    int p = s.getInt("currentMissionPage"), id = s.getInt("currentMissionId");
    // A page holds three missions: page 2 covers ids 4 to 6, so id 5 sets the text and id 7 does
    // not. When the current mission is not on the current page, the label slides in with the text
    // it already had.
    if (id >= 1 && id >= 3 * p - 2 && id <= 3 * p && m->missionExLabel)
        ui::setText(*m->missionExLabel, wrapWords(mis->description(id), mis->hintWrap));
    slideTo(m->missionEx, {0, -35, 0}, 1, kSlideIn);
}

}  // namespace qb::soccer
