#pragma once
// One TCP connection of a device to a room server, driven by polling from the
// engine's frame: no threads.
#include <functional>
#include <memory>
#include <string>

namespace qb::net {

class ClientSocket {
public:
    ClientSocket();
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    // Starts connecting; `done` runs inside a later poll with an empty text or the error.
    void connect(const std::string& host, int port, std::function<void(const std::string& error)> done);
    void close();
    bool open() const;
    // A quick frame is dropped while the connection is backed up.
    void send(std::string frameBytes, bool quick);
    // Runs what is ready; received bytes go to `received`; a lost connection to `lost`.
    void poll(const std::function<void(const char*, std::size_t)>& received,
              const std::function<void(const std::string& error)>& lost);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qb::net
