/*
 * Runs a small HTTP server on its own thread that hands each request to the service behind it, or
 * spoils the answer when the target matches. Request handlers read the mode that spoil() sets from
 * another thread, so mode, operation, generation and the stopping flag are shared under one mutex.
 * A change of mode also wakes the requests held back by a stall.
 */
#include "hostile_front.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace qb::drive {
namespace {

constexpr std::string_view kImport = "/games/Quarnball/import/";

// The operation of an import target, or the whole target for the others.
std::string operationOf(const std::string& target) {
    // rfind from position 0 tests for the prefix only. /games/Quarnball/import/Save&x=1 gives
    // Save; without an & the find returns npos and substr keeps the whole rest.
    if (target.rfind(kImport, 0) != 0) return target;
    std::string rest = target.substr(kImport.size());
    return rest.substr(0, rest.find('&'));
}

}  // namespace

HostileFront::HostileFront(std::string behind) : behind_(std::move(behind)) {
    server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(1);
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        Mode mode = Mode::Pass;
        if (spoils(req.target, mode)) {
            switch (mode) {
                case Mode::Refuse:
                    // Sets no HTTP status, so this and the two cases below arrive as a plain 200;
                    // the failure is in the body alone.
                    res.set_content(R"({"status":0,"code":"refused"})", "application/json");
                    return;
                case Mode::Empty:
                    res.set_content("", "application/json");
                    return;
                case Mode::Rubbish:
                    res.set_content("<html><body>502 Bad Gateway</body></html>", "text/html");
                    return;
                case Mode::Stall: {
                    // Holds the answer until the front is told something new.
                    std::unique_lock<std::mutex> hold(mutex_);
                    unsigned seen = generation_;
                    // wait_for lets go of the mutex while it waits, so spoil() can get in.
                    // Comparing generations rather than modes ends the stall even when the same
                    // mode is set again; after 60 seconds it ends by itself. Either way the answer
                    // is a 503.
                    changed_.wait_for(hold, std::chrono::seconds(60),
                                      [&] { return stopping_ || generation_ != seen; });
                    res.status = 503;
                    return;
                }
                case Mode::Pass:
                    break;
            }
        }
        httplib::Client to(behind_);
        to.set_connection_timeout(2);
        // Passes on the Host the caller asked for, which would otherwise be the address in
        // behind_.
        httplib::Headers headers{{"Host", req.get_header_value("Host")}};
        auto answer = req.method == "POST" ? to.Post(req.target.c_str(), headers, req.body,
                                                     req.get_header_value("Content-Type").c_str())
                                           : to.Get(req.target.c_str(), headers);
        if (!answer) {
            res.status = 502;
            return;
        }
        res.status = answer->status;
        res.set_content(answer->body, answer->get_header_value("Content-Type").c_str());
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding here makes port_ known before the constructor returns; listen_after_bind blocks, so
    // it gets the thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

HostileFront::~HostileFront() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // Must come before stop(): the listening thread joins its handlers on the way out, and a
        // stalled one would keep it for up to a minute.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void HostileFront::spoil(Mode mode, std::string operation) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        mode_ = mode;
        operation_ = std::move(operation);
        ++generation_;
    }
    changed_.notify_all();
}

bool HostileFront::spoils(const std::string& target, Mode& mode) {
    std::lock_guard<std::mutex> hold(mutex_);
    // An empty operation is excluded because find would match it in any target.
    if (mode_ == Mode::Pass || operation_.empty()) return false;
    std::string op = operationOf(target);
    if (op != operation_ && target.find(operation_) == std::string::npos) return false;
    mode = mode_;
    return true;
}

bool HostileFront::modeNamed(const std::string& name, Mode& out) {
    if (name == "pass")
        out = Mode::Pass;
    else if (name == "refuse")
        out = Mode::Refuse;
    else if (name == "stall")
        out = Mode::Stall;
    else if (name == "empty")
        out = Mode::Empty;
    else if (name == "rubbish")
        out = Mode::Rubbish;
    else
        return false;
    return true;
}

std::string HostileFront::nobodyThere() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // The port is still 0, which asks bind for a free one; getsockname then tells which.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // Unbound, the port stays 0, which refuses connections as well.
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        a.sin_port = 0;
    close(fd);  // the port is closed again: connections are refused
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

}  // namespace qb::drive
