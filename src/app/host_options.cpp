/*
 * Binds the host's command line options to a HostOptions and settles which folder holds the saved
 * game. The parser fills the struct while it parses, so resolveDataDir() is of use only
 * afterwards.
 */
#include "app/host_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

namespace qb::app {

// The cast is unchecked, so cliApp must really point to a CLI::App. The parser keeps references
// into `o`, which must therefore outlive the parse.
void addHostOptions(void* cliApp, HostOptions& o) {
    auto& app = *static_cast<CLI::App*>(cliApp);
    app.add_option("--data-dir", o.dataDir, "Folder for the saved game");
    app.add_option("--scene", o.scene, "Scene to open instead of the menu");
    app.add_option(
           "--size",
           [&o](const CLI::results_t& r) {
               // All three conversions must succeed: "1280x720" gives 1280, 'x' and 720, while
               // "1280" stops after one. Returning false makes the parser report an error, and the
               // size in `o` stays unchanged.
               int w = 0, h = 0;
               char x = 0;
               if (r.size() != 1 || std::sscanf(r[0].c_str(), "%d%c%d", &w, &x, &h) != 3 ||
                   (x != 'x' && x != 'X') || w < 320 || h < 240 || w > 16384 || h > 16384)
                   return false;
               o.width = w;
               o.height = h;
               return true;
           },
           "Window size, WxH")
        ->type_name("WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_option("--seed", o.seed, "Seed of the random numbers");
    app.add_flag("--debug-keys", o.debugKeys, "Let the developer keys reach the game");
    app.add_flag("--test-market", o.testMarket, "Start a fresh game with test gold");
    app.add_option("--room-server", o.roomServer, "Address of the room server");
    app.add_option("--room-port", o.roomPort, "Port of the room server")->check(CLI::Range(1, 65535));
    app.add_option("--service", o.service, "Address of the web service");
    app.add_option("--hash-window", o.hashWindow, "Start of the device hash's window, as the service has it")
        ->check(CLI::Range(0, 32));
    app.add_option("--privacy-page", o.privacyPage, "Address of the privacy page");
    app.add_option("--store-page", o.storePage, "Address of the store page");
    app.add_option("--advert-id", o.advertProductId, "Product id at the advert service");
    app.add_flag("--uncapped", o.uncapped, "No frame-rate target and no vsync, for measuring");
    app.add_flag("--verbose", o.verbose, "Print debug lines");
}

std::string resolveDataDir(const HostOptions& o) {
    namespace fs = std::filesystem;
    fs::path dir;
    // The option wins and is used as it stands; the two variables get the game's own subfolder,
    // and an empty one counts as unset. With only HOME=/home/a the result is
    // /home/a/.local/share/quarnball.
    if (!o.dataDir.empty()) {
        dir = o.dataDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "quarnball";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "quarnball";
    } else {
        throw std::runtime_error("no data folder: set --data-dir or HOME");
    }
    std::error_code ec;
    // The error code keeps this call from throwing; the check below decides instead, so a plain
    // file at that path is refused.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) throw std::runtime_error("cannot use the data folder " + dir.string());
    return dir.string();
}

}  // namespace qb::app
