#pragma once
// The soccer kit screen: the four preview figures (blue striker and keeper,
// red striker and keeper), browsing of their kits under the browsed keys, the
// purchase of a locked kit, and the commit or the revert when it closes.
#include <array>
#include <functional>
#include <vector>

#include "menu/kit_lists.h"
#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;

class KitScreen : public ComponentOf<KitScreen> {
public:
    static constexpr int kPrice = 100;
    // The kit textures of the blue seats (list 0) and of the red seats (list 1), by kit
    // number from 0 to menu::kKitCount - 1, drawn when first worn (scene content).
    std::function<ImagePtr(int list, int kit)> formalar;            // "formalar": jerseys
    std::array<Ref<Object>, menu::kKitSeats> dummies;               // dummybluepivot .. dummyredguard
    std::array<Ref<Object>, menu::kKitSeats> counters;              // "1 / 40" labels
    std::array<Ref<Object>, menu::kKitSeats> lockMarks;             // shown on a locked browsed kit
    std::array<std::vector<Ref<Object>>, menu::kKitSeats> players;  // the match's players of each seat
    Ref<Object> customizeMainPanelObj;
    Ref<Object> priceLabel;
    std::vector<Vec3> startDummyPositions;
    std::string currentStartStatus;  // "1" one player, "2" two players or computers
    Ref<MainScript> m;

    void onFirstFrame() override;
    void openCustomize();
    void successcloseCustomize();
    void closeCustomize();
    // Steps a seat's browsed kit by one, either way.
    void browse(int seat, int step);
    // Buys the locked browsed kits; false, with the not-enough-gold panel, when the gold is short.
    bool buyBrowsed();
    void dressWorn();
    // One random kit number a candidate, twice, for an online opponent search.
    std::vector<int> oppFoundedForms1, oppFoundedForms2;
    void foundOppForms(int oppCount);
    // Puts a kit on a figure: a 3D figure's skins, or a flat figure's picture.
    static void wear(Object* figure, const ImagePtr& kit);
    int lockedBrowsedCount() const;
    bool locked(int seat, int kit) const;

private:
    ImagePtr texture(int seat, int kit) const;
    void paintFigure(const Ref<Object>& figure, int seat, int kit);
    void refresh(int seat);
};

}  // namespace qb::soccer
