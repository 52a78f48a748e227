// The soccer scene's online screens: the connecting, register and login
// panels, the online menu with its statistics and small leaderboard, the rooms,
// the opponent search, the paged leaderboard, the end screen of an online
// match, and the small panels of its failures.
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/http/connection_checker.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "soccer/match/main_script.h"
#include "soccer/online/api_class.h"
#include "soccer/online/skeleton_irv_example.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::ApiClass_;
using soccer::MainScript;

// Hands the same object back, so that a builder can store a part and switch it off in one
// statement, as in api.okButtonGreen = hide(*green.root).
Object& hide(Object& o) {
    o.setActive(false);
    return o;
}
// Unlike hide, this leaves the object active and only brings its alpha to 0, so a later fade-in
// has a live widget to work on. An object without a Widget is left as it is.
void faded(Object& o) {
    if (auto* w = o.get<Widget>()) w->alpha = 0;
}
// A label with its shadow copy "NAME" + "S", which the code writes alike.
Object& twinLabel(Scene& s, Object& parent, const std::string& name, float size, Place p, Color c) {
    // The shadow is made first, with the same place and colour as the label, and starts at alpha
    // 0, so at first only the front label can show. The caller gets the front label; the shadow
    // can be reached only through its name, so the "S" ending must stay.
    Object& shadow = kit::label(s, parent, name + "S", "", size, p, c);
    faded(shadow);
    return kit::label(s, parent, name, "", size, p, c);
}
// A veil with a card; the veil is the panel object, named `name`.
kit::PanelParts card(Scene& s, Object& ui, const std::string& name, const std::string& title, Vec2 size) {
    // The veil starts at alpha 0, and the callers also switch it off once the card is filled.
    // Opening such a panel therefore takes two steps: make it active and raise its alpha.
    Object& veil = kit::veil(s, ui, name, 0.55f);
    faded(veil);
    auto p = kit::panel(s, veil, name + "Card", title, {{0, 0}, size});
    // Callers store and hide p.root but put their widgets into p.body. With the veil as root,
    // switching the panel off takes the veil and the card away together; with the card as root the
    // veil would stay behind.
    p.root = &veil;
    return p;
}
Object& line(Scene& s, Object& parent, const std::string& name, const std::string& text, Vec2 at,
             float w = 600, float size = 30) {
    return kit::label(s, parent, name, text, size, {at, {w, 48}}, art::kInk);
}

void connecting(Scene& s, Object& root, ApiClass_& api) {
    auto p = card(s, root, "ConnectingToserver", "ONLINE", {640, 340});
    api.ConnectingToserverPanel = *p.root;
    api.connectServerLabel = line(s, *p.body, "connectServerLabel", "CONNECTING TO SERVER", {0, 50});
    // Takes the very place of the label above and waits at alpha 0, so the change from connecting
    // to connected is a matter of the two alphas. Both at full alpha would print one text over the
    // other.
    Object& done = line(s, *p.body, "connecttedServerLabel", "CONNECTED!", {0, 50});
    ui::setTint(done, art::kGo);
    faded(done);
    api.connecttedServerLabel = done;
    kit::button(s, *p.body, "leaveConnectingButton", art::kStop, "BACK", {{0, -90}, {220, 80}},
                art::Icon::Back)
        .button->onClick(api, &ApiClass_::leaveOnlineEntry);
    hide(*p.root);
}

void registerScreen(Scene& s, Object& root, ApiClass_& api, MainScript& m) {
    auto p = card(s, root, "RegisterScreen", "CHOOSE A NICKNAME", {760, 470});
    api.RegisterScreenPanel = *p.root;
    // Both scripts hold the same veil: ApiClass_ handles the registering, while the close button
    // below goes to MainScript. A change to how the panel opens or closes must suit both.
    m.firstRegisterScreenPanel = *p.root;
    line(s, *p.body, "statusregLabel_", "PLease Enter a Username For Register.", {0, 150}, 680, 28);
    Object& box =
        kit::sprite(s, *p.body, "nicknameBox", {}, {{0, 60}, {480, 72}}, art::kInk.withAlpha(0.85f));
    Object& area = s.create("nicknameField", &box);
    auto& field = area.add<InputField>();
    // The field is 20 narrower and 8 lower than the 480 by 72 box behind it, which leaves a rim of
    // the box in sight round the text.
    field.size = {460, 64};
    field.maxLength = 24;
    field.placeholder = "Enter a Nickname";
    field.collider = true;
    api.nicknameField = area;
    // The locked and the green button fill the same rectangle, so one of them at a time should be
    // active. The locked one has no click handler and is the one active at the start; a name can
    // be sent from this card only once okButtonGreen has been switched on in its place.
    auto red = kit::button(s, *p.body, "registerButtonOff", art::kPanel, "REGISTER", {{0, -50}, {300, 90}},
                           art::Icon::Lock);
    api.okButtonRed = red.root;
    auto green = kit::button(s, *p.body, "registerButton", art::kGo, "REGISTER", {{0, -50}, {300, 90}},
                             art::Icon::Check);
    green.button->onClick(api, &ApiClass_::tryRegisterUsername);
    api.okButtonGreen = hide(*green.root);
    // The bar is faded rather than switched off, and its label is its child, so both stay active
    // and ready while the card is open.
    Object& bar = kit::group(s, *p.body, "validBar", {{0, -145}, {400, 50}});
    faded(bar);
    api.validBar = bar;
    api.validLabel = kit::label(s, bar, "validLabel", "CHECKING.", 30, {{0, 0}, {400, 50}}, art::kOnline);
    kit::button(s, *p.body, "registerCloseButton", art::kStop, "", {{340, 200}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::firstRegisterClose);
    hide(*p.root);
}

// There is nothing to press on this card, so the player cannot dismiss it: whatever code shows it
// must also take it away, on failure as well as on success.
void loginScreen(Scene& s, Object& root, ApiClass_& api) {
    auto p = card(s, root, "LoggingScreen", "WELCOME BACK", {600, 300});
    api.LoggingScreenPanel = *p.root;
    line(s, *p.body, "ldslds", "LOGGING IN", {0, 20});
    hide(*p.root);
}

void onlineMenu(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    auto p = card(s, ui, "MultiplayerPanel", "ONLINE", {1120, 600});
    // MainScript gets the panel, since its methods open and close the menu, while the labels
    // inside go to ApiClass_. The same split runs through the rooms, the search, the leaderboard
    // and the end screen.
    m.MuliplayerMenuPanel = *p.root;
    Object& me = kit::group(s, *p.body, "MyStats", {{-300, 60}, {440, 330}});
    kit::sprite(s, me, "MyStatsBack", {}, {{0, 0}, {440, 330}}, art::kInk.withAlpha(0.12f));
    api.myNick = kit::label(s, me, "myNick", "", 40, {{0, 125}, {420, 56}}, art::kOnline);
    // A word and a value: the value comes with the server's answer.
    auto stat = [&](const char* name, const char* key, float y) -> Object& {
        // The label is made without text and then given its key. No value is passed here, so the
        // {} in the key is still open, unlike in the rooms, where the number is known while
        // building.
        Object& o = line(s, me, name, "", {0, y}, 420);
        ui::setKey(o, key);
        return o;
    };
    api.myinfoPoint = stat("myinfoPoint", "POINT: {}", 60);
    api.myinfoRanking = stat("myinfoRanking", "RANK: {}", 15);
    api.myWinCount = stat("myWinCount", "WIN: {}", -30);
    api.myLossCount = stat("myLossCount", "LOSS: {}", -75);
    api.whichSeason = line(s, me, "whichSeason", "SEASON", {-70, -130}, 260, 26);
    line(s, me, "daysLeftTitle", "DAYS LEFT", {110, -130}, 160, 22);
    api.howManyDaysLeft = line(s, me, "howManyDaysLeft", "", {190, -130}, 60, 26);
    Object& board = kit::group(s, *p.body, "SmallBoard", {{250, 60}, {520, 330}});
    kit::sprite(s, board, "SmallBoardBack", {}, {{0, 0}, {520, 330}}, art::kInk.withAlpha(0.12f));
    kit::label(s, board, "SmallBoardTitle", "TOP PLAYERS", 30, {{0, 140}, {400, 44}}, art::kStop);
    for (int i = 0; i < ApiClass_::kSmallBoardRows; ++i) {
        // Rows go down by 38: row 0 stands at 95, row 1 at 57. The back ends at -165, so row 6, at
        // -133 and 40 high, still fits, while a row 7 at -171 would run over the edge; check this
        // when kSmallBoardRows grows.
        float y = 95 - i * 38.0f;
        // Row i shows rank i + 1 for good, as this board has no pages, so the number is written
        // once and not kept in a field. Object names count from 0: "rank0" reads "1.".
        line(s, board, "rank" + std::to_string(i), std::to_string(i + 1) + ".", {-220, y}, 60, 26);
        api.nick_[i] =
            kit::label(s, board, "nick_" + std::to_string(i), "", 26, {{-30, y}, {300, 40}}, art::kInk);
        api.puan_[i] =
            kit::label(s, board, "puan_" + std::to_string(i), "", 26, {{190, y}, {120, 40}}, art::kInk);
    }
    kit::button(s, *p.body, "roomsButton", art::kGo, "PLAY", {{-200, -200}, {280, 96}}, art::Icon::Play)
        .button->onClick(m, &MainScript::openRoomsButtonIn);
    kit::button(s, *p.body, "fullBoardButton", art::kGold, "LEADERBOARD", {{150, -200}, {340, 96}},
                art::Icon::Trophy, 32)
        .button->onClick(m, &MainScript::leaderBoardFullMenuIn);
    kit::button(s, *p.body, "onlineMenuCloseButton", art::kStop, "", {{520, 260}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::MuliplayerMenuOut);
    hide(*p.root);
}

void rooms(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    auto p = card(s, ui, "joinRoomPanel", "CHOOSE A ROOM", {1100, 520});
    m.joinRoomPanelObj = *p.root;
    // Rooms are numbered from 1, in the object names and in the calls to ApiClass_, but these two
    // arrays start at 0, hence the r - 1 below. Another room needs an entry in both, a count label
    // and a click method of its own.
    static constexpr const char* kNames[] = {"ROOKIE", "PRO", "LEGEND"};
    Color colors[] = {art::kGo, art::kOnline, art::kGold};
    for (int r = 1; r <= 3; ++r) {
        // Gives -360, 0 and 360. Columns 320 wide leave gaps of 40, and the outer ones end at 520,
        // inside the card's half width of 550.
        float x = -360 + (r - 1) * 360.0f;
        Object& col = kit::group(s, *p.body, "room" + std::to_string(r), {{x, 10}, {320, 380}});
        kit::sprite(s, col, "RoomBack", {}, {{0, 0}, {320, 380}}, art::kInk.withAlpha(0.12f));
        kit::label(s, col, "RoomName", kNames[r - 1], 38, {{0, 140}, {300, 56}}, art::kInk);
        // The dots stand in until a count is written. The conditional below picks the field
        // itself, not a copy of it, so the label is assigned to the one that belongs to room r.
        Object& count = kit::label(s, col, "ONLINECOUNT_" + std::to_string(r), "...", 28,
                                   {{0, 80}, {300, 44}}, art::kOnline);
        (r == 1 ? api.ONLINECOUNT_1 : r == 2 ? api.ONLINECOUNT_2 : api.ONLINECOUNT_3) = count;
        // Entry needs and fee are two separate amounts, both asked of ApiClass_ for room r while
        // the scene is built. The texts are not refreshed here if those amounts change later.
        ui::setKey(line(s, col, "RoomNeeds", "", {0, 20}, 300, 26), "NEEDS {} GOLD",
                   std::to_string(ApiClass_::roomEntryGold(r)));
        ui::setKey(line(s, col, "RoomFee", "", {0, -20}, 300, 26), "COSTS {} GOLD",
                   std::to_string(ApiClass_::roomFee(r)));
        // This prize is fixed text and the same in the three rooms, unlike the amounts above, so a
        // change to the points for a win must be made here too.
        line(s, col, "RoomPrize", "WIN: +25 POINTS", {0, -60}, 300, 24);
        auto b = kit::button(s, col, "roomButton" + std::to_string(r), colors[r - 1], "ENTER",
                             {{0, -130}, {240, 84}}, art::Icon::Play);
        // The click methods take no room number, so each room has its own and r chooses among
        // them; any r other than 1 or 2 would end up in room 3.
        b.button->onClick(api, r == 1   ? &ApiClass_::mpRoom_1
                               : r == 2 ? &ApiClass_::mpRoom_2
                                        : &ApiClass_::mpRoom_3);
    }
    kit::button(s, *p.body, "roomsCloseButton", art::kStop, "", {{510, 220}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::openRoomsButtonOut);
    hide(*p.root);
}

// A flat figure that wears a kit's picture: shirt above, shorts below.
Object& kitFigure(Scene& s, Object& parent, const std::string& name, Vec2 at) {
    // The plate is 14 larger than the figure both ways, which shows as a dark border of 7. The
    // figure is returned, as it is what gets the kit's picture; callers that want to show or hide
    // the whole thing go through its parent, the plate.
    Object& plate = kit::sprite(s, parent, name + "Plate", {}, {at, {118, 128}}, art::kInk.withAlpha(0.35f));
    Object& figure = kit::sprite(s, plate, name, {}, {{0, 0}, {104, 114}});
    // The figure has no picture yet. The frame is its child and of equal size, so whatever swatch
    // the figure is given later is seen through the shape of the shirt and shorts; a different
    // size would let the swatch stick out.
    kit::sprite(s, figure, name + "Frame", kitFrame(), {{0, 0}, {104, 114}});
    return figure;
}

void search(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    Object& veil = kit::veil(s, ui, "startingMultiplayerMatch", 0.6f);
    faded(veil);
    m.startingMultiplayerMatchObj = veil;
    kit::sprite(s, veil, "startingMultiplayerMatchBackground_", {}, {{0, 0}, {1280, 420}}, art::kOnline);
    kit::label(s, veil, "VersusText", "VS", 90, {{0, 40}, {200, 110}}, art::kGold);
    for (const char* side : {"Red", "Blue"}) {
        // Red stands on the right and blue on the left, as on the end screen, where the left side
        // is blue too.
        float x = std::string(side) == "Red" ? 330.0f : -330.0f;
        std::string sd = side;
        // The labels of this screen are not stored in any field, so their names are the only way
        // to them. For red they are "RedNickSearchingPlayer_mp" and "RedNickSearchingPlayer_mpS";
        // renaming one cuts it off from code that looks it up.
        twinLabel(s, veil, sd + "NickSearchingPlayer_mp", 44, {{x, 70}, {480, 60}}, art::kPaper);
        twinLabel(s, veil, sd + "Rank_mp", 32, {{x, 10}, {400, 50}}, art::kGold);
        kit::label(s, veil, sd + "SideTitle", sd == "Red" ? "RED" : "BLUE", 30, {{x, 130}, {200, 40}},
                   art::kPaper);
        for (int k = 1; k <= 2; ++k) {
            Object& f = kitFigure(s, veil, "mp" + sd + "Player" + std::to_string(k) + "Dummy",
                                  {x + (k == 1 ? -70.0f : 70.0f), -80});
            // The list takes the plates, not the figures, in the order red 1, red 2, blue 1, blue
            // 2. For red the plates stand at 260 and 400, and with a width of 118 they are 22
            // apart.
            api.dummiesForMP.push_back(*f.parent());
        }
    }
    twinLabel(s, veil, "searchingPlayer_mp", 40, {{0, -160}, {800, 56}}, art::kPaper);
    // The plates are switched off one by one besides the veil, so opening the veil does not bring
    // up figures that have no kit yet; they must be made active on their own.
    for (auto& d : api.dummiesForMP) d->setActive(false);
    hide(veil);
}

void fullBoard(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    // As wide as the online menu it opens over, so that no edge of that card
    // nor its close button shows beside this one's.
    auto p = card(s, ui, "LeaderBoardFull", "LEADERBOARD", {1120, 640});
    m.leaderBoardFullPanel = *p.root;
    api.LPage = kit::label(s, *p.body, "LPage", "PAGE", 30, {{0, 250}, {300, 44}}, art::kInk);
    const char* heads[] = {"#", "NAME", "POINTS", "WIN", "LOSS"};
    // Headings and cells share these x values, which keeps them in line. The 5 in the loop below
    // must match the length of both arrays.
    const float xs[] = {-400, -170, 110, 260, 390};
    for (int c = 0; c < 5; ++c)
        line(s, *p.body, std::string("head") + heads[c], heads[c], {xs[c], 205}, 200, 26);
    for (int i = 0; i < ApiClass_::kPageRows; ++i) {
        // Row 0 is at 165, 40 below the headings. Row 9, at -177, ends at -197, just above the
        // arrow buttons, whose tops are at -219; an eleventh row would reach down to -235 and into
        // them.
        float y = 165 - i * 38.0f;
        std::string n = std::to_string(i);
        // The same index in the five arrays makes up one player's row, so they must be filled and
        // cleared together. The rank is a field here, unlike on the small board, because it
        // changes with the page.
        api.Lobjs[i] = kit::label(s, *p.body, "Lobjs" + n, "", 26, {{xs[0], y}, {110, 40}}, art::kInk);
        api.LNobjs[i] = kit::label(s, *p.body, "LNobjs" + n, "", 26, {{xs[1], y}, {340, 40}}, art::kInk);
        api.LSobjs[i] = kit::label(s, *p.body, "LSobjs" + n, "", 26, {{xs[2], y}, {140, 40}}, art::kInk);
        api.LWobjs[i] = kit::label(s, *p.body, "LWobjs" + n, "", 26, {{xs[3], y}, {110, 40}}, art::kInk);
        api.LLobjs[i] = kit::label(s, *p.body, "LLobjs" + n, "", 26, {{xs[4], y}, {110, 40}}, art::kInk);
    }
    // The arrows call ApiClass_, which holds the row labels to refill, while the close button
    // calls MainScript, which holds the panel.
    kit::button(s, *p.body, "boardPrevButton", art::kPanel, "", {{-120, -255}, {90, 72}}, art::Icon::Left)
        .button->onClick(api, &ApiClass_::LeaderBoardFullStartPrev);
    kit::button(s, *p.body, "boardNextButton", art::kPanel, "", {{120, -255}, {90, 72}}, art::Icon::Right)
        .button->onClick(api, &ApiClass_::LeaderBoardFullStartNext);
    kit::button(s, *p.body, "boardCloseButton", art::kStop, "", {{520, 280}, {72, 72}}, art::Icon::Close)
        .button->onClick(m, &MainScript::leaderBoardFullMenuOut);
    hide(*p.root);
}

void endScreen(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    Object& veil = kit::veil(s, ui, "MultiEndGamePanel", 0.6f);
    faded(veil);
    m.MultiEndGamePanel = veil;
    kit::sprite(s, veil, "EndMultiplayerMatchBackground_", {}, {{0, 40}, {1280, 440}}, art::kGo);
    twinLabel(s, veil, "MpEndStatusText_", 96, {{0, 200}, {700, 110}}, art::kPaper);
    kit::label(s, veil, "LeftLastStatusEndMatch", "0", 90, {{-120, 40}, {160, 110}}, art::kPaper);
    kit::label(s, veil, "EndDash", "-", 90, {{0, 40}, {60, 110}}, art::kPaper);
    kit::label(s, veil, "RightLastStatusEndMatch", "0", 90, {{120, 40}, {160, 110}}, art::kPaper);
    for (const char* side : {"Left", "Right"}) {
        float x = std::string(side) == "Left" ? -400.0f : 400.0f;
        twinLabel(s, veil, std::string("EndMulti") + side + "NickSearchingPlayer_mp", 40,
                  {{x, 70}, {420, 56}}, art::kPaper);
        twinLabel(s, veil, std::string("EndMulti") + side + "Rank_mp", 30, {{x, 15}, {420, 48}}, art::kGold);
        // The left side is the blue team's.
        bool blue = std::string(side) == "Left";
        for (int k = 1; k <= 2; ++k) {
            // Each figure is kept in two ways: the figure itself in its own field of ApiClass_,
            // for its picture, and its plate in MainScript's list, for showing it. That list runs
            // blue 1, blue 2, red 1, red 2, the other way round from the search screen's, so an
            // index does not carry over from one to the other.
            Object& f =
                kitFigure(s, veil, std::string("endDummy") + (blue ? "Blue" : "Red") + std::to_string(k),
                          {x + (k == 1 ? -70.0f : 70.0f), -100});
            (blue ? (k == 1 ? api.endDummyBlue1 : api.endDummyBlue2)
                  : (k == 1 ? api.endDummyRed1 : api.endDummyRed2)) = f;
            m.dummiesForMPEnd.push_back(*f.parent());
            f.parent()->setActive(false);
        }
    }
    kit::button(s, veil, "multiNextMatchButton", art::kGo, "NEXT MATCH", {{-300, -250}, {300, 90}},
                art::Icon::Play, 32)
        .button->onClick(m, &MainScript::MultiGoNextMatch);
    auto rematch = kit::button(s, veil, "multiRematchButton", art::kGold, "REMATCH", {{0, -250}, {260, 90}},
                               art::Icon::Replay);
    rematch.button->onClick(m, &MainScript::RematchRequestMenuIn);
    api.RematchRequestButton = rematch.root;
    kit::button(s, veil, "multiEndBackButton", art::kOnline, "ONLINE MENU", {{300, -250}, {300, 90}},
                art::Icon::Back, 32)
        .button->onClick(m, &MainScript::MultiEnds_OutFunction);
    hide(veil);

    // The question is a child of the UI and not of the end screen's veil, so it is opened and
    // closed on its own: hiding the end screen does not hide it.
    auto r = card(s, ui, "RematchRequestPanel", "REMATCH", {680, 360});
    m.MultiRematchRequestPanel = *r.root;
    api.RematchRequestLabel = line(s, *r.body, "RematchRequestLabel", "", {0, 70}, 620);
    api.RematchRequestCounter = line(s, *r.body, "RematchRequestCounter", "10.", {0, 10}, 200, 44);
    // The result lies at 40, between the request at 70 and the counter at 10, and overlaps both.
    // It starts switched off and is meant to take their place, so those two must go when it
    // appears.
    api.RematchResultLabel = hide(line(s, *r.body, "RematchResultLabel", "", {0, 40}, 640, 26));
    auto back = kit::button(s, *r.body, "rematchBackButton", art::kStop, "BACK", {{0, -110}, {220, 80}},
                            art::Icon::Back);
    back.button->onClick(api, &ApiClass_::RematchRequestCanceledButton);
    // Kept switched off at first, so the card opens without a way back until code makes this
    // button active.
    api.RematchRequestBackButton = hide(*back.root);
    hide(*r.root);
}

Object& notice(Scene& s, Object& ui, const char* name, const char* title, const char* text,
               const char* button, std::function<void()> ok) {
    // The name also forms the names of the text and the button, so it must be unique among the
    // notices. What comes back is the switched-off veil, ready to be stored as the panel.
    auto p = card(s, ui, name, title, {700, 360});
    line(s, *p.body, std::string(name) + "Text", text, {0, 50}, 640, 28);
    kit::button(s, *p.body, std::string(name) + "Button", art::kGo, button, {{0, -100}, {240, 84}},
                art::Icon::Check)
        .button->onClick(std::move(ok));
    return hide(*p.root);
}

void failures(Scene& s, Object& ui, ApiClass_& api, MainScript& m) {
    // The handlers below run on clicks, long after this function has returned, so they copy this
    // pointer instead of relying on its locals. MainScript must live as long as the buttons do.
    MainScript* mp = &m;
    m.firstnetworkErrorPanelObj =
        notice(s, ui, "firstnetworkErrorPanel", "NO CONNECTION", "The game cannot reach its server.", "OK",
               [mp] { mp->firstconnectionErrorFirstOut(); });
    m.networkErrorPanelObj = notice(s, ui, "networkErrorPanel", "CONNECTION LOST", "The connection was lost.",
                                    "RESTART", [mp] { mp->connectionErrorFirstOut(); });
    m.ServerErrorOccurredObj = notice(s, ui, "ServerErrorOccurred", "SERVER ERROR",
                                      "The server did not answer well. Please try again.", "OK",
                                      [mp] { mp->serverErrorOccurredFirstOut(); });
    m.noOpponentPanel =
        notice(s, ui, "noOpponentPanel", "NOBODY ONLINE",
               "No opponent is free in this room. No gold was taken.", "OK", [mp] { mp->noOpponentClose(); });
    auto q = card(s, ui, "areyousureexit", "LEAVE THE MATCH?", {700, 360});
    m.areyousureexitPanelObj = *q.root;
    // The score is fixed text and has to agree with what quitInMultiplayerGame, behind the LEAVE
    // button, really records.
    line(s, *q.body, "areyousureexitText", "Leaving counts as a 0 - 5 loss.", {0, 50}, 640);
    kit::button(s, *q.body, "leaveMatchButton", art::kStop, "LEAVE", {{-140, -100}, {220, 84}},
                art::Icon::Close)
        .button->onClick(m, &MainScript::quitInMultiplayerGame);
    kit::button(s, *q.body, "stayInMatchButton", art::kGo, "STAY", {{140, -100}, {220, 84}}, art::Icon::Play)
        .button->onClick(m, &MainScript::areyousureexitButtonOut);
    hide(*q.root);
    auto n = card(s, ui, "netProblemDetected", "NETWORK", {760, 380});
    m.netProblemDetectedPanel = *n.root;
    api.netProblemDetectedLabel = line(s, *n.body, "netProblemDetectedLabel", "", {0, 80}, 700, 26);
    api.netProblemDetectedCounter = line(s, *n.body, "netProblemDetectedCounter", "10.", {0, 10}, 200, 50);
    // Works like the rematch card: the result overlaps the message and the counter and starts
    // switched off, as does the MENU button below, so code has to swap them in when the countdown
    // is over.
    api.netProblemResultLabel = hide(line(s, *n.body, "netProblemResultLabel", "", {0, 40}, 700, 28));
    auto back = kit::button(s, *n.body, "netProblemBackButton", art::kStop, "MENU", {{0, -110}, {220, 84}},
                            art::Icon::Home);
    back.button->onClick(api, &ApiClass_::netProblemBackButton);
    api.netProblemDetectedBackButton = hide(*back.root);
    hide(*n.root);
}

}  // namespace

void buildOnlineScreens(Scene& s, Wiring& w) {
    // Both pointers are used unchecked, so the UI root and MainScript must be in the Wiring before
    // this call. The other members are not needed here.
    Object& ui = *w.ui;
    MainScript& m = *w.main;
    // The online components sit on an object of their own, outside the UI, so switching panels off
    // does not switch them off. ApiClass_ has to come before the screens, as the builders fill its
    // fields and bind buttons to it.
    Object& root = s.create("Online Root");
    auto& api = root.add<ApiClass_>();
    root.add<ConnectionChecker>();
    root.add<soccer::SkeletonIRVExample>();
    // Holds the three screens of the way in: connecting, register and login. For one of them to
    // show, this group and the screen's own veil must both be active. The later screens hang
    // directly under the UI and do not depend on it.
    Object& panel = kit::group(s, ui, "OnlineRootPanel", {{0, 0}, {1280, 720}});
    api.OnlineRootPanel = panel;
    connecting(s, panel, api);
    registerScreen(s, panel, api, m);
    loginScreen(s, panel, api);
    hide(panel);
    onlineMenu(s, ui, api, m);
    rooms(s, ui, api, m);
    search(s, ui, api, m);
    fullBoard(s, ui, api, m);
    endScreen(s, ui, api, m);
    failures(s, ui, api, m);
    // The menu's panel must exist by now. If it is not found, the online button is simply left
    // out, without any error, and the screens are still built.
    if (Object* menu = s.find("MainMenuButtonsPanel"))
        kit::button(s, *menu, "onlineButton", art::kOnline, "ONLINE", {{-170, 70}, {300, 86}, Anchor::Bottom},
                    art::Icon::Globe)
            .button->onClick(api, &ApiClass_::startFake);
}

}  // namespace qb::content::soccerscene
