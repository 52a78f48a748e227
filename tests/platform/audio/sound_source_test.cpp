/*
 * Checks how sound sources and the audio system play, mix and stop clips, by measuring the samples
 * that come out. LoopbackRig gives most tests an engine whose output is rendered on request, so a
 * test starts a sound, pulls a stretch of output and measures its peak. Rendering moves the sound
 * on, while e.frames runs the engine's own updates; tests that need both call both. The last two
 * tests use the default output and a device name that does not exist.
 */
#include "platform/audio/sound_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// The flat envelope has no attack or release, so the clip lasts exactly `seconds` and holds one
// level, which keeps peaks comparable.
Clip sine(float seconds, float volume, float hz = 441) {
    synth::Tone t;
    t.hz = hz;
    t.seconds = seconds;
    t.volume = volume;
    t.envelope = {0, 0, 1, 0};
    return Clip(synth::render(t), "sine");
}

// An engine whose sound is mixed only when the test asks, frame by frame of output.
struct LoopbackRig {
    explicit LoopbackRig(int voices = 32)
        : audio(e.engine->addSystem<Audio>(AudioConfig{.loopback = true, .voices = voices})),
          source(speaker("Speaker")) {}

    SoundSource& speaker(const char* name) { return e.scene().create(name).add<SoundSource>(); }

    // The left channel of the next `seconds` of output.
    std::vector<float> listen(float seconds) {
        // The samples come interleaved, left then right, so the loop below takes every second one.
        std::vector<float> stereo =
            audio.render(static_cast<int>(std::lround(seconds * Audio::kLoopbackRate)));
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }
    float peak(float seconds) {
        // Measures both channels together, unlike listen.
        std::vector<float> stereo =
            audio.render(static_cast<int>(std::lround(seconds * Audio::kLoopbackRate)));
        return measureLevels(stereo).peak;
    }
    // The device fades a voice that is stopped mid-sound over a millisecond or two instead of cutting it.
    float peakAfterFade(float seconds) {
        // Longer than the fade itself; this stretch is rendered and thrown away so that the tail
        // does not count as sound.
        constexpr float kFadeSeconds = 0.005f;
        listen(kFadeSeconds);
        return peak(seconds);
    }

    // Members are built in this order, and it matters: audio is added to the engine in e, and
    // source is created in its scene.
    testing::BareEngine e;
    Audio& audio;
    SoundSource& source;
};

TEST(SoundSource, PlaysItsClipUntilItEnds) {
    LoopbackRig rig;
    ASSERT_TRUE(rig.audio.available());
    rig.source.play(sine(0.1f, 0.5f));
    EXPECT_TRUE(rig.source.isPlaying());
    std::vector<float> heard = rig.listen(0.08f);
    int periods = 0;
    // Counts upward zero crossings, one per period: 441 Hz over 0.08 s gives about 35. A clip
    // played at the wrong rate would miss this by more than 2.
    for (std::size_t i = 1; i < heard.size(); ++i) periods += heard[i - 1] < 0 && heard[i] >= 0;
    EXPECT_NEAR(periods, 441 * 0.08, 2) << "the clip is not played at its own rate";
    EXPECT_GT(measureLevels(heard).peak, 0.2f);
    // Brings the total to 0.13 s, past the clip's 0.1 s.
    rig.listen(0.05f);
    EXPECT_FALSE(rig.source.isPlaying());
    EXPECT_LT(rig.peak(0.05f), 1e-4f);
    // isPlaying is already false without an engine frame; the count of voices is read after one.
    rig.e.frames(1);
    EXPECT_EQ(rig.audio.voicesInUse(), 0);
}

TEST(SoundSource, VolumePitchMuteAndSwitchingOffShapeWhatIsHeard) {
    struct Case {
        const char* name;
        std::function<void(LoopbackRig&)> before;  // before play
        std::function<void(LoopbackRig&)> after;   // once playing
        float loudness;                            // against the plain play
        bool playingAfterHalf;                     // of the clip's length
    };
    // The plain case must stay first, because its loudness becomes the reference for the others.
    const Case cases[] = {
        {"plain", {}, {}, 1, true},
        {"half volume", [](LoopbackRig& r) { r.source.volume = 0.5f; }, {}, 0.5f, true},
        {"octave up", [](LoopbackRig& r) { r.source.pitch = 2; }, {}, 1, false},
        {"muted",
         {},
         [](LoopbackRig& r) {
             // Muting is followed by a frame before the output is measured. The source still
             // counts as playing, since the clip runs on unheard.
             r.source.muted = true;
             r.e.frames(1);
         },
         0,
         true},
        {"disabled", [](LoopbackRig& r) { r.source.setEnabled(false); }, {}, 0, false},
        {"disabled while playing", {}, [](LoopbackRig& r) { r.source.setEnabled(false); }, 0, false},
        {"object put away", {}, [](LoopbackRig& r) { r.source.object().setActive(false); }, 0, false},
        {"master down", {}, [](LoopbackRig& r) { r.audio.setMasterVolume(0.25f); }, 0.25f, true},
    };
    Clip clip = sine(0.2f, 0.5f);
    float reference = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackRig rig;
        if (c.before) c.before(rig);
        rig.source.play(clip);
        if (c.after) c.after(rig);
        float loudness = rig.peak(0.09f);
        if (reference == 0) reference = loudness;
        // Stops the test before a silent reference makes the division below meaningless.
        ASSERT_GT(reference, 0.1f);
        EXPECT_NEAR(loudness / reference, c.loudness, 0.02f);
        // Now 0.11 s have been rendered. The 0.2 s clip is still running at normal pitch, but at
        // pitch 2 it ended after 0.1 s.
        rig.listen(0.02f);
        // Waking the object again shows that a sound ended by putting it away does not resume.
        rig.source.object().setActive(true);
        EXPECT_EQ(rig.source.isPlaying(), c.playingAfterHalf);
    }
}

TEST(SoundSource, OneShotsOverlapAndPlayReplaces) {
    LoopbackRig rig;
    Clip quiet = sine(0.2f, 0.05f);
    rig.source.playOneShot(quiet);
    float single = rig.peak(0.05f);
    rig.source.stop();
    // Started with no output rendered in between, so the three waves run in step and their peaks
    // add up to three times one. At 0.05 each, the sum stays far below full scale.
    for (int i = 0; i < 3; ++i) rig.source.playOneShot(quiet);
    EXPECT_EQ(rig.audio.voicesInUse(), 3);
    EXPECT_NEAR(rig.peak(0.05f), 3 * single, 0.05f * single);
    rig.source.stop();
    EXPECT_FALSE(rig.source.isPlaying());
    EXPECT_LT(rig.peakAfterFade(0.05f), 1e-4f);

    rig.source.play(quiet);
    rig.source.play(quiet);
    EXPECT_EQ(rig.audio.voicesInUse(), 1) << "a second play stacks on the first";
    // The played clip counts once and the one-shot twice, which again makes three times the single
    // peak.
    rig.source.playOneShot(quiet, 2);
    EXPECT_NEAR(rig.peak(0.05f), 3 * single, 0.05f * single) << "the one-shot's own volume is lost";
}

TEST(SoundSource, LoopingMusicPlaysOnUntilStopped) {
    LoopbackRig rig;
    rig.source.loop = true;
    rig.source.play(sine(0.1f, 0.3f));
    // Ten frames of 1/60 s make about 0.17 s, more than the 0.1 s clip, so it must have wrapped
    // around at least once.
    for (int frame = 0; frame < 10; ++frame) {
        rig.listen(1.0f / 60);
        rig.e.frames(1);
    }
    EXPECT_TRUE(rig.source.isPlaying());
    EXPECT_GT(rig.peak(0.05f), 0.1f);
    rig.source.stop();
    EXPECT_LT(rig.peakAfterFade(0.05f), 1e-4f);

    SoundSource& bed = rig.speaker("Music");
    // Switched off while the clip and flags are set, so that enabling it is the moment that starts
    // the sound.
    bed.setEnabled(false);
    bed.clip = sine(0.1f, 0.3f);
    bed.loop = bed.playOnEnable = true;
    bed.setEnabled(true);
    EXPECT_TRUE(bed.isPlaying());
}

TEST(Audio, LimiterHoldsTenStackedPlaysWithinFullScale) {
    LoopbackRig rig;
    EXPECT_TRUE(rig.audio.limiterOn());
    // Summed, ten of these would swing to 9.
    Clip loud = sine(0.5f, 0.9f, 220);
    for (int i = 0; i < 10; ++i) rig.source.playOneShot(loud);
    float peak = rig.peak(0.5f);
    constexpr float kFloatSlack = 1e-5f;
    EXPECT_LE(peak, 1.0f + kFloatSlack);
    // The limiter must hold the mix down without squashing it to near silence.
    EXPECT_GT(peak, 0.5f);
}

// Music holds one of the four voices, so six one-shots compete for three. The music started first,
// so a rule that went by age alone would cut it.
TEST(Audio, FullPoolMakesTheOldestOneShotGiveWay) {
    constexpr int kVoices = 4;
    LoopbackRig rig(kVoices);
    SoundSource& music = rig.speaker("Music");
    music.loop = true;
    music.play(sine(0.5f, 0.1f));
    Clip blip = sine(0.5f, 0.1f);
    for (int i = 0; i < kVoices + 2; ++i) rig.source.playOneShot(blip);
    EXPECT_EQ(rig.audio.voicesInUse(), kVoices);
    EXPECT_TRUE(music.isPlaying()) << "music was cut for a one-shot";
}

TEST(Audio, DefaultOutputAsksForTheLimiter) {
    testing::BareEngine e;
    Audio& audio = e.engine->addSystem<Audio>();
    // A machine without sound hardware cannot check this, so the test is skipped there instead of
    // failing.
    if (!audio.available()) GTEST_SKIP() << "no output device here";
    EXPECT_TRUE(audio.limiterOn());
}

TEST(Audio, WithoutADeviceTheGameRunsSilent) {
    testing::BareEngine e;
    // A name that matches no device makes opening the output fail, which stands in for a machine
    // without sound.
    Audio& audio = e.engine->addSystem<Audio>(AudioConfig{.deviceName = "no such output"});
    EXPECT_FALSE(audio.available());
    auto& source = e.scene().create("Speaker").add<SoundSource>();
    source.loop = true;
    source.play(sine(0.1f, 0.5f));
    source.playOneShot(sine(0.1f, 0.5f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.render(64).empty());
    // Nothing is checked after this; updating and stopping just have to get through without a
    // device.
    e.frames(3);
    source.stop();
}

}  // namespace
}  // namespace qb
