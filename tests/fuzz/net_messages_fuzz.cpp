// The room server's and the client's handling of bytes from the wire. The first
// byte picks who reads the rest: the server from a greeted peer, the server on
// the lobby port, or a client.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/client_session.h"
#include "platform/net/room_server_core.h"
#include "platform/net/wire_values.h"

namespace {

struct NullOutput : qb::net::RoomServerCore::Output {
    std::size_t sent = 0;
    void send(int, const std::string& bytes, bool) override { sent += bytes.size(); }
    void close(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    std::size_t n = size - 1;
    switch (data[0] % 3) {
        case 0: {
            // A room with a host and a greeted peer, so that calls and objects reach their checks.
            NullOutput out;
            qb::net::RoomServerCore core(out);
            int host = core.accept(false, 0);
            int peer = core.accept(false, 0);
            std::string hello = qb::net::ClientSession::hello("host");
            core.receive(host, hello.data(), hello.size(), 0);
            std::string room = qb::net::ClientSession::createRoom("Arena", 4, "");
            core.receive(host, room.data(), room.size(), 0);
            std::string greet = qb::net::ClientSession::hello("peer");
            core.receive(peer, greet.data(), greet.size(), 0);
            std::string join = qb::net::ClientSession::joinRoom(1, "");
            core.receive(peer, join.data(), join.size(), 0);
            core.receive(peer, bytes, n, 1);
            core.tick(100);
            core.disconnected(peer);
            core.disconnected(host);
            break;
        }
        case 1: {
            NullOutput out;
            qb::net::RoomServerCore core(out);
            int peer = core.accept(true, 0);
            core.receive(peer, bytes, n, 0);
            core.disconnected(peer);
            break;
        }
        default: {
            qb::net::ClientSession session;
            session.feed(bytes, n);
            while (auto m = session.next()) session.apply(*m);
            break;
        }
    }
    return 0;
}
