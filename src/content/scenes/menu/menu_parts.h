#pragma once
// The builders of the party menu's screens and panels, and the small helpers
// they share. Each panel file adds its widgets under the canvas and wires the
// menu's fields.
#include <string>

#include "content/widgets/widget_kit.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::menu {
class MenuController;
class Customization;
class AdManager_RewardedVideo;
}  // namespace qb::menu

namespace qb::content::menu_scene {

struct MenuParts {
    Scene& s;
    Object& canvas;  // "2D UI": the coin parent too
    menu::MenuController& menu;
    menu::Customization& kits;
    menu::AdManager_RewardedVideo& adverts;
};

using kit::say;
using kit::textButton;
// Dark text on a panel's paper, without outline.
Object& paperText(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
                  kit::Place p);
// A closed modal panel: a veil over the menu holding a titled panel. Returns the
// panel's parts; its root is the veil, inactive and transparent.
kit::PanelParts modal(Scene& s, Object& parent, const std::string& name, const std::string& titleKey,
                      Vec2 size);
// The round close button at a panel's top right.
kit::ButtonParts closeButton(Scene& s, kit::PanelParts& panel, Vec2 panelSize);
// A gold price tag on a button: coin and number.
void priceTag(Scene& s, Object& button, int price, Vec2 buttonSize);
// Shows the game in `language` from now on, and keeps the choice for the next run.
void chooseLanguage(menu::MenuController& menu, Language language);
// Keeps a button's outline as thick as an unscaled one's when the game scales it by `scale`.
void keepOutline(Object& button, float scale);
// Hides an object and makes it transparent, the state a closed panel rests in.
Object& closed(Object& o);

void addStages(MenuParts& m);
void addMainScreen(MenuParts& m, bool soccerScene);
void addForms(MenuParts& m);
void addCountPanel(MenuParts& m);
void addKitShop(MenuParts& m);
void addMapPanels(MenuParts& m);
void addSeatSettingPanels(MenuParts& m);
void addOfferPanels(MenuParts& m);
void addInfoPanels(MenuParts& m);
void addDailyPanel(MenuParts& m);
void addSettingsAndQuit(MenuParts& m);
// The lobby windows of online play, over everything else.
void addLobby(MenuParts& m);

}  // namespace qb::content::menu_scene
