/*
 * Builds one engine with its settings, device, window and web service, and drives its frames. The
 * constructor opens things in a fixed order: scene registry, data folder, settings, window and web
 * service side by side, then the engine and its systems. After that start() loads the first scene,
 * and frames come either from runInteractive(), paced on the steady clock, or from a caller
 * handing frame() its own seconds. The destructor takes the parts down by hand, so that the
 * settings are committed after the engine and web service are gone.
 */
#include "app/host.h"

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <future>
#include <stdexcept>
#include <thread>

#include "content/game.h"
#include "platform/adverts/adverts.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/settings/settings.h"
#include "platform/settings/settings_file.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "service/web_service.h"

namespace qb::app {
namespace {

// The window's buffers and the start of the first scene. More is little faster
// and keeps more memory resident: a huge page stays whole for the one byte in use.
constexpr std::size_t kDrawingHeapBytes = std::size_t{32} * 1024 * 1024;

// The device calls of a desktop: pages open through SDL, never a shell.
class DesktopDevice : public Device {
public:
    // Null until the Host constructor has built the engine, which itself needs this device first;
    // a quit() before then does nothing.
    Engine* engine = nullptr;
    void quit() override {
        if (engine) engine->requestQuit();
    }
    bool openPage(std::string_view address) override {
        std::string a(address);
        if (a.rfind("https://", 0) != 0 && a.rfind("http://", 0) != 0) return false;
        return SDL_OpenURL(a.c_str()) == 0;
    }
    void keepScreenAwake(bool on) override {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
};

// Zero means a different seed each run, taken from the clock; a run that must repeat needs a
// nonzero one.
std::uint64_t seedFrom(const HostOptions& o) {
    if (o.seed != 0) return o.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// Fills a throwaway registry, so a name can be checked before there is any Host, window or data
// folder.
bool knownScene(const std::string& name) {
    SceneRegistry r;
    content::registerScenes(r);
    return r.find(name) != nullptr;
}

Host::Host(HostOptions options, HostMode mode) : options_(std::move(options)), mode_(mode) {
    log::setVerbose(options_.verbose);
    if (mode_ != HostMode::Headless) prepareDrawingHeap(kDrawingHeapBytes);

    scenes_ = std::make_unique<SceneRegistry>();
    content::registerScenes(*scenes_);
    // Checked before the data folder is made and the window opened, so a mistyped name fails
    // without touching either.
    if (!options_.scene.empty() && !scenes_->find(options_.scene))
        throw std::runtime_error("no scene named " + options_.scene);

    dataDir_ = resolveDataDir(options_);
    auto file = SettingsFile::open(dataDir_);
    const SettingsFileReport& report = file->report();
    if (!report.movedAside.empty())
        storeNotice_ = "Your saved game was damaged. It was kept as " +
                       report.movedAside.filename().string() + " and a fresh one was started.";
    else if (report.inMemoryOnly)
        storeNotice_ = "The game cannot save in " + dataDir_ + ": progress will last only until you quit.";
    // The report is used up here, before the file is moved into Settings on the next line; `file`
    // must not be used after that.
    if (!report.problem.empty()) log::warning("{}", report.problem);
    settings_ = std::make_unique<Settings>(std::move(file));
    settings_->onWriteTrouble([](bool failing) {
        if (failing)
            log::warning("the game cannot save right now; it will try again");
        else
            log::info("saving works again");
    });
    content::applyHostSettings(*settings_, options_.privacyPage, options_.storePage,
                               options_.advertProductId);
    // The room server's address is remembered as the lobby's address field; the port stands beside it.
    if (!options_.roomServer.empty()) settings_->setString("serverIP", options_.roomServer);
    // Written on every start, while the address above is written only when given and otherwise
    // keeps its stored value.
    settings_->setInt("roomServerPort", options_.roomPort);

    // The stand-in web service opens its database while the window waits on
    // the graphics driver; it logs nothing, so the two never write at once.
    auto service = std::async(std::launch::async, [this] { openWebService(); });
    if (mode_ != HostMode::Headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        WindowConfig wc;
        wc.width = options_.width;
        wc.height = options_.height;
        wc.fullscreen = options_.fullscreen;
        // Only a capped interactive run waits for the display; simulated frames come as fast as
        // the caller asks for them.
        wc.vsync = !options_.uncapped && mode_ == HostMode::Interactive;
        wc.hidden = mode_ == HostMode::Simulated;
        window_ = std::make_unique<Window>(wc);
    }
    // Joins the worker and rethrows whatever it threw. webService_, serviceStarted_ and
    // serviceError_ are written on that thread, so they may be read only from here on. If the
    // window setup throws first, the future's destructor still waits for the task.
    service.get();

    auto device = std::make_unique<DesktopDevice>();
    // device_ is a pointer to the base class, which has no engine field, so the concrete pointer
    // is kept to fill it in below.
    DesktopDevice* dev = device.get();
    device_ = std::move(device);
    EngineConfig ec;
    ec.seed = seedFrom(options_);
    ec.headless = !window_;
    engine_ = std::make_unique<Engine>(ec, *scenes_, *settings_, *device_);
    dev->engine = engine_.get();
    if (window_) window_->syncScreen(engine_->screen());
    installSystems();
    content::setDebugKeys(*engine_, options_.debugKeys);
    content::setTestMarket(*engine_, options_.testMarket);
}

Host::~Host() {
    // The engine was built on references to the scenes, settings, device and window, so it goes
    // before them. The commit comes late enough to keep settings changed during the teardown, and
    // the window goes before SDL itself shuts down.
    engine_.reset();
    webService_.reset();  // routines cut short settle what they owe first
    if (settings_) settings_->commit();
    if (window_) {
        window_.reset();
        SDL_Quit();
    }
}

void Host::installSystems() {
    Engine& e = *engine_;
    e.addSystem<Input>();
    e.addSystem<Adverts>();
    e.addSystem<Physics>();
    e.addSystem<Physics2D>();
    e.addSystem<Tweens>();
    e.addSystem<Widgets>();
    e.addSystem<Audio>(AudioConfig{.loopback = options_.soundCapture});
    e.addSystem<net::Network>();
    startWebService();
    if (window_) e.addSystem<Renderer>(*window_);
}

// Without an address of its own the game asks a stand-in of the web service,
// served on a loopback port from a database in the data folder.
void Host::openWebService() {
    if (!options_.service.empty()) return;
    service::ServiceOptions o;
    o.database = dataDir_ + "/web-service.sqlite";
    o.hashWindow = options_.hashWindow;
    webService_ = std::make_unique<service::WebService>();
    serviceStarted_ = webService_->start(o, &serviceError_);
}

void Host::startWebService() {
    Http& http = engine_->addSystem<Http>();
    http.hashWindow = options_.hashWindow;
    if (!options_.service.empty())
        http.serviceAddress = options_.service;
    else if (serviceStarted_)
        http.serviceAddress = webService_->address();
    else
        log::warning("the web service cannot start: {}", serviceError_);
}

void Host::start() {
    std::string first = options_.scene.empty() ? content::firstScene(*scenes_) : options_.scene;
    if (!options_.scene.empty()) content::prepareScene(*engine_, first, options_.testMarket);
    engine_->loadSceneNow(first);
    if (!storeNotice_.empty()) content::showNotice(*engine_, storeNotice_);
}

// Without a window `draw` has no effect: the engine still steps, and a named picture is not saved.
void Host::frame(double seconds, bool draw, const std::string& picture) {
    bool drawing = draw && window_;
    engine_->setDrawing(drawing);
    engine_->frame(seconds);
    if (!drawing) return;
    // Saved before the swap, since afterwards the back buffer need not hold the drawn frame.
    if (!picture.empty()) window_->savePng(picture);
    window_->swap();
}

// Needs a window, as a size change uses it unchecked. A quit event returns at once and leaves
// later events in the queue.
bool Host::pumpEvents() {
    SDL_Event ev;
    Input& input = engine_->system<Input>();
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) return false;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            window_->syncScreen(engine_->screen());
        feedSdlEvent(input, &ev);
    }
    return true;
}

int Host::runInteractive() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!engine_->quitRequested()) {
        if (!pumpEvents()) break;
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        frame(dt, true);
        int target = engine_->time().targetFrameRate;
        // The deadline counts from the frame's start, so work is part of the period. At a target
        // of 50 the period is 20 ms: a frame that took 12 ms sleeps about 8, and one that took 25
        // goes straight on.
        if (!options_.uncapped && target > 0) {
            auto next = now + std::chrono::duration_cast<clock::duration>(
                                  std::chrono::duration<double>(1.0 / target));
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

}  // namespace qb::app
