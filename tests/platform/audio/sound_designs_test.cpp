// A few of the game's kinds of sound, made the way content will make them, to
// show that the synthesiser gives clean, audible clips of the designed length.
// Each is also written as a WAV file for listening.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/audio/synth.h"
#include "platform/audio/wav_file.h"
#include "support/temp_folder.h"

namespace qb::synth {
namespace {

// Sets the fields that the designs share; end pitch and cutoffs keep their defaults unless a
// design changes them afterwards. The envelope's last number is the release, which sounds after
// `seconds`.
Tone tone(Wave wave, float hz, float seconds, float volume, Envelope envelope) {
    Tone t;
    t.wave = wave;
    t.hz = hz;
    t.seconds = seconds;
    t.volume = volume;
    t.envelope = envelope;
    return t;
}

// Lasts 0.008 s of hold plus 0.01 s of release, the 0.018 s in the table below, while the pitch
// drops from 1800 to 600 Hz.
Clip click() {
    Tone t = tone(Wave::Square, 1800, 0.008f, 0.6f, {0.0005f, 0.006f, 0, 0.01f});
    t.endHz = 600;
    t.cutoffHz = 6000;
    return Mix().add(t, 0).build("click");
}

// The high note starts at 0.06 s, just as the low one's hold ends, so the low release runs under
// it and leaves no gap.
Clip coin() {
    Tone low = tone(Wave::Square, noteHz(83), 0.06f, 0.35f, {0.001f, 0.02f, 0.8f, 0.01f});
    Tone high = tone(Wave::Square, noteHz(88), 0.25f, 0.35f, {0.001f, 0.05f, 0.6f, 0.2f});
    low.cutoffHz = high.cutoffHz = 7000;
    return Mix().add(low, 0).add(high, 0.06f).build("coin");
}

// The body sets the length, 0.08 + 0.08 = 0.16 s; the knock is over after 0.04 s. Noise has no
// pitch, so its hz is 0.
Clip bump() {
    Tone body = tone(Wave::Sine, 180, 0.08f, 0.9f, {0.002f, 0.05f, 0.5f, 0.08f});
    body.endHz = 60;
    Tone knock = tone(Wave::Noise, 0, 0.02f, 0.4f, {0.001f, 0.015f, 0, 0.02f});
    knock.cutoffHz = 800;
    return Mix().add(body, 0).add(knock, 0).build("bump");
}

// The blast lasts 0.3 + 0.7 = 1 s and grows duller as its cutoff falls; the thump ends within it,
// after 0.5 s.
Clip explosion() {
    Tone blast = tone(Wave::Noise, 0, 0.3f, 0.9f, {0.005f, 0.2f, 0.6f, 0.7f});
    blast.cutoffHz = 3000;
    blast.endCutoffHz = 150;
    Tone thump = tone(Wave::Sine, 90, 0.2f, 0.8f, {0.003f, 0.1f, 0.6f, 0.3f});
    thump.endHz = 30;
    return Mix().add(blast, 0).add(thump, 0).build("explosion");
}

// Notes are pairs of pitch and beats. Both voices fill three beats, so they end together, and the
// voice's own length stays 0 because the notes give it.
Clip winJingle() {
    Melody lead;
    lead.voice = tone(Wave::Triangle, 440, 0, 0.5f, {0.005f, 0.05f, 0.7f, 0.08f});
    lead.bpm = 160;
    lead.notes = {{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 1.5f}};
    // Copied to keep the same tempo and envelope; what differs is set below.
    Melody bass = lead;
    bass.voice.wave = Wave::Square;
    bass.voice.volume = 0.15f;
    bass.voice.cutoffHz = 2000;
    bass.notes = {{48, 1.5f}, {55, 1.5f}};
    return Mix().add(lead, 0).add(bass, 0).build("winJingle");
}

TEST(SoundDesigns, AreAudibleCleanAndAsLongAsDesigned) {
    struct Design {
        std::function<Clip()> make;
        float seconds;  // as designed: the last note's start, hold and release
        float minRms;
    };
    // At 160 beats a minute a beat is 0.375 s. The jingle's last note starts after 1.5 beats and
    // is held for 0.9 of its 1.5, so the clip lasts about 1.149 s.
    const float jingleBeat = 60.0f / 160;
    const Design designs[] = {
        {click, 0.018f, 0.05f},
        {coin, 0.06f + 0.25f + 0.2f, 0.1f},
        {bump, 0.16f, 0.15f},
        {explosion, 1.0f, 0.1f},
        {winJingle, 1.5f * jingleBeat + 1.5f * jingleBeat * 0.9f + 0.08f, 0.1f},
    };
    testing::TempFolder folder;
    for (const Design& d : designs) {
        Clip clip = d.make();
        SCOPED_TRACE(clip.name());
        ClipLevels levels = measureLevels(clip);
        EXPECT_LE(levels.peak, 1.0f) << "clipped";
        // The floor differs by design, since a very short or fading sound has a low average even
        // when its peak is high.
        EXPECT_GT(levels.rms, d.minRms) << "too quiet";
        EXPECT_LT(std::fabs(levels.mean), 0.01f) << "off centre";
        EXPECT_NEAR(clip.seconds(), d.seconds, 0.001f);

        std::filesystem::path file = folder.path / (clip.name() + ".wav");
        ASSERT_TRUE(writeWav(clip, file));
        constexpr std::uintmax_t kHeaderBytes = 44;
        // Two bytes for each frame: one channel of 16-bit samples after the header.
        EXPECT_EQ(std::filesystem::file_size(file), kHeaderBytes + 2 * clip.frames());
    }
}

}  // namespace
}  // namespace qb::synth
