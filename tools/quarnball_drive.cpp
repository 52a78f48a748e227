// quarnball-drive: plays the real game from a script on a simulated 60 Hz clock.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "app/host.h"
#include "content/game.h"
#include "drive_probe.h"
#include "drive_script.h"
#include "hostile_front.h"
#include "platform/audio/audio.h"
#include "platform/audio/wav_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/settings/settings.h"
#include "platform/ui/widgets.h"

namespace qb::drive {
namespace {

constexpr double kFrame = 1.0 / 60;

// Owns one run of the game and carries out script steps on it. Game time moves only when a step
// asks for frames, so waits are counted in simulated seconds, not real ones. A step returns false
// after fail() has put the reason in why_, and run() prints it.
class Driver {
public:
    Driver(app::HostOptions options, bool realTime, std::string recording)
        : options_(std::move(options)), realTime_(realTime), recording_(std::move(recording)) {
        // Set before start(), because the host is built from these options.
        options_.soundCapture = !recording_.empty();
        start();
    }
    ~Driver() {
        // Written on destruction, so a script that fails halfway still leaves its recording.
        if (!recording_.empty() && !writeWav(sound_, 2, Audio::kLoopbackRate, recording_))
            std::fprintf(stderr, "quarnball-drive: cannot write %s\n", recording_.c_str());
    }

    bool run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (!runStep(s)) {
                std::fprintf(stderr, "line %d: %s failed: %s\n", s.line, s.words[0].c_str(), why_.c_str());
                return false;
            }
        }
        frames(1);  // commits what was set last
        return true;
    }

private:
    // A run of the game, as a player starts it again on the same data folder.
    void start() {
        // The old front and host go first. Assigning straight away would build the new host while
        // the old one is still alive on the same data folder.
        front_.reset();
        host_.reset();
        host_ = std::make_unique<app::Host>(options_, app::HostMode::Simulated);
        quitSeen_ = false;
        // Taken from the new host before any web step changes it, so it is the service's own
        // address and not that of a front.
        if (Http* http = engine().findSystem<Http>()) service_ = http->serviceAddress;
    }

    Engine& engine() { return host_->engine(); }
    Widgets& widgets() { return engine().system<Widgets>(); }

    // Runs up to n frames without drawing and keeps the records beside them: sound, scene changes
    // and a request to quit. It returns early when no scene is left, so n is an upper bound.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (!engine().hasScene()) return;
            // Compares scene objects by address after the frame. A scene step loads between frames
            // and is therefore not counted.
            const Scene* before = engine().hasScene() ? &engine().scene() : nullptr;
            host_->frame(kFrame, false);
            record();
            if (engine().hasScene() && &engine().scene() != before) ++loads_[engine().scene().name()];
            if (engine().quitRequested()) quitSeen_ = true;
            // Counts from the start of the frame, so its own work is part of the 16.667 ms; a
            // slower frame does not sleep at all.
            if (realTime_) std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
    }
    // Rounds to whole frames: 0.5 s is 30, 0.02 s is 1 and 0.005 s is none.
    void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

    // What the game played during the frame just run, on the simulated clock.
    void record() {
        if (recording_.empty()) return;
        auto* audio = engine().findSystem<Audio>();
        if (!audio) return;
        const int frames = static_cast<int>(std::lround(Audio::kLoopbackRate * kFrame));
        std::vector<float> mixed = audio->render(frames);
        // Silence fills in for a frame without sound, or the recording would run ahead of the game
        // clock.
        if (mixed.empty()) mixed.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        sound_.insert(sound_.end(), mixed.begin(), mixed.end());
    }

    bool fail(std::string why) {
        why_ = std::move(why);
        return false;
    }

    // n leaves out the step's own name in words[0]: expect needs 4 and so has at least 5 words.
    bool needs(const Step& s, size_t n) {
        if (s.words.size() < n + 1) return fail("needs " + std::to_string(n) + " argument(s)");
        return true;
    }

    // Throws on a word that is no number; runStep turns that into a failed step.
    static double number(const std::string& w) { return std::stod(w); }

    bool runStep(const Step& s) {
        // Each needs() stands left of &&, so a word is read only after the count has shown that it
        // is there.
        const std::string& op = s.words[0];
        try {
            if (op == "scene") return needs(s, 1) && loadScene(s.words[1]);
            if (op == "wait") return needs(s, 1) && (seconds(number(s.words[1])), true);
            if (op == "tap" || op == "press" || op == "release") return needs(s, 1) && point(op, s.words[1]);
            if (op == "key") return needs(s, 1) && key(s);
            if (op == "type") return needs(s, 1) && type(s.words[1]);
            if (op == "set") return needs(s, 2) && set(s);
            if (op == "get") return needs(s, 1) && get(s);
            if (op == "until") return needs(s, 3) && until(s);
            if (op == "pulse") return needs(s, 6) && pulse(s);
            if (op == "see") return needs(s, 2) && see(s.words[1], number(s.words[2]));
            if (op == "expect") return needs(s, 4) && expect(s);
            if (op == "ui") return ui();
            if (op == "shot") return needs(s, 1) && shot(s.words[1]);
            if (op == "monkey") return needs(s, 1) && monkey(number(s.words[1]));
            if (op == "web") return needs(s, 1) && web(s);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        return fail("no such step");
    }

    bool loadScene(const std::string& name) {
        if (!app::knownScene(name)) return fail("no scene named " + name);
        content::prepareScene(engine(), name, host_->options().testMarket);
        engine().loadSceneNow(name);
        // Shown with the first scene loaded and not again, since start() leaves noticeShown_ as it
        // is.
        if (!noticeShown_ && !host_->storeNotice().empty())
            content::showNotice(engine(), host_->storeNotice());
        noticeShown_ = true;
        return true;
    }

    bool point(const std::string& op, const std::string& name) {
        if (!engine().hasScene()) return fail("no scene is loaded");
        auto action = op == "tap"     ? Widgets::PointerAction::Tap
                      : op == "press" ? Widgets::PointerAction::Press
                                      : Widgets::PointerAction::Release;
        // Refreshed first so that the name is looked up among the current widgets. pointAt answers
        // with an empty string on success and the reason otherwise.
        widgets().refresh();
        std::string why = widgets().pointAt(name, action);
        if (!why.empty()) return fail(why);
        frames(action == Widgets::PointerAction::Tap ? 2 : 1);
        return true;
    }

    bool key(const Step& s) {
        Input& in = engine().system<Input>();
        // Without a direction the key goes down, one frame runs, and it comes up before a second.
        // With down it stays held for the steps that follow, until a key step with up. A wrong
        // direction matches neither, so no key is sent before the step fails.
        std::string dir = s.words.size() > 2 ? s.words[2] : "";
        if (dir == "down" || dir.empty()) in.keyDown(s.words[1]);
        if (dir.empty()) frames(1);
        if (dir == "up" || dir.empty()) in.keyUp(s.words[1]);
        if (!dir.empty() && dir != "down" && dir != "up") return fail("say down or up");
        frames(1);
        return true;
    }

    bool type(const std::string& text) {
        engine().system<Input>().typeText(text);
        frames(1);
        return true;
    }

    bool set(const Step& s) {
        const std::string& k = s.words[1];
        const std::string& v = s.words[2];
        Settings& st = host_->settings();
        // The type follows from how the value is written: 5 is stored as an int, 5.0 as a float,
        // abc as a string, and 5 in quotes as a string too. An exponent as in 1e3 falls to the
        // string case.
        const bool number = !s.quoted[2] && !v.empty();
        if (number && v.find_first_not_of("-0123456789") == std::string::npos) {
            st.setInt(k, std::stoi(v));
        } else if (number && v.find_first_not_of("-0123456789.") == std::string::npos) {
            st.setFloat(k, std::stof(v));
        } else {
            st.setString(k, v);
        }
        return true;
    }

    // Gives a setting as text, whatever its type, so that steps can compare it with a word of the
    // script. A missing key reads the same as an empty string.
    std::string valueOf(const std::string& k) {
        auto v = host_->settings().value(k);
        if (!v) return "";
        if (auto* i = std::get_if<int>(&*v)) return std::to_string(*i);
        if (auto* f = std::get_if<float>(&*v)) return fmt::format("{}", *f);
        return std::get<std::string>(*v);
    }

    // Prints a stored value; with a second word, the run fails unless it holds
    // that value, and with "!=" and a word, unless it holds another.
    bool get(const Step& s) {
        const std::string& k = s.words[1];
        std::string v = valueOf(k);
        std::printf("%s=%s\n", k.c_str(), v.c_str());
        std::fflush(stdout);
        // Tested first, or != would be taken for the wanted value below.
        if (s.words.size() > 3 && s.words[2] == "!=") {
            if (v == s.words[3]) return fail(k + " is still " + v);
            return true;
        }
        if (s.words.size() > 2 && v != s.words[2]) return fail(k + " is " + v + ", not " + s.words[2]);
        return true;
    }

    // The web service as the game reaches it: "normal"; "gone", where nothing
    // listens; or a front that refuses, stalls, answers empty or with rubbish
    // the requests of one operation and passes the others on.
    bool web(const Step& s) {
        Http* http = engine().findSystem<Http>();
        if (!http) return fail("the game has no web requests");
        const std::string& mode = s.words[1];
        if (mode == "normal") {
            // The front stays for later use, only set to pass; that also frees requests it was
            // stalling.
            if (front_) front_->spoil(HostileFront::Mode::Pass, "");
            http->serviceAddress = service_;
            return true;
        }
        if (mode == "gone") {
            http->serviceAddress = HostileFront::nobodyThere();
            return true;
        }
        HostileFront::Mode m;
        if (!HostileFront::modeNamed(mode, m)) return fail("no such web mode: " + mode);
        if (!needs(s, 2)) return false;
        if (!front_) front_ = std::make_unique<HostileFront>(service_);
        // Spoiled before the address changes, so the first request to come through already meets
        // the mode.
        front_->spoil(m, s.words[2]);
        http->serviceAddress = front_->address();
        return true;
    }

    bool until(const Step& s) {
        // Looks before each frame, so a value already there costs no time, and a limit of 0 looks
        // once. The limit is in game seconds.
        double limit = number(s.words[3]);
        for (double t = 0; t <= limit; t += kFrame) {
            if (valueOf(s.words[1]) == s.words[2]) return true;
            frames(1);
        }
        return fail(s.words[1] + " is " + valueOf(s.words[1]) + ", not " + s.words[2]);
    }

    // pulse KEY ON OFF NAME VALUE LIMIT: holds KEY for ON seconds and lets it go for OFF
    // seconds, over and over, until the stored NAME holds VALUE; fails after LIMIT seconds.
    bool pulse(const Step& s) {
        Input& in = engine().system<Input>();
        double on = number(s.words[2]), off = number(s.words[3]), limit = number(s.words[6]);
        for (double t = 0; t <= limit;) {
            // phase is the place in one cycle, t the total, and both advance by a frame. With ON
            // 0.04 and OFF 0.05 a cycle is 6 frames: the key goes down before the first and up
            // before the third, since 0.033 is the last phase below 0.04.
            for (double phase = 0; phase < on + off && t <= limit; phase += kFrame, t += kFrame) {
                if (valueOf(s.words[4]) == s.words[5]) {
                    // Released here and after the limit as well, so the key is not left held for
                    // later steps.
                    in.keyUp(s.words[1]);
                    frames(1);
                    return true;
                }
                if (phase == 0) in.keyDown(s.words[1]);
                if (phase < on && phase + kFrame >= on) in.keyUp(s.words[1]);
                frames(1);
            }
        }
        in.keyUp(s.words[1]);
        return fail(s.words[4] + " is " + valueOf(s.words[4]) + ", not " + s.words[5]);
    }

    bool seeNow(const std::string& text) {
        widgets().refresh();
        for (auto& v : widgets().visibleTexts())
            if (v.text.find(text) != std::string::npos) return true;
        return false;
    }

    bool see(const std::string& text, double limit) {
        for (double t = 0; t <= limit; t += kFrame) {
            if (seeNow(text)) return true;
            frames(1);
        }
        return fail("no visible text holds \"" + text + "\"");
    }

    // expect OBJECT PROPERTY OP VALUE [SECONDS]: runs frames until it holds, for
    // at most SECONDS (none: it must hold now); prints what it read.
    bool expect(const Step& s) {
        double wanted = number(s.words[4]);
        double limit = s.words.size() > 5 ? number(s.words[5]) : 0;
        std::string why;
        std::optional<double> v;
        // The loop has no end condition: it leaves by the break or by a failure once t reaches the
        // limit. A missing object does not fail at once, as it may appear in a later frame; so the
        // reason is cleared each time round.
        for (double t = 0;; t += kFrame) {
            why.clear();
            v = probe(engine(), s.words[1], s.words[2], why);
            if (v && holds(*v, s.words[3], wanted)) break;
            if (t >= limit) {
                if (!why.empty()) return fail(why);
                // probe() fills why in each case where it returns no value, so here v holds one.
                return fail(fmt::format("{} {} is {:.3f}, not {} {}", s.words[1], s.words[2], *v, s.words[3],
                                        s.words[4]));
            }
            frames(1);
        }
        std::printf("%s %s=%.3f\n", s.words[1].c_str(), s.words[2].c_str(), *v);
        std::fflush(stdout);
        return true;
    }

    bool ui() {
        // Lists what the scene offers: the names printed after press are those that tap takes, the
        // texts those that see searches.
        widgets().refresh();
        std::printf("scene %s\n", engine().hasScene() ? engine().scene().name().c_str() : "(none)");
        for (auto& p : widgets().pressable())
            std::printf("press %s [%.0f %.0f %.0f %.0f]\n", p.name.c_str(), p.box.min.x, p.box.min.y,
                        p.box.max.x, p.box.max.y);
        for (auto& v : widgets().visibleTexts())
            std::printf("text \"%s\" [%.0f %.0f %.0f %.0f]\n", v.text.c_str(), v.box.min.x, v.box.min.y,
                        v.box.max.x, v.box.max.y);
        std::fflush(stdout);
        return true;
    }

    bool shot(const std::string& file) {
        if (!engine().hasScene()) return fail("no scene is loaded");
        if (!host_->window()) return fail("no window to draw in");
        // Draws one frame into the file. It bypasses frames(), so it adds that frame's sound
        // itself to keep the recording in step.
        host_->frame(kFrame, true, file);
        record();
        return true;
    }

    // Random taps, keys and drags; fails on a negative balance or on a screen
    // that offers nothing to press for longer than any of the game's sequences.
    bool monkey(double limit) {
        constexpr double kStuckLimit = 20;  // seconds of game clock
        // Seeded from the engine's configuration, so the same seed gives the same sequence of
        // random numbers.
        std::mt19937 rng(static_cast<unsigned>(engine().config().seed));
        static const char* kKeys[] = {"Q", "P", "Z", "M", "Space", "Escape"};
        double stuck = 0;
        int quits = 0;
        for (double t = 0; t < limit;) {
            // A quit or a lost scene leads to a new host, which also clears quitSeen_. Input and
            // widgets are fetched anew after this point, because references into the old host
            // would dangle.
            if (quitSeen_ || !engine().hasScene()) {
                if (quitSeen_) ++quits;
                start();
                loadScene(content::kMenuScene);
            }
            int gold = host_->settings().getInt("currentGold_");
            if (gold < 0) return fail(fmt::format("the balance is {} after {:.0f} s", gold, t));
            widgets().refresh();
            auto targets = widgets().pressable();
            // stuck grows only over turns that began with nothing to press, and starts over as
            // soon as something is there.
            if (!targets.empty()) stuck = 0;
            if (stuck > kStuckLimit)
                return fail(fmt::format("nothing to press for {:.0f} s in {} after {:.0f} s", stuck,
                                        engine().scene().name(), t));
            // Of ten values 0 to 6 tap, 7 and 8 press a key and 9 drags. With nothing to tap, 0 to
            // 6 fall through to a key.
            int pick = std::uniform_int_distribution<int>(0, 9)(rng);
            if (pick < 7 && !targets.empty()) {
                auto& p = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng)];
                widgets().pointAt(p.name, Widgets::PointerAction::Tap);
            } else if (pick < 9) {
                Input& in = engine().system<Input>();
                const char* k = kKeys[std::uniform_int_distribution<int>(0, 5)(rng)];
                in.keyDown(k);
                frames(3);
                in.keyUp(k);
            } else {
                Input& in = engine().system<Input>();
                Vec2 a(std::uniform_real_distribution<float>(0, 1280)(rng),
                       std::uniform_real_distribution<float>(0, 720)(rng));
                in.pointerDown(Input::kMousePointer, a);
                frames(4);
                in.pointerMove(Input::kMousePointer, a + Vec2(80, 0));
                frames(4);
                in.pointerUp(Input::kMousePointer, a + Vec2(80, 0));
            }
            int n = std::uniform_int_distribution<int>(6, 40)(rng);
            frames(n);
            t += n * kFrame;
            if (targets.empty()) stuck += n * kFrame;
        }
        std::printf("monkey: %.0f s;", limit);
        for (auto& [name, n] : loads_) std::printf(" %s loaded %d times;", name.c_str(), n);
        std::printf(" quit and started again %d times; gold %d\n", quits,
                    host_->settings().getInt("currentGold_"));
        std::fflush(stdout);
        return true;
    }

    app::HostOptions options_;
    std::unique_ptr<app::Host> host_;
    std::string service_;  // the web service the game started with
    // Declared after host_, so it is destroyed first and lets stalled requests go before the host
    // shuts down.
    std::unique_ptr<HostileFront> front_;
    bool realTime_;
    std::string recording_;     // a WAV file for what the game plays; empty: nothing is recorded
    std::vector<float> sound_;  // stereo, interleaved
    bool quitSeen_ = false;
    bool noticeShown_ = false;
    std::string why_;
    std::map<std::string, int> loads_;  // scenes the game itself loaded, by name
};

}  // namespace
}  // namespace qb::drive

namespace {

// Gives 0 when the script held and no error was logged, 1 when a step failed or an error was
// logged, and 2 when the script could not be read or something threw. Bad options end with the
// parser's own code.
int runTool(int argc, char** argv) {
    qb::app::HostOptions options;
    std::string script;
    bool realTime = false;
    std::string recording;
    CLI::App cli{"Plays Quarnball from a script"};
    qb::app::addHostOptions(&cli, options);
    cli.add_flag("--real-time", realTime, "Pace the simulated clock to the wall clock");
    cli.add_option("--record", recording, "Write what the game plays to this WAV file (stereo, 16-bit)");
    cli.add_option("SCRIPT", script, "The script; standard input when absent");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    std::filesystem::path throwaway;
    // Without a data folder from the caller, the run gets a randomly named one that is deleted at
    // the end; a given folder is kept.
    if (options.dataDir.empty()) {
        throwaway = std::filesystem::temp_directory_path() /
                    ("quarnball-drive-" + std::to_string(std::random_device{}()));
        options.dataDir = throwaway.string();
    }
    int errors = 0;
    // Counts errors for the exit status. The level is used as an index, so kPrefix has to follow
    // the order of qb::log::Level. The precision in %.*s is needed because a string_view need not
    // end in a null.
    qb::log::setSink([&errors](qb::log::Level l, std::string_view t) {
        static constexpr const char* kPrefix[] = {"debug", "info", "warning", "error"};
        if (l == qb::log::Level::Error) ++errors;
        std::fprintf(stderr, "[%s] %.*s\n", kPrefix[static_cast<int>(l)], static_cast<int>(t.size()),
                     t.data());
    });
    int rc = 0;
    try {
        // The whole script is read and unrolled before the game starts, so a quote left open on
        // its last line shows at once.
        std::vector<qb::drive::Step> steps;
        std::string error;
        if (script.empty()) {
            steps = qb::drive::readScript(std::cin, error);
        } else {
            std::ifstream in(script);
            if (!in) throw std::runtime_error("cannot read " + script);
            steps = qb::drive::readScript(in, error);
        }
        if (!error.empty()) throw std::runtime_error(error);
        // Lives inside the try block so that it is gone, recording written and host closed, before
        // the data folder is removed.
        qb::drive::Driver driver(options, realTime, recording);
        rc = driver.run(steps) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarnball-drive: %s\n", e.what());
        rc = 2;
    }
    if (!throwaway.empty()) std::filesystem::remove_all(throwaway);
    if (rc == 0 && errors > 0) {
        std::fprintf(stderr, "quarnball-drive: %d error(s) were logged\n", errors);
        rc = 1;
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runTool(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarnball-drive: %s\n", e.what());
        return 2;
    }
}
