/*
 * Runs the device's side of a room session. Each frame, network() polls the socket, feeds the
 * bytes to session_ and hands the decoded messages to process(), which emits events, dispatches
 * calls and spawns objects. A join that needs another level sets holding_, and messages then wait
 * in the session until sceneLoaded() clears it. Requests go out through sendFrame(), and most are
 * ignored until the server's welcome has set welcomed_.
 */
#include "platform/net/network.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/client_socket.h"
#include "platform/net/network_object.h"
#include "platform/net/room_server.h"

namespace qb::net {
namespace {
using Clock = std::chrono::steady_clock;
std::uint64_t stampNow() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count());
}
}  // namespace

Network::Network(Engine& engine) : System(engine), socket_(std::make_unique<ClientSocket>()) {}

Network::~Network() {
    // Members would be destroyed in reverse order, the server before the socket; the explicit
    // resets close the client's end first.
    socket_.reset();
    localServer_.reset();
}

void Network::connect(const std::string& host, int port) {
    disconnect();
    connecting_ = true;
    // An open socket is not yet a connection to listeners: success is emitted when the welcome
    // arrives in process(), while a failure is emitted here.
    socket_->connect(host, port, [this](const std::string& error) {
        if (!error.empty()) {
            connecting_ = false;
            connected.emit(false, error);
            return;
        }
        // Both times start afresh; a value left from an earlier connection could trip the silence
        // check at once.
        lastHeard_ = Clock::now();
        lastPing_ = lastHeard_;
        socket_->send(ClientSession::hello(name_), false);
    });
}

void Network::disconnect() {
    // The room and the flag are read before the reset, because roomId() looks into the session
    // that is replaced below. Events go out last, so listeners already see the device as
    // disconnected.
    bool was = welcomed_ || connecting_;
    int room = roomId();
    socket_->close();
    session_ = ClientSession{};
    connecting_ = welcomed_ = joining_ = holding_ = joinPending_ = false;
    if (room) leftRoom.emit(room);
    if (was) disconnected.emit("");
}

void Network::lose(const std::string& why) {
    log::warning("network: connection lost ({})", why);
    int room = roomId();
    bool was = welcomed_ || connecting_;
    socket_->close();
    session_ = ClientSession{};
    connecting_ = welcomed_ = joining_ = holding_ = joinPending_ = false;
    if (room) leftRoom.emit(room);
    // An empty reason is what disconnect() emits for a requested end, so a loss without a text
    // gets one here.
    if (was) disconnected.emit(why.empty() ? "connection lost" : why);
}

void Network::setPlayerName(const std::string& name) {
    name_ = cleanText(name, kMaxNameChars);
    // Before the welcome the name is only stored; connect() puts the stored name into the hello.
    if (welcomed_) sendFrame(ClientSession::setName(name_));
}

void Network::sendFrame(std::string bytes, bool quick) { socket_->send(std::move(bytes), quick); }

void Network::createRoom(const std::string& level, int limit, const std::string& password) {
    if (!welcomed_) return;
    // Stays set until finishJoin(), a failed join or the end of the connection clears it.
    joining_ = true;
    sendFrame(ClientSession::createRoom(level, limit, password));
}

void Network::joinRoom(int room, const std::string& password) {
    if (!welcomed_) return;
    joining_ = true;
    sendFrame(ClientSession::joinRoom(room, password));
}

void Network::leaveRoom() {
    if (welcomed_ && isInRoom()) sendFrame(ClientSession::leaveRoom());
}

void Network::closeRoom() {
    if (isHosting()) sendFrame(ClientSession::closeRoom());
}

void Network::setRoomData(const std::string& key, const std::string& value) {
    if (isHosting()) sendFrame(ClientSession::setRoomData(key, value));
}

void Network::requestRoomList(std::function<void(const std::vector<RoomInfo>&)> answer) {
    // The handler is kept even when no request can go out, and it stays after an answer: later
    // room lists call it again until it is replaced or cleared.
    roomListAnswer_ = std::move(answer);
    if (welcomed_) sendFrame(ClientSession::listRooms());
}

bool Network::startLocalServer(int port, int lobbyPort, std::string* error, bool openToNetwork) {
    stopLocalServer();
    auto server = std::make_unique<RoomServer>();
    ServerOptions o;
    if (openToNetwork) o.bind = "0.0.0.0";
    o.port = port;
    o.lobbyPort = lobbyPort;
    // The earlier server is already stopped at this point, so a failed start leaves no local
    // server at all.
    if (!server->start(o, error)) return false;
    localServer_ = std::move(server);
    return true;
}

void Network::stopLocalServer() {
    if (!localServer_) return;
    // Disconnecting before the server goes gives listeners the empty reason of a requested end
    // instead of a lost connection.
    disconnect();
    localServer_.reset();
}

bool Network::localServerRunning() const { return localServer_ && localServer_->running(); }
int Network::localServerPort() const { return localServer_ ? localServer_->port() : 0; }
int Network::localLobbyPort() const { return localServer_ ? localServer_->lobbyPort() : -1; }

void Network::send(std::uint32_t object, const std::string& method, std::uint32_t number, Target target,
                   int player, std::vector<Value> args, bool quick) {
    Call local;
    local.sender = playerId();
    local.object = object;
    local.method = method;
    local.number = number;
    bool inRoom = isInRoom() && welcomed_;
    // A call can run here, be transmitted, or both. For player 2 in a room hosted by player 1, All
    // does both, Others and Host only transmit, and Player 2 only runs here. Outside a room
    // nothing is transmitted, and a Host call runs here, so the same game code works alone.
    bool runHere = target == Target::All || (target == Target::Host && (!inRoom || isHosting())) ||
                   (target == Target::Player && player == playerId());
    bool transmit = inRoom && (target == Target::All || target == Target::Others ||
                               (target == Target::Host && !isHosting()) ||
                               (target == Target::Player && player != playerId()));
    // Must come before the local run, which moves the arguments away.
    if (transmit) sendFrame(ClientSession::call(object, method, number, target, player, args, quick), quick);
    if (runHere) {
        local.args = std::move(args);
        dispatch(local);
    }
}

void Network::registerCreator(const std::string& name, Creator creator) {
    creators_[name] = std::move(creator);
}

std::uint32_t Network::createObject(const std::string& creator, const std::string& prefab,
                                    std::vector<Value> args) {
    if (!welcomed_ || !isInRoom()) return 0;
    CreatedObject o;
    // The owner goes in the high half and a counter in the low half: player 3's first object, with
    // the counter at 1, gets 3 << 16 | 1 = 196609, and ownerOfId() gives 3 back.
    o.id = static_cast<std::uint32_t>(playerId()) << kOwnerShift | (nextObject_++ & 0xFFFF);
    o.owner = playerId();
    o.creator = creator;
    o.prefab = prefab;
    o.args = std::move(args);
    // Nothing is made at this point; spawn() runs when a Created message reaches process(), so the
    // returned id may not resolve through object() yet.
    sendFrame(ClientSession::createObject(o));
    return o.id;
}

NetworkObject* Network::object(std::uint32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

void Network::registerObject(NetworkObject& o) {
    // Id 0 means no network address yet. With any other id, a later registration replaces the
    // earlier one.
    if (o.id == 0) return;
    objects_[o.id] = Ref<NetworkObject>(o);
}

void Network::unregisterObject(NetworkObject& o) {
    auto it = objects_.find(o.id);
    // Another object may have registered under the same id since, as copies keep their id; its
    // entry must survive.
    if (it != objects_.end() && it->second.get() == &o) objects_.erase(it);
}

void Network::spawn(const CreatedObject& o) {
    auto it = creators_.find(o.creator);
    if (it == creators_.end()) {
        log::warning("network: no creation function named \"{}\"", o.creator);
        return;
    }
    Object* made = nullptr;
    try {
        made = it->second(o);
    } catch (const std::exception& e) {
        log::warning("network: creating \"{}\" failed: {}", o.prefab, e.what());
    }
    // Reached with null both when the creation function returned null and when it threw.
    if (!made) return;
    auto* no = made->get<NetworkObject>();
    if (!no) no = &made->add<NetworkObject>();
    // The component may already be registered under an id from its prefab. That entry has to go
    // while the old id is still known, before the new one is set.
    unregisterObject(*no);
    no->id = o.id;
    no->createdOwner_ = o.owner;
    registerObject(*no);
    created_.emplace_back(o.id, Ref<Object>(made));
}

void Network::dispatch(const Call& call) {
    NetworkObject* o = object(call.object);
    if (!o || !o->activeAndEnabled()) {
        log::debug("network: a call for object {} that is not here", call.object);
        return;
    }
    o->deliver(call);
}

void Network::sceneLoaded(Scene&) {
    // Lifts the hold only; the next network() finishes the join before it takes further messages.
    if (holding_) holding_ = false;
}

void Network::finishJoin() {
    joinPending_ = false;
    joining_ = false;
    // Objects already in the room are made before the event, so joinedRoom listeners can find
    // them.
    for (const CreatedObject& o : pendingObjects_) spawn(o);
    pendingObjects_.clear();
    joinedRoom.emit(roomId(), true, "");
}

void Network::process(const Incoming& m) {
    // Applied before the events, so listeners that ask for the room, host or players get the
    // session's state after this message.
    session_.apply(m);
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, in::Welcome>) {
                if (welcomed_) return;
                welcomed_ = true;
                connecting_ = false;
                connected.emit(true, "");
            } else if constexpr (std::is_same_v<T, in::RoomList>) {
                if (roomListAnswer_) {
                    // Runs from a copy, because the handler may clear or replace roomListAnswer_
                    // while it is running.
                    auto answer = roomListAnswer_;
                    answer(x.rooms);
                }
            } else if constexpr (std::is_same_v<T, in::Joined>) {
                lastRoom_ = x.room.id;
                created_.clear();
                pendingObjects_ = x.objects;
                joinPending_ = true;
                // A level is loaded only if it is named, known to the engine and not already the
                // current scene; otherwise the join finishes at once.
                if (!x.room.level.empty() && engine().scenes().find(x.room.level) &&
                    (!engine().hasScene() || engine().scene().name() != x.room.level)) {
                    // Set before the load starts, so that a sceneLoaded() arriving during
                    // loadScene() would still clear it.
                    holding_ = true;
                    engine().loadScene(x.room.level);
                } else {
                    finishJoin();
                }
            } else if constexpr (std::is_same_v<T, in::JoinFailed>) {
                joining_ = false;
                joinedRoom.emit(0, false, x.message);
            } else if constexpr (std::is_same_v<T, in::Left>) {
                leftRoom.emit(x.room);
            } else if constexpr (std::is_same_v<T, in::PlayerJoined>) {
                playerJoined.emit(x.player);
            } else if constexpr (std::is_same_v<T, in::PlayerLeft>) {
                // The event carries the id alone; the name is left empty.
                PlayerInfo gone{x.player, {}};
                // Objects go with their owner.
                for (auto it = created_.begin(); it != created_.end();) {
                    if (ownerOfId(it->first) == x.player) {
                        // The object may be gone already; its record is erased either way.
                        if (Object* obj = it->second.get()) obj->scene().destroy(*obj);
                        it = created_.erase(it);
                    } else {
                        ++it;
                    }
                }
                playerLeft.emit(gone);
            } else if constexpr (std::is_same_v<T, in::HostChanged>) {
                hostChanged.emit(x.host);
            } else if constexpr (std::is_same_v<T, in::CallIn>) {
                dispatch(x.call);
            } else if constexpr (std::is_same_v<T, in::RoomData>) {
                roomDataChanged.emit(x.room);
            } else if constexpr (std::is_same_v<T, in::Pong>) {
                auto now = stampNow();
                // Stamps are microseconds: a difference of 42500 gives 42.5 ms. A stamp ahead of
                // the clock is ignored, since the unsigned subtraction would wrap.
                if (x.stamp <= now) rttMs_ = static_cast<float>(now - x.stamp) / 1000.0f;
            } else if constexpr (std::is_same_v<T, in::Created>) {
                spawn(x.object);
            }
        },
        m);
}

void Network::network() {
    bool lost = false;
    std::string why;
    socket_->poll(
        [this](const char* d, std::size_t n) {
            session_.feed(d, n);
            lastHeard_ = Clock::now();
        },
        [&](const std::string& error) {
            // Only noted here; lose() closes the socket, so it waits until poll() has returned.
            lost = true;
            why = error;
        });
    if (lost) {
        lose(why);
        return;
    }
    // The socket is still polled during a hold, so bytes collect in the session and lastHeard_
    // stays current, while pings and the silence check pause.
    if (holding_) return;
    if (joinPending_) finishJoin();
    while (!holding_) {
        auto m = session_.next();
        if (!m) break;
        process(*m);
        // The messages behind the join stay in the session until the level is there.
        if (holding_) return;
    }
    // Checked after the loop, so complete messages ahead of the bad frame are still processed.
    if (session_.broken()) {
        lose("the server broke the wire format");
        return;
    }
    if (socket_->open()) {
        auto now = Clock::now();
        if (std::chrono::duration<double>(now - lastHeard_).count() > kServerSilenceSeconds) {
            lose("the server fell silent");
            return;
        }
        if (std::chrono::duration<double>(now - lastPing_).count() >= kPingSeconds) {
            // The stamp sent here is compared with the clock when its Pong comes back.
            lastPing_ = now;
            sendFrame(ClientSession::ping(stampNow()));
        }
    }
}

}  // namespace qb::net
