/*
 * Keeps the worn kit, the browsed kit and the locks of each seat in the settings, with the locks
 * and worn kits mirrored in arrays. The first frame loads or creates the locks, reads the worn
 * kits and paints the figures. Browsing changes only the browsed key until formakontrol() commits
 * or reverts it.
 */
#include "menu/customization.h"

#include "menu/figure_skin.h"
#include "menu/menu_controller.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
void wear(Object* figure, const ImagePtr& kit) {
    if (!figure) return;
    if (auto* skin = figure->getInChildren<FigureSkin>(true)) skin->setKit(kit);
}
}  // namespace

Customization::Customization() {
    // Everything is locked except kit 0, the same state that setet() stores on a first run.
    for (auto& seat : formalarLockStatus) {
        seat.fill(true);
        seat[0] = false;
    }
}

void Customization::onCreate() {
    m = object().get<MenuController>();
    customizeRange = static_cast<int>(kits.lists[0].size());
    kits.rebuild(Red_forma1, Green_forma1, Yellow_forma1);
}

void Customization::onFirstFrame() {
    setet();
    readWorn();
    paintAll();
    for (int seat = 0; seat < kKitSeats; ++seat)
        if (Object* d = dummies[seat].get()) startDummyPositions[seat] = d->position();
}

void Customization::setet() {
    settings().setInt("sira_customizePanel", 0);
    // A nonzero FirstLogin means the locks have been stored before, so they are loaded and not
    // reset.
    if (settings().getInt("FirstLogin") != 0) {
        for (int seat = 0; seat < kKitSeats; ++seat)
            for (int k = 0; k < kKitCount; ++k)
                formalarLockStatus[seat][k] = settings().getInt(kitLockKey(seat, k)) != 0;
        return;
    }
    for (int seat = 0; seat < kKitSeats; ++seat)
        for (int k = 0; k < kKitCount; ++k) settings().setInt(kitLockKey(seat, k), k == 0 ? 0 : 1);
    settings().setInt("FirstLogin", 1);
}

void Customization::readWorn() {
    for (int seat = 0; seat < kKitSeats; ++seat) sira[seat] = wornKit(settings(), seat);
}

void Customization::paintAll() {
    for (int seat = 0; seat < kKitSeats; ++seat) paintWorn(seat);
}

void Customization::setCounter(int seat, int kit) {
    if (kit < 0 || kit >= kKitCount) return;
    // Kits count from 0 but are shown from 1: kit 2 of 12 reads "3 / 12". An index out of range
    // leaves the old text.
    if (Object* counter = counterForms[seat].get())
        ui::setText(*counter, std::to_string(kit + 1) + " / " + std::to_string(customizeRange));
}

void Customization::paintWorn(int seat) {
    int k = wornKit(settings(), seat);
    const ImagePtr& kit = kits.kit(seat, k);
    if (Object* painted = paintedDummies[seat].get()) wear(painted->child("Base_mesh"), kit);
    for (auto& figure : menuPlayers[seat]) wear(figure.get(), kit);
    setCounter(seat, settings().getInt(kKitSeatKeys[seat].worn));
}

void Customization::showBrowsed(int seat) { setCounter(seat, settings().getInt(kKitSeatKeys[seat].browsed)); }

void Customization::formakontrol() {
    for (int seat = 0; seat < kKitSeats; ++seat) {
        const KitSeat& keys = kKitSeatKeys[seat];
        int browsed = settings().getInt(keys.browsed);
        // The range is tested first, so the lock array is never read with a bad index.
        bool locked = browsed < 0 || browsed >= kKitCount || formalarLockStatus[seat][browsed];
        if (locked) {
            readWorn();
            paintAll();
            // Reverting moves the browsed key back to the worn kit, so the next browsing starts
            // from there.
            settings().setInt(keys.browsed, wornKit(settings(), seat));
        } else {
            // The worn key must be stored before readWorn() and paintAll(), which both read it
            // back.
            settings().setInt(keys.worn, browsed);
            readWorn();
            paintAll();
            for (auto& b : buyButtons)
                if (b) b->setActive(false);
            if (currentStartStatus == "1" && _1playerStartButton) _1playerStartButton->setActive(true);
        }
    }
}

void Customization::statusBuy(int seat) {
    // Takes the kit from the worn key, not the browsed one, so the kit to unlock must be stored
    // there before the call.
    int k = settings().getInt(kKitSeatKeys[seat].worn);
    if (k < 0 || k >= kKitCount) return;
    for (int s = 0; s < kKitSeats; ++s) {
        // Setting and array change together: formakontrol() checks the array, while setet()
        // reloads the setting in a later run.
        settings().setInt(kitLockKey(s, k), 0);
        formalarLockStatus[s][k] = false;
    }
}

}  // namespace qb::menu
