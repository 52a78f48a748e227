/*
 * Leads from the choice of mode through the kit, ball and match-settings screens to the start of a
 * match. "sira_customizePanel" carries the choice between screens: 0 or 1 for one player, 2 or 3
 * for two players. A computer-only match shares the second path and is told apart by _cpuvscpumode
 * on the main script. StartAfterMatchSettings needs matchSettingsEnable, which openMatchSettings
 * sets, and then hands over to one of the go methods, which set the mode flags and start the
 * round.
 */
#include "soccer/career/main_menu_script.h"

#include "menu/advert_wrappers.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/kit_screen.h"
#include "soccer/career/missions.h"
#include "soccer/career/open_box.h"
#include "soccer/match/fps_display.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_button_controls.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr float kQuick = 0.1f;
void fadeIn(const Ref<Object>& o) {
    if (!o) return;
    o->setActive(true);
    ui::fade(*o, 1, kQuick);
}
void setShown(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void MainMenuScript::onFirstFrame() {
    if (!m) m = mainScriptOf(*this);
    if (Object* depot = find(kPluginDeposu)) ob = depot->get<openBox>();
    startRoutine("goldSpriteTurner", goldSpriteTurner());
    applyBall();
}

void MainMenuScript::applyBall() {
    int n = settings().getInt("sira_selectBall");
    // A saved number without a texture leaves the ball looking as it did.
    if (!ball || n < 0 || n >= static_cast<int>(ballTextures.size())) return;
    if (auto* look = ball->get<MeshRenderer>()) look->material.texture = ballTextures[n];
}

Routine MainMenuScript::goldSpriteTurner() {
    co_await endOfFrame();
    // Tested once, before the first picture; a match that starts later does not stop the sequence.
    if (m && (m->_1player || m->_2players)) co_return;
    for (size_t k = 0; k < goldSprites.size(); ++k) {
        for (auto& o : goldSpriteObjList)
            if (o) ui::setSpriteImage(*o, goldSprites[k]);
        // There is no wait after the last picture, so the routine ends with it showing: five
        // pictures take about 0.4 seconds.
        if (k + 1 < goldSprites.size()) co_await waitSeconds(0.1);
    }
}

Routine MainMenuScript::panelDeaktif(Ref<Object> o) {
    // As long as the kQuick fade that callers start beside it, so the panel fades before it is
    // switched off.
    co_await waitSeconds(0.1);
    if (o) o->setActive(false);
}

// The pointer to member lets one routine serve both button flags. The flag is down for
// kSpamSeconds, and the button methods return early meanwhile.
Routine MainMenuScript::spamLock(bool MainMenuScript::*flag) {
    this->*flag = false;
    co_await waitSeconds(kSpamSeconds);
    this->*flag = true;
}

void MainMenuScript::fadeMenu(float alpha) {
    if (Object* panel = find(kMainMenuPanel)) ui::fade(*panel, alpha, kQuick);
}

void MainMenuScript::openKitScreen(bool onePlayer) {
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 0, kQuick);
    Settings& s = settings();
    if (kits) kits->currentStartStatus = onePlayer ? "1" : "2";
    if (!onePlayer && kits) kits->dressWorn();
    s.setInt("sira_customizePanel", onePlayer ? 0 : 2);
    // Browsing starts from what is worn, which discards choices left by a cancelled visit. It must
    // come before openCustomize, which paints the previews from the browsed numbers.
    for (const menu::KitSeat& k : menu::kKitSeatKeys) s.setInt(k.browsed, s.getInt(k.worn));
    fadeIn(blueCustPanel);
    if (kits) kits->openCustomize();
    setShown(_1playerStartButton, onePlayer);
    setShown(_2playersStartButton, !onePlayer);
    fadeMenu(0);
}

void MainMenuScript::onePlayerStart() { openKitScreen(true); }
void MainMenuScript::twoPlayerStart() { openKitScreen(false); }

void MainMenuScript::cpuvscpuPlayerStart() {
    // Stores mode 2 like a two-player start; twoPlayersgo later sees _cpuvscpumode and turns off
    // to cpuvscpuPlayersgo.
    twoPlayerStart();
    if (m) {
        m->_1player = m->_2players = m->_penaltymode = false;
        m->_cpuvscpumode = true;
    }
}

void MainMenuScript::custSelectBallBlue() {
    // Leaving for the ball screen drops the kits browsed so far and repaints the worn ones.
    if (kits) kits->closeCustomize();
    Settings& s = settings();
    s.setInt("sira_selectBall2", s.getInt("sira_selectBall"));
    fadeIn(BallCustPanel);
    int mode = s.getInt("sira_customizePanel");
    bool one = mode == 0 || mode == 1, two = mode == 2 || mode == 3;
    // Any other mode leaves the panels and start buttons as they were.
    if (one || two) {
        setShown(BallblueCustPanel, one);
        setShown(_1playerStartButton, one);
        setShown(BallredCustPanel, two);
        setShown(_2playersStartButton, two);
    }
}

void MainMenuScript::selectBall(int ballNumber) {
    // Refused before saving, so a number stored here has a texture at that time.
    if (ballNumber < 0 || ballNumber >= static_cast<int>(ballTextures.size())) return;
    settings().setInt("sira_selectBall", ballNumber);
    settings().setInt("sira_selectBall2", ballNumber);
    applyBall();
}

Routine MainMenuScript::reopenKitScreen() {
    co_await waitSeconds(0.2);
    int mode = settings().getInt("sira_customizePanel");
    if (BallCustPanel) BallCustPanel->setActive(false);
    if (mode == 0 || mode == 1) onePlayerStart();
    // twoPlayerStart leaves the mode flags alone, so a computer-only match is still one after the
    // kit screen reopens.
    if (mode == 2 || mode == 3) twoPlayerStart();
}

void MainMenuScript::custSelectUniform() { startRoutine("reopenKitScreen", reopenKitScreen()); }

void MainMenuScript::commitKits() {
    if (kits) kits->successcloseCustomize();
}

// The kit screen's ready button: locked kits are bought first, then the
// match-settings screen opens.
void MainMenuScript::readyToGoMatchSettingsScreen() {
    if (!readyToGoButtonSpamFlag) return;
    if (settings().getInt("isMultiplayer_") == 0) {
        // With too little gold the method stops here, before the button is locked, so it can be
        // pressed again at once. The purchase precedes the commit because successcloseCustomize
        // skips locked kits.
        if (kits && !kits->buyBrowsed()) return;
        commitKits();
    }
    startRoutine("readyToGoButtonSpam", spamLock(&MainMenuScript::readyToGoButtonSpamFlag));
    if (BallCustPanel) BallCustPanel->setActive(false);
    openMatchSettings();
}

void MainMenuScript::openMatchSettings() {
    fadeIn(MatchSettingsPanel);
    if (m) m->matchSettingsEnable = true;
}

bool MainMenuScript::cameraReady() const {
    Object* cam = find(kMainCamera);
    auto* d = cam ? cam->get<FPSDisplay>() : nullptr;
    // Ready means that the main camera carries an FPSDisplay and that it is enabled.
    return d && d->enabled();
}

void MainMenuScript::releaseOneButtons() {
    if (Object* o = find(kControlButtonsPanel))
        if (auto* b = o->get<PlayerButtonControls>()) {
            b->twoplayersRed_onebuttonmodeKickRelease();
            b->twoplayersBlue_onebuttonmodeKickRelease();
        }
}

void MainMenuScript::requestAdvert() {
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->requestIntAd();
}

void MainMenuScript::StartAfterMatchSettings() {
    // matchSettingsEnable is cleared at the end of this method, so another press does nothing
    // until openMatchSettings has run again.
    if (!startMatchButtonSpamFlag || !m || !m->matchSettingsEnable) return;
    Settings& s = settings();
    m->matchSettingsInitialize();
    if (MatchSettingsPanel) {
        ui::fade(*MatchSettingsPanel, 0, kQuick);
        startRoutine("panelDeaktif", panelDeaktif(MatchSettingsPanel));
    }
    int mode = s.getInt("sira_customizePanel");
    // The go methods set the mode flags that the player labels below are chosen by, so they have
    // to run first.
    if (mode == 0 || mode == 1) onePlayergo();
    if (mode == 2 || mode == 3) twoPlayersgo();
    if (s.getInt("isMultiplayer_") == 0) {
        Object* blue = find("playerinfo_Blue");
        Object* red = find("playerinfo_Red");
        // The game's own words are keys of the texts' table, in English, and follow
        // the language; the player's nickname is a name and stays as it is.
        if (m->_cpuvscpumode) {
            if (red) ui::setKey(*red, "CPU");
            if (blue) ui::setKey(*blue, "CPU");
        } else if (m->_1player) {
            std::string nick = s.getString("myUserNickName");
            if (red) ui::setKey(*red, "CPU");
            if (blue && nick.empty())
                ui::setKey(*blue, "YOU");
            else if (blue)
                ui::setText(*blue, nick);
            arrowActivatorTrig(1);
        } else if (m->_2players) {
            if (red) ui::setText(*red, "");
            if (blue) ui::setText(*blue, "");
            arrowActivatorTrig(2);
        }
        // The mission starts last, after the go method has had its turn and the labels are set.
        if (s.getInt("isThisMissionMode") == 1)
            if (Missions* mis = missionsOf(*this)) mis->GorevBaslat(s.getInt("currentMissionId"));
    }
    m->matchSettingsEnable = false;
    startRoutine("startMatchButtonSpam", spamLock(&MainMenuScript::startMatchButtonSpamFlag));
}

void MainMenuScript::onePlayergo() {
    // Without a ready camera no match starts; only the held kick buttons are let go.
    if (!cameraReady() || !m) {
        releaseOneButtons();
        return;
    }
    Settings& s = settings();
    if (s.getInt("isMultiplayer_") == 0) {
        // The call is a toggle, so it is made only while endless mode is on.
        if (s.getInt("isThisTournamentMatch") == 1 && m->endlessMode) {
            if (m->settingsPanel) m->settingsPanel->setActive(true);
            m->endlessToggleFunction();
            if (m->settingsPanel) m->settingsPanel->setActive(false);
        }
        commitKits();
        requestAdvert();
        fadeMenu(0);
        m->oneButtonMode ? m->oneplayer_onebuttonIn() : m->oneplayer_twobuttonsIn();
        // The mode flags are settled before newRound, so that the round does not begin under those
        // of the previous match.
        m->_1player = true;
        m->_2players = m->_penaltymode = m->_cpuvscpumode = false;
        m->newRound();
        m->cpuMode = true;
        int t1 = s.getInt("turnuvaReadymatch1Start"), t2 = s.getInt("turnuvaReadymatch2Start");
        // Exactly one of the two marks must be set; with both or neither the stored status is left
        // alone.
        if (t1 == 1 && t2 == 0) s.setInt("tournamentMatchStatus", 1);
        if (t1 == 0 && t2 == 1) s.setInt("tournamentMatchStatus", 2);
    } else {
        if (m->onlineHooks.startMatch) m->onlineHooks.startMatch();
    }
    releaseOneButtons();
}

void MainMenuScript::twoPlayersgo() {
    if (!m) return;
    if (m->_cpuvscpumode) {
        cpuvscpuPlayersgo();
        return;
    }
    // Unlike in onePlayergo, a camera that is not ready skips only the kit commit, and the match
    // still starts.
    if (cameraReady()) commitKits();
    requestAdvert();
    fadeMenu(0);
    m->oneButtonMode ? m->twoplayers_onebuttonIn() : m->twoplayers_twobuttonsIn();
    m->_2players = true;
    m->_1player = m->_penaltymode = false;
    m->newRound();
    releaseOneButtons();
}

void MainMenuScript::cpuvscpuPlayersgo() {
    if (!m) return;
    if (cameraReady()) commitKits();
    requestAdvert();
    fadeMenu(0);
    m->cpuvscpuIn();
    m->_1player = m->_2players = m->_penaltymode = false;
    m->_cpuvscpumode = true;
    // Set before newRound here, whereas onePlayergo sets it afterwards.
    m->cpuMode = true;
    m->newRound();
    releaseOneButtons();
}

void MainMenuScript::penaltyMode() {
    fadeMenu(0);
    if (m) {
        m->penaltyMode_oneButtonIn();
        m->_penaltymode = true;
        m->_1player = m->_2players = false;
    }
}

void MainMenuScript::turnToMainMenu() {
    fadeMenu(1);
    if (m) m->_penaltymode = m->_1player = m->_2players = false;
}

void MainMenuScript::arrowActivatorTrig(int team) {
    if (m) m->arrowActivatorTrig(team);
}
void MainMenuScript::arrowActivatorStop() {
    if (m) m->arrowActivatorStop();
}

// The bag screen opens and closes as the other career screens do, over a hidden level bar.
void MainMenuScript::bagScreenOpen() {
    if (!m) return;
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 0, kQuick);
    fadeIn(bagOpenPanel);
    m->bagOpenFlag = true;
    log::debug("canta acma sayfasindasin");
    // Refreshed at each opening, so that bags earned since the last visit are counted.
    if (ob) ob->BagScreenUpdate();
}

void MainMenuScript::bagScreenClose() {
    if (!m) return;
    if (bagOpenPanel) {
        // The panel stays active through its fade and is switched off by the routine.
        startRoutine("panelDeaktif", panelDeaktif(bagOpenPanel));
        ui::fade(*bagOpenPanel, 0, kQuick);
    }
    m->bagOpenFlag = false;
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 1, kQuick);
}

}  // namespace qb::soccer
