/*
 * Plays whole soccer matches without a display, as fast as the machine allows, and reports their
 * results and any break in the physics. A match starts a headless host, goes through the menu
 * scripts as a person would, then steps fixed frames while it watches the scores, outs and
 * positions. It stops at the end flag, the first fault or the time limit, which is counted in game
 * time. The report runs a series of consecutive seeds and sums up the matches.
 */
#include "soccer_trials.h"

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/host.h"
#include "content/scenes/soccer/soccer_tuning.h"
#include "platform/core/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/settings/settings.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_button_controls.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/soccer_names.h"

namespace qb::tools {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kTornDistance = 3.5f;  // m between a part and its root
constexpr float kWallZ = 18, kFloorY = -0.5f;

// Takes pairs such as "gravity=-12.5" and writes the number through the matching member pointer. A
// name not in the table, or one without '=', throws, and so does text that stof cannot read. When
// a name comes twice, the later value stays.
void applyTuning(content::SoccerTuning& t, const std::vector<std::string>& pairs) {
    struct Field {
        const char* name;
        float content::SoccerTuning::*field;
    };
    static const Field kFields[] = {
        {"scale", &content::SoccerTuning::scale},
        {"toeLength", &content::SoccerTuning::toeLength},
        {"rootMass", &content::SoccerTuning::rootMass},
        {"rootInertia", &content::SoccerTuning::rootInertia},
        {"kickLegMass", &content::SoccerTuning::kickLegMass},
        {"angularDrag", &content::SoccerTuning::angularDrag},
        {"ballDrag", &content::SoccerTuning::ballDrag},
        {"groundBounce", &content::SoccerTuning::groundBounce},
        {"playerBounce", &content::SoccerTuning::playerBounce},
        {"gravity", &content::SoccerTuning::gravity},
        {"barHeight", &content::SoccerTuning::barHeight},
        {"forwardJump", &content::SoccerTuning::forwardJump},
        {"keeperOutJump", &content::SoccerTuning::keeperOutJump},
        {"strikerBoostY", &content::SoccerTuning::strikerBoostY},
        {"strikerBoostZ", &content::SoccerTuning::strikerBoostZ},
        {"keeperBoostY", &content::SoccerTuning::keeperBoostY},
        {"keeperBoostZ", &content::SoccerTuning::keeperBoostZ},
        {"kickPush", &content::SoccerTuning::kickPush},
        {"timeScale", &content::SoccerTuning::timeScale},
        {"leanOffset", &content::SoccerTuning::leanOffset},
    };
    for (const std::string& p : pairs) {
        auto eq = p.find('=');
        std::string key = p.substr(0, eq);
        bool known = false;
        for (const Field& f : kFields)
            if (key == f.name && eq != std::string::npos) {
                t.*(f.field) = std::stof(p.substr(eq + 1));
                known = true;
            }
        if (!known) throw std::runtime_error("unknown tuning value: " + p);
    }
}

// Presses the blue pair when the ball lies at a blue player's feet, in front of him.
struct WatchingPerson {
    // Times in game seconds. A press at 10.00 is let go on the first frame from 10.18 on, and no
    // new press follows for 0.35 s after that.
    double heldUntil = 0, restUntil = 0;
    bool holding = false;
    void frame(Engine& e, soccer::PlayerButtonControls& b) {
        double now = e.time().time;
        if (holding && now >= heldUntil) {
            b.oneplayer_onebuttonmodeKickRelease();
            holding = false;
            restUntil = now + 0.35;
        }
        if (holding || now < restUntil) return;
        Object* ball = e.find(soccer::kSoccerBall);
        if (!ball) return;
        Vec3 p = ball->position();
        for (const char* n : {soccer::kBlue1, soccer::kBlue2}) {
            Object* pl = e.find(n);
            if (!pl) continue;
            float dz = p.z - pl->position().z;
            // The ball counts from 0.3 behind the player to 2.6 ahead along z and below 2.4 in
            // height; x plays no part. One press serves both blue players, so the first match ends
            // the search.
            if (dz > -0.3f && dz < 2.6f && p.y < 2.4f) {
                b.oneplayer_onebuttonmodeKickHold();
                holding = true;
                heldUntil = now + 0.18;
                return;
            }
        }
    }
};

void checkWhole(Engine& e, SoccerResult& r) {
    for (const char* n : {soccer::kBlue1, soccer::kBlue2, soccer::kRed1, soccer::kRed2}) {
        Object* root = e.find(n);
        if (!root) continue;
        Vec3 rp = root->position();
        // One NaN or infinite coordinate makes the sum not finite. This has to come before the
        // distance test, because comparisons with NaN are false and would let it through.
        if (!std::isfinite(rp.x + rp.y + rp.z)) {
            r.faults.push_back(std::string("NaN at ") + n);
            return;
        }
        auto* pc = root->get<soccer::PlayerController2>();
        // The limit comes to 3.5 * 1.2 + 0.5 = 4.7 m from the root. Empty entries are passed over,
        // and the first torn part ends the check.
        for (auto& part : pc->physicsParts_)
            if (part && glm::length(part->position() - rp) > kTornDistance * 1.2f + 0.5f) {
                r.faults.push_back(std::string("torn joint at ") + part->name());
                return;
            }
    }
    if (Object* ball = e.find(soccer::kSoccerBall)) {
        Vec3 b = ball->position();
        if (!std::isfinite(b.x + b.y + b.z))
            r.faults.push_back("NaN ball");
        else if (std::abs(b.z) > kWallZ || b.y < kFloorY)
            r.faults.push_back("ball through a wall");
    }
}

}  // namespace

SoccerPlay soccerPlayNamed(const std::string& name) {
    if (name == "cpu") return SoccerPlay::ComputerAgainstComputer;
    if (name == "idle") return SoccerPlay::IdlePerson;
    if (name == "watch") return SoccerPlay::WatchingPerson;
    throw std::runtime_error("unknown soccer play: " + name + " (cpu, idle, watch)");
}

SoccerResult playSoccerMatch(SoccerPlay play, const SoccerTrial& trial,
                             const std::vector<std::string>& tuning) {
    // The process id and the seed keep the data of runs going on side by side apart.
    auto dir = std::filesystem::temp_directory_path() /
               ("quarnball-soccer-" + std::to_string(getpid()) + "-" + std::to_string(trial.seed));
    SoccerResult r;
    {
        app::HostOptions o;
        o.dataDir = dir.string();
        o.seed = trial.seed;
        o.scene = "Soccer";
        app::Host host(o, app::HostMode::Headless);
        Engine& e = host.engine();
        // Goes in before host.start(), so that whatever reads the tuning while the scene starts
        // finds the changed values.
        applyTuning(e.shared<content::SoccerTuning>(), tuning);
        host.start();
        // Half a second of frames before the menu is used. The panels and the main object must
        // exist by then, as the find results below are used unchecked.
        for (int i = 0; i < 30; ++i) host.frame(kFrame, false);
        Settings& s = host.settings();
        // The stored setting runs the other way round: 0 with power-ups, 1 without.
        s.setInt("powerUpStatus_", trial.powerUps ? 0 : 1);
        s.setInt("weatherStatus_", 0);
        EngineScope scope(e);
        auto* menu = e.find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>();
        auto* m = e.find(soccer::kMainObj)->get<soccer::MainScript>();
        auto* buttons = e.find(soccer::kControlButtonsPanel)->get<soccer::PlayerButtonControls>();
        if (play == SoccerPlay::ComputerAgainstComputer)
            menu->cpuvscpuPlayerStart();
        else
            menu->onePlayerStart();
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
        WatchingPerson person;
        int lastBlue = 0, lastRed = 0;
        bool outLocked = false;
        double start = e.time().time;
        while (e.time().time - start < trial.limitSeconds) {
            host.frame(kFrame, false);
            if (play == SoccerPlay::WatchingPerson) person.frame(e, *buttons);
            if (m->blueTeamScore != lastBlue || m->redTeamScore != lastRed) {
                bool redScored = m->redTeamScore != lastRed;
                // Counts a goal when the scoring side agrees with sira_Red as it stands after this
                // frame: red scored and it is set, or blue scored and it is clear.
                if (redScored == m->sira_Red) ++r.goalsByKickOffSide;
                lastBlue = m->blueTeamScore;
                lastRed = m->redTeamScore;
            }
            // Counts only the change from true to false, so an out that lasts many frames adds
            // one: true, false, false, true, false makes two.
            if (!m->canAutTrig && !outLocked) ++r.outs;
            outLocked = !m->canAutTrig;
            checkWhole(e, r);
            if (!r.faults.empty()) break;
            // Tested after the scores, so a goal in the last frame is still counted.
            if (m->gameEndFlag) {
                r.ended = true;
                break;
            }
        }
        r.blue = m->blueTeamScore;
        r.red = m->redTeamScore;
        r.ownGoals = m->ownBlueTeamScore + m->ownRedTeamScore;
        r.gameSeconds = e.time().time - start;
    }
    // The block above has already destroyed the host, so the directory is removed after its user
    // is gone.
    std::filesystem::remove_all(dir);
    return r;
}

bool reportSoccerMatches(SoccerPlay play, int count, std::uint64_t firstSeed, bool alternatePowerUps,
                         const std::vector<std::string>& tuning, bool each) {
    int blueWins = 0, redWins = 0, ended = 0, goals = 0, kickOffGoals = 0, ownGoals = 0;
    double seconds = 0;
    bool ok = true;
    auto wall = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        SoccerTrial t;
        t.seed = firstSeed + i;
        // Odd matches get power-ups: the first is without, the second with.
        t.powerUps = alternatePowerUps && i % 2 == 1;
        SoccerResult r = playSoccerMatch(play, t, tuning);
        for (const std::string& f : r.faults) {
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(t.seed), f.c_str());
            ok = false;
        }
        // A match stopped by a fault has not ended either, so it prints this line as well as the
        // fault.
        if (!r.ended) {
            std::printf("seed %llu: no end in %.0f s (%d:%d)\n", static_cast<unsigned long long>(t.seed),
                        r.gameSeconds, r.blue, r.red);
            ok = false;
        }
        if (each)
            std::printf("seed %llu%s: %d:%d in %.0f s, %d own goals, %d outs\n",
                        static_cast<unsigned long long>(t.seed), t.powerUps ? " with power-ups" : "", r.blue,
                        r.red, r.gameSeconds, r.ownGoals, r.outs);
        ended += r.ended;
        // Only finished matches count as wins, and a draw goes to neither side. Goals and seconds
        // below include unfinished matches too.
        blueWins += r.ended && r.blue > r.red;
        redWins += r.ended && r.red > r.blue;
        goals += r.blue + r.red;
        kickOffGoals += r.goalsByKickOffSide;
        ownGoals += r.ownGoals;
        seconds += r.gameSeconds;
    }
    // Covers the set-up of each match as well as the play: 9000 game seconds in 30 s print as 300
    // x real time.
    double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    std::printf(
        "soccer %d matches from seed %llu: ended %d, blue %d : red %d, %.1f s a goal, kick-off side %.0f %% "
        "of "
        "goals, %d own goals, %.0f x real time\n",
        count, static_cast<unsigned long long>(firstSeed), ended, blueWins, redWins,
        goals ? seconds / goals : 0.0, goals ? 100.0 * kickOffGoals / goals : 0.0, ownGoals,
        seconds / wallSeconds);
    return ok;
}

}  // namespace qb::tools
