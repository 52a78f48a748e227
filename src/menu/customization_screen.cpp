// The kit screen: seat tabs, paging through the kits, buying a locked kit, and
// leaving by cancel (the worn kits stay) or by confirm (the browsed kits are worn).
#include "menu/customization.h"
#include "menu/figure_skin.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
constexpr float kUniformButtonScale = 3.14f;
constexpr float kRowScale = 3, kRowChosen = 3.65f;
constexpr float kCloseFade = 0.2f;
constexpr float kSlideSeconds = 0.35f;

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
// The skin is looked for among the figure's children. A null figure or one without a skin is
// passed over, so callers need no test of their own.
void wear(Object* figure, const ImagePtr& kit) {
    if (auto* skin = figure ? figure->getInChildren<FigureSkin>(true) : nullptr) skin->setKit(kit);
}
}  // namespace

void Customization::hideBuyButtons() {
    for (auto& b : buyButtons) show(b, false);
}

// Compares text, so anything other than "1" hides the button rather than leaving it as it was.
void Customization::showStartWhenOpen() { show(_1playerStartButton, currentStartStatus == "1"); }

void Customization::openCustomize() {
    if (m) m->blueCostimizeEnable = true;
    // The blue flag above is already raised when a multiplayer session leaves here.
    if (settings().getInt("isMultiplayer_") != 0) return;
    int tab = settings().getInt("sira_customizePanel");
    // seatTab indexes its arrays with the tab unchecked, so a stored number outside 0 to 3 must be
    // stopped here.
    if (tab >= 0 && tab < kKitSeats) {
        seatTab(tab);
        for (auto& t : seatTabs) show(t, true);
        if (tab == 0) show(BackgroundBlue, true);
    }
    if (uniformButton) {
        uniformButton->setLocalScale(Vec3(kUniformButtonScale));
        setWiggle(*uniformButton, true);
    }
    int count = m ? m->playerCount : 0;
    if (count < 1 || count > 4) return;
    // A lone player still gets four rows because the other three seats are bots. With two players,
    // rows 0 and 1 show and rows 2 and 3 are hidden.
    int rows = count == 1 ? 4 : count;
    for (int i = 0; i < kKitSeats; ++i) show(playerLocalCustObjs[i], i < rows);
}

// Needs a seat from 0 to 3. All rows and name fields are first put back to their resting state,
// then the chosen seat alone is enlarged and given its field, so no trace of the previous tab
// remains.
void Customization::seatTab(int seat) {
    currentSeat_ = seat;
    formakontrol();
    for (int i = 0; i < kKitSeats; ++i) {
        show(dummies[i], i == seat);
        show(changeArrows[i], i == seat);
        show(counterForms[i], i == seat);
    }
    for (int i = 0; i < kKitSeats; ++i) {
        if (playerLocalCustObjs[i]) playerLocalCustObjs[i]->setLocalScale(Vec3(kRowScale));
        show(playerNamesInputObj[i], false);
    }
    for (auto& b : playerBotNamesInputObj) show(b, false);
    if (playerLocalCustObjs[seat]) playerLocalCustObjs[seat]->setLocalScale(Vec3(kRowChosen));
    if (BackgroundBlue) ui::setTint(*BackgroundBlue, custBgColors[seat]);
    bool bots = m && m->playerCount == 1;
    // Bot fields start at seat 1, hence the shift by one: in a one-player game seat 2 uses bot
    // field 1. Seat 0 has the player's own field in either case.
    if (seat == 0)
        show(playerNamesInputObj[0], true);
    else
        show(bots ? playerBotNamesInputObj[seat - 1] : playerNamesInputObj[seat], true);
}

// Moves a seat's browsed kit one place and previews it on the figures. The worn key is not written
// here, which is what lets cancel keep the old kit.
void Customization::page(int seat, int step) {
    const KitSeat& keys = kKitSeatKeys[seat];
    int b = settings().getInt(keys.browsed);
    // Wraps at both ends: with a range of 40, a step on from 39 gives 0 and a step back from 0
    // gives 39. A step of zero counts as a step back.
    int next = step > 0 ? (b + 1 >= customizeRange ? 0 : b + 1) : (b <= 0 ? customizeRange - 1 : b - 1);
    settings().setInt(keys.browsed, next);
    const ImagePtr& kit = kits.kit(seat, next);
    if (Object* painted = paintedDummies[seat].get()) wear(painted->child("Base_mesh"), kit);
    for (auto& figure : menuPlayers[seat]) wear(figure.get(), kit);
    // The bounds are tested before the lock table is read; a number outside the forty kits counts
    // as open.
    bool locked = next >= 0 && next < kKitCount && formalarLockStatus[seat][next];
    if (locked) {
        // Start and buy exclude each other: a locked kit hides start and shows this seat's buy
        // button alone.
        show(_1playerStartButton, false);
        for (int i = 0; i < kKitSeats; ++i) show(buyButtons[i], i == seat);
        if (priceLabels[seat] && next < static_cast<int>(formaFiyatListesiGold.size()))
            ui::setText(*priceLabels[seat], formaFiyatListesiGold[next]);
    } else {
        hideBuyButtons();
        showStartWhenOpen();
    }
    showBrowsed(seat);
}

// Buys the seat's browsed kit, so it acts on whatever page last stored for that seat.
void Customization::buyForm(int seat) {
    const KitSeat& keys = kKitSeatKeys[seat];
    int b = settings().getInt(keys.browsed);
    int price =
        b >= 0 && b < static_cast<int>(formaFiyatListesiGoldint.size()) ? formaFiyatListesiGoldint[b] : 0;
    // Tested before anything is written, so a refusal leaves the gold and the worn kit unchanged.
    // An exact balance is enough: 200 gold buys a kit priced 200 and leaves 0.
    if (settings().getInt("currentGold_") < price) {
        log::debug("no money");
        if (m) m->inInsuffGoldPanelOpen();
        return;
    }
    log::debug("buy with gold");
    if (m) m->CoinSpendingPlay();
    settings().setInt("currentGold_", settings().getInt("currentGold_") - price);
    // The bought kit is worn at once, without waiting for confirm, so a later cancel does not undo
    // it.
    settings().setInt(keys.worn, b);
    statusBuy(seat);
    hideBuyButtons();
    showStartWhenOpen();
}

// Shared by cancel and confirm. Confirm must store the worn keys before calling it, because the
// seats are repainted here.
void Customization::closeCommon() {
    hideBuyButtons();
    for (int seat = 0; seat < kKitSeats; ++seat) paintWorn(seat);
    if (customizeMainPanelObj) ui::fade(*customizeMainPanelObj, 0, kCloseFade);
    for (auto& d : dummies) show(d, false);
    for (auto& t : seatTabs) show(t, false);
}

void Customization::closeCustomize() {
    if (m) m->blueCostimizeEnable = false;
    // Ends an earlier run of the same name, so a second press starts the close over instead of
    // running two at once.
    stopRoutine("closeCustomizenum");
    startRoutine("closeCustomizenum", closeCustomizenum());
}

Routine Customization::closeCustomizenum() {
    closeCommon();
    // Lasts as long as the fade begun in closeCommon; hiding the panel sooner would cut the fade
    // short.
    co_await waitSeconds(0.2);
    show(BackgroundBlue, true);
    show(customizeMainPanelObj, false);
    co_await waitSeconds(0.1);
    if (m) m->PlayerCountPanelOpen();
}

void Customization::successcloseCustomize() {
    if (m) m->blueCostimizeEnable = false;
    stopRoutine("successCloseCustomizenum");
    startRoutine("successCloseCustomizenum", successCloseCustomizenum());
}

Routine Customization::successCloseCustomizenum() {
    // Every browsed kit is worn, locked or not: a locked one keeps the worn kit.
    for (int seat = 0; seat < kKitSeats; ++seat) {
        const KitSeat& keys = kKitSeatKeys[seat];
        int b = settings().getInt(keys.browsed);
        // A browsed number that is locked or out of range leaves the worn key alone: with kit 3
        // worn and a locked kit 7 browsed, the seat keeps 3.
        bool open = b >= 0 && b < kKitCount && !formalarLockStatus[seat][b];
        if (open) settings().setInt(keys.worn, b);
    }
    closeCommon();
    co_await waitSeconds(0.2);
    show(customizeMainPanelObj, false);
}

Routine Customization::panelDeaktif(Ref<Object> g) {
    co_await waitSeconds(0.3);
    if (g) g->setActive(false);
}

void Customization::BlueCustomPanelIn() {
    show(BackgroundBlue, true);
    if (m) m->blueCostimizeEnable = true;
    if (Object* p = find("BlueCustomizePanel")) {
        ui::fade(*p, 1, kSlideSeconds);
        ui::slide(*p, {0, 10, 0}, kSlideSeconds, Ease::OutBack);
    }
}

void Customization::BlueCustomPanelOut() {
    if (m) m->blueCostimizeEnable = false;
    if (Object* p = find("BlueCustomizePanel")) {
        ui::fade(*p, 0, kSlideSeconds);
        ui::slide(*p, {0, 1200, 0}, kSlideSeconds, Ease::InBack);
    }
    // The backdrop goes off later, through the routine, so it stays up while the panel starts to
    // leave.
    startRoutine("panelDeaktif", panelDeaktif(BackgroundBlue));
}

// Draws two kit numbers per opponent, bounded by the length of the first kit list. Opponents
// beyond the end of either result vector are skipped for that vector.
void Customization::foundOppForms(int oppCount) {
    int n = static_cast<int>(kits.lists[0].size());
    for (int i = 0; i < oppCount; ++i) {
        if (i < static_cast<int>(oppFoundedForms1.size())) oppFoundedForms1[i] = random().range(0, n);
        if (i < static_cast<int>(oppFoundedForms2.size())) oppFoundedForms2[i] = random().range(0, n);
    }
}

}  // namespace qb::menu
