#pragma once
// The builders of the soccer career's screens and the small helpers they
// share: tournaments, missions and cups, each in a file of its own.
#include <functional>
#include <string>

#include "content/scenes/soccer/soccer_parts.h"
#include "content/widgets/widget_kit.h"

namespace qb::soccer {
class Tournaments;
class Missions;
class Cups;
class CareerScreens;
}  // namespace qb::soccer

namespace qb::content::soccerscene {

struct CareerWiring {
    soccer::Tournaments* tournaments = nullptr;
    soccer::Missions* missions = nullptr;
    soccer::Cups* cups = nullptr;
    soccer::CareerScreens* shell = nullptr;
};

void buildTournamentScreens(Scene& s, Wiring& w, CareerWiring& c);
void buildMissionScreens(Scene& s, Wiring& w, CareerWiring& c);
void buildCupScreens(Scene& s, Wiring& w, CareerWiring& c);

// A closed full-screen screen: a veil holding a panel titled by a text key. Its root is the veil.
kit::PanelParts careerScreen(Scene& s, Object& ui, const std::string& name, const std::string& titleKey,
                             Vec2 size, float veilAlpha = 0.55f);
// The round close button at the top right of a panel of `size`.
kit::ButtonParts careerClose(Scene& s, kit::PanelParts& p, const std::string& name, Vec2 size);
// Dark text on the paper of a panel: as it stands (numbers, texts the game sets),
// or a text key that follows the language.
Object& ink(Scene& s, Object& parent, const std::string& name, const std::string& text, float fontSize,
            kit::Place p);
Object& inkSay(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
               kit::Place p);
// A coin and an amount beside it; returns the amount's label.
Object& coinAmount(Scene& s, Object& parent, const std::string& name, const std::string& amount, kit::Place p,
                   Color textColour);
// A star and an amount of experience beside it; returns the amount's label.
Object& xpAmount(Scene& s, Object& parent, const std::string& name, const std::string& amount, kit::Place p,
                 Color textColour);
// A small closed question: a title, a line (or two: the second under the text's
// key with ".2"), and one or two buttons below; every text is a key.
struct QuestionParts {
    Object* root = nullptr;
    Object* text = nullptr;
    Object* yes = nullptr;
    Object* no = nullptr;
};
QuestionParts careerQuestion(Scene& s, Object& ui, const std::string& name, const std::string& titleKey,
                             const std::string& textKey, const std::string& yesName,
                             const std::string& yesKey, Color yesColour, const std::string& noName = {},
                             const std::string& noKey = {});
// Lets a gold bar open the gold panel, as the menu's own does.
void goldDoor(Object& bar, soccer::MainScript& m, void (soccer::MainScript::*open)());
// Hides an object and makes it transparent, the state a closed panel rests in.
Object& closedPanel(Object& o);

}  // namespace qb::content::soccerscene
