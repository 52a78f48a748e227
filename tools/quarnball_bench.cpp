// quarnball-bench: the game's speed and memory, each beside its floor measured
// in the same run on the same machine, at 1280x720 in software rendering.
//
// Each measurement runs in a child process of its own, so that launch time and
// resident memory are those of a fresh program.
#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/host.h"
#include "content/game.h"
#include "content/scenes/soccer/soccer.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "room_load.h"
#include "service_trials.h"
#include "soccer_trials.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmFrames = 30;
constexpr int kTimedFrames = 120;
constexpr double kSimFrame = 1.0 / 60;
constexpr double kSimSeconds = 60;

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100
// MiB. If the file cannot be read, the result is 0.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A bare window: what any program pays to show one frame.
void probeBare(Clock::time_point start) {
    SDL_Init(SDL_INIT_VIDEO);
    qb::WindowConfig wc;
    // With vsync on, the frame time would be the display's interval instead of the work done.
    wc.vsync = false;
    qb::Window window(wc);
    auto bareFrame = [&] {
        window.clear(qb::Color(0.2f, 0.5f, 0.9f));
        window.finish();
        window.swap();
    };
    bareFrame();
    double launch = since(start);
    for (int i = 0; i < kWarmFrames; ++i) bareFrame();
    auto t = Clock::now();
    for (int i = 0; i < kTimedFrames; ++i) bareFrame();
    double frame = since(t) / kTimedFrames;
    // The layout runChild reads: launch, frame, memory, speed. A bare window has no play to speed
    // up, so its fourth number is 0.
    std::printf("%.6f %.6f %.3f 0\n", launch, frame, residentMiB());
}

// The game at a scene: launch, a frame in play, memory, and play without drawing.
void probeGame(Clock::time_point start, const std::string& scene) {
    // The process id keeps the data folders of two probes apart.
    auto dir = std::filesystem::temp_directory_path() / ("quarnball-bench-" + std::to_string(getpid()));
    qb::app::HostOptions o;
    o.dataDir = dir.string();
    o.scene = scene;
    o.uncapped = true;
    o.seed = 7;
    double launch, frame, memory, speed, load;
    std::vector<double> frameTimes;
    {
        // This scope ends the host before its data folder is removed below.
        qb::app::Host host(o, qb::app::HostMode::Simulated);
        auto drawnFrame = [&] {
            host.frame(kSimFrame, true);
            host.window()->finish();
        };
        double built = since(start);
        host.start();
        double started = since(start);
        drawnFrame();
        launch = since(start);
        // What is left once the host is built: starting the scene and drawing its first frame.
        // Built at 0.4 s and shown at 1.0 s gives a load of 0.6 s.
        load = launch - built;
        // Notes go to stderr because the parent parses stdout.
        std::fprintf(stderr, "%s: host %.3f s, scene %.3f s, first frame %.3f s\n", scene.c_str(), built,
                     started - built, launch - started);
        for (int i = 0; i < kWarmFrames; ++i) drawnFrame();
        auto t = Clock::now();
        for (int i = 0; i < kTimedFrames; ++i) {
            auto f = Clock::now();
            drawnFrame();
            frameTimes.push_back(since(f));
        }
        frame = since(t) / kTimedFrames;
        if (auto* r = host.engine().findSystem<qb::Renderer>()) {
            const qb::RenderStats& s = r->stats();
            std::fprintf(stderr, "%s: %d draws, %d triangles seen, %d in the shadow map\n", scene.c_str(),
                         s.drawCalls, s.triangles, s.shadowTriangles);
        }
        // Read before the undrawn play, so what that allocates is not counted.
        memory = residentMiB();
        // 60 s at 1/60 s each is 3600 frames. If they take 0.5 s of real time, speed is 120.
        int frames = static_cast<int>(kSimSeconds / kSimFrame);
        t = Clock::now();
        for (int i = 0; i < frames; ++i) host.frame(kSimFrame, false);
        speed = kSimSeconds / since(t);
    }
    std::filesystem::remove_all(dir);
    std::sort(frameTimes.begin(), frameTimes.end());
    double median = frameTimes[frameTimes.size() / 2], slowest = frameTimes.back();
    std::printf("%.6f %.6f %.3f %.1f %.6f %.6f %.6f\n", launch, frame, memory, speed, load, median, slowest);
}

// Scene after scene, each drawn for a few frames: resident memory once every
// scene has been seen, and again after all the loads.
constexpr int kWarmLoads = 100;
constexpr int kFramesPerLoad = 3;
// Cycles through the scenes in one process and compares its memory with itself: the reading after
// load 100 is the baseline, the last one shows what the further loads have added.
void probeLoads(int loads) {
    auto dir = std::filesystem::temp_directory_path() / ("quarnball-bench-" + std::to_string(getpid()));
    qb::app::HostOptions o;
    o.dataDir = dir.string();
    o.uncapped = true;
    o.seed = 7;
    double warm = 0, after = 0;
    {
        qb::app::Host host(o, qb::app::HostMode::Simulated);
        host.start();
        std::vector<std::string> scenes = qb::content::benchScenes();
        for (int i = 0; i < loads; ++i) {
            const std::string& scene = scenes[i % scenes.size()];
            qb::content::prepareScene(host.engine(), scene, false);
            host.engine().loadSceneNow(scene);
            for (int f = 0; f < kFramesPerLoad; ++f) host.frame(kSimFrame, true);
            if (i + 1 == kWarmLoads) warm = residentMiB();
        }
        after = residentMiB();
    }
    std::filesystem::remove_all(dir);
    std::printf("%.3f %.3f\n", warm, after);
}

// What a child process reports, in the order it prints it. A probe that prints four numbers leaves
// the last three at 0.
struct Probe {
    double launch = 0, frame = 0, memory = 0, speed = 0;
    double load = 0, median = 0, slowest = 0;  // of the game's probe only
};

// Starts this same program again with --probe and reads the numbers from its stdout. The pipe's
// deleter is pclose, which also waits for the child, on the throwing path too.
Probe runChild(const std::string& self, const std::string& args) {
    // Scene names hold blanks ("Menu Scene"): the probe's name goes in quotes.
    std::string cmd = "\"" + self + "\" --probe \"" + args + "\"";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    Probe p;
    if (!pipe || std::fscanf(pipe.get(), "%lf %lf %lf %lf", &p.launch, &p.frame, &p.memory, &p.speed) != 4)
        throw std::runtime_error("probe failed: " + args);
    // The bare probe has nothing more to read here, which is no error.
    if (std::fscanf(pipe.get(), "%lf %lf %lf", &p.load, &p.median, &p.slowest) != 3) p.load = p.median = 0;
    return p;
}

// Times real time that play without drawing must reach. Soccer steps four
// jointed ragdolls in four sub-steps each: its own floor is lower.
double leastSpeed(const std::string& scene) { return scene == qb::content::kSoccerScene ? 50 : 100; }

// Prints one measurement with its verdict. The caller works out the ratio, since some rows divide
// by the floor and others pass a plain count or speed. 24 ms over a floor of 2 ms is 12, which is
// ok at most 16. OVER marks a missed limit in either direction.
void row(const char* what, double value, const char* unit, double floor, double ratio, double limit,
         bool atMost) {
    bool ok = atMost ? ratio <= limit : ratio >= limit;
    std::printf("  %-28s %10.3f %-4s floor %10.3f  ratio %7.2f  (%s %g) %s\n", what, value, unit, floor,
                ratio, atMost ? "at most" : "at least", limit, ok ? "ok" : "OVER");
}

}  // namespace

namespace {

// One program in several roles: without a mode option it is the parent that starts probes and
// prints the table; with --probe it is a child that measures once and prints bare numbers. The
// first matching branch wins and returns.
int runTool(int argc, char** argv) {
    // Taken first, so launch times include parsing the options.
    auto start = Clock::now();
    // The last argument 0 keeps a value already in the environment. Children inherit these, and
    // they must be set before SDL starts.
    setenv("SDL_VIDEODRIVER", getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string probe;
    std::vector<std::string> scenes;
    int repeats = 3;
    std::string soccerPlay;
    int soccerMatches = 200;
    std::uint64_t soccerSeed = 1;
    std::vector<std::string> soccerTuning;
    bool soccerEach = false;
    bool serviceOnly = false;
    bool rooms = false;
    CLI::App cli{"Measures the game against floors from the same run"};
    cli.add_option("--probe", probe)->group("");
    cli.add_option("--scene", scenes, "Scenes to measure (default: every playable scene)");
    cli.add_option("--repeats", repeats, "Runs of each probe; the best counts");
    cli.add_option("--soccer", soccerPlay, "Plays seeded soccer matches instead: cpu, idle or watch");
    cli.add_option("--matches", soccerMatches, "Soccer matches to play");
    cli.add_option("--first-seed", soccerSeed, "Seed of the first soccer match");
    cli.add_option("--tune", soccerTuning, "A soccer physics value to try, as name=value");
    cli.add_flag("--each", soccerEach, "Prints every soccer match's score, time, own goals and outs");
    cli.add_flag("--service", serviceOnly, "Measures only the web service's answers against its size");
    int loads = 0;
    cli.add_option("--loads", loads, "Loads scenes this many times instead, for memory");
    cli.add_flag("--rooms", rooms, "Loads the room server with 1000 clients instead");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well; exit() prints the text and gives the matching
        // code.
        return cli.exit(e);
    }
    try {
        if (probe == "bare") {
            probeBare(start);
            return 0;
        }
        // Must come before the next branch: the child is given both --probe loads and --loads, and
        // would otherwise start yet another child.
        if (loads > 0 && probe == "loads") {
            probeLoads(loads);
            return 0;
        }
        if (loads > 0) {
            std::string self = std::filesystem::canonical("/proc/self/exe").string();
            std::string cmd = "\"" + self + "\" --probe loads --loads " + std::to_string(loads);
            std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
            double warm = 0, after = 0;
            if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &warm, &after) != 2)
                throw std::runtime_error("the loads probe failed");
            std::printf("%d scene loads\n", loads);
            // The floor is the process's own earlier reading: 100 MiB growing to 105 is a ratio of
            // 1.05, within the 1.1 allowed.
            row("resident memory at the end", after, "MiB", warm, after / warm, 1.1, true);
            return 0;
        }
        if (!soccerPlay.empty()) {
            auto play = qb::tools::soccerPlayNamed(soccerPlay);
            bool cpu = play == qb::tools::SoccerPlay::ComputerAgainstComputer;
            return qb::tools::reportSoccerMatches(play, soccerMatches, soccerSeed, cpu, soccerTuning,
                                                  soccerEach)
                       ? 0
                       : 1;
        }
        // The bare probe, and loads with a count, were handled above; any other name is taken for
        // a scene.
        if (!probe.empty()) {
            probeGame(start, probe);
            return 0;
        }
        if (serviceOnly) return qb::tools::reportServiceScaling() ? 0 : 1;
        std::string self = std::filesystem::canonical("/proc/self/exe").string();
        if (rooms) {
            // 1000 clients in 250 rooms at 10 calls a second each, for 20 seconds.
            std::string server = (std::filesystem::path(self).parent_path() / "quarnball-server").string();
            // 1000 clients at 4 to a room make the 250 rooms. The server binary has to lie in the
            // same folder as this one.
            qb::tools::RoomLoad l = qb::tools::measureRoomLoad(server, 1000, 4, 10, 20);
            std::printf(
                "room server: 1000 clients in 250 rooms, 10 calls a second each, one thread: %ld calls "
                "heard\n",
                l.calls);
            // The count serves as its own ratio with a limit of 0, so a single lost call is OVER.
            row("calls lost", static_cast<double>(l.lost), "", 0, static_cast<double>(l.lost), 0, true);
            row("calls out of order", static_cast<double>(l.outOfOrder), "", 0,
                static_cast<double>(l.outOfOrder), 0, true);
            row("server memory", l.serverMiB, "MiB", 64, l.serverMiB / 64, 1, true);
            // The floor is the median of an echo from the same measurement; going through the
            // rooms may take three times that.
            row("call through the rooms", l.relayMedianMs, "ms", l.echoMedianMs,
                l.relayMedianMs / l.echoMedianMs, 3, true);
            std::printf("  (99th percentile of a call through the rooms: %.3f ms)\n", l.relayP99Ms);
            return 0;
        }
        if (scenes.empty()) scenes = qb::content::benchScenes();
        // Runs a probe repeats times, at least once, each in a new process, and keeps the best of
        // each number by itself, so the result may mix runs. Speed is best when highest, the
        // others when lowest.
        auto best = [&](const std::string& args) {
            Probe b = runChild(self, args);
            for (int i = 1; i < repeats; ++i) {
                Probe p = runChild(self, args);
                b.launch = std::min(b.launch, p.launch);
                b.frame = std::min(b.frame, p.frame);
                b.memory = std::min(b.memory, p.memory);
                b.speed = std::max(b.speed, p.speed);
                // Median and slowest move as a pair, since their ratio is what gets judged: 24
                // over 12 ms beats 30 over 10 ms. For the bare probe both sides are 0/0, which
                // compares false, so nothing moves.
                if (p.slowest / p.median < b.slowest / b.median) {
                    b.median = p.median;
                    b.slowest = p.slowest;
                }
                b.load = std::min(b.load, p.load);
            }
            return b;
        };
        Probe bare = best("bare");
        std::printf("bare window: launch %.3f s, clear and swap %.3f ms, resident %.1f MiB\n", bare.launch,
                    bare.frame * 1000, bare.memory);
        for (const std::string& scene : scenes) {
            Probe g = best(scene);
            std::printf("%s\n", scene.c_str());
            row("launch to first frame", g.launch, "s", bare.launch, g.launch / bare.launch, 3, true);
            row("frame in play", g.frame * 1000, "ms", bare.frame * 1000, g.frame / bare.frame, 16, true);
            row("resident memory", g.memory, "MiB", bare.memory, g.memory / bare.memory, 2, true);
            // Speed is a multiple of real time, so the floor is 1 and the ratio is the speed; here
            // a larger number is better.
            row("play without drawing", g.speed, "x", 1, g.speed, leastSpeed(scene), false);
            // This row and the next take the scene's own median frame as floor: at 10 ms a load
            // may last 100 ms and the slowest frame 30 ms.
            row("scene load, in frames", g.load * 1000, "ms", g.median * 1000, g.load / g.median, 10, true);
            row("slowest frame in play", g.slowest * 1000, "ms", g.median * 1000, g.slowest / g.median, 3,
                true);
        }
        qb::tools::reportServiceScaling();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarnball-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

// Status 2 stands for what escapes runTool, such as a failure while the options are set up; an
// exception inside a mode gives 1.
int main(int argc, char** argv) {
    try {
        return runTool(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarnball-bench: %s\n", e.what());
        return 2;
    }
}
