#pragma once
// The kit model behind the kit screen: the worn and browsed kit of each kit
// seat, the lock flags, the painting of the preview figures, and the
// commit-or-revert that runs whenever the kit screen opens a seat tab. The kit
// screen's own controls are declared with the shop.
#include <array>
#include <string>
#include <vector>

#include "menu/kit_lists.h"
#include "platform/core/component.h"

namespace qb::menu {

class MenuController;

class Customization : public ComponentOf<Customization> {
public:
    KitLists kits;  // Blue_formalar, Red_formalar, Green_formalar, Yellow_formalar
    ImagePtr Red_forma1, Green_forma1, Yellow_forma1;
    // Lock lists per kit seat, true meaning locked: formalarLockStatusBluePivot .. RedGuard.
    std::array<std::array<bool, kKitCount>, kKitSeats> formalarLockStatus{};
    int customizeRange = kKitCount;
    std::array<Ref<Object>, kKitSeats> dummies;         // dummybluepivot .. dummyredguard
    std::array<Ref<Object>, kKitSeats> paintedDummies;  // dummybluepivot_ .. dummyredguard_
    std::array<Ref<Object>, kKitSeats> counterForms;    // bluepivot_Counterform .. redguard_Counterform
    std::vector<Vec3> startDummyPositions = std::vector<Vec3>(kKitSeats);
    std::array<int, kKitSeats> sira{};  // sira_bluepivot .. sira_redguard
    Ref<MenuController> m;
    std::array<std::vector<Ref<Object>>, kKitSeats> menuPlayers;  // blueMenuPlayers .. yellowMenuPlayers
    // The kit screen's controls that commit-or-revert touches.
    std::array<Ref<Object>, kKitSeats> buyButtons;
    Ref<Object> _1playerStartButton;
    std::string currentStartStatus;

    Customization();
    void onCreate() override;
    void onFirstFrame() override;
    void setet();

    // Paint a seat's worn kit and set its counter (bluepivotStart, sirabluepivot, ...).
    void paintWorn(int seat);
    void bluepivotStart() { paintWorn(0); }
    void blueguardStart() { paintWorn(1); }
    void redpivotStart() { paintWorn(2); }
    void redguardStart() { paintWorn(3); }
    void sirabluepivot() { paintWorn(0); }
    void sirablueguard() { paintWorn(1); }
    void siraredpivot() { paintWorn(2); }
    void siraredguard() { paintWorn(3); }
    // The counter of a browsed kit (sirabluepivot2, ...).
    void showBrowsed(int seat);
    void sirabluepivot2() { showBrowsed(0); }
    void sirablueguard2() { showBrowsed(1); }
    void siraredpivot2() { showBrowsed(2); }
    void siraredguard2() { showBrowsed(3); }
    void formakontrol();
    // Unlocks the seat's worn kit on all four seats (bluepivot_StatusBuy, ...).
    void statusBuy(int seat);
    void bluepivot_StatusBuy() { statusBuy(0); }
    void blueguard_StatusBuy() { statusBuy(1); }
    void redpivot_StatusBuy() { statusBuy(2); }
    void redguard_StatusBuy() { statusBuy(3); }

private:
    void setCounter(int seat, int kit);
    void readWorn();
    void paintAll();
};

}  // namespace qb::menu
