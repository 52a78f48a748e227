// Pause, match end, rematch and the reward fly-ins.
#include "menu/advert_wrappers.h"
#include "menu/effect_controller.h"
#include "menu/gold_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_button_controls.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Pauses and resumes the offline match, brings the result panels in and out and pays rewards as
// flying sprites. Pausing sets the time scale to 0 and hides the kick layouts; resuming or
// restarting puts _timeScale back. Menu and rematch requests look at the stored tournament flag
// first, and leaving also at the mission flag, since such matches go through hooks and panels of
// their own. The coin flight runs as a named routine, so that a new match can cut it short.
constexpr double kXpLead = 0.15;
constexpr double kXpFlight = 1.5;
constexpr float kPauseWordsFade = 0.3f;

// An object that is not found is skipped silently, so a renamed widget simply stops moving.
void slide(Component& c, const char* objectName, Vec3 to, float seconds) {
    if (Object* o = c.find(objectName)) ui::slide(*o, to, seconds, Ease::OutCubic);
}
void fadeNamed(Component& c, const char* objectName, float alpha, float seconds) {
    if (Object* o = c.find(objectName)) ui::fade(*o, alpha, seconds);
}
void requestAdvert(Component& c) {
    if (Object* depot = c.find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->requestIntAd();
}
}  // namespace

// The fade takes 0.2 s but the hit areas go at once, so a half-visible button takes no press. With
// canClickBack false, stopFunction also refuses to pause an offline match.
void MainScript::backButtonOutFunction() {
    for (auto& b : backButtons)
        if (b) {
            ui::fade(*b, 0, 0.2f);
            ui::setHitArea(*b, false);
        }
    canClickBack = false;
}

void MainScript::backButtonInFunction() {
    for (auto& b : backButtons)
        if (b) {
            ui::fade(*b, 1, 0.2f);
            ui::setHitArea(*b, true);
        }
    canClickBack = true;
}

// Releases both sides without asking which kick is held. The rematch functions call it first, so a
// held kick does not carry into the new round.
void MainScript::oneButtonRelease() {
    if (Object* o = find(kControlButtonsPanel))
        if (auto* b = o->get<PlayerButtonControls>()) {
            b->twoplayersRed_onebuttonmodeKickRelease();
            b->twoplayersBlue_onebuttonmodeKickRelease();
        }
}

void MainScript::stopFunction() {
    if (ingamePanel) ingamePanel->setActive(true);
    bool offline = settings().getInt("isMultiplayer_") == 0;
    // An online match is not paused here: at most the player is asked about leaving, while goals
    // can count and the match is not over.
    if (!offline && canGoal && !gameEndFlag && onlineHooks.leaveQuestion) onlineHooks.leaveQuestion();
    if (!offline || !canClickBack) return;
    if (auto* fx = menu::effectController::find(engine())) fx->PlayClick();
    time().timeScale = 0;
    stoppedFlag = true;
    fadeNamed(*this, "InGamePanel", 1, 0.4f);
    backButtonOutFunction();
    hideAllLayouts();
    // The kick-off's hint arrows would point at the buttons that just went.
    arrowActivatorStop();
    // The buttons come to 97, 0 and -100. contiuneFunction parks them at 537, 638 and 740, so
    // their order in y is reversed there and the menu button travels furthest, 840 against 440.
    slide(*this, "resumeButton", {0, 97, 0}, 0.4f);
    slide(*this, "rematchButton", {0, 0, 0}, 0.4f);
    slide(*this, "menuButton", {0, -100, 0}, 0.4f);
    if (settings().getInt("isThisMissionMode") == 1 && careerHooks.missionHint) careerHooks.missionHint();
    fadeNamed(*this, "playerinfo_Blue", 0, 0.2f);
    fadeNamed(*this, "playerinfo_Red", 0, 0.2f);
}

void MainScript::pauseWordsBehind(bool behind) {
    fadeNamed(*this, "PausedTitle", behind ? 0 : 1, kPauseWordsFade);
    if (missionEx) ui::fade(*missionEx, behind ? 0 : 1, kPauseWordsFade);
}

// Undoes stopFunction: time, flag, back buttons, layouts and labels. The panel goes through
// closeLater, because switching it off on the spot would cut off the fade and the slides.
void MainScript::contiuneFunction() {
    if (ingamePanel) closeLater(*ingamePanel);
    time().timeScale = _timeScale;
    stoppedFlag = false;
    fadeNamed(*this, "InGamePanel", 0, 0.3f);
    backButtonInFunction();
    slide(*this, "resumeButton", {0, 537, 0}, 0.4f);
    slide(*this, "rematchButton", {0, 638, 0}, 0.4f);
    slide(*this, "menuButton", {0, 740, 0}, 0.4f);
    if (missionEx) ui::slide(*missionEx, {0, 250, 0}, 0.4f);
    showModeLayout();
    fadeNamed(*this, "playerinfo_Blue", 1, 0.2f);
    fadeNamed(*this, "playerinfo_Red", 1, 0.2f);
}

// Unlike contiuneFunction, this leaves stoppedFlag, the layouts and the player labels alone;
// returnMenuinGame hides the layouts and resets the variables after calling it.
void MainScript::returnMenu_inGameWidgetsOutFunction() {
    if (ingamePanel) ingamePanel->setActive(true);
    time().timeScale = _timeScale;
    fadeNamed(*this, "InGamePanel", 0, 0.35f);
    backButtonInFunction();
    slide(*this, "resumeButton", {0, 537, 0}, 0.4f);
    slide(*this, "rematchButton", {0, 638, 0}, 0.4f);
    slide(*this, "menuButton", {0, 740, 0}, 0.4f);
}

// Goes to the main menu only from a plain match. With one of the two flags at 1, that mode's hook
// takes over and nothing is closed here.
void MainScript::returnMenuinGame() {
    bool tournament = settings().getInt("isThisTournamentMatch") == 1,
         mission = settings().getInt("isThisMissionMode") == 1;
    // Their own questions lead out of those matches.
    if (tournament && !mission) {
        if (careerHooks.tournamentSureQuit) careerHooks.tournamentSureQuit();
        return;
    }
    if (mission && !tournament) {
        if (careerHooks.missionSureQuit) careerHooks.missionSureQuit();
        return;
    }
    if (tournament || mission) return;
    if (settings().getInt("isMultiplayer_") == 0 && onlineHooks.advertCheck) onlineHooks.advertCheck();
    if (MainMenuButtonsPanel_) MainMenuButtonsPanel_->setActive(true);
    if (ingamePanel) closeLater(*ingamePanel);
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
    fadeNamed(*this, kMainMenuPanel, 1, 0.55f);
    fadeNamed(*this, "levelPanel", 1, 0.55f);
    returnMenu_inGameWidgetsOutFunction();
    hideAllLayouts();
    resetAllVariablesForQuit();
}

// A mission played by two names its teams; any other match of two leaves the labels empty.
void MainScript::labelSides(bool mission) {
    // Modes 0 and 1 set a player against the computer, 2 and 3 two sides of a kind. Any other
    // value leaves both labels as they were.
    int mode = settings().getInt("sira_customizePanel");
    Object* blue = find("playerinfo_Blue");
    Object* red = find("playerinfo_Red");
    std::string nick = settings().getString("myUserNickName");
    // The game's own words are keys of the texts' table, in English, and follow the
    // language; the player's nickname is a name and stays as it is.
    auto word = [](Object* o, const std::string& w) {
        if (!o) return;
        if (w.empty())
            ui::setText(*o, "");
        else
            ui::setKey(*o, w);
    };
    if (mode == 0 || mode == 1) {
        word(red, "CPU");
        if (nick.empty())
            word(blue, "YOU");
        else if (blue)
            ui::setText(*blue, nick);
        arrowActivatorTrig(1);
    } else if (mode == 2 || mode == 3) {
        // The mission test comes first, so a mission's team names win even with _cpuvscpumode on.
        word(red, mission ? "RED TEAM" : _cpuvscpumode ? "CPU" : "");
        word(blue, mission ? "BLUE TEAM" : _cpuvscpumode ? "CPU" : "");
        if (!_cpuvscpumode) arrowActivatorTrig(2);
    }
}

void MainScript::rematchButtonFunction_InGame() {
    oneButtonRelease();
    // Refused before any panel is closed, so the match stays paused behind the notice.
    if (settings().getInt("isThisTournamentMatch") != 0) {
        youCantRestartOpen();
        return;
    }
    if (endgamePanel) closeLater(*endgamePanel);
    if (ingamePanel) closeLater(*ingamePanel);
    // Resumes first, so that newRound does not start with the time scale still at 0.
    contiuneFunction();
    newRound();
    bool mission = settings().getInt("isThisMissionMode") == 1;
    if (mission && careerHooks.missionRestart) careerHooks.missionRestart();
    labelSides(mission);
    if (!mission && MainMenuButtonsPanel_) MainMenuButtonsPanel_->setActive(true);
}

// The match's last goal hid the layouts, so showModeLayout has to bring them back here. The advert
// is only requested, not shown.
void MainScript::rematchButtonFunction_EndGame() {
    oneButtonRelease();
    if (settings().getInt("isThisTournamentMatch") != 0) {
        youCantRestartOpen();
        return;
    }
    if (endgamePanel) closeLater(*endgamePanel);
    fadeNamed(*this, "levelPanel2", 0, 0.55f);
    requestAdvert(*this);
    whoWins_OutFunctionforRematch();
    backButtonInFunction();
    newRound();
    showModeLayout();
}

// Both banners use the same place at y 178, so the loser's is switched off first.
// redWins_InFunction repeats these positions, and a change belongs in both.
void MainScript::blueWins_InFunction() {
    if (endgamePanel) endgamePanel->setActive(true);
    if (Object* red = find("RedWins")) red->setActive(false);
    if (Object* blue = find("BlueWins")) blue->setActive(true);
    fadeNamed(*this, "EndGamePanel", 1, 0.7f);
    slide(*this, "BlueWins", {0, 178, 0}, 1);
    slide(*this, "menuButtonEndGame", {0, -20, 0}, 0.9f);
    slide(*this, "rematchButtonEndGame", {0, -120, 0}, 0.9f);
    slide(*this, "goldXpEndGame", {-57, -224, 0}, 0.9f);
    fadeNamed(*this, "levelPanel2", 1, 0.9f);
    backButtonOutFunction();
}

void MainScript::redWins_InFunction() {
    if (endgamePanel) endgamePanel->setActive(true);
    if (Object* blue = find("BlueWins")) blue->setActive(false);
    if (Object* red = find("RedWins")) red->setActive(true);
    fadeNamed(*this, "EndGamePanel", 1, 0.7f);
    slide(*this, "RedWins", {0, 178, 0}, 1);
    slide(*this, "menuButtonEndGame", {0, -20, 0}, 0.9f);
    slide(*this, "rematchButtonEndGame", {0, -120, 0}, 0.9f);
    slide(*this, "goldXpEndGame", {-57, -224, 0}, 0.9f);
    fadeNamed(*this, "levelPanel2", 1, 0.9f);
    backButtonOutFunction();
}

// Both banners go out, so the caller need not know who won. The menu and rematch buttons each rise
// by 784, from -20 to 764 and from -120 to 664, and stay 100 apart. Closing endgamePanel is left
// to the caller.
void MainScript::whoWins_OutFunctionforRematch() {
    time().timeScale = _timeScale;
    fadeNamed(*this, "EndGamePanel", 0, 0.3f);
    slide(*this, "BlueWins", {0, 700, 0}, 0.4f);
    slide(*this, "RedWins", {0, 700, 0}, 0.4f);
    slide(*this, "menuButtonEndGame", {0, 764, 0}, 0.4f);
    slide(*this, "rematchButtonEndGame", {0, 664, 0}, 0.4f);
    slide(*this, "goldXpEndGame", {-57, 564, 0}, 0.4f);
    backButtonInFunction();
}

// returnMenuinGame may hand over to a hook and return early, so the result widgets are sent away
// before it is called.
void MainScript::whoWins_OutFunction() {
    whoWins_OutFunctionforRematch();
    fadeNamed(*this, "levelPanel2", 0, 0.3f);
    fadeNamed(*this, "levelPanel", 1, 0.3f);
    if (endgamePanel) closeLater(*endgamePanel);
    returnMenuinGame();
    backButtonInFunction();
}

// --- reward fly-ins ---

void MainScript::GoldVer(int AltinMiktari, Vec3, Vec3, int animasyondakiAltinGorselSayisi) {
    // The two positions passed in are not used; coinFlight looks up goldBar itself. endCoinFlight
    // stops the routine by this name.
    startRoutine("CoShowTweenMotion1", coinFlight(AltinMiktari, animasyondakiAltinGorselSayisi));
}

Routine MainScript::coinFlight(int gold, int coinCount) {
    Object* bar = find("goldBar");
    Vec3 end = bar ? bar->localPosition() : Vec3(500, 290, 0);
    Routine flight = coins.run(this, gold, end, coinCount, 0, true);
    co_await flight;
    // A stopped flight never gets here, which is why endCoinFlight refreshes the texts itself.
    for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextUpdate();
}

// Forty coins take ten seconds to leave; a new match does not wait for the last
// of an earlier reward. The gold was paid when the flight began, or is paid now.
void MainScript::endCoinFlight() {
    // Stopped before the clearing, or the routine could send out more coins after it.
    stopRoutine("CoShowTweenMotion1");
    coins.clearFlying();
    for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextUpdate();
}

void MainScript::XpVer(float xpMiktari, Vec3, int animasyondakiXpGorselSayisi) {
    startRoutine("XpNum", XpNum(xpMiktari, animasyondakiXpGorselSayisi));
}

Routine MainScript::XpNum(float xpMiktari, int sprites) {
    // A fly-in cut off before its gain still pays it, once.
    struct Pending {
        Settings* s;
        float amount;
        std::function<void(Settings&, float)> store;
        bool paid = false;
        // Runs when the coroutine's frame is destroyed, so it also covers a routine stopped during
        // the wait. The hook was copied at the start, but the Settings pointer must still be valid
        // at that moment.
        ~Pending() {
            if (!paid && store) store(*s, amount);
        }
    } pending{&settings(), xpMiktari, careerHooks.storeXp};
    co_await waitSeconds(kXpLead);
    // Set before showXp is called, so the destructor does not store the same amount again.
    pending.paid = true;
    if (careerHooks.showXp) careerHooks.showXp(xpMiktari);
    Object* tmpl = xpPrefab1.get();
    Object* root = find("UI Root");
    // The gain has been handed on by now, so a missing template or root costs only the sprites.
    if (!tmpl || !root) co_return;
    Object* bar = find("levelPanel2");
    Vec3 end = bar ? bar->localPosition() : Vec3(0, 290, 0);
    for (int i = 0; i < sprites; ++i) {
        Object& sprite = object().scene().instantiate(*tmpl, root);
        sprite.setActive(true);
        sprite.setLocalPosition(Vec3(random().range(-60.0f, 60.0f), random().range(-40.0f, 40.0f), 0));
        sprite.setLocalScale(Vec3(1));
        ui::fade(sprite, 1, 0.25f);
        ui::slide(sprite, end, static_cast<float>(kXpFlight), Ease::InOutSine);
        // The same 1.5 s as the slide, so a sprite disappears as it arrives.
        object().scene().destroy(sprite, kXpFlight);
    }
}

}  // namespace qb::soccer
