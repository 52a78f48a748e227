// quarnball-server: the room server on its own, on the calling thread.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "platform/net/net_types.h"
#include "platform/net/room_server.h"
#include "service/web_service.h"

namespace {

// Returns the exit code of the process: 0 after serving, 1 when serving failed, 2 when no port was
// given, or the parser's own code.
int serve(int argc, char** argv) {
    CLI::App cli{"Quarnball's room server"};
    qb::net::ServerOptions o;
    // Port 0 passes the range check, so -1, which does not, marks an option that was not given.
    o.port = -1;
    int lobby = -1;
    cli.add_option("--rooms", o.port, "TCP port of the rooms (the game uses 5127)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--lobby", lobby, "TCP port that answers only room lists (the game uses 5129)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--bind", o.bind, "Address to listen on")->capture_default_str();
    qb::service::ServiceOptions web;
    web.port = -1;
    cli.add_option("--web", web.port, "TCP port of the web service")->check(CLI::Range(1, 65535));
    cli.add_option("--web-database", web.database, "File of the web service's data")->capture_default_str();
    cli.add_option("--hash-window", web.hashWindow, "Start of the device hash's window")
        ->check(CLI::Range(0, 32))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // The web service takes the whole process: with --web given, the room and lobby ports are
    // ignored.
    if (web.port > 0) {
        web.bind = o.bind;
        qb::service::WebService service;
        std::string error;
        if (!service.serve(web, &error)) {
            std::fprintf(stderr, "quarnball-server: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Only the rooms' port is tested, so --lobby alone also ends here.
    if (o.port < 0) {
        std::fprintf(stderr, "quarnball-server: nothing to serve; give --rooms PORT or --web PORT\n");
        return 2;
    }
    o.lobbyPort = lobby;
    qb::net::RoomServer server;
    std::string error;
    auto listening = [](int port) {
        std::printf("quarnball-server: rooms on port %d\n", port);
        // Output to a pipe is buffered in blocks; without the flush, a program waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
    };
    if (!server.serveUntilSignalled(o, &error, listening)) {
        std::fprintf(stderr, "quarnball-server: cannot listen on %s port %d: %s\n", o.bind.c_str(), o.port,
                     error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Parse errors are dealt with inside serve(); this catches what else is thrown, and turns it into
// a line and exit code 1.
int main(int argc, char** argv) {
    try {
        return serve(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarnball-server: %s\n", e.what());
        return 1;
    }
}
