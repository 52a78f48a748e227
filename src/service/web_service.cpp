/*
 * Answers HTTP requests out of a SQLite store. Each GET or POST is copied into a plain Request,
 * answer() works out the reply from the store, and its code, type and body go back to the client.
 * listen() opens the store and binds the port before any loop runs, so both failures are reported
 * to the caller; start() then runs the loop on its own thread and serve() on the calling one.
 */
#include "service/web_service.h"

#include <httplib.h>

#include <atomic>
#include <memory>

#include "service/service_answers.h"
#include "service/service_store.h"

namespace qb::service {

struct WebService::Server {
    httplib::Server http;
};

WebService::WebService() = default;
// The loop's thread uses server_ and the store, so it has to be joined before the members are
// destroyed.
WebService::~WebService() { stop(); }

bool WebService::listen(const ServiceOptions& o, std::string* error) {
    store_ = std::make_unique<ServiceStore>(o.database);
    if (!store_->ok()) {
        if (error) *error = "cannot open " + o.database;
        return false;
    }
    server_ = std::make_unique<Server>();
    httplib::Server& h = server_->http;
    h.set_payload_max_length(std::size_t{64} * 1024);
    h.set_read_timeout(5, 0);
    h.set_write_timeout(5, 0);
    // One request a connection, and a short wait for it: a connection held open
    // by a client never keeps stop() waiting for more than a second.
    h.set_keep_alive_max_count(1);
    h.set_keep_alive_timeout(1);
    int window = o.hashWindow;
    // The handler keeps this bare pointer, so store_ must stay in place for as long as the loop
    // runs.
    ServiceStore* store = store_.get();
    auto handle = [store, window](const httplib::Request& req, httplib::Response& res) {
        Request r{req.method, req.target, req.body, req.get_header_value("Host")};
        Answer a = answer(*store, r, window);
        res.status = a.code;
        res.set_content(a.body, a.type.c_str());
    };
    h.Get(".*", handle);
    h.Post(".*", handle);
    if (o.port == 0) {
        port_ = h.bind_to_any_port(o.bind.c_str());
    } else {
        port_ = h.bind_to_port(o.bind.c_str(), o.port) ? o.port : -1;
    }
    // bind_to_any_port gives -1 on failure, as does the branch above, so one test covers both.
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + o.bind + " port " + std::to_string(o.port);
        return false;
    }
    return true;
}

bool WebService::start(const ServiceOptions& o, std::string* error) {
    if (!listen(o, error)) return false;
    // Ends the wait below if the loop returns before it is seen running; the wait would otherwise
    // spin for ever.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->http.listen_after_bind();
        *ended = true;
    });
    // stop() only reaches a server that has begun its loop.
    while (!server_->http.is_running() && !*ended) std::this_thread::yield();
    return true;
}

bool WebService::serve(const ServiceOptions& o, std::string* error) {
    if (!listen(o, error)) return false;
    return server_->http.listen_after_bind();
}

void WebService::stop() {
    if (server_) server_->http.stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace qb::service
