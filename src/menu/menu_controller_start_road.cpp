// The road into a local party game: the count panel, the step to the kit
// screen, the start, the seat names and the click sound.
#include "menu/customization.h"
#include "menu/kit_lists.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/input_field.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
constexpr float kCountButtonScale = 3, kCountButtonChosen = 3.35f;
constexpr double kClickGap = 0.1;  // seconds of game time between two click sounds
constexpr double kToKitScreen = 0.3;

// Stricter than a bare stoi: the whole text must be used up, so "3" gives 3 but "3x" gives 0.
// Empty or overflowing text throws and also gives 0, which highlights no count button.
int parseCount(const std::string& text) {
    try {
        size_t used = 0;
        int v = std::stoi(text, &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

void MenuController::startGameFULL() {
    settings().setInt("isMultiplayer_", 0);
    // SelectPlayerCount reads this key: the value 1 makes a local choice lead on to the kit
    // screen.
    settings().setInt("cameLocalGamePlay", 1);
    PlayerCountPanelOpen();
}

void MenuController::PlayerCountPanelOpen() {
    if (playerCountPanelOpenFlag) return;
    // The buttons and figures are brought up to date before the panel becomes visible.
    UpdatePlayerCount(std::to_string(playerCount));
    openPanel(PlayerCountPanel.get(), playerCountPanelOpenFlag);
}

void MenuController::PlayerCountPanelClose() {
    closePanel(PlayerCountPanel.get(), playerCountPanelOpenFlag);
    settings().setInt("cameLocalGamePlay", 1);
}

// Branches on isMultiplayer_. With 1 the count is stored and shown and the panel stays open; with
// 0 the panel also closes and the kit step may start; other values are ignored.
void MenuController::SelectPlayerCount(const std::string& Count) {
    int online = settings().getInt("isMultiplayer_");
    int n = parseCount(Count);
    if (online != 0) {
        if (online != 1) return;
        settings().setInt("playerCount", n);
        playerCount = n;
        UpdatePlayerCount(Count);
        return;
    }
    if (settings().getInt("cameLocalGamePlay") == 1) {
        // Stopping first keeps a second quick choice from running two kit steps side by side; the
        // wait begins again instead.
        stopRoutine("spcToCustNum");
        startRoutine("spcToCustNum", spcToCustNum());
    }
    settings().setInt("playerCount", n);
    playerCount = n;
    UpdatePlayerCount(Count);
    PlayerCountPanelClose();
}

// Resets all count buttons before enlarging the chosen one, so at most one stands out. It changes
// only what is shown; storing the count is left to the caller.
void MenuController::UpdatePlayerCount(const std::string& Count) {
    int n = parseCount(Count);
    for (auto& b : PlayerCountButtons) {
        if (!b) continue;
        b->setLocalScale(Vec3(kCountButtonScale));
        setWiggle(*b, false);
    }
    // A count that was never stored highlights no button.
    if (n >= 1 && n <= 4 && PlayerCountButtons[n - 1]) {
        PlayerCountButtons[n - 1]->setLocalScale(Vec3(kCountButtonChosen));
        setWiggle(*PlayerCountButtons[n - 1], true);
    }
    // All figures go off first, then those of the current game come on. A gameType that is not in
    // the carousel leaves them all hidden.
    for (auto& figures : playerCountGameObjects)
        for (auto& f : figures)
            if (f) f->setActive(false);
    for (int i = 0; i < kCarouselGames; ++i)
        if (gameType == kCarousel[i].gameType)
            for (auto& f : playerCountGameObjects[i])
                if (f) f->setActive(true);
    if (gameType == "Combat") {
        stopRoutine("menuCombatPlayerGunAnimNum");
        startRoutine("menuCombatPlayerGunAnimNum", menuCombatPlayerGunAnimNum());
    }
}

// Runs as a routine: it waits 0.3 seconds, during which the count panel can close, and then
// prepares and opens the kit screen. Without a Customization on this object it ends after marking
// the game as local.
Routine MenuController::spcToCustNum() {
    co_await waitSeconds(kToKitScreen);
    Settings& st = settings();
    st.setInt("isMultiplayer_", 0);
    Customization* c = customization();
    if (!c) co_return;
    c->currentStartStatus = "1";
    st.setInt("sira_customizePanel", 0);
    // Copies each seat's worn value over its browsed value before the screen opens, so a choice
    // left over from earlier browsing is dropped.
    for (const KitSeat& seat : kKitSeatKeys) st.setInt(seat.browsed, st.getInt(seat.worn));
    if (Object* root = c->customizeMainPanelObj.get()) {
        root->setActive(true);
        ui::fade(*root, 1, 0.1f);
    }
    c->openCustomize();
}

// The stored gameType doubles as the scene name. If no such scene exists, a notice is shown
// instead, provided a handler is set.
void MenuController::startGameFULL2() {
    settings().setInt("isMultiplayer_", 0);
    std::string scene = settings().getString("gameType");
    if (engine().scenes().find(scene))
        engine().loadScene(scene);
    else if (showNotice)
        showNotice(localized("notice.gameSoon"));
}

void MenuController::saveLocalUsername(Object* bar) {
    if (!bar) return;
    // Maps the widget name to its settings key. Bot keys count one lower than the widgets:
    // Bot2_Username is stored as localBotname_Player1, whose default is BOT-2.
    static const std::pair<const char*, const char*> kFields[] = {
        {"Player2_Username", "localUsername_Player2"}, {"Player3_Username", "localUsername_Player3"},
        {"Player4_Username", "localUsername_Player4"}, {"Bot2_Username", "localBotname_Player1"},
        {"Bot3_Username", "localBotname_Player2"},     {"Bot4_Username", "localBotname_Player3"},
    };
    for (auto& [name, key] : kFields) {
        if (bar->name() != name) continue;
        Object* area = bar->child("Bar") ? bar->child("Bar")->child("Input Area") : nullptr;
        if (auto* field = area ? area->get<InputField>() : nullptr) settings().setString(key, field->text());
        return;
    }
}

void MenuController::ButtonClickPlay() {
    // A negative lastButtonClick switches the gap test off, so the first click is not held back by
    // the clock. The time is stored only after a sound is played; muted clicks do not move it.
    if (time().time - lastButtonClick < kClickGap && lastButtonClick >= 0) return;
    if (effectsOff()) return;
    play(buttonClickSound);
    lastButtonClick = time().time;
}

}  // namespace qb::menu
