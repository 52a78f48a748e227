// The soccer career in the scene: its components, its texts,
// the three doors of the soccer menu and the shared helpers of the
// tournament, mission and cup screens.
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_career_parts.h"
#include "content/tables/career_tables.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/cups.h"
#include "soccer/career/missions.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::content::soccerscene {

// `open` is the script's method to call on a click, so different bars can lead to different
// panels.
void goldDoor(Object& bar, soccer::MainScript& m, void (soccer::MainScript::*open)()) {
    bar.add<Button>().onClick(m, open);
    // The widget needs its collider on to receive the click.
    if (auto* w = bar.get<Widget>()) w->collider = true;
}

// Returns the same object so that the call can be chained.
Object& closedPanel(Object& o) {
    if (auto* w = o.get<Widget>()) w->alpha = 0;
    o.setActive(false);
    return o;
}

kit::PanelParts careerScreen(Scene& s, Object& ui, const std::string& name, const std::string& titleKey,
                             Vec2 size, float veilAlpha) {
    Object& veil = kit::veil(s, ui, name, veilAlpha);
    kit::PanelParts p = kit::textPanel(s, veil, name + "Card", titleKey, {{0, -8}, size});
    // The card hangs under the veil, so naming the veil as root lets a caller show or hide both at
    // once.
    p.root = &veil;
    return p;
}

kit::ButtonParts careerClose(Scene& s, kit::PanelParts& p, const std::string& name, Vec2 size) {
    // The button goes on the card, not the body, because its offsets count from the card's centre.
    // For a card of 1000 by 600 it sits at (478, 278); being 74 wide, it reaches 15 past the top
    // and right edges.
    Object& card = *p.body->parent();
    return kit::button(s, card, name, art::kStop, "", {{size.x / 2 - 22, size.y / 2 - 22}, {74, 74}},
                       art::Icon::Close);
}

Object& ink(Scene& s, Object& parent, const std::string& name, const std::string& text, float fontSize,
            kit::Place p) {
    return kit::label(s, parent, name, text, fontSize, p, art::kInk);
}

Object& inkSay(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
               kit::Place p) {
    return kit::say(s, parent, name, key, fontSize, p, art::kInk);
}

// The coin is a square as tall as the box, at its left end, and the label takes the rest after a
// gap of 8. In a box of 160 by 40 the coin covers -80 to -40 and the label -32 to 80, with a font
// size of 32.
Object& coinAmount(Scene& s, Object& parent, const std::string& name, const std::string& amount, kit::Place p,
                   Color textColour) {
    Object& box = kit::group(s, parent, name, p);
    float side = p.size.y;
    kit::sprite(s, box, "Coin", art::coinFrame(1), {{-p.size.x / 2 + side / 2, 0}, {side, side}});
    return kit::label(s, box, name + "Amount", amount, p.size.y * 0.8f,
                      {{side / 2 + 4, 0}, {p.size.x - side - 8, p.size.y}}, textColour);
}

// Laid out like coinAmount, but the label gives up 36 at the right for the unit. In a box of 160
// by 40 the star covers -80 to -40, the amount -32 to 44 and the unit 44 to 80. A box must be
// wider than its height plus 44 to leave room for the amount.
Object& xpAmount(Scene& s, Object& parent, const std::string& name, const std::string& amount, kit::Place p,
                 Color textColour) {
    Object& box = kit::group(s, parent, name, p);
    float side = p.size.y;
    kit::sprite(s, box, "Star", art::icon(art::Icon::Star, art::kGo),
                {{-p.size.x / 2 + side / 2, 0}, {side, side}});
    Object& l = kit::label(s, box, name + "Amount", amount, p.size.y * 0.8f,
                           {{side / 2 - 14, 0}, {p.size.x - side - 44, p.size.y}}, textColour);
    kit::say(s, box, "XpUnit", "career.xp", p.size.y * 0.5f, {{p.size.x / 2 - 18, -4}, {36, p.size.y}},
             textColour);
    return l;
}

QuestionParts careerQuestion(Scene& s, Object& ui, const std::string& name, const std::string& titleKey,
                             const std::string& textKey, const std::string& yesName,
                             const std::string& yesKey, Color yesColour, const std::string& noName,
                             const std::string& noKey) {
    QuestionParts q;
    Object& veil = kit::veil(s, ui, name, 0.5f);
    q.root = &veil;
    auto p = kit::textPanel(s, veil, name + "Card", titleKey, {{0, 0}, {660, 400}});
    const std::string second = textKey + ".2";
    // The table of texts decides the layout: one line at height 45, or two at 80 and 22. The texts
    // must therefore be added before a question is built, or its second line is left out.
    if (!s.engine().system<Localization>().has(second)) {
        q.text = &inkSay(s, *p.body, name + "Text", textKey, 32, {{0, 45}, {600, 60}});
    } else {
        q.text = &inkSay(s, *p.body, name + "Text", textKey, 32, {{0, 80}, {600, 56}});
        inkSay(s, *p.body, name + "Text2", second, 32, {{0, 22}, {600, 56}});
    }
    // An empty noName means a single button, centred, and q.no stays null. With two, the yes
    // button covers 15 to 265 and the no button -265 to -15.
    bool two = !noName.empty();
    q.yes = kit::textButton(s, *p.body, yesName, yesColour, yesKey, {{two ? 140.0f : 0.0f, -100}, {250, 84}})
                .root;
    if (two) q.no = kit::textButton(s, *p.body, noName, art::kGo, noKey, {{-140, -100}, {250, 84}}).root;
    // Closed only once everything is in place, so the question starts hidden with its content
    // under it.
    closedPanel(veil);
    return q;
}

namespace {

// The three doors of the soccer menu, under its match buttons.
void menuDoors(Scene& s, CareerWiring& c) {
    // The panel comes from the menu builder, which must have run before; without it the career
    // gets no doors, but its screens are still built.
    Object* panel = s.find(soccer::kMainMenuPanel);
    if (!panel) return;
    // Buttons 300 wide at -330, 0 and 330 leave gaps of 30 between them.
    const float y = -165;
    // This door calls the tournaments component directly, while the other two go through the
    // shared career shell.
    kit::textButton(s, *panel, "tournamentsButton", art::kGold, "career.tournaments", {{-330, y}, {300, 96}},
                    art::Icon::Globe, 34)
        .button->onClick(*c.tournaments, &soccer::Tournaments::playerTournamentMode);
    kit::textButton(s, *panel, "missionsButton", Color::hex(0xF28C28), "career.missions", {{0, y}, {300, 96}},
                    art::Icon::Star, 34)
        .button->onClick(*c.shell, &soccer::CareerScreens::playerMissionMode);
    kit::textButton(s, *panel, "cupsButton", Color::hex(0x8E5BD8), "career.cups", {{330, y}, {300, 96}},
                    art::Icon::Trophy, 34)
        .button->onClick(*c.shell, &soccer::CareerScreens::playerCupsMode);
}

}  // namespace

void buildCareerScreens(Scene& s, Wiring& w) {
    // Comes first because careerQuestion asks the localization whether a second line exists.
    addCareerTexts(s.engine().system<Localization>());
    CareerWiring c;
    // Both objects are used without a check: buildSoccer must have created them under these names
    // before calling this.
    Object* mainObj = s.find(soccer::kMainObj);
    Object* depot = s.find(soccer::kPluginDeposu);
    c.tournaments = &mainObj->add<soccer::Tournaments>();
    c.tournaments->m = *w.main;
    c.missions = &depot->add<soccer::Missions>();
    c.missions->ms = *w.main;
    c.cups = &depot->add<soccer::Cups>();
    c.cups->ms = *w.main;
    // Added after the missions and cups because it takes references to both; the doors in turn
    // need the shell and the tournaments.
    c.shell = &depot->add<soccer::CareerScreens>();
    c.shell->m = *w.main;
    c.shell->mis = *c.missions;
    c.shell->cups = *c.cups;
    menuDoors(s, c);
    buildTournamentScreens(s, w, c);
    buildMissionScreens(s, w, c);
    buildCupScreens(s, w, c);
    // The shared small panels open over the career's screens: they go last.
    for (const char* name : {"insuffPanel", "clickGoldPanel", "youcantrestartPanel", "winACupHolder"})
        if (Object* o = s.find(name)) {
            Object* parent = o->parent();
            // Detaching and attaching again to the same parent moves the panel to the end of its
            // children, behind the screens just added in order. Names that are not found are
            // skipped.
            o->setParent(nullptr);
            o->setParent(parent);
        }
}

}  // namespace qb::content::soccerscene
