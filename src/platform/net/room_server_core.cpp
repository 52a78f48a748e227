/*
 * Turns the bytes of each peer into requests and answers them by changing rooms and sending frames
 * through Output. receive() cuts the stream into messages, handle() checks what the peer may ask
 * at this stage, and the room methods keep a peer's room number and the room's member list in
 * agreement. Peers are known by number, and 0 stands for no peer and no room. There is no locking,
 * so calls must come one at a time, and Output::close() must not call disconnected() before it
 * returns, because the callers still hold references to the peer.
 */
#include "platform/net/room_server_core.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/wire_values.h"

namespace qb::net {

RoomServerCore::RoomServerCore(Output& out) : out_(out) {}
RoomServerCore::~RoomServerCore() = default;

RoomServerCore::Peer* RoomServerCore::peer(int id) {
    auto it = peers_.find(id);
    return it == peers_.end() ? nullptr : it->second.get();
}

// Numbers start at 1 and are not reused, so a late event for a peer that has gone finds nothing
// instead of somebody else.
int RoomServerCore::accept(bool lobbyOnly, double now) {
    auto p = std::make_unique<Peer>();
    p->id = nextPeer_++;
    p->lobbyOnly = lobbyOnly;
    p->lastHeard = now;
    int id = p->id;
    peers_[id] = std::move(p);
    return id;
}

void RoomServerCore::receive(int id, const char* data, std::size_t n, double now) {
    Peer* p = peer(id);
    // Bytes that arrive between fail() and the actual disconnect are ignored.
    if (!p || p->closing) return;
    p->lastHeard = now;
    p->reader.feed(data, n);
    std::string payload;
    // One read may hold several frames or just part of one; the reader keeps the rest for the next
    // call. A request that fails the peer sets closing and stops the loop, so frames behind it are
    // not handled.
    while (!p->closing && p->reader.next(payload)) {
        wire::ClientMessage m;
        if (!m.ParseFromString(payload)) {
            fail(*p, "bytes that are no message");
            return;
        }
        handle(*p, m);
        // Handling a message calls out through Output, so the peer is looked up again before it is
        // touched.
        p = peer(id);
        if (!p) return;
    }
    if (p->reader.broken()) fail(*p, "a frame over the size limit");
}

// Marks the peer and asks for the close, but leaves it in peers_ and in its room. The clean-up
// happens in disconnected(), so a peer that fails and one that hangs up take the same path.
void RoomServerCore::fail(Peer& p, const char* why) {
    if (p.closing) return;
    log::warning("room server: peer {} sent {}; closing its connection", p.id, why);
    p.closing = true;
    out_.close(p.id);
}

void RoomServerCore::disconnected(int id) {
    Peer* p = peer(id);
    if (!p) return;
    // Must come before the erase, as leaveRoom() works on the peer. The peer itself is not told,
    // its connection being gone.
    leaveRoom(*p, false);
    peers_.erase(id);
}

void RoomServerCore::tick(double now) {
    // fail() leaves peers_ unchanged, which keeps this loop's iterator valid.
    for (auto& [id, p] : peers_)
        if (!p->closing && now - p->lastHeard > kSilenceSeconds) fail(*p, "nothing for too long");
}

void RoomServerCore::send(int peerId, const wire::ServerMessage& m, bool quick) {
    out_.send(peerId, frame(m.SerializeAsString()), quick);
}

// Serialises once and sends the same bytes to each member. The default except of 0 matches no
// peer, so then the whole room hears it.
void RoomServerCore::sendRoom(Room& r, const wire::ServerMessage& m, int except, bool quick) {
    std::string bytes = frame(m.SerializeAsString());
    for (int member : r.members)
        if (member != except) out_.send(member, bytes, quick);
}

RoomInfo RoomServerCore::info(const Room& r) const {
    RoomInfo i;
    i.id = r.id;
    i.level = r.level;
    i.players = static_cast<int>(r.members.size());
    i.limit = r.limit;
    // The password leaves the room only as this yes or no.
    i.hasPassword = !r.password.empty();
    i.closed = r.closed;
    i.data = r.data;
    return i;
}

// The order of the checks is the access rule: ping and the room list work for any peer, even
// before a greeting; a lobby peer gets no further; the rest needs a greeting with the right
// protocol version. A breach closes the connection, while a request that merely does not apply,
// such as room data from a guest, is dropped in silence.
void RoomServerCore::handle(Peer& p, const wire::ClientMessage& m) {
    using M = wire::ClientMessage;
    if (m.kind_case() == M::kPing) {
        wire::ServerMessage r;
        r.set_pong(m.ping());
        send(p.id, r);
        return;
    }
    if (m.kind_case() == M::kListRooms) {
        listRooms(p);
        return;
    }
    if (p.lobbyOnly) {
        fail(p, "a room request on the lobby port");
        return;
    }
    if (m.kind_case() == M::kHello) {
        if (p.greeted) return;
        if (m.hello().protocol() != kProtocolVersion) {
            fail(p, "another protocol version");
            return;
        }
        p.greeted = true;
        p.name = cleanText(m.hello().name(), kMaxNameChars);
        wire::ServerMessage r;
        r.mutable_welcome()->set_player(p.id);
        send(p.id, r);
        return;
    }
    if (!p.greeted) {
        fail(p, "a request before its greeting");
        return;
    }
    auto roomOf = [&]() -> Room* {
        auto it = rooms_.find(p.room);
        return it == rooms_.end() ? nullptr : &it->second;
    };
    switch (m.kind_case()) {
        case M::kCreateRoom:
            // The limit is capped while still unsigned, so a huge number cannot turn negative in
            // the cast. createRoom() raises 0 to 1.
            createRoom(p, cleanText(m.create_room().level(), kMaxLevelChars),
                       static_cast<int>(std::min<std::uint32_t>(m.create_room().limit(), kMaxRoomLimit)),
                       m.create_room().password().substr(0, kMaxPasswordChars));
            break;
        case M::kJoinRoom:
            joinRoom(p, m.join_room().room(), m.join_room().password());
            break;
        case M::kLeaveRoom:
            leaveRoom(p, true);
            break;
        case M::kCall:
            forward(p, m.call());
            break;
        case M::kSetName: {
            p.name = cleanText(m.set_name(), kMaxNameChars);
            // The sender gets the news too. Outside a room just the stored name changes, and the
            // next join carries it.
            if (Room* r = roomOf()) {
                wire::ServerMessage out;
                out.mutable_renamed()->set_id(p.id);
                out.mutable_renamed()->set_name(p.name);
                sendRoom(*r, out);
            }
            break;
        }
        case M::kSetData: {
            Room* r = roomOf();
            if (!r || r->host() != p.id) break;  // only the host sets room data
            std::string key = cleanText(m.set_data().key(), kMaxKeyChars);
            // A full table still takes new values for keys it has; only a further key is refused.
            if (!r->data.count(key) && r->data.size() >= kMaxDataEntries) break;
            r->data[key] = cleanText(m.set_data().value(), kMaxTextChars);
            wire::ServerMessage out;
            toWire(info(*r), *out.mutable_room_data());
            sendRoom(*r, out);
            break;
        }
        case M::kCloseRoom: {
            Room* r = roomOf();
            if (r && r->host() == p.id) r->closed = true;  // only the host closes
            break;
        }
        case M::kCreateObject: {
            Room* r = roomOf();
            const auto& c = m.create_object();
            // The id names its owner: a device creates only its own objects, each once.
            if (!r || ownerOfId(c.id()) != p.id) break;
            bool known = std::any_of(r->objects.begin(), r->objects.end(),
                                     [&](const CreatedObject& o) { return o.id == c.id(); });
            CreatedObject o;
            o.id = c.id();
            o.owner = p.id;
            o.creator = cleanText(c.creator(), kMaxKeyChars);
            o.prefab = cleanText(c.prefab(), kMaxKeyChars);
            // Checked before anything is stored, because the stored object is replayed to later
            // joiners by sendJoined().
            if (known || !argsFromWire(c.args(), o.args)) break;
            r->objects.push_back(o);
            wire::ServerMessage out;
            auto* w = out.mutable_created();
            w->set_id(o.id);
            w->set_owner(o.owner);
            w->set_creator(o.creator);
            w->set_prefab(o.prefab);
            argsToWire(o.args, *w->mutable_args());
            sendRoom(*r, out);
            break;
        }
        default:
            fail(p, "an unknown request");
            break;
    }
}

// Passes a call on to members of the sender's room. The arguments are decoded just to check them:
// a call with a bad value, too many values or an overlong method name is dropped, and the
// connection stays open.
void RoomServerCore::forward(Peer& p, const wire::Call& c) {
    auto it = rooms_.find(p.room);
    if (it == rooms_.end()) return;
    Room& r = it->second;
    std::vector<Value> args;
    if (!argsFromWire(c.args(), args) || c.method().size() > kMaxKeyChars) return;
    wire::ServerMessage out;
    wire::Call& f = *out.mutable_call();
    f = c;
    f.set_sender(p.id);  // whatever the client wrote, the receivers see who sent it
    switch (c.target()) {
        // Both targets are the same here: the sender gets no copy back, even of a call to ALL.
        case wire::ALL:
        case wire::OTHERS:
            sendRoom(r, out, p.id, c.quick());
            break;
        case wire::HOST:
            if (r.host() != p.id) send(r.host(), out, c.quick());
            break;
        case wire::PLAYER:
            // The addressee must be in the same room, so a call cannot reach a peer elsewhere by
            // its number.
            if (c.player() != p.id && std::count(r.members.begin(), r.members.end(), c.player()))
                send(c.player(), out, c.quick());
            break;
        default:
            break;
    }
}

void RoomServerCore::createRoom(Peer& p, const std::string& level, int limit, const std::string& password) {
    // Sends nothing when the peer is in no room. The creator is then the first member and so the
    // host.
    leaveRoom(p, true);
    Room r;
    r.id = nextRoom_++;
    r.level = level;
    r.limit = std::max(limit, 1);
    r.password = password;
    r.members.push_back(p.id);
    int id = r.id;
    rooms_[id] = std::move(r);
    p.room = id;
    sendJoined(p, rooms_[id]);
}

void RoomServerCore::joinRoom(Peer& p, int roomId, const std::string& password) {
    auto it = rooms_.find(roomId);
    wire::ServerMessage refusal;
    // Everything is checked before the peer leaves its present room, so a refused join changes
    // nothing. With a limit of 4, the fourth peer gets in and the fifth is told the room is full.
    if (it == rooms_.end())
        refusal.set_join_failed("The room is gone.");
    else if (it->second.closed)
        refusal.set_join_failed("The room is closed.");
    else if (static_cast<int>(it->second.members.size()) >= it->second.limit)
        refusal.set_join_failed("The room is full.");
    else if (it->second.password != password)
        refusal.set_join_failed("Wrong password.");
    else if (p.room == roomId)
        refusal.set_join_failed("Already in the room.");
    if (refusal.kind_case() != wire::ServerMessage::KIND_NOT_SET) {
        send(p.id, refusal);
        return;
    }
    // This may erase the room left behind, but `it` stays valid: the peer is known not to be in
    // the target room, and erasing from a std::map leaves other iterators alone.
    leaveRoom(p, true);
    Room& r = it->second;
    wire::ServerMessage news;
    news.mutable_player_joined()->set_id(p.id);
    news.mutable_player_joined()->set_name(p.name);
    // Sent before the newcomer is added, so the others hear of it while the newcomer gets the
    // complete state from sendJoined().
    sendRoom(r, news);
    r.members.push_back(p.id);
    p.room = roomId;
    sendJoined(p, r);
}

// Expects the peer to be in r.members already, as its own entry belongs in the list. Players go
// out in join order and objects in the order they were created.
void RoomServerCore::sendJoined(Peer& p, Room& r) {
    wire::ServerMessage m;
    auto* j = m.mutable_joined();
    toWire(info(r), *j->mutable_room());
    j->set_host(r.host());
    for (int member : r.members) {
        auto* w = j->add_players();
        w->set_id(member);
        if (Peer* q = peer(member)) w->set_name(q->name);
    }
    for (const CreatedObject& o : r.objects) {
        auto* w = j->add_objects();
        w->set_id(o.id);
        w->set_owner(o.owner);
        w->set_creator(o.creator);
        w->set_prefab(o.prefab);
        argsToWire(o.args, *w->mutable_args());
    }
    send(p.id, m);
}

void RoomServerCore::leaveRoom(Peer& p, bool tellPeer) {
    auto it = rooms_.find(p.room);
    p.room = 0;
    if (it == rooms_.end()) return;
    Room& r = it->second;
    // Read before the erase, which may change who is in front. With members 3, 7, 9, the leave of
    // 3 makes 7 the host; the leave of 7 changes no host.
    int formerHost = r.host();
    r.members.erase(std::remove(r.members.begin(), r.members.end(), p.id), r.members.end());
    // Objects go with their owner.
    r.objects.erase(std::remove_if(r.objects.begin(), r.objects.end(),
                                   [&](const CreatedObject& o) { return o.owner == p.id; }),
                    r.objects.end());
    if (tellPeer) {
        wire::ServerMessage m;
        m.set_left(r.id);
        send(p.id, m);
    }
    // An empty room goes at once. r dangles after the erase, hence the return.
    if (r.members.empty()) {
        rooms_.erase(it);
        return;
    }
    // The new host is named first, so that it is host when it hears of the leave.
    if (formerHost == p.id) {
        wire::ServerMessage host;
        host.set_host_changed(r.host());
        sendRoom(r, host);
    }
    wire::ServerMessage gone;
    gone.set_player_left(p.id);
    sendRoom(r, gone);
}

void RoomServerCore::listRooms(Peer& p) {
    wire::ServerMessage m;
    auto* list = m.mutable_room_list();
    for (const auto& [id, r] : rooms_) {
        // Closed rooms do not count towards the cap. The map is ordered by number, so the oldest
        // open rooms are listed first.
        if (r.closed) continue;
        if (static_cast<std::size_t>(list->rooms_size()) >= kMaxListedRooms) break;
        toWire(info(r), *list->add_rooms());
    }
    send(p.id, m);
}

}  // namespace qb::net
