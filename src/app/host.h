#pragma once
// The host: stands where the phone would, around one engine. It opens the data
// folder and the window, installs the engine's systems, and runs frames on the
// wall clock or, for scripted drives, on a simulated one.
#include <memory>
#include <string>

#include "app/host_options.h"

namespace qb {
class Engine;
class Settings;
class Window;
class SceneRegistry;
class Device;
}  // namespace qb
namespace qb::service {
class WebService;
}

namespace qb::app {

enum class HostMode {
    Interactive,  // a real window on the wall clock
    Simulated,    // frames on demand; the window (offscreen or hidden) only draws for pictures
    Headless,     // frames on demand, no window at all: tests and measurements of play
};

class Host {
public:
    Host(HostOptions options, HostMode mode);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Loads the first scene: the menu, or the one the options name.
    void start();
    // Runs until the game quits or the window closes.
    int runInteractive();
    // One frame of `seconds`; draws only when `draw` is set, and saves what it
    // drew to `picture` when one is named.
    void frame(double seconds, bool draw, const std::string& picture = {});
    // Reads the window's events into the input (interactive runs).
    bool pumpEvents();

    Engine& engine() { return *engine_; }
    Settings& settings() { return *settings_; }
    Window* window() { return window_.get(); }
    const HostOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }
    // What the player must be told about the store, or empty.
    const std::string& storeNotice() const { return storeNotice_; }

private:
    void installSystems();
    void openWebService();   // the stand-in, when the game has no address of its own
    void startWebService();  // tells the game's HTTP client where the service is

    HostOptions options_;
    HostMode mode_;
    std::string dataDir_;
    std::string storeNotice_;
    bool serviceStarted_ = false;
    std::string serviceError_;
    std::unique_ptr<SceneRegistry> scenes_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<service::WebService> webService_;
};

// Whether a scene name is one the game knows.
bool knownScene(const std::string& name);

}  // namespace qb::app
