// The room server's sockets. Asio stays in this file and the client's.
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/room_server.h"
#include "platform/net/room_server_core.h"

namespace qb::net {
namespace {
using asio::ip::tcp;
// A peer whose unread output passes this has stopped reading and is closed.
constexpr std::size_t kMaxQueuedBytes = std::size_t{4} * 1024 * 1024;
// Past this, quick frames to the peer are dropped.
constexpr std::size_t kQuickBackedUpBytes = std::size_t{64} * 1024;
constexpr std::size_t kReadChunk = std::size_t{16} * 1024;

// A steady clock, so that setting the system time cannot make peers look silent. Arrivals and
// ticks must both use it, as the core subtracts one from the other.
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Joins the sockets to the core. Once bind() is done, the core and the connections are touched
// only from handlers on the one thread that runs io, which is why they need no lock. Each pending
// operation holds a shared_ptr to its Connection, so the buffers outlive its removal from the map.
struct RoomServer::Impl : RoomServerCore::Output {
    struct Connection {
        int peer = 0;
        tcp::socket socket;
        std::deque<std::string> queue;
        // Bytes in queue, including the frame being written, which counts until its write
        // completes.
        std::size_t queued = 0;
        bool writing = false;
        bool closed = false;
        std::array<char, kReadChunk> buffer{};
        explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    };

    // Declared first and so destroyed last, after the acceptors and the timer that were made from
    // it.
    asio::io_context io;
    RoomServerCore core{*this};
    std::unique_ptr<tcp::acceptor> rooms, lobby;
    std::map<int, std::shared_ptr<Connection>> connections;
    asio::steady_timer ticker{io};
    std::thread thread;
    // Atomic because running() may be asked from another thread than the one serving.
    std::atomic<bool> active{false};
    int boundPort = 0, boundLobby = -1;

    bool bind(const ServerOptions& o, std::string* error) {
        try {
            auto address = asio::ip::make_address(o.bind);
            rooms = std::make_unique<tcp::acceptor>(
                io, tcp::endpoint(address, static_cast<unsigned short>(o.port)));
            // Asked of the socket, as port 0 lets the system choose.
            boundPort = rooms->local_endpoint().port();
            if (o.lobbyPort >= 0) {
                lobby = std::make_unique<tcp::acceptor>(
                    io, tcp::endpoint(address, static_cast<unsigned short>(o.lobbyPort)));
                boundLobby = lobby->local_endpoint().port();
            }
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            // If the lobby port fails, the rooms port that was already bound is given back too.
            rooms.reset();
            lobby.reset();
            return false;
        }
        acceptOn(*rooms, false);
        if (lobby) acceptOn(*lobby, true);
        scheduleTick();
        active = true;
        return true;
    }

    void acceptOn(tcp::acceptor& a, bool lobbyOnly) {
        a.async_accept([this, &a, lobbyOnly](std::error_code ec, tcp::socket s) {
            if (ec) {
                // An aborted accept means that shutdown() closed the acceptor. The chain ends
                // there, or io would never run out of work.
                if (ec != asio::error::operation_aborted) acceptOn(a, lobbyOnly);
                return;
            }
            std::error_code ignored;
            s.set_option(tcp::no_delay(true), ignored);
            auto c = std::make_shared<Connection>(std::move(s));
            c->peer = core.accept(lobbyOnly, nowSeconds());
            connections[c->peer] = c;
            read(c);
            acceptOn(a, lobbyOnly);
        });
    }

    // One read is pending at a time. The next starts after the core has consumed the bytes,
    // because it reuses the same buffer.
    void read(const std::shared_ptr<Connection>& c) {
        c->socket.async_read_some(asio::buffer(c->buffer), [this, c](std::error_code ec, std::size_t n) {
            if (c->closed) return;
            if (ec) {
                drop(c);
                return;
            }
            core.receive(c->peer, c->buffer.data(), n, nowSeconds());
            if (!c->closed) read(c);
        });
    }

    void send(int peer, const std::string& bytes, bool quick) override {
        auto it = connections.find(peer);
        if (it == connections.end() || it->second->closed) return;
        Connection& c = *it->second;
        // Applied to quick frames alone: a newer one usually follows, while a lost reliable frame
        // would leave the peer out of step.
        if (quick && c.queued > kQuickBackedUpBytes) return;
        // A reliable frame cannot be skipped, so a peer this far behind loses its connection
        // instead.
        if (c.queued + bytes.size() > kMaxQueuedBytes) {
            log::warning("room server: peer {} reads nothing; closing its connection", peer);
            close(peer);
            return;
        }
        c.queue.push_back(bytes);
        c.queued += bytes.size();
        // With a write under way, its completion handler picks the frame up. Two overlapping
        // writes could mix their bytes in the stream.
        if (!c.writing) write(it->second);
    }

    void write(const std::shared_ptr<Connection>& c) {
        c->writing = true;
        // The buffer points into the front string, which stays put until the write ends: push_back
        // on a deque does not move its elements.
        asio::async_write(c->socket, asio::buffer(c->queue.front()),
                          [this, c](std::error_code ec, std::size_t) {
                              if (c->closed) return;
                              if (ec) {
                                  drop(c);
                                  return;
                              }
                              c->queued -= c->queue.front().size();
                              c->queue.pop_front();
                              c->writing = false;
                              if (!c->queue.empty()) write(c);
                          });
    }

    // The core asks: the peer's leave is told to its room after this call returns.
    void close(int peer) override {
        auto it = connections.find(peer);
        if (it == connections.end()) return;
        auto c = it->second;
        // Posted, not called, because the core may be in the middle of a loop over its peers or a
        // room's members, and drop() changes both. Several posts for one connection do no harm, as
        // drop() acts once.
        asio::post(io, [this, c] { drop(c); });
    }

    void drop(const std::shared_ptr<Connection>& c) {
        if (c->closed) return;
        c->closed = true;
        std::error_code ignored;
        c->socket.shutdown(tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        // Out of the map before the core hears of it, since the core then sends to the rest of the
        // room and looks peers up here.
        connections.erase(c->peer);
        core.disconnected(c->peer);
    }

    void scheduleTick() {
        // With ticks a second apart, a silent peer goes 15 to about 16 seconds after its last
        // bytes: heard at 100.4, it passes the tick at 115 (14.6) and is closed at 116 (15.6).
        ticker.expires_after(std::chrono::seconds(1));
        ticker.async_wait([this](std::error_code ec) {
            if (ec) return;
            core.tick(nowSeconds());
            scheduleTick();
        });
    }

    // Ends each source of work, after which io.run() returns by itself.
    void shutdown() {
        std::error_code ignored;
        if (rooms) rooms->close(ignored);
        if (lobby) lobby->close(ignored);
        ticker.cancel();
        // Walks a copy, as drop() erases from connections.
        for (auto& [id, c] : std::map(connections)) drop(c);
    }
};

RoomServer::RoomServer() = default;
RoomServer::~RoomServer() { stop(); }

// Replaces a server that is already running. Binding happens on the calling thread, so the error
// and the port are known on return.
bool RoomServer::start(const ServerOptions& options, std::string* error) {
    stop();
    impl_ = std::make_unique<Impl>();
    if (!impl_->bind(options, error)) {
        impl_.reset();
        return false;
    }
    // The accepts started in bind() are already pending, so run() has work and does not return at
    // once.
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
    return true;
}

bool RoomServer::serveUntilSignalled(const ServerOptions& options, std::string* error,
                                     const std::function<void(int)>& listening) {
    stop();
    impl_ = std::make_unique<Impl>();
    if (!impl_->bind(options, error)) {
        impl_.reset();
        return false;
    }
    // The port already listens, so a client told of it can connect now and waits in the backlog
    // until run() starts.
    if (listening) listening(impl_->boundPort);
    asio::signal_set signals(impl_->io, SIGTERM, SIGINT);
    signals.async_wait([this](std::error_code, int) { impl_->shutdown(); });
    impl_->io.run();
    impl_->active = false;
    impl_.reset();
    return true;
}

// The shutdown is posted so that it runs on the serving thread, and Impl is freed only after the
// join, when no handler can still use it. Does nothing when no server was started.
void RoomServer::stop() {
    if (!impl_) return;
    asio::post(impl_->io, [impl = impl_.get()] { impl->shutdown(); });
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_.reset();
}

bool RoomServer::running() const { return impl_ && impl_->active; }
int RoomServer::port() const { return impl_ ? impl_->boundPort : 0; }
int RoomServer::lobbyPort() const { return impl_ ? impl_->boundLobby : -1; }

}  // namespace qb::net
