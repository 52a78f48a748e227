#pragma once
// The stand-in web service over HTTP, on its own thread: inside the game on a
// loopback port, or alone in quarnball-server.
#include <memory>
#include <string>
#include <thread>

namespace qb::service {

class ServiceStore;

struct ServiceOptions {
    std::string database = ":memory:";
    std::string bind = "127.0.0.1";
    int port = 0;  // 0: any free port
    int hashWindow = 16;
};

class WebService {
public:
    WebService();
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // Listens and serves on a thread of its own; false with `error` when it cannot.
    bool start(const ServiceOptions& options, std::string* error = nullptr);
    // Serves on the calling thread until stop() (quarnball-server).
    bool serve(const ServiceOptions& options, std::string* error = nullptr);
    void stop();
    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    ServiceStore* store() { return store_.get(); }

private:
    bool listen(const ServiceOptions& options, std::string* error);
    struct Server;
    std::unique_ptr<Server> server_;
    std::unique_ptr<ServiceStore> store_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace qb::service
