/*
 * Turns the server's bytes into checked messages and builds the client's own frames. feed cuts the
 * stream into frames, parses and decodes each, and queues the results; next hands them out one by
 * one, and apply brings the RoomState up to date with a message the caller passes in. The two
 * steps are separate, so the state changes only when the caller applies a message. One message
 * that fails to parse or decode breaks the session, and feed then ignores further bytes. The
 * outgoing builders are static and touch none of this state.
 */
#include "platform/net/client_session.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/wire_values.h"

namespace qb::net {
namespace {

std::string out(const wire::ClientMessage& m) { return frame(m.SerializeAsString()); }

// Fills `o` from the wire, with its texts cleaned and capped. False means that the arguments were
// bad or that the owner named in the message is not the one its id belongs to; `o` is then partly
// filled and must be dropped.
bool objectFromWire(const wire::Created& w, CreatedObject& o) {
    o.id = w.id();
    o.owner = w.owner();
    o.creator = cleanText(w.creator(), kMaxKeyChars);
    o.prefab = cleanText(w.prefab(), kMaxKeyChars);
    return argsFromWire(w.args(), o.args) && ownerOfId(o.id) == o.owner;
}

PlayerInfo playerFromWire(const wire::Player& p) { return {p.id(), cleanText(p.name(), kMaxNameChars)}; }

// Empty when the message breaks a rule of the wire (a bad value, an id that names another owner).
std::optional<Incoming> decode(const wire::ServerMessage& m) {
    using M = wire::ServerMessage;
    switch (m.kind_case()) {
        case M::kWelcome:
            return in::Welcome{m.welcome().player()};
        case M::kRoomList: {
            in::RoomList l;
            for (const auto& r : m.room_list().rooms()) {
                // A list that is too long is cut short rather than refused, so it does not break
                // the session.
                if (l.rooms.size() >= kMaxListedRooms) break;
                l.rooms.push_back(fromWire(r));
            }
            return l;
        }
        case M::kJoined: {
            in::Joined j;
            j.room = fromWire(m.joined().room());
            j.host = m.joined().host();
            for (const auto& p : m.joined().players()) {
                // Extra players are dropped too, which holds the roster to the same limit that
                // apply keeps for later arrivals.
                if (j.players.size() >= static_cast<std::size_t>(kMaxRoomLimit)) break;
                j.players.push_back(playerFromWire(p));
            }
            for (const auto& w : m.joined().objects()) {
                CreatedObject o;
                // One bad object refuses the whole join, and with it the session, since the rest
                // would describe a room with something left out.
                if (!objectFromWire(w, o)) return std::nullopt;
                j.objects.push_back(std::move(o));
            }
            // Room 0 stands for "in no room" in RoomState, so a join to it would leave a roster
            // without a room.
            if (j.room.id == 0) return std::nullopt;
            return j;
        }
        case M::kJoinFailed:
            return in::JoinFailed{cleanText(m.join_failed(), kMaxTextChars)};
        case M::kLeft:
            return in::Left{m.left()};
        case M::kPlayerJoined:
            return in::PlayerJoined{playerFromWire(m.player_joined())};
        case M::kPlayerLeft:
            return in::PlayerLeft{m.player_left()};
        case M::kHostChanged:
            return in::HostChanged{m.host_changed()};
        case M::kCall: {
            in::CallIn c;
            const auto& w = m.call();
            c.call.sender = w.sender();
            c.call.object = w.object();
            c.call.method = cleanText(w.method(), kMaxKeyChars);
            c.call.number = w.number();
            c.quick = w.quick();
            if (!argsFromWire(w.args(), c.call.args)) return std::nullopt;
            return c;
        }
        case M::kRoomData:
            return in::RoomData{fromWire(m.room_data())};
        case M::kPong:
            return in::Pong{m.pong()};
        case M::kCreated: {
            in::Created c;
            if (!objectFromWire(m.created(), c.object)) return std::nullopt;
            return c;
        }
        case M::kRenamed:
            return in::Renamed{playerFromWire(m.renamed())};
        // Reached by a message with no kind set as well as by kinds that have no case here.
        default:
            return std::nullopt;
    }
}

}  // namespace

// The pointer leads into `players`, so it holds only until the roster next changes.
const PlayerInfo* RoomState::player(int id) const {
    for (const PlayerInfo& p : players)
        if (p.id == id) return &p;
    return nullptr;
}

void ClientSession::feed(const char* data, std::size_t n) {
    if (broken_) return;
    reader_.feed(data, n);
    std::string payload;
    // One call may complete several frames or none; the bytes of an unfinished frame wait in the
    // reader for the next feed.
    while (reader_.next(payload)) {
        wire::ServerMessage m;
        std::optional<Incoming> msg;
        // `msg` stays empty both when parsing fails and when decode refuses the content, so the
        // one check below covers both.
        if (m.ParseFromString(payload)) msg = decode(m);
        if (!msg) {
            log::warning("network: the server sent a message that breaks the wire format");
            broken_ = true;
            return;
        }
        pending_.push_back(std::move(*msg));
    }
    // Looked at after the loop, so the good frames ahead of the oversized one are already queued
    // and next still returns them.
    if (reader_.broken()) {
        log::warning("network: the server sent a frame over the size limit");
        broken_ = true;
    }
}

std::optional<Incoming> ClientSession::next() {
    if (pending_.empty()) return std::nullopt;
    Incoming m = std::move(pending_.front());
    pending_.pop_front();
    return m;
}

// The branch is chosen at compile time by the message's type. RoomList, JoinFailed, CallIn, Pong
// and Created have no branch and leave the state as it is.
void ClientSession::apply(const Incoming& m) {
    RoomState& s = state_;
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, in::Welcome>) {
                s.me = x.player;
            } else if constexpr (std::is_same_v<T, in::Joined>) {
                // Replaces everything known about the room but keeps `me`, which came with
                // Welcome. The objects of the join are not stored here; the caller has to take
                // them from the message.
                s.room = x.room.id;
                s.info = x.room;
                s.host = x.host;
                s.players = x.players;
            } else if constexpr (std::is_same_v<T, in::Left>) {
                // `me` survives leaving, because the player's id belongs to the connection and not
                // to the room.
                s.room = 0;
                s.host = 0;
                s.players.clear();
                s.info = RoomInfo{};
            } else if constexpr (std::is_same_v<T, in::PlayerJoined>) {
                // Ignored outside a room, for an id already listed and when the roster is full, so
                // ids stay unique and the size stays within kMaxRoomLimit.
                if (s.room && !s.player(x.player.id) &&
                    s.players.size() < static_cast<std::size_t>(kMaxRoomLimit))
                    s.players.push_back(x.player);
            } else if constexpr (std::is_same_v<T, in::PlayerLeft>) {
                // An id that is not in the roster removes nothing, so a repeated leave does no
                // harm.
                s.players.erase(std::remove_if(s.players.begin(), s.players.end(),
                                               [&](const PlayerInfo& p) { return p.id == x.player; }),
                                s.players.end());
            } else if constexpr (std::is_same_v<T, in::HostChanged>) {
                if (s.room) s.host = x.host;
            } else if constexpr (std::is_same_v<T, in::RoomData>) {
                // Data about another room must not overwrite the info of the one we are in.
                if (s.room && x.room.id == s.room) s.info = x.room;
            } else if constexpr (std::is_same_v<T, in::Renamed>) {
                for (PlayerInfo& p : s.players)
                    if (p.id == x.player.id) p.name = x.player.name;
            }
        },
        m);
}

std::string ClientSession::hello(const std::string& name) {
    wire::ClientMessage m;
    m.mutable_hello()->set_name(name);
    m.mutable_hello()->set_protocol(kProtocolVersion);
    return out(m);
}
std::string ClientSession::listRooms() {
    wire::ClientMessage m;
    m.set_list_rooms(true);
    return out(m);
}
std::string ClientSession::createRoom(const std::string& level, int limit, const std::string& password) {
    wire::ClientMessage m;
    m.mutable_create_room()->set_level(level);
    // A negative limit becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    m.mutable_create_room()->set_limit(static_cast<std::uint32_t>(std::max(limit, 0)));
    m.mutable_create_room()->set_password(password);
    return out(m);
}
std::string ClientSession::joinRoom(int room, const std::string& password) {
    wire::ClientMessage m;
    m.mutable_join_room()->set_room(room);
    m.mutable_join_room()->set_password(password);
    return out(m);
}
std::string ClientSession::leaveRoom() {
    wire::ClientMessage m;
    m.set_leave_room(true);
    return out(m);
}
std::string ClientSession::closeRoom() {
    wire::ClientMessage m;
    m.set_close_room(true);
    return out(m);
}
std::string ClientSession::setRoomData(const std::string& key, const std::string& value) {
    wire::ClientMessage m;
    m.mutable_set_data()->set_key(key);
    m.mutable_set_data()->set_value(value);
    return out(m);
}
std::string ClientSession::setName(const std::string& name) {
    wire::ClientMessage m;
    m.set_set_name(name);
    return out(m);
}
std::string ClientSession::ping(std::uint64_t stamp) {
    wire::ClientMessage m;
    m.set_ping(stamp);
    return out(m);
}
std::string ClientSession::call(std::uint32_t object, const std::string& method, std::uint32_t number,
                                Target target, int player, const std::vector<Value>& args, bool quick) {
    wire::ClientMessage m;
    auto* c = m.mutable_call();
    c->set_object(object);
    c->set_method(method);
    c->set_number(number);
    // Cast by number, so Target and wire::Target must keep the same values; a change to one needs
    // the same change in the other.
    c->set_target(static_cast<wire::Target>(target));
    c->set_player(player);
    c->set_quick(quick);
    argsToWire(args, *c->mutable_args());
    return out(m);
}
// The owner is not written: it follows from the id, which is how objectFromWire checks it on the
// way in.
std::string ClientSession::createObject(const CreatedObject& o) {
    wire::ClientMessage m;
    auto* c = m.mutable_create_object();
    c->set_id(o.id);
    c->set_creator(o.creator);
    c->set_prefab(o.prefab);
    argsToWire(o.args, *c->mutable_args());
    return out(m);
}

}  // namespace qb::net
