// The lobby windows over the party menu: the main window with the player's
// name, the room server, the room list, the new-room form and the room
// opening, with the message box and the password prompt.
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/tables/lobby_texts.h"
#include "menu/menu_controller.h"
#include "menu/player_profile.h"
#include "online/lobby/ui_channel_list.h"
#include "online/lobby/ui_direct_connect.h"
#include "online/lobby/ui_options.h"
#include "online/lobby/ui_window_button.h"
#include "online/lobby/zuq_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/lobby/message_box.h"
#include "platform/lobby/window_stack.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid.h"
#include "platform/ui/input_field.h"

namespace qb::content::menu_scene {
namespace {
using online::UIWindowButton;
// Shared by all five windows. window() and leaveButton() work from its halves: the title centre
// lands at y = 560 / 2 - 44 = 236 and the close button at (390, 260). The positions written out in
// addLobby are fixed numbers, so they do not follow a change here.
constexpr Vec2 kWindow{820, 560};
constexpr Vec2 kButton{300, 84};
// Used for the row template, the list's width and the grid's cells alike, so a row keeps fitting
// its cell when this changes.
constexpr Vec2 kRow{700, 84};

// Holds only references and lives on addLobby's stack. Helpers may use it while building, but a
// click handler must not capture it; the handlers below bind to the menu or to components instead.
struct Lobby {
    Scene& s;
    Object& root;
    menu::MenuController& menu;
};

// Builds the shell the five windows share and passes it through closed() before returning it for
// filling. The title box is 820 - 160 = 660 wide, so it ends at x = 330, clear of the close
// button, which starts at 390 - 37 = 353.
Object& window(Lobby& l, const std::string& name, const std::string& titleKey) {
    Object& w = kit::group(l.s, l.root, "Window - " + name, {{0, -10}, kWindow}, true);
    kit::panel(l.s, w, "Frame", "", {{0, 0}, kWindow});
    say(l.s, w, "Title", titleKey, 46, {{0, kWindow.y / 2 - 44}, {kWindow.x - 160, 62}});
    closed(w);
    return w;
}

// Turns a text button into a lobby control by adding a UIWindowButton to its root. Show callers
// pass the window to bring up; Hide and GoBack callers pass null, which leaves the window
// reference unset. The role becomes the control's key.
UIWindowButton& windowButton(Lobby& l, Object& parent, const std::string& name, const std::string& key,
                             Color fill, kit::Place at, UIWindowButton::Action action,
                             Object* target = nullptr, const std::string& role = {}) {
    kit::ButtonParts b = textButton(l.s, parent, name, fill, key, at, std::nullopt, 34);
    auto& wb = b.root->add<UIWindowButton>();
    wb.action = action;
    if (target) wb.window = *target;
    wb.thisZuqUiKey = role;
    // An object named "Scene" must exist before the lobby is built, because the lookup's result is
    // dereferenced at once.
    wb.Scene = *l.menu.object().scene().find("Scene");
    return wb;
}

// The round close button that leaves the lobby the way the menu walks it back.
void leaveButton(Lobby& l, Object& w) {
    // The centre lies 20 inside the frame's top right corner. With a half size of 37, the button
    // overhangs the edge by 17.
    auto b = kit::button(l.s, w, "closeButton", art::kStop, "",
                         {{kWindow.x / 2 - 20, kWindow.y / 2 - 20}, {74, 74}}, art::Icon::Close);
    b.button->onClick(l.menu, &menu::MenuController::backMultiplayer_1);
}

Object& field(Lobby& l, Object& parent, const std::string& name, kit::Place at, bool masked = false) {
    Object& o = l.s.create(name, &parent);
    o.setLocalPosition(Vec3(at.at, 0));
    auto& f = o.add<InputField>();
    f.size = at.size;
    f.anchor = at.anchor;
    f.collider = true;
    f.masked = masked;
    f.boxColor = Color(1, 1, 1, 1);
    f.maxLength = 24;
    return o;
}

Object& caption(Lobby& l, Object& parent, const std::string& name, const std::string& key, kit::Place at) {
    Object& c = say(l.s, parent, name, key, 28, at, art::kGold);
    c.get<Label>()->align = TextAlign::Left;
    return c;
}

// Made empty, for text that comes from data rather than from a text key: room titles, player
// counts and addresses. The caller hands the label to the component that fills it.
Object& plainLabel(Lobby& l, Object& parent, const std::string& name, float size, kit::Place at,
                   Color color = Color(1, 1, 1)) {
    Object& o = kit::label(l.s, parent, name, "", size, at, color);
    o.get<Label>()->plain = true;
    return o;
}

// The component sits on the veil itself, so the veil, frame, labels and button form one unit that
// starts inactive. The OK button is bound to the component's own hide().
void messageBox(Lobby& l) {
    Object& veil = kit::veil(l.s, l.root, "LobbyMessageBox", 0.5f);
    kit::panel(l.s, veil, "Frame", "", {{0, 0}, {700, 360}});
    auto& box = veil.add<lobby::MessageBox>();
    box.titleLabel = kit::label(l.s, veil, "Title", "", 44, {{0, 128}, {560, 62}});
    Object& text = kit::label(l.s, veil, "Text", "", 30, {{0, 20}, {600, 130}}, art::kInk);
    text.get<Label>()->plain = true;
    box.textLabel = text;
    auto ok = textButton(l.s, veil, "okButton", art::kGo, "lobby.ok", {{0, -118}, {220, 80}});
    ok.button->onClick(box, &lobby::MessageBox::hide);
    veil.setActive(false);
}

// Submitting the field and pressing the join button both lead to confirm(), so a change to joining
// belongs there and not in either control.
void passwordPrompt(Lobby& l) {
    Object& veil = kit::veil(l.s, l.root, "LobbyPasswordPrompt", 0.5f);
    kit::panel(l.s, veil, "Frame", "", {{0, 0}, {640, 340}});
    say(l.s, veil, "Title", "lobby.passwordTitle", 42, {{0, 118}, {520, 60}});
    auto& prompt = veil.add<lobby::PasswordPrompt>();
    Object& f = field(l, veil, "passwordField", {{0, 20}, {460, 70}}, true);
    prompt.field = f;
    f.get<InputField>()->onSubmit(prompt, &lobby::PasswordPrompt::confirm);
    auto ok = textButton(l.s, veil, "joinButton", art::kGo, "lobby.join", {{-130, -100}, {220, 80}});
    ok.button->onClick(prompt, &lobby::PasswordPrompt::confirm);
    auto no = textButton(l.s, veil, "cancelButton", art::kStop, "lobby.cancel", {{130, -100}, {220, 80}});
    no.button->onClick(prompt, &lobby::PasswordPrompt::cancel);
    veil.setActive(false);
}

// The room row template: title, player count and description on a button.
Object& roomRow(Lobby& l, Object& list) {
    // The component goes on the button's root, next to the labels it refers to, so one object
    // carries the whole row.
    kit::ButtonParts b = kit::button(l.s, list, "RoomRow", art::kPanel, "", {{0, 0}, kRow});
    auto& item = b.root->add<online::UIChannelListItem>();
    item.titleLabel = plainLabel(l, *b.root, "Title", 34, {{-90, 14}, {480, 44}});
    item.titleLabel->get<Label>()->align = TextAlign::Left;
    item.descriptionLabel = plainLabel(l, *b.root, "Description", 22, {{-90, -22}, {480, 30}}, art::kPaper);
    item.descriptionLabel->get<Label>()->align = TextAlign::Left;
    item.playerLabel = plainLabel(l, *b.root, "Players", 38, {{280, 0}, {120, 60}}, art::kGold);
    item.lockIcon =
        kit::sprite(l.s, *b.root, "Lock", art::icon(art::Icon::Lock, art::kGold), {{200, 0}, {48, 48}});
    // The lock starts hidden, so a row shows as open until the icon is switched on.
    item.lockIcon->setActive(false);
    item.mButton = *b.button;
    // The template is a child of the list that carries the grid, and would appear as an empty room
    // if it stayed active.
    b.root->setActive(false);
    return *b.root;
}

}  // namespace

// Creates all five windows before filling any, because controls point forward: the main window's
// button needs Direct, the connect component needs Channels, and the form's button needs New Game.
// Along the way it records controls with the menu and the manager.
void addLobby(MenuParts& m) {
    Scene& s = m.s;
    // The lobby's texts are added before the first label that names one of their keys is made.
    addLobbyTexts(s.engine().system<Localization>());
    Object& root = kit::group(s, m.canvas, "Lobby", {{0, 0}, {1280, 720}});
    root.add<lobby::WindowStack>();
    Lobby l{s, root, m.menu};
    // Created without the lobby root as parent, so switching the root off does not switch the
    // manager off.
    auto& manager = s.create("ZuqUIManager_").add<online::ZuqUIManager_>();
    m.menu.zuim = manager.object();
    m.menu.pressLobbyControl = online::pressLobbyControl;
    auto& buttons = m.menu.MultiplayerConnectionButtons;

    Object& main = window(l, "Main", "lobby.title");
    Object& direct = window(l, "Direct", "lobby.directTitle");
    Object& rooms = window(l, "Channels", "lobby.rooms");
    Object& create = window(l, "Create", "lobby.newRoom");
    Object& opening = window(l, "New Game", "lobby.opening");

    // The way in: a control that brings the main window up from nothing.
    Object& opener = s.create("LobbyOpener", &root);
    auto& open = opener.add<UIWindowButton>();
    open.action = UIWindowButton::Action::Show;
    open.eraseHistory = true;
    open.window = main;
    // Slots 0 to 2 take the way forward (opener, Direct button, connect button) and 6 to 8 the
    // matching back buttons. Slots 3 to 5 are not assigned here. The positions carry the meaning,
    // so a new control must not shift them.
    buttons[0] = opener;

    // --- main: the player's name and the way to the room server ---
    caption(l, main, "NameCaption", "lobby.name", {{-250, 140}, {300, 40}});
    Object& name = field(l, main, "NameField", {{0, 80}, {600, 76}});
    name.add<online::UINameField>();
    auto& toDirect = windowButton(l, main, "6. Direct", "lobby.direct", art::kOnline, {{0, -40}, {380, 96}},
                                  UIWindowButton::Action::Show, &direct, "buttonGoinLanTypeSelect");
    buttons[1] = toDirect.object();
    auto& closeMain = windowButton(l, main, "BackButton", "lobby.back", art::kStop, {{0, -190}, {240, 76}},
                                   UIWindowButton::Action::Hide, nullptr, "buttonBackinLanTypeSelect");
    // This button does two things: its Hide action concerns the window, while this handler tells
    // the menu that online play is closed. The other back buttons only go back one window.
    closeMain.object().get<Button>()->onClick(m.menu, &menu::MenuController::closeMultiUI);
    buttons[6] = closeMain.object();
    manager.Button_Back_1 = closeMain.object();
    leaveButton(l, main);

    // --- the room server: an address, or none to host here ---
    Object& note = say(s, direct, "Info", "Direct Note 2", 26, {{0, 168}, {720, 40}}, art::kInk);
    caption(l, direct, "AddressCaption", "lobby.address", {{-230, 118}, {300, 40}});
    Object& address = field(l, direct, "ServerAddress", {{-40, 66}, {520, 76}});
    address.get<InputField>()->placeholder = "0.0.0.0";
    auto clear =
        kit::button(s, direct, "ClearButton", art::kPanel, "", {{270, 66}, {76, 76}}, art::Icon::Close);
    caption(l, direct, "MyAddressCaption", "lobby.myAddress", {{-230, 0}, {300, 40}});
    Object& mine = plainLabel(l, direct, "InternalIP", 40, {{60, -4}, {360, 52}}, art::kGold);
    Object& outside = plainLabel(l, direct, "ExternalIP", 20, {{60, -40}, {360, 30}}, art::kPaper);
    // Starts hidden, but the connect component below still gets a reference to it.
    outside.setActive(false);
    kit::ButtonParts connect =
        textButton(s, direct, "ConnectButton", art::kGo, "Start", {{130, -150}, kButton});
    // Connecting is no plain window change, so this button carries its own component instead of a
    // UIWindowButton. The component receives the address field, the labels to report in and the
    // window that follows.
    auto& dc = connect.root->add<online::UIDirectConnect>();
    dc.button = connect.root;
    dc.buttonText = connect.label;
    dc.infoLabel = note;
    dc.serverAddress = address;
    dc.internalIP = mine;
    dc.externalIP = outside;
    dc.channelListWindow = rooms;
    // No click handler is bound to the clear button here; it is only handed to the component.
    dc.clearButton = clear.root;
    dc.thisZuqUiKey = "buttonGoinDirectConnectButton";
    buttons[2] = connect.root;
    auto& backDirect =
        windowButton(l, direct, "BackButton", "lobby.back", art::kStop, {{-200, -150}, {240, 76}},
                     UIWindowButton::Action::GoBack, nullptr, "buttonBackinDirectConnect");
    buttons[7] = backDirect.object();
    leaveButton(l, direct);

    // --- rooms of the chosen game ---
    Object& list = kit::group(s, rooms, "RoomList", {{0, 30}, {kRow.x, 330}});
    auto& grid = list.add<Grid>();
    grid.size = {kRow.x, 330};
    // A cell is 84 + 10 = 94 high, so the 330 high list has room for three whole rows (282) and 48
    // of a fourth.
    grid.cellSize = kRow + Vec2(0, 10);
    grid.columns = 1;
    auto& channels = list.add<online::UIChannelList>();
    channels.rowPrefab = roomRow(l, list);
    Object& info = say(s, rooms, "InfoLabel", "Retrieving", 32, {{0, 40}, {700, 60}}, art::kInk);
    channels.infoLabel = info;
    auto& backRooms =
        windowButton(l, rooms, "BackButton", "lobby.back", art::kStop, {{-255, -200}, {210, 76}},
                     UIWindowButton::Action::GoBack, nullptr, "buttonBackinServerList");
    buttons[8] = backRooms.object();
    manager.Button_Back_5 = backRooms.object();
    auto refresh = textButton(s, rooms, "RefreshButton", art::kPanel, "lobby.refresh", {{0, -200}, {210, 76}},
                              std::nullopt, 32);
    refresh.button->onClick(channels, &online::UIChannelList::getChannelListUpdateButton);
    windowButton(l, rooms, "CreateButton", "lobby.create", art::kGo, {{255, -200}, {210, 76}},
                 UIWindowButton::Action::Show, &create, "buttonGoinCreateGameStep1");
    leaveButton(l, rooms);

    // --- a new room: name, password, size ---
    Object& form = kit::group(s, create, "Grid - Right", {{80, 40}, {520, 300}});
    caption(l, create, "NameCaption", "lobby.roomName", {{-330, 140}, {220, 40}});
    Object& roomName = field(l, form, "0", {{0, 100}, {520, 70}});
    // Read once, while the lobby is built; this line does not carry over a name changed later.
    roomName.get<InputField>()->setText(menu::PlayerProfile::playerName());
    caption(l, create, "PasswordCaption", "lobby.password", {{-330, 40}, {220, 40}});
    field(l, form, "1", {{0, 0}, {520, 70}}, true);
    caption(l, create, "SizeCaption", "lobby.size", {{-330, -60}, {220, 40}});
    Object& size = s.create("RoomSize", &form);
    size.setLocalPosition({0, -100, 0});
    auto& drop = size.add<Dropdown>();
    drop.size = {520, 70};
    drop.collider = true;
    drop.boxColor = Color(1, 1, 1, 1);
    // The list starts at two players, so index 0 means 2 and index 2 means 4.
    drop.options = {"2 Players", "3 Players", "4 Players"};
    size.add<online::UILimitedSavedOption>().keyName = "MultiplayerMatchPlayerCount";
    windowButton(l, create, "BackButton", "lobby.back", art::kStop, {{-200, -200}, {240, 76}},
                 UIWindowButton::Action::GoBack, nullptr, "buttonBackinCreateGameStep1");
    windowButton(l, create, "CreateButton", "lobby.create", art::kGo, {{160, -200}, kButton},
                 UIWindowButton::Action::Show, &opening, "buttonGoinCreateGameStep2");
    leaveButton(l, create);

    // --- the room opens ---
    Object& wait = say(s, opening, "Text", "lobby.openingText", 30, {{0, 40}, {700, 60}}, art::kInk);
    wait.get<Label>()->outline = 0;
    wait.get<Label>()->shadow = false;
    kit::ButtonParts play =
        textButton(s, opening, "PlayButton", art::kGo, "lobby.start", {{0, -120}, kButton});
    auto& pb = play.root->add<online::UIPlayButton>();
    pb.type = online::UIPlayButton::Type::Multi;
    pb.startOnClick = true;
    pb.thisZuqUiKey = "buttonGoinStartGameFull";
    manager.Button_Forward_6 = play.root;
    windowButton(l, opening, "BackButton", "lobby.back", art::kStop, {{0, -210}, {220, 70}},
                 UIWindowButton::Action::GoBack, nullptr, "buttonBackinCreateGameStep2");
    leaveButton(l, opening);

    // Both are created after the five windows, so they come last among the lobby root's children.
    messageBox(l);
    passwordPrompt(l);
}

}  // namespace qb::content::menu_scene
