#pragma once
// The networking package of one device: its connection to a room server, the
// room it is in, remote calls, network-created objects, and the local server it
// can run. Events and calls are delivered on the engine's thread, in the
// network phase of a frame.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/system.h"
#include "platform/net/client_session.h"
#include "platform/net/listeners.h"
#include "platform/net/net_types.h"

namespace qb {
class Object;
}

namespace qb::net {

class ClientSocket;
class RoomServer;
class NetworkObject;

class Network : public System {
public:
    // A server that says nothing for this long is taken as gone.
    static constexpr double kServerSilenceSeconds = 15;
    static constexpr double kPingSeconds = 1;

    explicit Network(Engine& engine);
    ~Network() override;

    // --- connection ---
    void connect(const std::string& host, int port);
    void disconnect();
    bool isConnected() const { return welcomed_; }
    bool isConnecting() const { return connecting_; }
    int playerId() const { return session_.state().me; }
    const std::string& playerName() const { return name_; }
    void setPlayerName(const std::string& name);
    float roundTripMs() const { return rttMs_; }

    // --- rooms ---
    bool isInRoom() const { return session_.state().room != 0; }
    bool isJoiningRoom() const { return joining_ || holding_; }
    int roomId() const { return session_.state().room; }
    int lastRoomId() const { return lastRoom_; }
    bool isHosting() const { return isInRoom() && session_.state().host == playerId(); }
    int hostId() const { return session_.state().host; }
    const RoomInfo& room() const { return session_.state().info; }
    const std::vector<PlayerInfo>& players() const { return session_.state().players; }
    const PlayerInfo* findPlayer(int id) const { return session_.state().player(id); }
    // The server loads the room's level on every member that joins.
    void createRoom(const std::string& level, int limit, const std::string& password);
    void joinRoom(int room, const std::string& password);
    void leaveRoom();
    void closeRoom();
    void setRoomData(const std::string& key, const std::string& value);
    void requestRoomList(std::function<void(const std::vector<RoomInfo>&)> answer);
    void clearRoomListHandler() { roomListAnswer_ = nullptr; }

    // --- the server inside the game ---
    // On loopback unless `openToNetwork`, when other devices of the local network may join.
    bool startLocalServer(int port, int lobbyPort, std::string* error = nullptr, bool openToNetwork = false);
    void stopLocalServer();
    bool localServerRunning() const;
    int localServerPort() const;
    int localLobbyPort() const;

    // --- events ---
    Listeners<bool, const std::string&> connected;          // success, error
    Listeners<const std::string&> disconnected;             // why; empty when asked for
    Listeners<int, bool, const std::string&> joinedRoom;    // room, success, message
    Listeners<int> leftRoom;                                // room
    Listeners<const PlayerInfo&> playerJoined, playerLeft;  // another player
    Listeners<int> hostChanged;                             // the new host
    Listeners<const RoomInfo&> roomDataChanged;

    // --- calls and objects ---
    void send(std::uint32_t object, const std::string& method, std::uint32_t number, Target target,
              int player, std::vector<Value> args, bool quick);
    using Creator = std::function<Object*(const CreatedObject&)>;
    void registerCreator(const std::string& name, Creator creator);
    // Makes the object on every member of the room, this device included, owned by this device.
    std::uint32_t createObject(const std::string& creator, const std::string& prefab,
                               std::vector<Value> args);
    NetworkObject* object(std::uint32_t id) const;
    void registerObject(NetworkObject& o);
    void unregisterObject(NetworkObject& o);

    void network() override;
    void sceneLoaded(Scene& scene) override;

private:
    void sendFrame(std::string bytes, bool quick = false);
    void process(const Incoming& m);
    void dispatch(const Call& call);
    void spawn(const CreatedObject& o);
    void lose(const std::string& why);
    void finishJoin();

    std::unique_ptr<ClientSocket> socket_;
    std::unique_ptr<RoomServer> localServer_;
    ClientSession session_;
    std::string name_ = "Player";
    bool connecting_ = false;
    bool welcomed_ = false;
    bool joining_ = false;
    bool holding_ = false;      // a level is loading: deliveries wait for its scene
    bool joinPending_ = false;  // the join event waits for the level
    std::vector<CreatedObject> pendingObjects_;
    int lastRoom_ = 0;
    float rttMs_ = 0;
    std::chrono::steady_clock::time_point lastPing_{}, lastHeard_{};
    std::function<void(const std::vector<RoomInfo>&)> roomListAnswer_;
    std::unordered_map<std::uint32_t, Ref<NetworkObject>> objects_;
    std::unordered_map<std::string, Creator> creators_;
    std::vector<std::pair<std::uint32_t, Ref<Object>>> created_;
    std::uint32_t nextObject_ = 1;
};

}  // namespace qb::net
