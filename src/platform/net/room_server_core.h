#pragma once
// The room server's rules, apart from any socket: peers, rooms, forwarding of
// calls with the sender stamped, network-created objects and host changes. The
// socket side feeds it bytes and carries out what it asks through Output.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/frames.h"
#include "platform/net/net_types.h"

namespace qb::wire {
class ClientMessage;
class ServerMessage;
class Call;
}  // namespace qb::wire

namespace qb::net {

class RoomServerCore {
public:
    struct Output {
        virtual ~Output() = default;
        // A whole frame for the peer; a quick one may be dropped when its link is backed up.
        virtual void send(int peer, const std::string& frameBytes, bool quick) = 0;
        // Ends the peer's connection; disconnected() follows.
        virtual void close(int peer) = 0;
    };

    // Silence longer than this costs a peer its connection; clients ping every second.
    static constexpr double kSilenceSeconds = 15;

    explicit RoomServerCore(Output& out);
    ~RoomServerCore();

    // A new connection; on the lobby port a peer may only list rooms and ping.
    int accept(bool lobbyOnly, double now);
    void receive(int peer, const char* data, std::size_t n, double now);
    void disconnected(int peer);
    // Closes silent peers.
    void tick(double now);

    std::size_t peerCount() const { return peers_.size(); }
    std::size_t roomCount() const { return rooms_.size(); }

private:
    struct Peer {
        int id = 0;
        bool lobbyOnly = false;
        bool greeted = false;
        bool closing = false;
        std::string name;
        int room = 0;
        double lastHeard = 0;
        FrameReader reader{kMaxFrameBytes};
    };
    struct Room {
        int id = 0;
        std::string level;
        int limit = 0;
        std::string password;  // kept only here, never logged or listed
        bool closed = false;
        std::map<std::string, std::string> data;
        std::vector<int> members;  // join order; members.front() hosts
        std::vector<CreatedObject> objects;
        int host() const { return members.empty() ? 0 : members.front(); }
    };

    void handle(Peer& p, const wire::ClientMessage& m);
    void forward(Peer& p, const wire::Call& c);
    void createRoom(Peer& p, const std::string& level, int limit, const std::string& password);
    void joinRoom(Peer& p, int roomId, const std::string& password);
    void leaveRoom(Peer& p, bool tellPeer);
    void sendJoined(Peer& p, Room& r);
    void send(int peer, const wire::ServerMessage& m, bool quick = false);
    void sendRoom(Room& r, const wire::ServerMessage& m, int except = 0, bool quick = false);
    void fail(Peer& p, const char* why);
    void listRooms(Peer& p);
    RoomInfo info(const Room& r) const;
    Peer* peer(int id);

    Output& out_;
    std::map<int, std::unique_ptr<Peer>> peers_;
    std::map<int, Room> rooms_;
    int nextPeer_ = 1;
    int nextRoom_ = 1;
};

}  // namespace qb::net
