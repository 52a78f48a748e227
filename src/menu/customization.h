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
#include "platform/core/math.h"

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
    // --- the kit screen (customization_screen.cpp) ---
    Ref<Object> _1playerStartButton;
    std::array<Ref<Object>, kKitSeats> buyButtons;   // BUYCURRENTFORMbluepivot ..
    std::array<Ref<Object>, kKitSeats> priceLabels;  // priceBUYCURRENTFORMbluepivot ..
    std::vector<std::string> formaFiyatListesiGold;
    std::vector<int> formaFiyatListesiGoldint;
    std::array<Ref<Object>, kKitSeats> seatTabs;      // bluepivotTab ..
    std::array<Ref<Object>, kKitSeats> changeArrows;  // bluepivotChangeArrows ..
    Ref<Object> BackgroundBlue;
    std::vector<Ref<Object>> goldBarLabels;
    std::string currentStartStatus;
    std::vector<int> oppFoundedForms1, oppFoundedForms2;
    Ref<Object> uniformButton;
    std::array<Ref<Object>, kKitSeats> playerLocalCustObjs;
    std::array<Ref<Object>, kKitSeats> playerNamesInputObj;
    std::array<Ref<Object>, kKitSeats - 1> playerBotNamesInputObj;
    std::array<Color, kKitSeats> custBgColors;
    Ref<Object> customizeMainPanelObj;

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

    void openCustomize();
    // A seat tab (bluepivot, blueguard, redpivot, redguard).
    void seatTab(int seat);
    void bluepivot() { seatTab(0); }
    void blueguard() { seatTab(1); }
    void redpivot() { seatTab(2); }
    void redguard() { seatTab(3); }
    // Paging by one kit, +1 right and -1 left (bluepivotRight, bluepivotLeft, ...).
    void page(int seat, int step);
    void bluepivotRight() { page(0, +1); }
    void bluepivotLeft() { page(0, -1); }
    void blueguardRight() { page(1, +1); }
    void blueguardLeft() { page(1, -1); }
    void redpivotRight() { page(2, +1); }
    void redpivotLeft() { page(2, -1); }
    void redguardRight() { page(3, +1); }
    void redguardLeft() { page(3, -1); }
    // Buying the browsed kit of a seat (BuyFormbluepivot, ...).
    void buyForm(int seat);
    void BuyFormbluepivot() { buyForm(0); }
    void BuyFormblueguard() { buyForm(1); }
    void BuyFormredpivot() { buyForm(2); }
    void BuyFormredguard() { buyForm(3); }
    void closeCustomize();
    void successcloseCustomize();
    Routine closeCustomizenum();
    Routine successCloseCustomizenum();
    Routine panelDeaktif(Ref<Object> g);
    void BlueCustomPanelIn();
    void BlueCustomPanelOut();
    void foundOppForms(int oppCount);
    void RedCustomPanelIn() {}
    void RedCustomPanelOut() {}
    void randomCustFormsNormal() {}
    void randomCustFormsMulti() {}
    void randomCustFormsTournament() {}
    // The seat whose tab was opened last, or -1.
    int currentSeat() const { return currentSeat_; }

private:
    void hideBuyButtons();
    void showStartWhenOpen();
    void closeCommon();
    int currentSeat_ = -1;
    void setCounter(int seat, int kit);
    void readWorn();
    void paintAll();
};

}  // namespace qb::menu
