// The menu's every-frame step, the settings panel with the effects switch, the
// back-key chain and the quit countdown.
#include "menu/customization.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/debug_keys.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
// Runs the menu's per-frame work and decides who gets the back key. Each frame the labels and the
// online button are refreshed first, then the key goes down a fixed order of open panels, the
// customization screen and finally the quit prompt. The panels and this chain meet only in the
// open flags, which the open and close methods set. Leaving takes two presses: the first starts a
// countdown routine that raises quitFlag, and a second one while the flag is up quits the app.
// Cancelling has to stop that routine as well as lower the flag.
constexpr float kSwitchFade = 0.1f;
}

void MenuController::onFrame() {
    formRefresh();
    onlineButtonState();
    infoLabelRefresh();
    goldBarLabelsRegularUpdate();
    // Wipes all settings and reloads the current scene. The early return keeps the back-key chain
    // from running on flags and settings that belong to the state just thrown away.
    if (debugKeyPressed(engine(), "Keypad 0")) {
        log::debug("Prefler temizlendi.");
        settings().deleteAll();
        engine().loadScene(engine().scene().name());
        return;
    }
    backKeyChain();
}

void MenuController::SettingsMenuIn() {
    gameSettingsOpenFlag = true;
    if (settingsPanel) settingsPanel->setActive(true);
    if (Object* p = find("SettingsPanel")) ui::fade(*p, 1, kSwitchFade);
}

void MenuController::SettingsMenuOut() {
    if (settingsPanel) startRoutine("panelDeaktif", panelDeaktif(settingsPanel));
    // The flag drops at once, not at the end of the fade, so a back press during the fade already
    // goes to the next holder in the chain.
    gameSettingsOpenFlag = false;
    if (Object* p = find("SettingsPanel")) ui::fade(*p, 0, kSwitchFade);
}

// Status 0 is shown as a sprite at scale 1 and full alpha, status 1 as one grown to 2 and faded
// out. Pressing at 0 stores 1, pressing at any other value stores 0. The setting changes even when
// the sprite is missing.
void MenuController::effectToggleFunction() {
    Object* sprite = find("effectsToggleSprite");
    if (settings().getInt("effectToggleStatus") == 0) {
        settings().setInt("effectToggleStatus", 1);
        if (sprite) {
            ui::scale(*sprite, Vec3(2), kSwitchFade);
            ui::fade(*sprite, 0, kSwitchFade);
        }
    } else {
        settings().setInt("effectToggleStatus", 0);
        if (sprite) {
            ui::scale(*sprite, Vec3(1), kSwitchFade);
            ui::fade(*sprite, 1, kSwitchFade);
        }
    }
}

// The first condition that holds claims the frame, pressed or not, so everything below it, the
// quit prompt included, is unreachable while a panel is open. One press therefore closes one
// thing.
void MenuController::backKeyChain() {
    Input* input = engine().findSystem<Input>();
    bool back = input && input->backPressed();
    Settings& st = settings();
    bool ready = st.getInt("readyToPlayFull") == 1;
    struct Row {
        bool holds;
        void (MenuController::*action)();
    };
    // Row order is priority. The table is rebuilt each frame from the current flags. Rows with a
    // second condition let the key fall through while it fails: during a claim
    // dailyRewardcanClosable is false, so the daily panel neither closes nor holds the chain.
    const Row rows[] = {
        {gameSettingsOpenFlag, &MenuController::SettingsMenuOut},
        {removeAdsPanelOpenFlag, &MenuController::removeAdsPanelOut},
        {rateUsOpenFlag, &MenuController::rateUsPanelOutLater},
        {dailyRewardOpenFlag && dailyRewardcanClosable, &MenuController::closeDailyFull},
        {selectAgeSetFlag && st.getInt("ageFirstSelected") == 1, &MenuController::selectAgeSetClose},
        {inInsuffGoldOpenFlag, &MenuController::inInsuffGoldPanelClose},
        {inClickGoldOpenFlag, &MenuController::inGoldPanelClose},
        {inFirstLanguageOpenFlag && st.getInt("inFirstLanguageSelected") == 1,
         &MenuController::inFirstLanguageClose},
        {playerCountPanelOpenFlag, &MenuController::PlayerCountPanelClose},
        {tankMapSelectOpenFlag, &MenuController::tankMapPanelClose},
        {combatMapSelectOpenFlag, &MenuController::combatMapPanelClose},
        {infoMatchSettingsOpenFlag, &MenuController::infoMatchSettingsPanelClose},
        {infoAboutGameFlag, &MenuController::infoAboutGamePanelClose},
        {tankMatchSettingsPanelOpenFlag, &MenuController::TankMatchSettingsPanelClose},
        {combatMatchSettingsPanelOpenFlag, &MenuController::CombatMatchSettingsPanelClose},
        {sumoMatchSettingsPanelOpenFlag, &MenuController::SumoMatchSettingsPanelClose},
    };
    for (const Row& r : rows) {
        if (!r.holds) continue;
        if (back) (this->*r.action)();
        // Returning without a press matters too: it keeps the lower rows idle while this one
        // holds.
        return;
    }
    if (blueCostimizeEnable) {
        if (back)
            if (Customization* c = customization()) c->closeCustomize();
        return;
    }
    // First press. The return below keeps the same press from reaching the quit test, which could
    // otherwise pass at once if starting the routine raises quitFlag immediately.
    if (!quitFlag && dailyRewardcanClosable && ready) {
        if (!back) return;
        if (quitPanelObj) quitPanelObj->setActive(true);
        if (Object* counter = find("quittimercounter")) ui::setText(*counter, "3");
        // An older countdown must go first, or its tail would overwrite the counter and lower
        // quitFlag in the middle of the new one.
        stopRoutine("quitFunction");
        startRoutine("quitFunction", quitFunction());
        return;
    }
    if (quitFlag && ready && back) {
        log::debug("App quit");
        engine().device().quit();
    }
}

// The counter shows 3 for 1.4 s, 2 for 2 s, 1 for 2 s and 0 for 1 s, so a second press has 6.4 s
// to quit.
Routine MenuController::quitFunction() {
    Object* panel = find("quitPanel");
    Object* counter = find("quittimercounter");
    if (panel) ui::fade(*panel, 1, 0.3f);
    quitFlag = true;
    co_await waitSeconds(1.4);
    if (counter) ui::setText(*counter, "2");
    co_await waitSeconds(2);
    if (counter) ui::setText(*counter, "1");
    co_await waitSeconds(2);
    if (counter) ui::setText(*counter, "0");
    co_await waitSeconds(1);
    // Lowered before the fade-out begins, so a press during the fade counts as a new first press
    // and does not quit.
    quitFlag = false;
    if (panel) ui::fade(*panel, 0, 0.35f);
    if (quitPanelObj) startRoutine("panelDeaktif", panelDeaktif(quitPanelObj));
}

// The stopped routine never reaches its own reset, so the fade-out and the lowering of quitFlag
// are repeated here.
void MenuController::quitBackFunction() {
    stopRoutine("quitFunction");
    if (Object* panel = find("quitPanel")) ui::fade(*panel, 0, 0.3f);
    quitFlag = false;
    log::debug("quit iptal edildi");
}

}  // namespace qb::menu
