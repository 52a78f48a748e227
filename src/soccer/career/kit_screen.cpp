/*
 * Keeps a browsed and a worn kit for each seat in the settings, and paints figures from one or the
 * other. browse and refresh touch only the browsed number and the preview figures;
 * successcloseCustomize copies browsed to worn, while closeCustomize repaints from the worn
 * numbers and so drops the preview. buyBrowsed has to come before the commit, because a kit that
 * is still locked is not taken over.
 */
#include "soccer/career/kit_screen.h"

#include <algorithm>

#include "menu/effect_controller.h"
#include "menu/figure_skin.h"
#include "menu/gold_animation.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {
namespace {
constexpr float kFade = 0.2f;
// Blue pivot and guard wear the blue list, red pivot and guard the red one.
int listOf(int seat) { return seat < 2 ? 0 : 1; }
}  // namespace

void KitScreen::onFirstFrame() {
    m = mainScriptOf(*this);
    startDummyPositions.clear();
    // A missing figure still gets an entry, so that the index stays equal to the seat number.
    for (auto& d : dummies) startDummyPositions.push_back(d ? d->position() : Vec3(0));
    // Clears a stored lock on kit 0 for each seat. locked() treats kit 0 as free whatever is
    // stored, so this only brings the settings into line.
    for (int seat = 0; seat < menu::kKitSeats; ++seat)
        if (settings().getInt(menu::kitLockKey(seat, 0)) != 0)
            settings().setInt(menu::kitLockKey(seat, 0), 0);
    dressWorn();
}

ImagePtr KitScreen::texture(int seat, int kit) const {
    if (!formalar) return {};
    // A kit number out of range falls back to kit 0. With no formalar the image is empty, and wear
    // then leaves the figure as it was.
    return formalar(listOf(seat), kit >= 0 && kit < menu::kKitCount ? kit : 0);
}

bool KitScreen::locked(int seat, int kit) const {
    // The default of 1 makes a kit whose lock was never written count as locked.
    return kit != 0 && settings().getInt(menu::kitLockKey(seat, kit), 1) != 0;
}

void KitScreen::paintFigure(const Ref<Object>& figure, int seat, int kit) {
    if (figure) wear(figure.get(), texture(seat, kit));
}

void KitScreen::wear(Object* figure, const ImagePtr& kit) {
    if (!figure || !kit) return;
    std::vector<menu::FigureSkin*> skins;
    figure->getAllInChildren(skins, true);
    for (auto* skin : skins) skin->setKit(kit);
    if (skins.empty()) ui::setSpriteImage(*figure, kit);
}

void KitScreen::foundOppForms(int oppCount) {
    int kits = formalar ? menu::kKitCount : 1;
    // A negative count gives empty lists, and the loop is then skipped. The two draws are
    // independent, so a candidate may get the same number in both lists.
    oppFoundedForms1.assign(std::max(0, oppCount), 0);
    oppFoundedForms2.assign(std::max(0, oppCount), 0);
    for (int i = 0; i < oppCount; ++i) {
        oppFoundedForms1[i] = random().range(0, kits);
        oppFoundedForms2[i] = random().range(0, kits);
    }
}

// Paints from the worn numbers, both the previews and the match's players, so it serves the first
// frame, the commit and the revert alike.
void KitScreen::dressWorn() {
    for (int seat = 0; seat < menu::kKitSeats; ++seat) {
        int k = menu::wornKit(settings(), seat);
        paintFigure(dummies[seat], seat, k);
        for (auto& p : players[seat]) paintFigure(p, seat, k);
    }
}

void KitScreen::refresh(int seat) {
    int k = settings().getInt(menu::kKitSeatKeys[seat].browsed);
    paintFigure(dummies[seat], seat, k);
    // Kits count from 0 but are shown from 1, so kit 0 reads as 1.
    if (counters[seat])
        ui::setText(*counters[seat], std::to_string(k + 1) + " / " + std::to_string(menu::kKitCount));
    if (lockMarks[seat]) lockMarks[seat]->setActive(locked(seat, k));
    if (priceLabel) {
        // The price covers all the seats, not only the one being refreshed: two seats on locked
        // kits show 200.
        int n = lockedBrowsedCount();
        if (n == 0)
            ui::setText(*priceLabel, "");
        else
            ui::setKey(*priceLabel, "soccer.unlock", std::to_string(n * kPrice));
    }
}

// Counts seats, not different kits, so two seats browsing the same locked kit count as 2.
int KitScreen::lockedBrowsedCount() const {
    int n = 0;
    for (int seat = 0; seat < menu::kKitSeats; ++seat)
        if (locked(seat, settings().getInt(menu::kKitSeatKeys[seat].browsed))) ++n;
    return n;
}

void KitScreen::openCustomize() {
    if (m) m->redCostimizeEnable = true;
    if (settings().getInt("isMultiplayer_") != 0) return;
    if (Object* panel = customizeMainPanelObj.get()) {
        panel->setActive(true);
        ui::fade(*panel, 1, kFade);
    }
    for (int seat = 0; seat < menu::kKitSeats; ++seat) {
        if (dummies[seat]) {
            dummies[seat]->setActive(true);
            // The size test covers opening before onFirstFrame has recorded the positions.
            if (seat < static_cast<int>(startDummyPositions.size()))
                dummies[seat]->setPosition(startDummyPositions[seat]);
        }
        refresh(seat);
    }
}

void KitScreen::browse(int seat, int step) {
    if (seat < 0 || seat >= menu::kKitSeats) return;
    const char* key = menu::kKitSeatKeys[seat].browsed;
    // Adding kKitCount keeps the remainder from going negative: a step of -1 from kit 0 lands on
    // the last kit.
    int k = (settings().getInt(key) + step + menu::kKitCount) % menu::kKitCount;
    settings().setInt(key, k);
    if (auto* fx = menu::effectController::find(engine())) fx->PlayClick();
    refresh(seat);
}

bool KitScreen::buyBrowsed() {
    // The count is taken before any lock is cleared, since clearing them changes it. When nothing
    // is locked the call succeeds without spending gold.
    int n = lockedBrowsedCount();
    if (n == 0) return true;
    int gold = settings().getInt("currentGold_");
    if (gold < n * kPrice) {
        if (m) m->insuffGold_formOpen();
        return false;
    }
    settings().setInt("currentGold_", gold - n * kPrice);
    for (int seat = 0; seat < menu::kKitSeats; ++seat) {
        int k = settings().getInt(menu::kKitSeatKeys[seat].browsed);
        // A bought kit is unlocked for every seat. A later seat browsing the same kit then finds
        // it free and skips the inner loop.
        if (locked(seat, k))
            for (int s = 0; s < menu::kKitSeats; ++s) settings().setInt(menu::kitLockKey(s, k), 0);
    }
    if (auto* fx = menu::effectController::find(engine())) fx->coin_spending();
    for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextRegularUpdate();
    for (int seat = 0; seat < menu::kKitSeats; ++seat) refresh(seat);
    return true;
}

void KitScreen::successcloseCustomize() {
    if (m) m->redCostimizeEnable = false;
    for (const menu::KitSeat& keys : menu::kKitSeatKeys) {
        int k = settings().getInt(keys.browsed);
        // The seat number comes from the element's address, so the loop must bind a reference; a
        // copy would have no place in the array.
        int seat = static_cast<int>(&keys - menu::kKitSeatKeys.data());
        // A kit still locked is not worn.
        if (!locked(seat, k)) settings().setInt(keys.worn, k);
    }
    dressWorn();
    if (Object* panel = customizeMainPanelObj.get()) {
        ui::fade(*panel, 0, kFade);
        if (m) m->closeLater(*panel);
    }
}

void KitScreen::closeCustomize() {
    if (m) m->redCostimizeEnable = false;
    // The browsed numbers stay in the settings; MainMenuScript::openKitScreen overwrites them with
    // the worn ones at the next opening.
    dressWorn();
    if (Object* panel = customizeMainPanelObj.get()) {
        ui::fade(*panel, 0, kFade);
        if (m) m->closeLater(*panel);
    }
}

}  // namespace qb::soccer
