// quarnball: the game in a window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/host.h"
#include "platform/settings/folder_lock.h"

// The try covers the whole body, so a failure while the Host is built or run ends as one line and
// exit code 1.
int main(int argc, char** argv) try {
    qb::app::HostOptions options;
    CLI::App cli{"Quarnball: one-button party games and ragdoll street soccer"};
    qb::app::addHostOptions(&cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here too, and exits with 0.
        return cli.exit(e);
    }
    qb::app::Host host(options, qb::app::HostMode::Interactive);
    host.start();
    return host.runInteractive();
} catch (const std::exception& e) {
    std::fprintf(stderr, "quarnball: %s\n", e.what());
    return 1;
}
