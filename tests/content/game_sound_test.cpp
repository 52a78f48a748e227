#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "app/host.h"
#include "content/game.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace qb {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kListenSeconds = 25;  // the countdown, the start and the first fights

struct Heard {
    float peak = 0;
    int loudFrames = 0;  // frames of output with anything to hear
};

// One person and three bots, as the loudspeaker hears them, frame by frame.
Heard listen(const char* scene, bool effectsOff) {
    auto dir = std::filesystem::temp_directory_path() /
               ("quarnball-sound-" + std::to_string(std::random_device{}()));
    app::HostOptions o;
    o.dataDir = dir.string();
    o.seed = 3;
    o.soundCapture = true;
    Heard h;
    {
        app::Host host(o, app::HostMode::Headless);
        Engine& e = host.engine();
        content::prepareScene(e, scene, false);
        host.settings().setInt("playerCount", 1);
        host.settings().setInt("effectToggleStatus", effectsOff ? 1 : 0);
        e.loadSceneNow(scene);
        Audio& audio = e.system<Audio>();
        const int perFrame = static_cast<int>(std::lround(Audio::kLoopbackRate * kFrame));
        for (double t = 0; t < kListenSeconds; t += kFrame) {
            host.frame(kFrame, false);
            float framePeak = 0;
            for (float s : audio.render(perFrame)) framePeak = std::max(framePeak, std::fabs(s));
            h.peak = std::max(h.peak, framePeak);
            if (framePeak > 0.01f) ++h.loudFrames;
        }
    }
    std::filesystem::remove_all(dir);
    return h;
}

// Every game sounds its countdown, start and play below full scale, even where
// four seats start together; with the effects switch off nothing at all is heard.
TEST(GameSound, EveryGameIsHeardBelowFullScaleAndTheSwitchSilencesIt) {
    for (const char* scene : {"Sumos", "Tanks", "Combat", "Run", "Reflex", "PushCars"}) {
        SCOPED_TRACE(scene);
        Heard on = listen(scene, false);
        EXPECT_LT(on.peak, 0.98f) << "reaches full scale";
        EXPECT_GT(on.loudFrames, 60) << "hardly anything is heard";
        Heard off = listen(scene, true);
        EXPECT_EQ(off.peak, 0.0f) << "the effects switch lets something through";
    }
}

}  // namespace
}  // namespace qb
