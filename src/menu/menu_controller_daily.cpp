// The party menu's side of the daily reward: the panel over the shade and the
// claim sequence that announces the amount and flies the coins in.
#include "menu/coin_fly_in.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {

// The canvas fades of the panel: linear, on game time.
void fadeCanvas(Object* canvas, float alpha, float seconds) {
    // A missing canvas, or one without a Widget, is skipped without any fade.
    auto* w = canvas ? canvas->get<Widget>() : nullptr;
    if (!w) return;
    // Starting from the present alpha lets a fade that interrupts another continue without a jump.
    float from = w->alpha;
    tween::value(
        from, alpha, seconds, [w](float a) { w->alpha = a; }, Ease::Linear, w);
}
void interactable(Object* canvas, bool on) {
    if (auto* w = canvas ? canvas->get<Widget>() : nullptr) w->interactable = on;
}

// Until the fly-in has taken the amount over, a claim cut short still pays it.
struct ClaimGuard {
    Settings* settings;
    int amount;
    bool handedOver = false;
    // If the claim is destroyed during its first wait, the amount is added to currentGold_
    // directly. After the handover this does nothing, so the gold is not paid twice.
    ~ClaimGuard() {
        if (!handedOver) CoinFlyIn::credit(*settings, "currentGold_", amount);
    }
};

}  // namespace

// The shade is shared with the lobby start sequence, which opens and closes it through the same
// pair of methods.
void MenuController::openMultiUI() {
    if (!fakeShadDailyNMulti) return;
    fakeShadDailyNMulti->setActive(true);
    ui::fade(*fakeShadDailyNMulti, 1, 0.3f);
}

void MenuController::closeMultiUI() {
    if (fakeShadDailyNMulti) startRoutine("panelDeaktif", panelDeaktif(fakeShadDailyNMulti));
}

void MenuController::dailyRewPanelOpen() {
    openMultiUI();
    // While this is up, the gold panel and the not-enough-gold panel refuse to open.
    dailyRewardOpenFlag = true;
    if (dailyRewPanel) {
        dailyRewPanel->setActive(true);
        ui::fade(*dailyRewPanel, 1, 0.3f);
    }
    if (dailyRewPanelCanvas) dailyRewPanelCanvas->setActive(true);
    dailyAc();
    if (dailyRewUiClickButton) dailyRewUiClickButton->setActive(false);
    log::debug("daily open");
}

void MenuController::dailyAc() {
    fadeCanvas(dailyRewPanelCanvas.get(), 1, 0.25f);
    interactable(dailyRewPanelCanvas.get(), true);
}

void MenuController::closeDailyFull() {
    fadeCanvas(dailyRewPanelCanvas.get(), 0, 0.35f);
    // Input goes off at the start of the fade, so the buttons cannot be pressed while the panel is
    // still partly visible.
    interactable(dailyRewPanelCanvas.get(), false);
    dailyRewPanelClose();
}

void MenuController::dailyRewPanelClose() {
    closeMultiUI();
    dailyRewardOpenFlag = false;
    if (dailyRewPanel) startRoutine("panelDeaktif", panelDeaktif(dailyRewPanel));
    if (dailyRewPanelCanvas) startRoutine("panelDeaktif", panelDeaktif(dailyRewPanelCanvas));
    if (dailyRewPanel) ui::fade(*dailyRewPanel, 0, 0.2f);
    // Gives back the button that dailyRewPanelOpen hid.
    if (dailyRewUiClickButton) dailyRewUiClickButton->setActive(true);
    log::debug("daily close");
}

Routine MenuController::claimclaim(int GoldAmounth) {
    // Has to exist before the first wait, since from here on the routine can be cut short.
    ClaimGuard guard{&settings(), GoldAmounth};
    // Takes the back key away from the panel and also blocks a new quit prompt until the sequence
    // is over.
    dailyRewardcanClosable = false;
    fadeCanvas(dailyRewPanelCanvas.get(), 0, 0.25f);
    std::string text = localized("daily.banner", std::to_string(GoldAmounth));
    for (auto* label : {dailyrewLabelAmounthtext1.get(), dailyrewLabelAmounthtext2.get()})
        if (label) ui::setText(*label, text);
    // Matches the 0.25 s fade above, so the coins start once the canvas is gone.
    co_await waitSeconds(0.25);
    // No wait may come between this and GoldVer: a cut there would leave the amount with neither
    // the guard nor the fly-in.
    guard.handedOver = true;
    GoldVer(GoldAmounth, Vec3(0), goldTarget(), kDailyCoins, 0);
    // The panel stays away for 1.25 s, returns over 0.25 s and then closes, 1.75 s after the claim
    // began.
    co_await waitSeconds(1.25);
    fadeCanvas(dailyRewPanelCanvas.get(), 1, 0.25f);
    co_await waitSeconds(0.25);
    dailyRewardcanClosable = true;
    closeDailyFull();
}

}  // namespace qb::menu
