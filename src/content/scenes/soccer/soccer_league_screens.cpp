// The soccer scene's world-cup league: its menu button and today's-match
// widget, the league panel with its table and buttons, the country chooser;
// and the house advert's panel.
#include "content/art/flags.h"
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "soccer/online/global_world_cup.h"
#include "soccer/online/kelupa_ads.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::globalWorldCup;
using soccer::kelupa_ads;

// Builds the league's interface around one globalWorldCup component, and a separate house advert
// around its own component. buildLeagueScreens() creates the league component first, then passes
// it to the builders of the menu widget, the league panel and the country chooser; each stores its
// objects in it and binds its buttons to its methods. Panels are built in full, then left
// transparent and inactive until a method of the component opens them. Menu objects are looked up
// by name, so the menu must be built earlier for the league button to appear.
constexpr int kFlagWidth = 96;  // pixels; the league shows its flags small

// Gives null for a code without a known flag, so a caller must be ready for that.
ImagePtr flagOf(const std::string& ioc) {
    return art::hasCountryFlag(ioc) ? art::countryFlag(ioc, kFlagWidth) : nullptr;
}

// Sets the alpha only and leaves the object active; an object without a widget is left as it is.
// The veils below are made inactive as well, so showing one takes both steps, activating it and
// raising its alpha.
void faded(Object& o) {
    if (auto* w = o.get<Widget>()) w->alpha = 0;
}

Object& text(Scene& s, Object& parent, const std::string& name, const std::string& t, Place p,
             float size = 28, Color c = art::kInk) {
    return kit::label(s, parent, name, t, size, p, c);
}

// A flag sprite, showing a plain cloth until a country's is known.
Object& flag(Scene& s, Object& parent, const std::string& name, Place p) {
    return kit::sprite(s, parent, name, art::countryFlag("", kFlagWidth), p);
}

// A rounded tray of a soft colour that holds one side of the league panel.
void tray(Scene& s, Object& parent, const std::string& name, Vec2 size, Color colour) {
    Object& back = kit::sprite(s, parent, name, {}, {{0, 0}, size}, colour.withAlpha(0.22f));
    back.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
}

void menuWidgets(Scene& s, Object& ui, globalWorldCup& cup) {
    // Without the menu panel the league button is left out, while the match widget goes directly
    // on the interface root, so the handles set below are filled either way.
    Object* menu = s.find("MainMenuButtonsPanel");
    if (menu)
        kit::button(s, *menu, "worldCupButton", art::kGold, "WORLD CUP",
                    {{170, 70}, {300, 86}, Anchor::Bottom}, art::Icon::Trophy, 32)
            .button->onClick(cup, &globalWorldCup::openWorldCupPanel);
    // Today's match of the player's country, at the menu's upper left.
    Object& w = kit::group(s, menu ? *menu : ui, "currentMatchMenuWidget",
                           {{180, -225}, {320, 110}, Anchor::TopLeft});
    // Transparent but still active: raising the alpha is enough to show it.
    faded(w);
    cup.currentMatchMenuWidget = w;
    kit::sprite(s, w, "currentMatchBack", {}, {{0, 0}, {320, 110}}, art::kInk.withAlpha(0.8f));
    // Flags at -125 and 125, names at -55 and 55 and the VS at 0 make the two sides mirror each
    // other. A flag's outer edge lies at 125 + 28 = 153, inside the back's half width of 160.
    cup.currentCountryFlag = flag(s, w, "currentCountryFlag", {{-125, 14}, {56, 42}});
    cup.currentCountryName = text(s, w, "currentCountryName", "", {{-55, 14}, {80, 36}}, 26, art::kPaper);
    text(s, w, "currentMatchVs", "VS", {{0, 14}, {40, 36}}, 24, art::kGold);
    cup.opponentCountryName = text(s, w, "opponentCountryName", "", {{55, 14}, {80, 36}}, 26, art::kPaper);
    cup.opponentCountryFlag = flag(s, w, "opponentCountryFlag", {{125, 14}, {56, 42}});
    cup.currentMatchTimeonMenu =
        text(s, w, "currentMatchTimeonMenu", "", {{0, -32}, {300, 34}}, 18, art::kPaper);
}

void leaguePanel(Scene& s, Object& ui, globalWorldCup& cup) {
    Object& veil = kit::veil(s, ui, "worldCupMainPanel", 0.55f);
    faded(veil);
    cup.worldCupMainPanel = veil;
    auto p = kit::panel(s, veil, "worldCupCard", "WORLD CUP LEAGUE", {{0, 0}, {1160, 640}});
    Object& body = *p.body;
    // The player's side: status, country and the league buttons.
    Object& left = kit::group(s, body, "worldCupYou", {{-300, 0}, {480, 520}});
    tray(s, left, "worldCupYouBack", {480, 520}, art::kOnline);
    // Stands until the component writes a status of its own into it.
    cup.yourStatusBar = text(s, left, "yourStatusBar", "Choose Your Team !", {{0, 190}, {440, 90}}, 30);
    auto country = kit::button(s, left, "yourCountryButton", art::kOnline, "COUNTRY", {{0, 80}, {320, 86}},
                               art::Icon::Globe, 32);
    country.button->onClick(cup, &globalWorldCup::chooseCountryPanelOpen);
    cup.yourCountryButton = country.root;
    // JOIN and LEAVE sit side by side, centres 220 apart and 200 wide, so 20 units stay free
    // between them. Both are built active; showing the one that fits is up to whoever holds the
    // handles.
    auto join =
        kit::button(s, left, "joinToCupButton", art::kGo, "JOIN", {{-110, -40}, {200, 86}}, art::Icon::Check);
    join.button->onClick(cup, &globalWorldCup::joinToCup);
    cup.joinToCupButton = join.root;
    auto leave = kit::button(s, left, "leaveToCupButton", art::kStop, "LEAVE", {{110, -40}, {200, 86}},
                             art::Icon::Close);
    leave.button->onClick(cup, &globalWorldCup::leaveToCup);
    cup.leaveToCupButton = leave.root;
    auto refresh = kit::button(s, left, "refreshButton", art::kPanel, "REFRESH", {{0, -150}, {300, 86}},
                               art::Icon::Replay, 32);
    refresh.button->onClick(cup, &globalWorldCup::refreshAllLists);
    cup.refreshButton = refresh.root;
    text(s, left, "worldCupHint", "Win a one-player match on match day", {{0, -208}, {440, 30}}, 24);
    text(s, left, "worldCupHint2", "to score for your country.", {{0, -238}, {440, 30}}, 24);
    // The league: the top ten and the full table take turns.
    Object& right = kit::group(s, body, "worldCupTable", {{260, 0}, {560, 520}});
    tray(s, right, "worldCupTableBack", {560, 520}, art::kGold);
    // This group and the full table below fill the same rectangle. The top ten starts visible and
    // the full table transparent, so the two alphas have to change together or the lists would be
    // drawn over each other.
    Object& features = kit::group(s, right, "featuresWidget", {{0, 0}, {560, 520}});
    cup.featuresWidget = features;
    text(s, features, "top10Title", "TOP TEN", {{0, 225}, {400, 44}}, 32, art::kStop);
    Object& top = text(s, features, "top10List", "", {{0, -20}, {480, 420}}, 30);
    // Ten entries must fit a fixed box of 480 by 420, so long ones make the text smaller instead
    // of spilling over.
    top.get<Label>()->shrinkToFit = true;
    cup.top10List = top;
    Object& full = kit::group(s, right, "fullFixtureWidget", {{0, 0}, {560, 520}});
    faded(full);
    cup.fullFixtureWidget = full;
    text(s, full, "fullTableTitle", "LEAGUE TABLE", {{0, 225}, {400, 44}}, 32, art::kStop);
    // Names and points are two separate labels of the same height, offset and text size, so their
    // rows line up as long as both get the same number of lines. The component is given only the
    // group, so "Table" and "Points" are the names by which they can be found inside it.
    Object& names = text(s, full, "Table", "", {{-60, -20}, {380, 440}}, 28);
    names.get<Label>()->align = TextAlign::Left;
    text(s, full, "Points", "", {{200, -20}, {100, 440}}, 28);
    kit::button(s, body, "worldCupCloseButton", art::kStop, "", {{560, 300}, {72, 72}}, art::Icon::Close)
        .button->onClick(cup, &globalWorldCup::closeWorldCupPanel);
    // Made inactive last, after the children are in place and their handles stored.
    veil.setActive(false);
}

void countryChooser(Scene& s, Object& ui, globalWorldCup& cup) {
    Object& veil = kit::veil(s, ui, "chooseCountryPanel", 0.6f);
    faded(veil);
    cup.chooseCountryPanel = veil;
    auto p = kit::panel(s, veil, "chooseCountryCard", "CHOOSE YOUR COUNTRY", {{0, 0}, {1200, 660}});
    globalWorldCup* c = &cup;
    // One button for each place in the component's grid of groups, a group to a row.
    for (int g = 0; g < globalWorldCup::kGroups; ++g)
        for (int b = 0; b < globalWorldCup::kGroupSize; ++b) {
            // Columns are 140 apart and rows 88, which leaves gaps of 12 and 8 around buttons of
            // 128 by 80. Group 1, place 2 lands at (-210, 132).
            Vec2 at{-490 + b * 140.0f, 220 - g * 88.0f};
            // The starting name is only a number, here "country10" for group 1, place 2. The 8 has
            // to equal kGroupSize for the numbers to run on without gaps or repeats.
            auto button = kit::button(s, *p.body, "country" + std::to_string(g * 8 + b), art::kPanel, "",
                                      {at, {128, 80}});
            // The click handler keeps this pointer and reads the name when pressed, so a name
            // given to the button after building is the one sent to chooseCountry().
            Object* o = button.root;
            flag(s, *o, "Sprite", {{0, 10}, {64, 40}});
            kit::label(s, *o, "CountryName", "", 22, {{0, -24}, {120, 28}});
            // The button carries its country's code as its name.
            button.button->onClick([c, o] { c->chooseCountry(o->name()); });
            // The same [g][b] as in the layout, so the component's index tells the button's row
            // and column.
            cup.countryButtons[g][b] = *o;
        }
    kit::button(s, *p.body, "chooseCountryCloseButton", art::kStop, "", {{580, 310}, {72, 72}},
                art::Icon::Close)
        .button->onClick(cup, &globalWorldCup::chooseCountryPanelClose);
    veil.setActive(false);
}

void advertPanel(Scene& s, Object& ui) {
    // The component sits on an object of its own, outside the interface, so making the panel
    // inactive does not make the component's object inactive.
    Object& root = s.create("HouseAdvert");
    auto& ads = root.add<kelupa_ads>();
    Object& veil = kit::veil(s, ui, "AdsUnitInGamePanel", 0.7f);
    faded(veil);
    ads.AdsUnitInGamePanel = veil;
    Object& frame = kit::sprite(s, veil, "advertFrame", {}, {{0, 0}, {980, 560}}, art::kPaper);
    // 960 by 540 inside a frame of 980 by 560 leaves a border of 10 units. It starts without an
    // image.
    Object& picture = kit::sprite(s, frame, "AdsUnitInGame", {}, {{0, 0}, {960, 540}});
    picture.get<Widget>()->collider = true;
    ads.AdsUnitInGame = picture;
    // The picture is a bare sprite, so its collider and button are added by hand to make the whole
    // advert pressable.
    picture.add<Button>().onClick(ads, &kelupa_ads::linkOpeningOnStore);
    kit::label(s, frame, "advertTag", "AD", 26, {{-440, 240}, {80, 40}}, art::kGold);
    // Centred on the picture's upper right corner (480, 270), so a quarter of it overlaps the
    // picture, whose press does something else: it opens the link.
    kit::button(s, frame, "advertCloseButton", art::kStop, "", {{480, 270}, {72, 72}}, art::Icon::Close)
        .button->onClick(ads, &kelupa_ads::reklamKapa);
    veil.setActive(false);
}

}  // namespace

void buildLeagueScreens(Scene& s, Wiring& w) {
    Object& ui = *w.ui;
    Object& root = s.create("WorldCup");
    auto& cup = root.add<globalWorldCup>();
    // Lets the component get flags by country code without depending on the art code itself.
    cup.flagOf = flagOf;
    // The toggle is optional: if the scene has none, the handle keeps its initial state.
    if (Object* endless = s.find("endlessToggleButton")) cup.menuEndessToggleButton = *endless;
    menuWidgets(s, ui, cup);
    leaguePanel(s, ui, cup);
    countryChooser(s, ui, cup);
    advertPanel(s, ui);
}

}  // namespace qb::content::soccerscene
