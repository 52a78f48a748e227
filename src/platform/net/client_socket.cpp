/*
 * Runs one TCP connection through asio without a thread of its own. Handlers run only inside poll,
 * so connecting, reading and writing advance only while the caller keeps polling. Received bytes
 * and a lost connection are noted in Impl by the handlers and reported by poll once they have run.
 * Each handler remembers the generation it started in and does nothing if a reset has come since.
 */
#include "platform/net/client_socket.h"

#include <asio.hpp>
#include <deque>

namespace qb::net {
namespace {
using asio::ip::tcp;
constexpr std::size_t kQuickBackedUpBytes = 64 * 1024;
}  // namespace

struct ClientSocket::Impl {
    asio::io_context io;
    tcp::socket socket{io};
    tcp::resolver resolver{io};
    bool connected = false;
    bool writing = false;
    // The front string is what the running write reads from, so it stays until that write ends. A
    // deque lets send append without moving it.
    std::deque<std::string> queue;
    std::size_t queued = 0;
    std::array<char, 16 * 1024> buffer{};
    std::string received;
    std::string lostError;
    bool lost = false;
    std::uint64_t generation = 0;  // a close makes the handlers of the old connection stale

    void read() {
        auto gen = generation;
        socket.async_read_some(asio::buffer(buffer), [this, gen](std::error_code ec, std::size_t n) {
            // Closing a socket cancels its operations, but their handlers still run later with an
            // error; without this test that error would be taken for a failure of the next
            // connection.
            if (gen != generation) return;
            if (ec) {
                fail(ec.message());
                return;
            }
            received.append(buffer.data(), n);
            // The next read starts only after this one's bytes are copied out, so the buffer
            // serves one read at a time.
            read();
        });
    }
    void write() {
        // Writes on a stream must not overlap; while this is set, send only queues and the handler
        // below starts the next write.
        writing = true;
        auto gen = generation;
        asio::async_write(socket, asio::buffer(queue.front()), [this, gen](std::error_code ec, std::size_t) {
            if (gen != generation) return;
            writing = false;
            if (ec) {
                fail(ec.message());
                return;
            }
            queued -= queue.front().size();
            queue.pop_front();
            if (!queue.empty()) write();
        });
    }
    void fail(const std::string& error) {
        // Counts only for an established connection, and once per connection; errors while
        // connecting go to connect's callback instead.
        if (!connected) return;
        connected = false;
        lost = true;
        lostError = error;
        reset();
    }
    // Leaves `received` alone, so bytes that arrived before a loss still reach the caller. close
    // clears them itself.
    void reset() {
        ++generation;
        std::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
        socket = tcp::socket(io);
        queue.clear();
        queued = 0;
        writing = false;
    }
};

ClientSocket::ClientSocket() : impl_(std::make_unique<Impl>()) {}
ClientSocket::~ClientSocket() = default;

void ClientSocket::connect(const std::string& host, int port, std::function<void(const std::string&)> done) {
    close();
    Impl& m = *impl_;
    // Read after close, which raises it. An earlier connect still under way is thereby dropped,
    // and its callback is not called.
    auto gen = m.generation;
    m.resolver.async_resolve(host, std::to_string(port),
                             [this, gen, done](std::error_code ec, tcp::resolver::results_type results) {
                                 Impl& m = *impl_;
                                 if (gen != m.generation) return;
                                 if (ec) {
                                     done(ec.message());
                                     return;
                                 }
                                 asio::async_connect(
                                     m.socket, results,
                                     [this, gen, done](std::error_code ec, const tcp::endpoint&) {
                                         Impl& m = *impl_;
                                         if (gen != m.generation) return;
                                         if (ec) {
                                             m.reset();
                                             done(ec.message());
                                             return;
                                         }
                                         std::error_code ignored;
                                         // Sends small messages at once instead of gathering them;
                                         // a failure costs only some delay, so it is ignored.
                                         m.socket.set_option(tcp::no_delay(true), ignored);
                                         m.connected = true;
                                         m.read();
                                         if (!m.queue.empty() && !m.writing) m.write();
                                         // An empty text means success.
                                         done({});
                                     });
                             });
}

void ClientSocket::close() {
    impl_->connected = false;
    impl_->reset();
    impl_->received.clear();
}

bool ClientSocket::open() const { return impl_->connected; }

void ClientSocket::send(std::string bytes, bool quick) {
    Impl& m = *impl_;
    if (!m.connected) return;
    // With 70000 bytes waiting a quick message is dropped, while any other is still queued.
    if (quick && m.queued > kQuickBackedUpBytes) return;
    m.queued += bytes.size();
    m.queue.push_back(std::move(bytes));
    if (!m.writing) m.write();
}

void ClientSocket::poll(const std::function<void(const char*, std::size_t)>& received,
                        const std::function<void(const std::string&)>& lost) {
    Impl& m = *impl_;
    // An io_context that has run out of work stops, and poll would then return at once without
    // running anything started since.
    m.io.restart();
    m.io.poll();
    if (!m.received.empty()) {
        std::string bytes;
        // Swapped out first, so the callback can close the socket without clearing the bytes it is
        // reading.
        bytes.swap(m.received);
        received(bytes.data(), bytes.size());
    }
    if (m.lost) {
        // Cleared before the callback, so each loss is reported once; it comes after the data that
        // preceded it.
        m.lost = false;
        lost(m.lostError);
    }
}

}  // namespace qb::net
