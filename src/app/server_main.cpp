// quarnball-server: the room server on its own, on the calling thread.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/net/net_types.h"
#include "platform/net/room_server.h"

int main(int argc, char** argv) {
    CLI::App cli{"Quarnball's room server"};
    qb::net::ServerOptions o;
    o.port = -1;
    int lobby = -1;
    cli.add_option("--rooms", o.port, "TCP port of the rooms (the game uses 5127)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--lobby", lobby, "TCP port that answers only room lists (the game uses 5129)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--bind", o.bind, "Address to listen on")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (o.port < 0) {
        std::fprintf(stderr, "quarnball-server: nothing to serve; give --rooms PORT\n");
        return 2;
    }
    o.lobbyPort = lobby;
    qb::net::RoomServer server;
    std::string error;
    auto listening = [](int port) {
        std::printf("quarnball-server: rooms on port %d\n", port);
        std::fflush(stdout);
    };
    if (!server.serveUntilSignalled(o, &error, listening)) {
        std::fprintf(stderr, "quarnball-server: cannot listen on %s port %d: %s\n", o.bind.c_str(), o.port,
                     error.c_str());
        return 1;
    }
    return 0;
}
