/*
 * Rebuilds the kit lists, then dresses each seat's figure in its worn kit unless the game is
 * multiplayer. The rebuild comes first because the kits are looked up in those lists.
 */
#include "menu/in_game_customization.h"

#include "menu/figure_skin.h"
#include "platform/settings/settings.h"

namespace qb::menu {

void inGameCustomization::checkForms(Object* g1, Object* g2, Object* g3, Object* g4) {
    kits.rebuild(Red_forma1, Green_forma1, Yellow_forma1);
    if (settings().getInt("isMultiplayer_") != 0) return;
    Object* figures[] = {g1, g2, g3, g4};
    for (int seat = 0; seat < kKitSeats; ++seat) {
        if (!figures[seat]) continue;
        if (auto* skin = figures[seat]->get<FigureSkin>())
            skin->setKit(kits.kit(seat, wornKit(settings(), seat)));
    }
}

}  // namespace qb::menu
