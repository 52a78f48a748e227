// The map panels of Tanks and Combat: three maps with a picture each; maps 2
// and 3 lie under a lock marker that buys them.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::content::menu_scene {
namespace {

using menu::MenuController;
// The outer maps are centred at -300 and 300, and their lock markers reach 425, inside the panel's
// half width of 500.
constexpr Vec2 kPanelSize{1000, 520};
// Scaled, a card measures about 238 or 248, just under the 250 of the lock marker that has to
// cover it.
constexpr float kMapCard = 62;  // the menu scales map buttons to 3.8448 and 4

// One entry per map, in map order: map k uses entry k - 1.
struct MapLook {
    Color ground;
    Color feature;
    const char* nameKey;
};

// A small picture of a map: its ground with a few features on it.
void mapPicture(Scene& s, Object& card, const MapLook& look, int seed) {
    Object& ground = kit::sprite(s, card, "Picture", {}, {{0, 6}, {52, 40}}, look.ground);
    ground.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    for (int i = 0; i < 4; ++i) {
        // The spread is computed, not random, so a map looks the same each time. Seed 1 puts the
        // first feature at (-16 + 7, -10 + 5) = (-9, -5). The remainders keep x within 16 and y
        // within 10 of the centre, so the 8 wide squares stay inside the 52 by 40 ground.
        float x = -16.0f + ((seed * 7 + i * 11) % 33);
        float y = -10.0f + ((seed * 5 + i * 13) % 21);
        kit::sprite(s, ground, "Feature", {}, {{x, y}, {8, 8}}, look.feature);
    }
}

// Serves both games; the flag picks the pictures, lists and handlers. Each call appends to the
// menu's lists, so a second call for the same game would double its entries.
void mapPanel(MenuParts& m, bool combat) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    static const MapLook kTank[] = {{Color::hex(0x86C95A), Color::hex(0x3E9B45), "map.tank1"},
                                    {Color::hex(0xE8C27A), Color::hex(0xB07A3C), "map.tank2"},
                                    {Color::hex(0xEAF4FA), Color::hex(0x8FB8D8), "map.tank3"}};
    static const MapLook kCombat[] = {{Color::hex(0xC9B08A), Color::hex(0xB07A3C), "map.combat1"},
                                      {Color::hex(0x6D8EA8), Color::hex(0x3A3F8F), "map.combat2"},
                                      {Color::hex(0xC4695A), Color::hex(0x7A3A30), "map.combat3"}};
    const MapLook* looks = combat ? kCombat : kTank;
    auto p = modal(s, m.canvas, combat ? "combatMapSelectPanel" : "tankMapSelectPanel",
                   combat ? "map.combatTitle" : "map.tankTitle", kPanelSize);
    closeButton(s, p, kPanelSize)
        .button->onClick(menu,
                         combat ? &MenuController::combatMapPanelClose : &MenuController::tankMapPanelClose);
    auto& buttons = combat ? menu.combatMapButtons : menu.tankMapButtons;
    auto& locks = combat ? menu.combatMapLockButtons : menu.tankMapLockButtons;
    // Counts from 1 because k goes into object names and, as text, to the handlers; the button for
    // map k lands at index k - 1 of an empty list.
    for (int k = 1; k <= 3; ++k) {
        Vec2 at{-300.0f + 300 * (k - 1), -10};
        auto card = kit::button(s, *p.body, "mapButton" + std::to_string(k), art::kPaper, "",
                                {at, {kMapCard, kMapCard}});
        card.root->setLocalScale(Vec3(3.8448f));
        // Takes the same factor as the scale set above; change the two together.
        keepOutline(*card.root, 3.8448f);
        card.root->add<menu::RotationTween>().degrees = 3;
        mapPicture(s, *card.root, looks[k - 1], k);
        // The name under the card, where a lock marker does not hide it.
        paperText(s, *p.body, "mapName" + std::to_string(k), looks[k - 1].nameKey, 40,
                  {{at.x, at.y - 160}, {260, 52}});
        card.button->onClick(menu, combat ? &MenuController::SelectCombatMap : &MenuController::SelectTankMap,
                             std::to_string(k));
        buttons.push_back(card.root);
        // The first map gets no marker, so the lock list is one shorter than the button list: map
        // 2's lock is at index 0.
        if (k == 1) continue;
        // The lock marker covers the map and leads to its purchase.
        auto lock = kit::button(s, *p.body, "mapLock" + std::to_string(k), art::kInk.withAlpha(0.82f), "",
                                {at, {250, 250}});
        kit::sprite(s, *lock.root, "Lock", art::icon(art::Icon::Lock, art::kGold), {{0, 40}, {110, 110}});
        auto buy = kit::button(s, *lock.root, "Buy", art::kGold, "", {{0, -70}, {190, 70}});
        priceTag(s, *buy.root, menu::kMapPrice, {190, 70});
        // The marker and its price button start the same purchase with the same map number, so a
        // click on either will do.
        lock.button->onClick(menu,
                             combat ? &MenuController::buyCombatGameMaps : &MenuController::buyTankGameMaps,
                             std::to_string(k));
        buy.button->onClick(menu,
                            combat ? &MenuController::buyCombatGameMaps : &MenuController::buyTankGameMaps,
                            std::to_string(k));
        locks.push_back(lock.root);
    }
    (combat ? menu.combatMapSelectPanel : menu.tankMapSelectPanel) = p.root;
}

}  // namespace

void addMapPanels(MenuParts& m) {
    mapPanel(m, false);
    mapPanel(m, true);
}

}  // namespace qb::content::menu_scene
