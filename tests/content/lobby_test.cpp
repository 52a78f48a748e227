// The lobby windows of the party menu: the room list, and two devices that go
// through the real windows, a password and a room of their own on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "menu/menu_controller.h"
#include "menu/player_profile.h"
#include "online/game_manager.h"
#include "online/lobby/ui_channel_list.h"
#include "online/ui_chat.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/lobby/message_box.h"
#include "platform/lobby/window_stack.h"
#include "platform/net/network.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/floating_text.h"
#include "platform/ui/input_field.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_access.h"
#include "support/game_host.h"

namespace qb {
namespace {

// Runs one or two complete games in one process and plays their lobby through its windows, from
// the online button to the room, the match and the way back to the menu. A test adds players to
// the fixture, and the fixture's run() steps all of them together until a condition holds, since a
// message sent by one game shows up in the other only after both have had frames. Tests about a
// match first bring two players together with meet() and then end it with playOneRound(). The room
// list test needs no server: it hands made-up answers straight to the list.
constexpr double kFrame = 1.0 / 60;

// One device: a game host with its own engine, scene and settings. The settings are written before
// the menu scene loads, so the menu starts with them in the store. Several engines live side by
// side here, so a call made between frames first opens an EngineScope to say which engine it is
// meant for.
struct Player {
    Player(const std::string& name, const std::string& serverIP, std::uint64_t seed) : host(seed) {
        Settings& s = host.host->settings();
        s.setString("gameType", "Sumos");
        s.setString("serverIP", serverIP);
        s.setInt("roomServerPort", 0);  // a free port of the machine's choosing, on loopback
        host.engine().loadSceneNow("Menu Scene");
        EngineScope scope(host.engine());
        menu::PlayerProfile::setPlayerName(name);
    }
    Engine& engine() { return host.engine(); }
    Scene& scene() { return engine().scene(); }
    Settings& settings() { return host.host->settings(); }
    net::Network& net() { return engine().system<net::Network>(); }
    // Here and in stack() the search result is dereferenced unchecked, so both are for use while
    // the menu scene is loaded. window() and match() look at the scene's name first and can be
    // called at any moment, also during a change of scene.
    menu::MenuController& menu() { return *scene().findComponent<menu::MenuController>(); }
    lobby::WindowStack& stack() { return *scene().findComponent<lobby::WindowStack>(); }
    // The name of the open lobby window. An empty string has two meanings, no window open or a
    // scene other than the menu, so a test that expects "" should know by other means where the
    // player is.
    std::string window() {
        Object* w = engine().hasScene() && scene().name() == "Menu Scene" ? stack().current() : nullptr;
        return w ? w->name() : "";
    }
    // Finds windows that are not open as well. A wrong name throws with the path, such as "Window
    // - Create/CreateButton", so the test fails with a readable reason instead of following a null
    // pointer.
    Object& in(const std::string& window, const std::string& child) {
        Object* w = scene().find(window);
        Object* c = w ? w->child(child) : nullptr;
        if (!c) throw std::runtime_error(window + "/" + child);
        return *c;
    }
    // Clicks the button component directly, without a pointer position or a hit test. The object
    // must carry a Button.
    void press(Object& o) {
        EngineScope scope(engine());
        o.get<Button>()->click();
    }
    // Null until the match scene is loaded and again after it is left, which lets wait conditions
    // use it as a test. Ask for it anew after a scene change rather than keeping the pointer.
    online::GameManager* match() {
        return engine().hasScene() && scene().name() == "Sumos_Multiplayer"
                   ? scene().findComponent<online::GameManager>()
                   : nullptr;
    }
    testing::GameHost host;
};

// The players are held by pointer so that the references add() hands out stay valid when the
// vector grows: tests keep the host's reference while the guest is added.
struct Lobby : ::testing::Test {
    std::vector<std::unique_ptr<Player>> players;
    Player& add(const std::string& name, const std::string& serverIP = {}) {
        // The seed is the player's place counted from one: the first gets 1, the second 2. After
        // players.clear() the count starts again.
        players.push_back(std::make_unique<Player>(name, serverIP, players.size() + 1));
        return *players.back();
    }
    // Steps every player frame by frame until done() holds or the given game time is used up: 5
    // seconds are about 300 frames. The condition is asked before each frame, so one that already
    // holds costs none, and once more at the end, so a change in the last frame still counts. A
    // condition that is never true makes this a plain wait.
    template <class F>
    bool run(F&& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += kFrame) {
            for (auto& p : players) p->host.host->frame(kFrame, false);
            // Game time is simulated, but the loopback needs real time to deliver. Without this
            // pause the frames could run out before a message has arrived.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }
    void online(Player& p) {
        EngineScope scope(p.engine());
        p.menu().startGameMultiFULL();
    }
    // The host opens a room through the windows; the guest finds it in the list and joins.
    void meet(Player& host, Player& guest) {
        run([] { return false; }, 0.5);
        online(host);
        // ASSERT macros leave the function with a bare return, which is why the helpers that use
        // them are void. A failure here ends the helper, and the calling test goes on.
        ASSERT_TRUE(run([&] { return host.window() == "Window - Channels"; }, 5));
        host.press(host.in("Window - Channels", "CreateButton"));
        run([] { return false; }, 0.3);
        host.press(host.in("Window - Create", "CreateButton"));
        ASSERT_TRUE(run([&] { return host.match() && host.net().isInRoom(); }, 5));
        // The host asked for port 0, so the real number is known only once its server runs. The
        // guest needs it in its settings before it goes online.
        guest.settings().setInt("roomServerPort", host.net().localServerPort());
        online(guest);
        auto& list = *guest.in("Window - Channels", "RoomList").get<online::UIChannelList>();
        ASSERT_TRUE(run([&] { return guest.window() == "Window - Channels" && list.mList.size() == 1; }, 5));
        {
            EngineScope scope(guest.engine());
            list.mList[0]->OnClick();
        }
        // The guest's match is tested for null because its scene may still be loading; the host's
        // was already confirmed above. Both flags are needed, as each device keeps its own state
        // of the match.
        ASSERT_TRUE(run(
            [&] { return guest.match() && guest.match()->GAMESTARTED_ && host.match()->GAMESTARTED_; }, 20));
    }
    // A match of one round: the guest charges until it walks off the ring.
    void playOneRound(Player& host, Player& guest) {
        // Each device has its own game manager, so the shorter match has to be set on both.
        for (Player* p : {&host, &guest}) p->match()->sumoGameFinishCount = 1;
        ASSERT_TRUE(run(
            [&] {
                // The condition doubles as the guest's hand on the button: run() asks it before
                // every frame, and it presses whenever the wrestler of seat 1 exists and may
                // rotate. Seat 1 is the guest, because the host entered the room first.
                online::GameManager* gm = guest.match();
                if (party::SumoController* mine = gm->sumos[1].get(); mine && mine->rotateAvailable) {
                    EngineScope scope(guest.engine());
                    gm->seatPress(1);
                }
                return host.match()->sumoGameOver && gm->sumoGameOver;
            },
            60));
        run([] { return false; }, 3);  // the slow motion and the end panel
    }
};

// A made-up entry of the room server's answer. An empty build leaves the data empty too, which
// stands for a room whose details have not arrived.
net::RoomInfo room(int id, const std::string& level, int players, int limit, const std::string& build) {
    net::RoomInfo r;
    r.id = id;
    r.level = level;
    r.players = players;
    r.limit = limit;
    if (!build.empty())
        r.data = {{"Game Name", "Ann's game"}, {"Progress", "Multiplayer Sumos"}, {"Build", build}};
    return r;
}

TEST_F(Lobby, TheRoomListShowsTheChosenGamesRoomsInPlaceAndMarksFullRoomsAndOtherBuilds) {
    Player& p = add("Ann");
    run([] { return false; }, 0.5);
    EngineScope scope(p.engine());
    p.settings().setString("gameVersion", "V1_0_1");
    Object& listObj = p.in("Window - Channels", "RoomList");
    auto& list = *listObj.get<online::UIChannelList>();
    // Collects the ids in list order, so the comparisons below check the order of the rows as well
    // as which ones are there.
    auto rows = [&] {
        std::vector<int> ids;
        for (auto& r : list.mList) ids.push_back(r->id);
        return ids;
    };
    // Room 7 is the plain joinable one. Room 8 is of another game, 9 is full, 10 has free places
    // but another build, and 11 has no data.
    std::vector<net::RoomInfo> answer{
        room(7, "Sumos_Multiplayer", 1, 2, "V1_0_1"), room(8, "Run_Multiplayer", 1, 2, "V1_0_1"),
        room(9, "Sumos_Multiplayer", 2, 2, "V1_0_1"), room(10, "Sumos_Multiplayer", 1, 4, "V0_9"),
        room(11, "Sumos_Multiplayer", 1, 2, "")};
    struct Case {
        const char* gameType;
        std::vector<int> shown;
    };
    // The game type picks rooms by level: "Sumos" keeps four of the five, "Run" keeps room 8 and
    // "Tanks" none, which brings up the info label. Full rooms and other builds stay listed; they
    // are just not open to a press.
    for (const Case& c : {Case{"Sumos", {7, 9, 10, 11}}, Case{"Run", {8}}, Case{"Tanks", {}}}) {
        p.settings().setString("gameType", c.gameType);
        list.OnChannelList(answer);
        EXPECT_EQ(rows(), c.shown) << c.gameType;
        EXPECT_EQ(list.infoLabel->activeSelf(), c.shown.empty()) << c.gameType;
    }
    p.settings().setString("gameType", "Sumos");
    list.OnChannelList(answer);
    // For listed ids only: the search result is dereferenced without a check for the end.
    auto row = [&](int id) {
        return std::find_if(list.mList.begin(), list.mList.end(), [&](auto& r) { return r->id == id; })
            ->get();
    };
    EXPECT_TRUE(row(7)->buttonEnabled());
    EXPECT_EQ(ui::textOf(*row(7)->playerLabel), "1/2");
    EXPECT_FALSE(row(9)->buttonEnabled()) << "a full room";
    EXPECT_FALSE(row(10)->buttonEnabled()) << "another build";
    // canJoin and the button are separate states. Another build clears canJoin, while a room
    // without data keeps it and merely has its button off for now.
    EXPECT_FALSE(row(10)->canJoin);
    EXPECT_FALSE(row(11)->buttonEnabled()) << "a room without data yet";
    EXPECT_TRUE(row(11)->canJoin);

    // The same room again is refreshed in place; a room no longer listed goes.
    Object* first = &row(7)->object();
    // The answer names 9 before 7, yet the rows stay 7, 9, since known rooms keep their place.
    // Room 7 goes from 1/2 to 2/2, room 9 from full to open, and 10 and 11 drop out.
    list.OnChannelList(
        {room(9, "Sumos_Multiplayer", 1, 2, "V1_0_1"), room(7, "Sumos_Multiplayer", 2, 2, "V1_0_1")});
    EXPECT_EQ(rows(), (std::vector<int>{7, 9}));
    // The same object as before: the row was updated, not rebuilt.
    EXPECT_EQ(&row(7)->object(), first);
    EXPECT_EQ(ui::textOf(*row(7)->playerLabel), "2/2");
    EXPECT_TRUE(row(9)->buttonEnabled());

    // After an online game the list is gated: answers change nothing.
    p.settings().setInt("channelListUpdateAllowed", 1);
    list.OnChannelList({});
    EXPECT_EQ(rows(), (std::vector<int>{7, 9}));
    p.settings().setInt("channelListUpdateAllowed", 0);
    list.OnChannelList({});
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(list.infoLabel->activeSelf());
}

TEST_F(Lobby, TwoDevicesMeetThroughTheWindowsAndAWrongPasswordIsTurnedAway) {
    Player& host = add("Ann");
    run([] { return false; }, 0.5);

    // The online button: the main window, the room server (none typed: this device hosts), the rooms.
    online(host);
    ASSERT_TRUE(run([&] { return host.window() == "Window - Channels"; }, 5)) << host.window();
    EXPECT_TRUE(host.net().localServerRunning());
    EXPECT_EQ(host.settings().getInt("isMultiplayer_"), 1);
    EXPECT_EQ(host.settings().getInt("playerCount"), 2);

    host.press(host.in("Window - Channels", "CreateButton"));
    run([] { return false; }, 0.3);
    EXPECT_EQ(host.window(), "Window - Create");
    {
        // The room sizes are texts of the table too: they follow the language.
        Label* size =
            host.in("Window - Create", "Grid - Right").child("RoomSize")->get<Dropdown>()->captionLabel.get();
        ASSERT_NE(size, nullptr);
        auto& words = host.engine().system<Localization>();
        // The label is already on screen and must change without the window being reopened.
        // English is set again afterwards because later checks compare English words.
        words.setLanguage(Language::Turkish);
        EXPECT_EQ(size->text(), "2 Oyuncu");
        words.setLanguage(Language::English);
        EXPECT_EQ(size->text(), "2 Players");
    }
    // Child "0" takes the room's name and child "1" its password. Only the shown text is masked,
    // six stars for six letters; the word itself is what the guest has to match later.
    Object& form = host.in("Window - Create", "Grid - Right");
    form.child("0")->get<InputField>()->setText("Ann");
    form.child("1")->get<InputField>()->setText("sesame");
    EXPECT_EQ(form.child("1")->get<InputField>()->textLabel->shownText(), "******")
        << "the password is masked";
    host.press(host.in("Window - Create", "CreateButton"));
    ASSERT_TRUE(run([&] { return host.match() && host.net().isInRoom(); }, 5));
    EXPECT_EQ(host.settings().getString("currentCreatingGameName"), "Ann");

    // A friend types the host's address and finds the room with its password flag.
    Player& guest = add("Bob", "127.0.0.1");
    guest.settings().setInt("roomServerPort", host.net().localServerPort());
    run([] { return false; }, 0.5);
    online(guest);
    ASSERT_TRUE(run([&] { return guest.window() == "Window - Channels"; }, 5)) << guest.window();
    auto& list = *guest.in("Window - Channels", "RoomList").get<online::UIChannelList>();
    ASSERT_TRUE(run([&] { return list.mList.size() == 1; }, 5));
    // This reference is used across many frames and two password attempts. It holds because the
    // list refreshes a known room's row in place.
    online::UIChannelListItem& row = *list.mList[0];
    EXPECT_TRUE(row.mPass);
    EXPECT_TRUE(row.lockIcon->activeSelf()) << "the row shows its lock";
    // Waited for separately, as a row can appear before the room's data, and with it the title,
    // has arrived.
    ASSERT_TRUE(run([&] { return ui::textOf(*row.titleLabel) == "Ann's game"; }, 5));

    auto* prompt = guest.scene().findComponent<lobby::PasswordPrompt>();
    EXPECT_EQ(prompt, nullptr) << "closed until a row asks";
    struct Try {
        const char* password;
        bool joins;
    };
    // The wrong password has to come first, since the right one takes the guest out of the menu.
    // The order also shows that a refused guest can press the same row and try again.
    for (Try t : {Try{"guess", false}, Try{"sesame", true}}) {
        {
            EngineScope scope(guest.engine());
            row.OnClick();
        }
        Object* box = guest.scene().find("LobbyPasswordPrompt");
        ASSERT_TRUE(box && box->active());
        auto* field = box->child("passwordField")->get<InputField>();
        field->setText(t.password);
        guest.press(*box->child("joinButton"));
        if (!t.joins) {
            ASSERT_TRUE(run([&] { return guest.scene().find("LobbyMessageBox")->active(); }, 5));
            Object& box = *guest.scene().find("LobbyMessageBox");
            EXPECT_EQ(ui::textOf(*box.child("Title")), "UNABLE TO JOIN");
            EXPECT_EQ(ui::textOf(*box.child("Text")), "Wrong password.");
            // The box speaks the player's language, and switches with it at once.
            auto& words = guest.engine().system<Localization>();
            words.setLanguage(Language::Turkish);
            EXPECT_EQ(ui::textOf(*box.child("Title")), "KATILINAMADI");
            EXPECT_EQ(ui::textOf(*box.child("Text")), "Şifre yanlış.");
            words.setLanguage(Language::English);
            EXPECT_EQ(guest.scene().name(), "Menu Scene");
        }
    }
    ASSERT_TRUE(run(
        [&] {
            return host.match() && guest.match() && host.match()->GAMESTARTED_ && guest.match()->GAMESTARTED_;
        },
        20));
    // The names stand in seat order with the host first, the order playOneRound() relies on when
    // it presses for seat 1.
    EXPECT_EQ(guest.match()->connectedPlayerNames, (std::vector<std::string>{"Ann", "Bob"}));

    // The host's server goes away mid-match: the guest is back in the menu, told why.
    {
        EngineScope scope(host.engine());
        host.net().stopLocalServer();
    }
    ASSERT_TRUE(run([&] { return guest.scene().name() == "Menu Scene"; }, 5));
    run([] { return false; }, 0.3);
    // Looked up afresh: the guest has been through the match scene since the last box, so pointers
    // into the earlier menu no longer count.
    Object* box = guest.scene().find("LobbyMessageBox");
    ASSERT_TRUE(box && box->active());
    EXPECT_EQ(ui::textOf(*box->child("Title")), "CONNECTION LOST");
    EXPECT_EQ(guest.settings().getInt("isMultiplayer_"), 0);
}

TEST_F(Lobby, ARematchIsAcceptedDeclinedOrLeftUnansweredAndTheMenuButtonLeadsBothBack) {
    enum class Answer { Accept, Decline, None };
    for (Answer answer : {Answer::Accept, Answer::Decline, Answer::None}) {
        // Every answer gets two new devices, so neither gold nor an earlier request carries over.
        // References from the previous pass end here.
        players.clear();
        Player& host = add("Ann");
        Player& guest = add("Bob", "127.0.0.1");
        meet(host, guest);
        playOneRound(host, guest);
        // Read after the first match, so that the winnings of that match do not count towards the
        // rematch.
        const int hostBefore = host.settings().getInt("currentGold_");
        const int guestBefore = guest.settings().getInt("currentGold_");
        host.press(*host.scene().find("rematchButtonEndGame"));
        Object* asked = guest.scene().find("MultiRematchRequestPanelMain");
        ASSERT_TRUE(run([&] { return asked->active(); }, 3)) << "the request reached the guest";
        EXPECT_NE(ui::textOf(*asked->child("Body")->child("RematchRequestLabel")).find("Ann"),
                  std::string::npos);
        Object& result = *host.scene().find("RematchResultLabel");
        if (answer == Answer::Accept) {
            guest.press(*guest.scene().find("rematchAcceptButton"));
            // The flag was true on both devices when the first match ended; its fall on both shows
            // that each has started over.
            ASSERT_TRUE(run([&] { return !host.match()->sumoGameOver && !guest.match()->sumoGameOver; }, 3));
            EXPECT_EQ(ui::textOf(result), "Bob accepted.");
            EXPECT_EQ(ui::textOf(*host.scene().find("RematchRequestStatus")), "Starting now!");
            for (Player* p : {&host, &guest}) EXPECT_EQ(p->match()->sumoScore, (std::array<int, 4>{}));
            ASSERT_TRUE(run([&] { return host.match()->GAMESTARTED_ && guest.match()->GAMESTARTED_; }, 10))
                << "the countdown runs again";
            playOneRound(host, guest);
            // Who leaves the ring first rests on the loopback's timing: the winner is paid, once.
            const int hostGain = host.settings().getInt("currentGold_") - hostBefore;
            const int guestGain = guest.settings().getInt("currentGold_") - guestBefore;
            // The sum alone would also accept a prize split between the two, so the next check
            // asks that one gain be zero: either the host has the whole of kWinGold and the guest
            // nothing, or the reverse.
            EXPECT_EQ(hostGain + guestGain, online::GameManager::kWinGold) << "the rematch pays its winner";
            EXPECT_TRUE(hostGain == 0 || guestGain == 0) << "and only the winner";
        } else if (answer == Answer::Decline) {
            guest.press(*guest.scene().find("rematchDeclineButton"));
            ASSERT_TRUE(run([&] { return ui::textOf(result) == "Bob declined."; }, 3));
            host.engine().system<Localization>().setLanguage(Language::Turkish);
            // The line is translated again with the name kept in it, although it was written
            // before the language changed.
            EXPECT_EQ(ui::textOf(result), "Bob reddetti.");
            EXPECT_EQ(ui::textOf(*host.scene().find("menuButtonEndGame")->child("Label")), "MENÜ");
            host.engine().system<Localization>().setLanguage(Language::English);
            EXPECT_TRUE(run([&] { return !host.scene().find("MultiRematchRequestPanelMain")->active(); }, 5))
                << "the requester's panel closes a moment later";
        } else {
            EXPECT_TRUE(run([&] { return !asked->active(); }, 12)) << "the answer window closes by itself";
            EXPECT_TRUE(run([&] { return ui::textOf(result) == "Bob has not answered."; }, 3));
            // The requester closes the panel by its back button and reaches the menu button again.
            Object& back = *host.scene().find("RematchRequestBackButton");
            ASSERT_TRUE(back.active());
            host.press(back);
            EXPECT_TRUE(run([&] { return !host.scene().find("MultiRematchRequestPanelMain")->active(); }, 2));
        }
        // Holds for all three answers: an accepted rematch has been played to its end by now.
        EXPECT_TRUE(host.match()->sumoGameOver);
        // One request per match: the button stays dimmed.
        EXPECT_FALSE(host.scene().find("rematchButtonEndGame")->get<Widget>()->collider);

        // The end panel's menu button: back in the menu with the lobby walked back, offline.
        for (Player* p : {&host, &guest}) {
            // The host leaves first. The guest must still be in the match scene after that,
            // because its own menu button is looked up there.
            p->press(*p->scene().find("menuButtonEndGame"));
            ASSERT_TRUE(run([&] { return p->scene().name() == "Menu Scene"; }, 5));
        }
        run([] { return false; }, 2);
        for (Player* p : {&host, &guest}) {
            // The scene was confirmed as the menu above, so the empty name really means that no
            // lobby window is open.
            EXPECT_EQ(p->window(), "");
            EXPECT_EQ(p->settings().getInt("isMultiplayer_"), 0);
        }
        EngineScope scope(host.engine());
        host.net().stopLocalServer();
    }
}

// What players say and do at each other goes through the room to the other
// device: the host's room line, who joined, typed lines, taunts, and who left.
TEST_F(Lobby, ChatTauntsAndJoinAndLeaveLinesTravelBetweenTheDevices) {
    Player& host = add("Ann");
    Player& guest = add("Bob", "127.0.0.1");
    meet(host, guest);
    auto chat = [](Player& p) { return p.scene().findComponent<online::UIGameChat>(); };
    // Compares whole lines, colour codes included, so a changed tag or space counts as missing.
    auto shows = [&](Player& p, const std::string& line) {
        auto lines = chat(p)->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::string joined = "[FFff00]Bob[-] has joined the game.";
    ASSERT_TRUE(run([&] { return shows(host, joined) && shows(guest, joined); }, 5));
    // meet() types no room name, so the one the game chose itself is read back from the settings.
    const std::string room = host.settings().getString("currentCreatingGameName");
    EXPECT_TRUE(shows(host, "Server Name: [FFff00]" + room + "[-]  -  Room Size: [FFff00]2[-]"));
    auto hostLines = chat(host)->lines();
    // The line goes through the room, and the host must not show it twice.
    EXPECT_EQ(std::count(hostLines.begin(), hostLines.end(), joined), 1);

    // Bob types a line with a colour code of his own: it arrives as plain text, code gone.
    {
        EngineScope scope(guest.engine());
        InputField& field = *guest.scene().find("ChatInput")->get<InputField>();
        // "[ff0000]hi[-] all" becomes "hi all", with the sender's name put in front. The game's
        // own lines keep their codes, as the joined line above shows.
        field.setText("[ff0000]hi[-] all");
        field.submit();
        EXPECT_EQ(field.text(), "");
    }
    ASSERT_TRUE(run([&] { return shows(host, "[Bob]: hi all") && shows(guest, "[Bob]: hi all"); }, 5));

    // Bob laughs at Ann: the text rises over his wrestler on her screen too.
    auto* layer = host.scene().findComponent<FloatingTexts>();
    ASSERT_NE(layer, nullptr);
    // Other texts may already be floating, so the check is for growth and not for a fixed number.
    size_t before = layer->count();
    guest.press(*guest.scene().find("laughTauntButton"));
    EXPECT_TRUE(run([&] { return layer->count() > before; }, 5)) << "the taunt reached the host";
    EXPECT_FALSE(guest.match()->canSendTaunt) << "and the button cools down";

    // Bob goes back to the menu: Ann's chat says so.
    {
        EngineScope scope(guest.engine());
        guest.match()->Forfeit();
    }
    EXPECT_TRUE(run([&] { return shows(host, "[FFff00]Bob[-] has left the game."); }, 5));
    EngineScope scope(host.engine());
    host.net().stopLocalServer();
}

TEST_F(Lobby, TheMenuWalksTheLobbyBackAndKeepsTheOnlineButtonToSumo) {
    Player& p = add("Ann");
    run([] { return false; }, 0.5);
    online(p);
    ASSERT_TRUE(run([&] { return p.window() == "Window - Channels"; }, 5));
    {
        EngineScope scope(p.engine());
        p.menu().backMultiplayer_1();
    }
    // The windows close step by step over time, so the result is read after a generous wait.
    run([] { return false; }, 2.5);
    EXPECT_EQ(p.window(), "");
    EXPECT_FALSE(p.menu().fakeShadDailyNMulti->active());
    // Leaving the lobby before a match keeps the online flag that going online has set; after a
    // finished match the menu is back at 0.
    EXPECT_EQ(p.settings().getInt("isMultiplayer_"), 1) << "left without a game";

    Object& button = *p.menu().STARTMATCH_MiniGamesMulti;
    for (const char* game : {"Run", "Sumos"}) {
        p.settings().setString("gameType", game);
        // The menu picks up the new game type while its frames run, so a few must pass before the
        // button is read.
        run([] { return false; }, 0.1);
        bool sumo = std::string(game) == "Sumos";
        EXPECT_EQ(button.get<Widget>()->collider, sumo) << game;
        EXPECT_EQ(p.menu().STARTMATCH_MiniGamesMultiSoon->activeSelf(), !sumo) << game;
    }
    EngineScope scope(p.engine());
    p.net().stopLocalServer();
}

}  // namespace
}  // namespace qb
