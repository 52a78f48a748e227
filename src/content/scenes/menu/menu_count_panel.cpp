// The player-count panel: four count buttons and, per game, what its seats are.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace qb::content::menu_scene {

using menu::MenuController;

void addCountPanel(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    Vec2 size{900, 520};
    auto p = modal(s, m.canvas, "PlayerCountPanel", "count.title", size);
    closeButton(s, p, size).button->onClick(menu, &MenuController::PlayerCountPanelClose);
    paperText(s, *p.body, "Body", "count.body", 32, {{0, 150}, {760, 50}});
    // The menu scales these to 3 and the chosen one to 3.35: sized for that.
    for (int k = 1; k <= 4; ++k) {
        Vec2 at{-300.0f + 200 * (k - 1), 30};
        auto b = kit::button(s, *p.body, "countButton" + std::to_string(k), art::kSeatColors[k - 1],
                             std::to_string(k), {at, {50, 50}}, std::nullopt, 20);
        b.root->setLocalScale(Vec3(3));
        keepOutline(*b.root, 3);
        b.root->add<menu::RotationTween>();
        b.button->onClick(menu, &MenuController::SelectPlayerCount, std::to_string(k));
        b.button->onClick(menu, &MenuController::ButtonClickPlay);
        menu.PlayerCountButtons[k - 1] = b.root;
    }
    // Per game: a row of seat marks, a person on seat 1 and bots beside for one player.
    for (int g = 0; g < menu::kCarouselGames; ++g) {
        Object& row = kit::group(s, *p.body, std::string("countFigures") + menu::kCarousel[g].gameType,
                                 {{0, -110}, {760, 90}});
        for (int k = 0; k < 4; ++k)
            kit::sprite(s, row, "Seat" + std::to_string(k + 1),
                        art::icon(art::Icon::Person, art::kSeatColors[k]),
                        {{-300.0f + 200 * k, 10}, {64, 64}});
        paperText(s, row, "Bots", "count.bots", 30, {{0, -45}, {760, 40}});
        row.setActive(false);
        menu.playerCountGameObjects[g].push_back(row);
    }
    menu.PlayerCountPanel = p.root;
}

}  // namespace qb::content::menu_scene
