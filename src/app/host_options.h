#pragma once
// The host's options: the platform around the game, not the game itself.
#include <cstdint>
#include <string>

namespace qb::app {

struct HostOptions {
    std::string dataDir;  // empty: $XDG_DATA_HOME/quarnball
    std::string scene;    // empty: the party menu
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::uint64_t seed = 0;  // 0: from the clock
    bool debugKeys = false;
    bool testMarket = false;
    std::string roomServer;  // empty: this device hosts
    int roomPort = 5127;
    std::string service;  // empty: the game runs its own stand-in on loopback
    int hashWindow = 16;
    std::string privacyPage;
    std::string storePage;
    std::string advertProductId = "quarnball-desktop";
    bool uncapped = false;
    bool verbose = false;
    // The sound is mixed only when asked for, to be recorded; no option of the game sets it.
    bool soundCapture = false;
};

// Adds the host options to a command line parser (a CLI::App, passed untyped).
void addHostOptions(void* cliApp, HostOptions& options);
// The data folder the options name, made if missing.
std::string resolveDataDir(const HostOptions& options);

}  // namespace qb::app
