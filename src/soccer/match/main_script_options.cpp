// The match controller's options restored at start, the settings toggles, the
// small panels of the soccer menu and the work of every frame.
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/physics/physics.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Reads the saved options into flags, widgets and sound sources, then keeps them in step as the
// player toggles them. startInit does the first pass; each toggle function stores the new value
// and applies it at once. The stored values do not share one meaning: 0 is on for music and
// effects but off for replays and endless mode. onFrame serves the debug keys and works out
// goalThreshold anew each time.
constexpr float kToggleSeconds = 0.1f;
constexpr int kPartyMenuIndex = 0;

void enableSources(Engine& e, const char* tag, bool on) {
    for (Object* o : e.scene().findAllWithTag(tag))
        if (auto* src = o->get<SoundSource>()) src->setEnabled(on);
}
}  // namespace

// Off means twice the size and transparent, so a mark swells as it fades and shrinks back to 1
// when switched on.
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
    // Done once: the first start chooses one-button mode without replays, then marks itself as
    // done.
    if (s.getInt("firstStartStatus") == 0) {
        s.setInt("twoButtonsToggleStatus", 1);
        s.setInt("replaysToggleStatus", 0);
        s.setInt("firstStartStatus", 1);
    }
    auto hideMark = [&](const char* n) {
        if (Object* mark = find(n)) {
            ui::setAlpha(*mark, 0);
            // Takes a mark of scale 1 straight to 2, the size toggleMark gives when off, so the
            // next switch on can animate back from there.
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
    // Nonzero means one button, so the two-buttons mark stays visible only at 0.
    oneButtonMode = s.getInt("twoButtonsToggleStatus") != 0;
    if (oneButtonMode) hideMark("twoButtonsToggleSprite");
    endlessMode = s.getInt("endlessToggleStatus") != 0;
    toggleMark("endlessToggleSprite", endlessMode);
    if (s.getInt("REPLAYFULLCLOSE") == 1 && replayOpenButtoninSetMenu)
        replayOpenButtoninSetMenu->setActive(false);
    // u is set here, after the 0.1 s wait, and only if there is a ball, so code that uses it has
    // to test for null.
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
    // Anything but 1 counts as off, the same reading as in startInit.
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
    // goalThreshold follows in the next onFrame, unless a mission sets its own.
    endlessMode = v == 1;
    toggleMark("endlessToggleSprite", v == 1);
}

// The flag is set even without a panel, so it says that an opening was asked for, not that
// something is visible. Only a real panel has its count raised.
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

// Does not go through closePanel alone, because the canvas has to close too and the level panel to
// come back.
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

void MainScript::backToPartyMenu() {
    resetAllVariablesForQuit();
    engine().loadScene(kPartyMenuIndex);
}

// --- every frame ---

void MainScript::onFrame() {
    Settings& s = settings();
    // Puts the ball at red's end with blue on 4. paintScores is not called, so the scores shown
    // stay old until the next painting.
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
    // Called in every frame without a key test here, so the hook has to check the key itself.
    if (careerHooks.backKey) careerHooks.backKey();
    // topReset makes one of the flags true, so after a kick-off the button is left as it is until
    // both are false again.
    if (!blueAttacking && !redttacking && replayOpenButtonMainMenu)
        replayOpenButtonMainMenu->setActive(replayMode);
    // A mission's threshold wins over endless mode: with 3 set and endless on, the result is 3. A
    // value written elsewhere lasts only until the next frame.
    goalThreshold = missionGoalThreshold > 0 ? missionGoalThreshold
                    : endlessMode            ? kEndlessThreshold
                                             : kGoalThreshold;
}

}  // namespace qb::soccer
