// Start-up, the join list, the clock, and the ready handshake and countdown.
#include "online/game_manager.h"

#include "online/ui_chat.h"

#include "menu/player_profile.h"
#include "partygames/sumo_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/lobby/message_box.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::online {
namespace {
using net::From;
using net::Target;
using net::ValueType;
constexpr ValueType I = ValueType::Int, F = ValueType::Float, T = ValueType::Text;
constexpr Vec3 kSignScale{0.96f, 0.96f, 0.96f};
// Indexed by join order, so the host is Blue and the first guest Red. The words are also part of
// the create calls' names and must match them.
const char* const kSeatNames[] = {"Blue", "Red", "Green", "Yellow"};
}  // namespace

GameManagerShared& GameManager::shared() { return Engine::current().shared<GameManagerShared>(); }
GameManager* GameManager::instance() { return shared().mInstance; }

net::Network* GameManager::network() const { return engine().findSystem<net::Network>(); }
net::NetworkObject* GameManager::net() const { return object().get<net::NetworkObject>(); }

// Static, so it works through the live instance and does nothing without one. The game chosen in
// the settings picks the level: "Sumos" creates a "Sumos_Multiplayer" room, and a game other than
// the two listed creates none.
void GameManager::StartMultiGame() {
    GameManager* gm = instance();
    net::Network* n = gm ? gm->network() : nullptr;
    if (!gm || !n || !n->isConnected()) return;
    GameManagerShared& sh = shared();
    sh.gameType = GameType::Multiplayer;
    sh.timeLimit = 9000;
    sh.gameTime = 0;
    Settings& st = gm->settings();
    n->setPlayerName(menu::PlayerProfile::playerName());
    std::string game = st.getString("gameType");
    std::string level = game == "Sumos" ? "Sumos_Multiplayer" : game == "Run" ? "Run_Multiplayer" : "";
    if (level.empty()) return;
    n->createRoom(level, st.getInt("multiplayerPlayerCount"), sh.pendingRoomPassword);
}

void GameManager::onCreate() {
    multiRematchSpamFlag = true;
    if (settings().getInt("isMultiplayer_") == 1) startRoutine("serverPingCheck", serverPingCheck());
    GameManagerShared& sh = shared();
    // A second manager removes its object and returns before it takes the instance or binds the
    // remote calls.
    if (sh.mInstance && sh.mInstance != this) {
        object().scene().destroy(object());
        return;
    }
    sh.gameTime = 0;
    mNextSync = kSyncSeconds;
    sh.mInstance = this;
    if (net::Network* n = network()) n->setPlayerName(menu::PlayerProfile::playerName());
    bindCalls();
}

void GameManager::onDestroy() {
    // Only the registered manager clears the pointer; a duplicate being destroyed must leave the
    // first one in place.
    if (shared().mInstance == this) shared().mInstance = nullptr;
}

void GameManager::onEnable() {
    net::Network* n = network();
    if (!n) return;
    // onDisable removes these by position, so the order here and there has to stay the same.
    tokens_ = {
        n->joinedRoom.add([this](int r, bool ok, const std::string& m) { OnNetworkJoinChannel(r, ok, m); }),
        n->leftRoom.add([this](int r) { OnNetworkLeaveChannel(r); }),
        n->playerJoined.add([this](const net::PlayerInfo& p) { OnNetworkPlayerJoin(p); }),
        n->playerLeft.add([this](const net::PlayerInfo& p) { OnNetworkPlayerLeave(p); }),
        n->disconnected.add([this](const std::string& why) { OnNetworkConnectionLost(why); })};
}

void GameManager::onDisable() {
    net::Network* n = network();
    // Without a network at onEnable the list is empty, and after one onDisable it is empty again;
    // both cases end here.
    if (!n || tokens_.size() != 5) return;
    n->joinedRoom.remove(tokens_[0]);
    n->leftRoom.remove(tokens_[1]);
    n->playerJoined.remove(tokens_[2]);
    n->playerLeft.remove(tokens_[3]);
    n->disconnected.remove(tokens_[4]);
    tokens_.clear();
}

// Seats follow join order, so the seat number indexes the names directly. An unknown seat gives an
// empty string.
std::string GameManager::nameOfSeat(int seatIndex) const {
    if (seatIndex < 0 || seatIndex >= static_cast<int>(connectedPlayerNames.size())) return {};
    return connectedPlayerNames[static_cast<std::size_t>(seatIndex)];
}

// Gives -1 for an id that is not in the list; callers must test for it before indexing.
int GameManager::joinIndexOf(int playerId) const {
    for (std::size_t k = 0; k < connectedPlayer_Ids.size(); ++k)
        if (connectedPlayer_Ids[k] == playerId) return static_cast<int>(k);
    return -1;
}

void GameManager::playOne(const Clip& c, float volume) {
    // Any effectToggleStatus other than 0 mutes the sound.
    if (settings().getInt("effectToggleStatus") != 0 || !s || c.empty()) return;
    s->playOneShot(c, volume);
}
void GameManager::playGameClick() { playOne(gameClickSound); }

void GameManager::registerSumo(int seat, party::SumoController& sumo) {
    if (seat >= 0 && seat < kSeats) sumos[static_cast<std::size_t>(seat)] = sumo;
}

// --- the room ---

void GameManager::OnNetworkJoinChannel(int, bool ok, const std::string& message) {
    net::Network* n = network();
    if (!ok) {
        shared().gameType = GameType::None;
        if (auto* box = lobby::MessageBox::find(*this))
            box->show("Unable to Join", message);
        else
            showMessage(localized("Unable to Join") + ": " + message);
        return;
    }
    shared().gameType = GameType::Multiplayer;
    // Guests stop here. The host alone writes the room data and starts the join lists, then passes
    // them on through OnWelcome and pushLists.
    if (!n->isHosting()) return;
    // The shared clock starts with the room; this is the value that OnWelcome and SetTime send
    // out.
    shared().gameTime = 0;
    Settings& st = settings();
    n->setRoomData("Build", st.getString("gameVersion"));
    std::string title = st.getString("Game Name");
    if (title.empty()) title = st.getString("currentCreatingGameName") + "'s game";
    n->setRoomData("Game Name", net::cleanText(title, net::kMaxTextChars));
    n->setRoomData("Progress", "Multiplayer " + st.getString("gameType"));
    UIChat::Add(fmt::format(
        "Server Name: [FFff00]{}[-]  -  Room Size: [FFff00]{}[-]",
        UIChat::inert(net::cleanText(st.getString("currentCreatingGameName"), net::kMaxNameChars)),
        st.getInt("multiplayerPlayerCount")));
    // The host takes index 0 in both lists. The count, the ids and the names must grow together,
    // because one index is used for all of them.
    currentConnectedPlayerCount = 1;
    connectedPlayer_Ids = {n->playerId()};
    connectedPlayerNames = {n->playerName()};
    clientLocalColor = "Blue";
}

void GameManager::OnNetworkPlayerJoin(const net::PlayerInfo& p) {
    net::Network* n = network();
    // thisPlayerWasClient keeps a device that came in as a guest from adding to the lists, even if
    // it is now the host.
    if (!n->isHosting() || thisPlayerWasClient) return;
    ++currentConnectedPlayerCount;
    connectedPlayer_Ids.push_back(p.id);
    connectedPlayerNames.emplace_back();  // the name comes with the ready pass
    int count = currentConnectedPlayerCount;
    // Keeps the index into kSeatNames within its four entries. The second player makes count 2 and
    // gets kSeatNames[1], "Red".
    if (count < 2 || count > kSeats) return;
    net()->sendTo("OnWelcome", p.id,
                  {shared().gameTime, shared().timeLimit, std::string(kSeatNames[count - 1]), playerCount});
    pushLists(count);
}

// Sends the count, then all ids, then all names, under a call name that carries the count: two
// players give "setServerPlayerDataForClients_P2" with {2, id0, id1, name0, name1}. Both lists
// must hold at least count entries.
void GameManager::pushLists(int count) {
    std::vector<net::Value> args{count};
    for (int k = 0; k < count; ++k) args.emplace_back(connectedPlayer_Ids[static_cast<std::size_t>(k)]);
    for (int k = 0; k < count; ++k) args.emplace_back(connectedPlayerNames[static_cast<std::size_t>(k)]);
    net()->send("setServerPlayerDataForClients_P" + std::to_string(count), Target::Others, std::move(args));
}

void GameManager::onFrame() {
    net::Network* n = network();
    bool connected = n && n->isConnected();
    bool inRoom = connected && n->isInRoom();
    if (inRoom && GAMESTARTED_) {
        for (Object* b : {laughTauntButton.get(), angryTauntButton.get()})
            if (b) {
                // Both taunt buttons stay visible but faint and untouchable while canSendTaunt is
                // false.
                ui::setHitArea(*b, canSendTaunt);
                ui::setAlpha(*b, canSendTaunt ? 1.0f : 0.25f);
            }
    }
    // Worked out anew each frame, so a change of host takes effect here without an event.
    isHosting = inRoom && n->isHosting();
    // Reads the chosen player count once. roomFullStep waits for this flag, so it does not compare
    // against a count that has not been set.
    if (!hostSetsPlayerCountFlag && isHosting && !thisPlayerWasClient) {
        playerCount = settings().getInt("multiplayerPlayerCount");
        hostSetsPlayerCountFlag = true;
    }
    // Every device advances the clock by itself, and the host's SetTime corrects the others about
    // every five seconds.
    shared().gameTime += time().deltaTime;
    if (inRoom && !timeScaleApplied_) {
        time().timeScale = timeScale;
        timeScaleApplied_ = true;
    }
    // The interval runs on realTime and not on gameTime, which adds up deltaTime.
    if (isHosting && !n->isJoiningRoom() && time().realTime > mNextSync) {
        mNextSync = static_cast<float>(time().realTime) + kSyncSeconds;
        net()->send("SetTime", Target::Others, {shared().gameTime});
    }
    if (isHosting) {
        roomFullStep();
        goStep();
        runAnchorStep();
    }
}

// The online games and the word their create calls carry.
namespace {
// Null means the game has no online form, and callers use that to stop before they build a call
// name.
const char* gameWord(const std::string& gameType) {
    return gameType == "Sumos" ? "Sumo" : gameType == "Run" ? "Run" : nullptr;
}
}  // namespace

// Runs once, when the room holds exactly the chosen number of players. Each device is told to
// create its own player: for two in "Sumos" the host gets createBlueSumoPlayer and the guest
// createRedSumoPlayer. Then everyone is told to begin the ready handshake.
void GameManager::roomFullStep() {
    if (gameReaytoStart || thisPlayerWasClient || !hostSetsPlayerCountFlag) return;
    const char* word = gameWord(settings().getString("gameType"));
    if (!word || playerCount != currentConnectedPlayerCount) return;
    if (playerCount >= 2 && playerCount <= kSeats) {
        for (int k = 0; k < playerCount; ++k) {
            std::string call = fmt::format("create{}{}Player", kSeatNames[k], word);
            if (k == 0)
                net()->send(call, Target::Host);
            else
                net()->sendTo(call, connectedPlayer_Ids[static_cast<std::size_t>(k)]);
        }
        net()->send("_StartGame321FuncAll", Target::All);
    }
    network()->closeRoom();
    // Ends this step for good and opens goStep, which waits for the ready passes.
    gameReaytoStart = true;
}

// Second half of the start. It sends the go once, after each join index below playerCount has its
// ready pass, and holds back while the number of connected players differs from the chosen one.
void GameManager::goStep() {
    if (!gameReaytoStart || gameReaytoStartFull) return;
    std::string game = settings().getString("gameType");
    if (!gameWord(game) || playerCount != currentConnectedPlayerCount) return;
    if (game == "Run" && playerCount != 2) return;  // the run is a race of two
    for (int k = 0; k < playerCount; ++k)
        if (!readyPass[static_cast<std::size_t>(k)]) return;
    net()->send("_StartGameMultiFullGOAll", Target::All);
    gameReaytoStartFull = true;
}

// The seat must be 0 to 3, as the array is indexed unchecked; a seat with no button gives null.
Object* GameManager::seatObject(int seat) const { return seatButtons[static_cast<std::size_t>(seat)].get(); }

Routine GameManager::serverPingCheck() {
    for (;;) {
        co_await waitSeconds(1);
        // Looked up on each pass, so the loop carries on through times with no network or room and
        // shows the ping again afterwards.
        net::Network* n = network();
        if (n && n->isConnected() && n->isInRoom() && serverPingText)
            ui::setKey(*serverPingText, "online.ping", fmt::format("{:.0f}", n->roundTripMs()));
    }
}

// Each device's side of the ready handshake: it sets up the seat buttons for its own colour, sends
// its name to the host and then reports ready. goStep on the host waits for these reports.
Routine GameManager::_startGame321ReadyNum() {
    net::Network* n = network();
    handshakeSeen = true;
    int mine = seatIndexOf(clientLocalColor);
    std::string game = settings().getString("gameType");
    // The run is marked only for two players, the same limit goStep keeps.
    bool marks = game == "Sumos" || (game == "Run" && playerCount == 2);
    for (int k = 0; k < kSeats && marks; ++k) {
        Object* b = seatObject(k);
        if (!b) continue;
        // With two players, seats 2 and 3 disappear; the other player's seat stays visible but
        // faint and takes no presses.
        if (k >= playerCount) {
            b->setActive(false);
            // An empty seat shows no round wins either.
            if (Object* score = sumoScoreUIObects[static_cast<std::size_t>(k)].get();
                score && score->parent())
                score->parent()->setActive(false);
        } else if (k != mine) {
            ui::setTint(*b, Color(1, 1, 1, 0.35f));
            ui::setHitArea(*b, false);
        }
        if (Object* arrow = tutorialArrowIcons[static_cast<std::size_t>(k)].get())
            arrow->setActive(k == mine);
    }
    bool host = n && n->isHosting();
    // Delivers the name for which OnNetworkPlayerJoin left an empty place in the host's list.
    if (!host)
        net()->send("collectConnectedPlayerDataHost", Target::Host, {n ? n->playerName() : std::string()});
    // With _321Mode off, no ready pass is given from here.
    if (!_321Mode) co_return;
    co_await waitSeconds(0.25);
    if (!gameWord(game)) co_return;
    // The host sets its own pass directly at index 0; guests report by player id.
    if (host)
        readyPass[0] = true;
    else
        net()->send("collectStateReadyDataToHost", Target::Host, {n ? n->playerId() : 0});
    co_await endOfFrame();
}

// The countdown on each device, ending with GAMESTARTED_ set. Without frame delays a run starts
// after 0.25 + 3 + 0.2 = 3.45 s, and a sumo match after 0.25 + 0.25 + 3 + 0.5 = 4 s. A restart
// clears GAMESTARTED_ first, which holds the game until the signs have run again.
Routine GameManager::_StartGameMultiFullGOAllNum(bool restart) {
    auto signIn = [](Ref<Object>& o) {
        if (!o) return;
        o->setActive(true);
        ui::fade(*o, 1, 0.2f);
        ui::scale(*o, kSignScale, 0.2f);
    };
    // Only fades and shrinks the sign and leaves it active; signIn brings it back to full alpha
    // and size.
    auto signOut = [](Ref<Object>& o) {
        if (!o) return;
        ui::fade(*o, 0, 0.2f);
        ui::scale(*o, Vec3(0), 0.2f);
    };
    if (restart) GAMESTARTED_ = false;
    co_await waitSeconds(0.25);
    std::string game = settings().getString("gameType");
    if (!_321Mode || !gameWord(game)) co_return;
    if (StarterShadow) {
        StarterShadow->setActive(true);
        ui::setAlpha(*StarterShadow, 1);
        for (Object* w : StarterShadow->children())
            if (w->name() == "playersWaitin") w->setActive(false);
    }
    bool run = game == "Run";
    if (!run) {
        co_await waitSeconds(0.25);
        // Only the host sends the names, or each device would send them to all. The call carries
        // four names every time, with empty strings for seats beyond playerCount, and a restart
        // does not repeat it.
        if (!restart && network() && network()->isHosting()) {
            std::vector<net::Value> names;
            names.reserve(kSeats);
            for (int k = 0; k < kSeats; ++k)
                names.emplace_back(k < playerCount ? nameOfSeat(k) : std::string());
            net()->send("createHudTexts", Target::All, std::move(names));
        }
    }
    playOne(startTimerCd, 0.7f);
    signIn(StarterTimer);
    co_await waitSeconds(1);
    signOut(StarterTimer);
    signIn(StarterTimer_);
    playOne(startTimerCd, 0.7f);
    co_await waitSeconds(1);
    signOut(StarterTimer_);
    signIn(StarterTimer__);
    playOne(startTimerCd, 0.7f);
    co_await waitSeconds(1);
    signOut(StarterTimer__);
    if (run) {
        co_await waitSeconds(0.2);
        signIn(StarterTimerGO);
        if (StarterShadow) ui::fade(*StarterShadow, 0, 0.2f);
        playOne(playStartScoreSound, 0.7f);
        // The sign stays a moment, where going out at once would never let it show.
        startRoutine("runGoSignOut", [](GameManager* gm, decltype(signOut) out) -> Routine {
            // The manager and the fade-out come in as parameters, not captures. A coroutine keeps
            // copies of its parameters, while captures belong to the lambda object, which is gone
            // by the time this wait ends.
            co_await waitSeconds(0.5);
            out(gm->StarterTimerGO);
        }(this, signOut));
        // Sent to all by the host alone, so each device gets it once.
        if (network() && network()->isHosting()) net()->send("runStartInits", Target::All, {true});
    } else {
        // Here the wait for the GO sign is part of the countdown, so a sumo match starts half a
        // second after the sign appears, where the run starts with it.
        signIn(StarterTimerGO);
        playOne(playStartScoreSound, 0.7f);
        co_await waitSeconds(0.5);
        if (StarterShadow) ui::fade(*StarterShadow, 0, 0.2f);
        signOut(StarterTimerGO);
    }
    co_await endOfFrame();
    // From here onFrame also keeps the taunt buttons up to date.
    GAMESTARTED_ = true;
}

// A press counts only on the seat of this device's own colour. A seat with no registered wrestler,
// as in the run, ignores it.
void GameManager::seatPress(int seat) {
    if (seat != seatIndexOf(clientLocalColor)) return;
    if (party::SumoController* sumo = sumos[static_cast<std::size_t>(seat)].get()) sumo->onlinePress();
}

// Has the same conditions as seatPress, so a press that was passed on also gets its release.
void GameManager::seatRelease(int seat) {
    if (seat != seatIndexOf(clientLocalColor)) return;
    if (party::SumoController* sumo = sumos[static_cast<std::size_t>(seat)].get()) sumo->onlineRelease();
}

}  // namespace qb::online
