#pragma once
// A front before the game's web service for play-throughs of its failures: it
// passes every request on, except those of one operation, which it refuses,
// stalls, answers with nothing or answers with rubbish.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace qb::drive {

class HostileFront {
public:
    enum class Mode { Pass, Refuse, Stall, Empty, Rubbish };

    // Serves on a free loopback port in front of the service at `behind`.
    explicit HostileFront(std::string behind);
    ~HostileFront();
    HostileFront(const HostileFront&) = delete;
    HostileFront& operator=(const HostileFront&) = delete;

    // `operation` names an operation of the service, or any part of a target.
    void spoil(Mode mode, std::string operation);
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    static bool modeNamed(const std::string& name, Mode& out);
    // A loopback address where nothing listens.
    static std::string nobodyThere();

private:
    bool spoils(const std::string& target, Mode& mode);
    std::string behind_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_ = Mode::Pass;
    std::string operation_;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

}  // namespace qb::drive
