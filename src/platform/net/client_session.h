#pragma once
// The client's side of the wire apart from any socket: frames in, checked
// messages out, and the room as the server has told it so far.
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/frames.h"
#include "platform/net/net_types.h"

namespace qb::net {

namespace in {
struct Welcome {
    int player;
};
struct RoomList {
    std::vector<RoomInfo> rooms;
};
struct Joined {
    RoomInfo room;
    int host;
    std::vector<PlayerInfo> players;
    std::vector<CreatedObject> objects;
};
struct JoinFailed {
    std::string message;
};
struct Left {
    int room;
};
struct PlayerJoined {
    PlayerInfo player;
};
struct PlayerLeft {
    int player;
};
struct HostChanged {
    int host;
};
struct CallIn {
    Call call;
    bool quick;
};
struct RoomData {
    RoomInfo room;
};
struct Pong {
    std::uint64_t stamp;
};
struct Created {
    CreatedObject object;
};
struct Renamed {
    PlayerInfo player;
};
}  // namespace in

using Incoming = std::variant<in::Welcome, in::RoomList, in::Joined, in::JoinFailed, in::Left,
                              in::PlayerJoined, in::PlayerLeft, in::HostChanged, in::CallIn, in::RoomData,
                              in::Pong, in::Created, in::Renamed>;

struct RoomState {
    int me = 0;
    int room = 0;  // 0: in no room
    int host = 0;
    RoomInfo info;
    std::vector<PlayerInfo> players;  // join order, this device included
    const PlayerInfo* player(int id) const;
};

class ClientSession {
public:
    void feed(const char* data, std::size_t n);
    // The next checked message; a broken stream yields nothing more.
    std::optional<Incoming> next();
    bool broken() const { return broken_; }
    // Keeps the room's state in step with a message, in arrival order.
    void apply(const Incoming& m);
    const RoomState& state() const { return state_; }
    void reset() { state_ = RoomState{}; }

    // --- outgoing frames ---
    static std::string hello(const std::string& name);
    static std::string listRooms();
    static std::string createRoom(const std::string& level, int limit, const std::string& password);
    static std::string joinRoom(int room, const std::string& password);
    static std::string leaveRoom();
    static std::string closeRoom();
    static std::string setRoomData(const std::string& key, const std::string& value);
    static std::string setName(const std::string& name);
    static std::string ping(std::uint64_t stamp);
    static std::string call(std::uint32_t object, const std::string& method, std::uint32_t number,
                            Target target, int player, const std::vector<Value>& args, bool quick);
    static std::string createObject(const CreatedObject& o);

private:
    FrameReader reader_{kMaxFrameBytes};
    std::deque<Incoming> pending_;
    bool broken_ = false;
    RoomState state_;
};

}  // namespace qb::net
