// The tournament screens: the three tournaments, the gate panels, the country
// screen with its flags, the fixture with the animated bracket and its
// buttons, and the question before leaving a tournament match.
#include "content/art/flags.h"
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_career_parts.h"
#include "content/tables/career_tables.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::Tournaments;

// Everything under the bracket is laid out in small local units and enlarged by this factor. A
// flag of 42 by 28 comes out at about 109 by 73 in the panel's units.
constexpr float kBracketScale = 2.6f;
constexpr float kSlotY = -55;                      // the bracket's bottom line
// Slots 0 and 1 form the left pair, 2 and 3 the right. Their midpoints are -98.5 and 99, which is
// why the bracket's uprights stand at -99 and 99; moving a slot means moving those too.
constexpr float kSlotX[4] = {-127, -70, 70, 128};  // the flag rows' slots
constexpr Vec2 kFlagSize{42, 28};                  // local to the bracket
const Color kLine = art::kInk.withAlpha(0.55f);

// Draws a stroke as a filled rectangle, so it suits horizontal and vertical lines; a slanted one
// would fill its whole bounding box. The added 1.6 is both the thickness and an overlap of 0.8 at
// each end, which closes the corners. From -99 to 99 the bar is 199.6 long.
void line(Scene& s, Object& parent, Vec2 from, Vec2 to) {
    Vec2 mid = (from + to) * 0.5f;
    Vec2 size{std::max(1.6f, std::abs(to.x - from.x) + 1.6f), std::max(1.6f, std::abs(to.y - from.y) + 1.6f)};
    kit::sprite(s, parent, "BracketLine", {}, {mid, size}, kLine);
}

// A claim button: the word and the prize beside a coin; returns the prize's label.
Object& claimButton(Scene& s, Object& parent, const std::string& name, Place p, Tournaments& t,
                    void (Tournaments::*claim)(), Object** rootOut) {
    auto b = kit::button(s, parent, name, art::kGold, "", p);
    // The handler is passed in as a member pointer, so one builder serves the four claims that
    // differ in what they pay.
    b.button->onClick(t, claim);
    kit::say(s, *b.root, "ClaimWord", "career.claim", 36, {{-70, 5}, {150, 60}});
    // The returned object is the amount's label, not the button. The caller keeps it to write the
    // prize in, and the 0 is there until then.
    Object& amount = coinAmount(s, *b.root, name + "Prize", "0", {{65, 5}, {150, 50}}, Color(1, 1, 1));
    // The button itself goes out separately, because showing or hiding the claim needs the root
    // while changing the sum needs the label.
    if (rootOut) *rootOut = b.root;
    // A claim starts hidden, since it shares its place on the fixture with other buttons.
    b.root->setActive(false);
    return amount;
}

// Builds a card for each of the three tournaments and copies its table row into the Tournaments
// component. Cards, colours, progress marks and info all share the index i, so the table must hold
// at least three rows in the same order as the entry handlers.
void tournamentScreen(Scene& s, Object& ui, Tournaments& t) {
    const Vec2 size{1120, 600};
    auto p = careerScreen(s, ui, "tournamentPanel", "career.tournaments", size);
    t.tournamentPanel = *p.root;
    careerClose(s, p, "tournamentCloseButton", size)
        .button->onClick(t, &Tournaments::closeTournamentModeScreen);
    // Hung on the body's parent so that it sits in the panel's top left corner: for this size the
    // centre is at -560 + 150 = -410 across and 300 - 42 = 258 up.
    kit::goldBar(s, *p.body->parent(), "tournamentGoldBar",
                 {{-size.x / 2 + 150, size.y / 2 - 42}, {220, 56}});
    inkSay(s, *p.body, "tournamentHint", "career.tournamentHint", 24, {{0, 222}, {1000, 36}});
    const auto& rows = tournamentRows();
    // Each card needs its own entry function because the handlers take no argument that would tell
    // the cards apart.
    void (Tournaments::*entries[3])() = {&Tournaments::tournament_1, &Tournaments::tournament_2,
                                         &Tournaments::tournament_3};
    for (int i = 0; i < 3; ++i) {
        const TournamentRow& r = rows[i];
        // The cards stand at -350, 0 and 350. Being 320 wide, they leave gaps of 30.
        float x = -350 + i * 350.0f;
        std::string n = std::to_string(i + 1);
        auto card =
            kit::button(s, *p.body, "tournament" + n + "Button", r.buttonColour, "", {{x, -10}, {320, 380}});
        card.button->onClick(t, entries[i]);
        t.cups[i] = *card.root;
        t.cupButtonColours[i] = r.buttonColour;
        // The trophy picture is drawn in white so that the widget colour set below can tint it to
        // the row's own cup colour.
        Object& cup = kit::sprite(s, *card.root, "TournamentCup",
                                  art::icon(art::Icon::Trophy, Color(1, 1, 1), 192), {{0, 85}, {150, 150}});
        cup.get<Widget>()->color = r.cupColour;
        kit::say(s, *card.root, "TournamentName", r.nameKey, 36, {{0, -20}, {290, 50}});
        kit::say(s, *card.root, "EntryWord", "career.entry", 24, {{0, -62}, {290, 30}});
        coinAmount(s, *card.root, "tournament" + n + "Fee", std::to_string(r.fee), {{0, -98}, {170, 44}},
                   Color(1, 1, 1));
        Object& prize =
            kit::label(s, *card.root, "ChampionPrize", "", 24, {{0, -145}, {290, 34}}, art::kGold);
        // The prize is passed as an argument to the translated text, so the wording and the place
        // of the number stay with the language table.
        prize.get<Label>()->setKey("career.championPrize", std::to_string(r.champion));
        auto mark = kit::textButton(s, *card.root, "tournament" + n + "Progress", art::kGo,
                                    "career.inProgress", {{0, 178}, {250, 52}}, std::nullopt, 24);
        mark.root->setActive(false);
        // The mark is made with the button helper for its looks, but it lies over the card.
        // Without its collider it cannot take the clicks meant for the card beneath.
        mark.root->get<Widget>()->collider = false;
        t.inProgressTournament[i] = *mark.root;
        // This list grows by appending, unlike the arrays around it, which are overwritten.
        // Building the screen twice on one component would leave six names.
        t.tournamentNames.push_back(r.nameKey);
        // The entry fee, prizes and the payouts for the different outcomes are copied by value, so
        // later changes to the table row do not reach the component.
        t.info[i].fee = r.fee;
        t.info[i].gateKey = r.gateKey;
        t.info[i].cupColour = r.cupColour;
        t.info[i].champion = r.champion;
        t.info[i].runnerUp = r.runnerUp;
        t.info[i].fixtureFirstLoss = r.fixtureFirstLoss;
        t.info[i].fixtureWin = r.fixtureWin;
        t.info[i].fixtureSecondLoss = r.fixtureSecondLoss;
        t.info[i].afterFirstLoss = r.afterFirstLoss;
        t.info[i].afterSecondWin = r.afterSecondWin;
        t.info[i].afterSecondLoss = r.afterSecondLoss;
    }
    Object& any =
        inkSay(s, *p.body, "anyTournamentProgress", "career.tournamentRunning", 26, {{0, -222}, {1000, 36}});
    // Slot 3 is not a fourth tournament: it holds the line saying that some tournament is running,
    // while slots 0 to 2 hold the marks on the cards.
    t.inProgressTournament[3] = any;
    any.setActive(false);
    closedPanel(*p.root);
}

// Two notices for locked tournaments, each with a single button. The question helper is called
// without a second answer here, so the yes button merely closes the panel.
void gates(Scene& s, Object& ui, Tournaments& t) {
    auto a = careerQuestion(s, ui, "needAmateurPanel", "career.lockedTitle", "career.needAmateur",
                            "needAmateurOk", "soccer.ok", art::kGo);
    a.yes->get<Button>()->onClick(t, &Tournaments::amateurNeedClose);
    t.needAmateurPanel = *a.root;
    auto b = careerQuestion(s, ui, "needSeniorPanel", "career.lockedTitle", "career.needSenior",
                            "needSeniorOk", "soccer.ok", art::kGo);
    b.yes->get<Button>()->onClick(t, &Tournaments::seniorNeedClose);
    t.needSeniorPanel = *b.root;
}

// Lays the countries out as two rows of eight flags and hands the component the codes and a way to
// fetch pictures. The flag sprites are created without an image.
void countryScreen(Scene& s, Object& ui, Tournaments& t) {
    const Vec2 size{1160, 600};
    auto p = careerScreen(s, ui, "countrypickPanel", "career.chooseCountry", size);
    t.countrypickPanel = *p.root;
    careerClose(s, p, "countryCloseButton", size).button->onClick(t, &Tournaments::chooseCountryClose);
    // Passed as a function so that the component can fetch a flag by its code when it needs one. A
    // code with no flag yields an empty image instead of a call to countryFlag.
    t.flagOf = [](const std::string& code) {
        return art::hasCountryFlag(code) ? art::countryFlag(code) : ImagePtr{};
    };
    const auto& countries = countryRows();
    for (int i = 0; i < static_cast<int>(countries.size()); ++i) {
        const CountryRow& c = countries[i];
        t.countriesIOC.push_back(c.code);
        // Index 10 lands at -472 + 2 * 135 = -202 in the lower row. The row test has two outcomes,
        // so the layout has room for 16 countries; a longer table needs a third row and a
        // different spacing.
        float x = -472 + (i % 8) * 135.0f, y = i < 8 ? 110.0f : -90.0f;
        // The flag pictures come when the screen first opens.
        Object& flag = kit::sprite(s, *p.body, c.code, {}, {{x, y}, {120, 80}});
        // The flag is a plain sprite given a Button by hand, so its collider is switched on here
        // to receive the click.
        flag.get<Widget>()->collider = true;
        // The handler keeps raw pointers to the flag object and the component, so both must live
        // as long as the button. pickCountry is given the flag object itself, whose name is the
        // country code.
        Object* f = &flag;
        Tournaments* tp = &t;
        flag.add<Button>().onClick([tp, f] { tp->pickCountry(*f); });
        // The translation key is formed from the code, so a country added to the table also needs
        // a text under that key.
        inkSay(s, *p.body, std::string(c.code) + "Name", std::string("country.") + c.code, 22,
               {{x, y - 62}, {132, 34}});
    }
    inkSay(s, *p.body, "countryHint", "career.countryHint", 24, {{0, -222}, {1000, 36}});
    closedPanel(*p.root);
}

// Builds the bracket on the left, the prizes on the right and the buttons for each stage of a
// tournament. The component receives a reference to each piece it has to show, hide, move or fill
// in, and the buttons start hidden.
void fixture(Scene& s, Object& ui, Tournaments& t) {
    const Vec2 size{1180, 640};
    auto p = careerScreen(s, ui, "fixturPanel", "tournament.1", size);
    t.fixturPanel = *p.root;
    t.fixtureTitle = *p.title;
    auto back = careerClose(s, p, "fixtureBackButton", size);
    back.button->onClick(t, &Tournaments::fixturBack);
    t.fiksturbackButton = *back.root;
    Object& body = *p.body;
    kit::goldBar(s, *body.parent(), "fixtureGoldBar", {{-size.x / 2 + 150, size.y / 2 - 42}, {220, 56}});

    // The bracket, in the units of the flags' moves.
    Object& bracket = kit::group(s, body, "Bracket", {{-150, -45}, {300, 200}});
    // Scaling the group lets children use the small units of the slots. The rightmost slot at 128
    // comes to 128 * 2.6 - 150, about 183 across the body, and its flag ends near 237, just short
    // of the prize words that start at 250.
    bracket.setLocalScale(Vec3(kBracketScale));
    // Each stub starts 10 above its slot although the flag reaches 15 above it, so the line runs
    // in behind the flag and leaves no gap.
    for (float x : kSlotX) line(s, bracket, {x, kSlotY + 10}, {x, kSlotY + 36});
    line(s, bracket, {kSlotX[0], kSlotY + 36}, {kSlotX[1], kSlotY + 36});
    line(s, bracket, {kSlotX[2], kSlotY + 36}, {kSlotX[3], kSlotY + 36});
    // These uprights rise from the middle of each pair to the bar at local height 5, where the two
    // sides of the final meet.
    line(s, bracket, {-99, kSlotY + 36}, {-99, kSlotY + 60});
    line(s, bracket, {99, kSlotY + 36}, {99, kSlotY + 60});
    line(s, bracket, {-99, kSlotY + 60}, {99, kSlotY + 60});
    line(s, bracket, {0, kSlotY + 60}, {0, kSlotY + 100});
    kit::say(s, bracket, "SemiFinalsWord", "career.semiFinals", 8, {{0, kSlotY + 44}, {90, 12}}, art::kInk);
    kit::say(s, bracket, "FinalWord", "career.final", 8, {{28, kSlotY + 80}, {50, 12}}, art::kInk);
    Object& cup = kit::sprite(s, bracket, "fixCupSprite", art::icon(art::Icon::Trophy, Color(1, 1, 1), 192),
                              {{0, kSlotY + 146}, {34, 34}});
    t.fixCupSprite = cup;
    for (int i = 0; i < 4; ++i) {
        Object& slot =
            kit::group(s, bracket, "flagSlot" + std::to_string(i), {{kSlotX[i], kSlotY}, {40, 30}});
        // The flag is a child of its slot and the component gets the flag alone. A moved flag can
        // therefore return to the slot by going back to its local place at 0, 1.
        Object& row = kit::sprite(s, slot, "flagRow" + std::to_string(i), {}, {{0, 1}, kFlagSize});
        if (i == 0) {
            // Attached to the first flag row rather than the slot, so the mark travels with the
            // player's flag as it advances.
            Object& you = kit::say(s, row, "YouMark", "career.you", 10, {{0, 21}, {40, 13}}, art::kStop);
            you.get<Label>()->outline = 0;
            you.get<Label>()->shadow = false;
        }
        t.cflag_rows[i] = row;
    }

    // The prizes at stake.
    inkSay(s, body, "ChampionWord", "career.champion", 30, {{400, 170}, {300, 40}});
    t.champLabel = coinAmount(s, body, "champLabel", "250", {{400, 125}, {190, 52}}, art::kGold);
    inkSay(s, body, "RunnerUpWord", "career.runnerUp", 30, {{400, 60}, {300, 40}});
    t.runnerupLabel = coinAmount(s, body, "runnerupLabel", "100", {{400, 15}, {190, 52}}, art::kGold);
    // The named prize labels; the claim buttons show the prize they pay.
    for (auto [name, ref] :
         {std::pair{"getRewardText_afterEndTournament", &t.getRewardText_afterEndTournament},
          {"getRewardText_afterEndTournamentSecLoss", &t.getRewardText_afterEndTournamentSecLoss},
          {"getRewardText_afterEndTournamentFirstLoss", &t.getRewardText_afterEndTournamentFirstLoss}}) {
        // These labels are inactive and placed below the panel, whose lower edge is at -320. They
        // exist so that the component's three references point at real labels it can write to.
        Object& l = kit::label(s, body, name, "", 10, {{0, -400}, {10, 10}});
        l.setActive(false);
        *ref = l;
    }

    // The buttons, one place for the start and claim buttons: the after-match
    // claims lie over the fixture's own.
    const Place main{{395, -110}, {300, 96}};
    auto start1 = kit::textButton(s, body, "fixtureStartMatch1", art::kGo, "career.playSemi", main,
                                  art::Icon::Play, 30);
    start1.button->onClick(t, &Tournaments::fiksturstartmatch1);
    start1.root->setActive(false);
    t.fiksturStartbuttonMatch1 = *start1.root;
    auto start2 = kit::textButton(s, body, "fixtureStartMatch2", art::kGo, "career.playFinal", main,
                                  art::Icon::Play, 30);
    start2.button->onClick(t, &Tournaments::fiksturstartmatch2);
    start2.root->setActive(false);
    t.fiksturStartbuttonMatch2 = *start2.root;
    Object* claimRoot = nullptr;
    t.getRewardText = claimButton(s, body, "fixtureClaimButton", main, t,
                                  &Tournaments::getRewardClaimTournament, &claimRoot);
    t.getRewardButton = *claimRoot;
    auto next =
        kit::textButton(s, body, "nextMatchButton", art::kGo, "career.nextMatch", main, art::Icon::Play, 34);
    next.button->onClick(t, &Tournaments::startSecondMatchAfterFirstWin);
    next.root->setActive(false);
    t.startSecondMatchAfterFirstWininTournament = *next.root;
    // This button has a place of its own below the shared one: its top edge is at -172 and the
    // other's bottom at -158, so it can be visible together with any of them.
    auto menu = kit::textButton(s, body, "afterWinMenuButton", art::kStop, "career.menu",
                                {{400, -212}, {260, 80}}, art::Icon::Home, 30);
    menu.button->onClick(t, &Tournaments::backMenuafterWinGameButtonFunc);
    menu.root->setActive(false);
    t.backMenuButtonAfterWin = *menu.root;
    // claimButton fills in these pointers, so the three calls must come before the roots are read
    // below.
    Object* r1 = nullptr;
    Object* r2 = nullptr;
    Object* r3 = nullptr;
    // The numbers follow the outcome: 1 for losing the semi-final, 2 for winning the final, 3 for
    // losing it. Label, handler and root must stay matched, or a button would show one prize and
    // pay another.
    t.afterrewCount1 =
        claimButton(s, body, "claimAfterSemiLoss", main, t, &Tournaments::getRewardAfterFirstLose, &r1);
    t.afterrewCount2 =
        claimButton(s, body, "claimAfterFinalWin", main, t, &Tournaments::getRewardAfterSecondWin, &r2);
    t.afterrewCount3 =
        claimButton(s, body, "claimAfterFinalLoss", main, t, &Tournaments::getRewardAfterSecondLose, &r3);
    t.getRewardAfterFirstLoseinTournament = *r1;
    t.getRewardAfterSecondWininTournament = *r2;
    t.getRewardAfterSecondLoseinTournament = *r3;
    closedPanel(*p.root);
}

// Unlike the locked notices, this question wires both answers: yes leaves the match and no closes
// the panel.
void leaveQuestion(Scene& s, Object& ui, Tournaments& t) {
    auto q = careerQuestion(s, ui, "tournamentSurePanel", "career.leaveTitle", "career.leaveTournament",
                            "tournamentLeaveButton", "career.leave", art::kStop, "tournamentStayButton",
                            "career.stay");
    q.yes->get<Button>()->onClick(t, &Tournaments::tournamentSureQuitCloseLEAVEGAME);
    q.no->get<Button>()->onClick(t, &Tournaments::tournamentSureQuitClose);
    t.tournamentSurePanel = *q.root;
}

}  // namespace

// The wiring must already hold the interface root and the Tournaments component, as both are
// dereferenced without a check. Each call below fills different fields of the same component, and
// it should run once per component because the name and country lists are appended to.
void buildTournamentScreens(Scene& s, Wiring& w, CareerWiring& c) {
    Object& ui = *w.ui;
    Tournaments& t = *c.tournaments;
    tournamentScreen(s, ui, t);
    gates(s, ui, t);
    countryScreen(s, ui, t);
    fixture(s, ui, t);
    leaveQuestion(s, ui, t);
}

}  // namespace qb::content::soccerscene
