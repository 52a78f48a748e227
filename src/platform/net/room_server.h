#pragma once
// The room server on TCP: the same server inside the game (on a thread of its
// own) and as the program quarnball-server (on the calling thread).
#include <functional>
#include <memory>
#include <string>

namespace qb::net {

struct ServerOptions {
    std::string bind = "127.0.0.1";  // loopback unless told otherwise
    int port = 5127;                 // 0: any free port
    int lobbyPort = -1;              // -1: none; 0: any free port
};

class RoomServer {
public:
    RoomServer();
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds and serves on a thread of its own. False, with the reason, when a port cannot be had.
    bool start(const ServerOptions& options, std::string* error = nullptr);
    // Binds and serves on this thread until SIGTERM or SIGINT. False when a port cannot be had.
    // `listening` hears the bound rooms port once the server listens (a port of 0 picks a free one).
    bool serveUntilSignalled(const ServerOptions& options, std::string* error = nullptr,
                             const std::function<void(int)>& listening = {});
    void stop();
    bool running() const;
    int port() const;       // as bound
    int lobbyPort() const;  // as bound, or -1

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qb::net
