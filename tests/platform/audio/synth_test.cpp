/*
 * Renders short tones, mixes and melodies and judges the samples by measurement instead of
 * comparing them with stored waveforms. A tone from steady() goes through render(), or through a
 * Mix into a Clip, and the samples are then checked by zero crossings for pitch, by peak and RMS
 * for loudness, and by brightness() for treble. Times are written in seconds, and at() turns them
 * into sample indices for every window, so all helpers agree on where a window begins and ends.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qb::synth {
namespace {

constexpr float kRate = Clip::kSampleRate;

// Rounds to the nearest sample: a float product can land just below a whole number, and cutting it
// off would make the exact size checks miss by one.
std::size_t at(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Rising zero crossings in [from, to) seconds: one per period of a plain wave.
int risingCrossings(const std::vector<float>& s, float from, float to) {
    int n = 0;
    // Starts at 1 at the earliest because the test looks back at s[i - 1]. A wave that begins
    // exactly at 0 has no negative sample before it, so its first rise is not counted; the
    // callers' tolerances cover that.
    for (std::size_t i = std::max<std::size_t>(at(from), 1); i < std::min(at(to), s.size()); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

std::vector<float> slice(const std::vector<float>& s, float from, float to) {
    // Only the end is clamped to the sound's length, so from must lie inside the sound.
    return {s.begin() + static_cast<std::ptrdiff_t>(at(from)),
            s.begin() + static_cast<std::ptrdiff_t>(std::min(at(to), s.size()))};
}

// How much a sound changes from sample to sample, against how loud it is: high for hiss, low for rumble.
float brightness(const std::vector<float>& s) {
    // Dividing by the sound's own RMS cancels the volume, so loud and quiet sounds compare fairly.
    // Independent random samples come out near sqrt 2, about 1.41. The input must not be silent,
    // or the divisor is 0.
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(s[i] - s[i - 1]);
    return measureLevels(steps).rms / measureLevels(s).rms;
}

Tone steady(Wave wave, float hz, float seconds) {
    Tone t;
    t.wave = wave;
    t.hz = hz;
    t.seconds = seconds;
    t.volume = 0.8f;
    // No attack, no decay, full sustain and no release: the level stays at the volume, and the
    // sound lasts exactly the given seconds.
    t.envelope = {0, 0, 1, 0};
    return t;
}

TEST(Synth, WavesRunAtTheirPitchWithTheirShape) {
    struct Case {
        Wave wave;
        float rmsPerVolume;  // what sets the waves apart: sine 1/sqrt 2, square 1, saw and triangle 1/sqrt 3
    };
    const Case cases[] = {
        {Wave::Sine, 0.7071f}, {Wave::Square, 1.0f}, {Wave::Saw, 0.5774f}, {Wave::Triangle, 0.5774f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        std::vector<float> s = render(steady(c.wave, 441, 1));
        ASSERT_EQ(s.size(), at(1));
        EXPECT_NEAR(risingCrossings(s, 0, 1), 441, 1);
        ClipLevels levels = measureLevels(s);
        EXPECT_NEAR(levels.peak, 0.8f, 0.01f);
        EXPECT_NEAR(levels.rms / 0.8f, c.rmsPerVolume, 0.01f);
        EXPECT_NEAR(levels.mean, 0, 0.01f);
    }
}

TEST(Synth, NoiseRepeatsBySeedAndIsCentred) {
    Tone a = steady(Wave::Noise, 0, 0.5f);
    Tone b = a;
    b.seed = 2;
    std::vector<float> first = render(a);
    // Vector equality compares sample for sample, so one seed must give exactly the same noise
    // each time.
    EXPECT_EQ(first, render(a));
    EXPECT_NE(first, render(b));
    ClipLevels levels = measureLevels(first);
    EXPECT_NEAR(levels.mean, 0, 0.01f);
    EXPECT_NEAR(levels.rms / 0.8f, 0.5774f, 0.02f);  // uniform noise
    // A slower draw rate holds each value longer: a duller sound.
    Tone crunchy = a;
    crunchy.hz = 2000;
    EXPECT_LT(brightness(render(crunchy)), 0.5f * brightness(first));
}

TEST(Synth, EnvelopeShapesTheLevel) {
    // A square wave is always at full swing, so its magnitude is the envelope.
    Tone t = steady(Wave::Square, 50, 0.4f);
    t.volume = 1;
    // Attack 0.1 s, decay 0.1 s down to 0.5, then a release of 0.2 s that follows the 0.4 s of the
    // tone, which makes 0.6 s in all. Halfway down the decay is (1 + 0.5) / 2 = 0.75.
    t.envelope = {0.1f, 0.1f, 0.5f, 0.2f};
    std::vector<float> s = render(t);
    ASSERT_EQ(s.size(), at(0.6f));
    auto level = [&](float seconds) { return std::fabs(s[at(seconds)]); };
    EXPECT_NEAR(level(0.05f), 0.5f, 0.01f);   // half way up the attack
    EXPECT_NEAR(level(0.15f), 0.75f, 0.01f);  // half way down the decay
    EXPECT_NEAR(level(0.3f), 0.5f, 0.01f);    // sustained
    EXPECT_NEAR(level(0.5f), 0.25f, 0.01f);   // half way through the release
    // at(0.6f) equals s.size(), so the last valid sample is one step earlier.
    EXPECT_LT(level(0.6f - 1 / kRate), 0.01f);
}

TEST(Synth, GlideMovesThePitchExponentially) {
    Tone t = steady(Wave::Sine, 200, 1);
    t.endHz = 800;
    std::vector<float> s = render(t);
    // 200 * 4^t Hz: 21.4 periods in the first tenth, 74.7 in the last.
    EXPECT_NEAR(risingCrossings(s, 0, 0.1f), 21.4, 1.5);
    // The periods in a window are the integral of the pitch: 200 * (4^1 - 4^0.9) / ln 4 = 74.7.
    EXPECT_NEAR(risingCrossings(s, 0.9f, 1), 74.7, 1.5);
    Tone quick = t;
    quick.glideSeconds = 0.5f;
    // Half a second at the final 800 Hz is 400 periods.
    EXPECT_NEAR(risingCrossings(render(quick), 0.5f, 1), 400, 1.5) << "the pitch holds after its glide";
}

TEST(Synth, LowPassTakesTheEdgeOff) {
    Tone hiss = steady(Wave::Noise, 0, 1);
    Tone muffled = hiss;
    muffled.cutoffHz = 500;
    EXPECT_GT(brightness(render(hiss)), 1.2f);
    EXPECT_LT(brightness(render(muffled)), 0.15f);
    Tone closing = hiss;
    closing.cutoffHz = 8000;
    closing.endCutoffHz = 200;
    std::vector<float> s = render(closing);
    // The cutoff falls through the sound, so the first fifth must be brighter than the last. The
    // last fifth is also quieter, which does not matter here because brightness() is relative to
    // loudness.
    EXPECT_GT(brightness(slice(s, 0, 0.2f)), 3 * brightness(slice(s, 0.8f, 1)));
}

TEST(Synth, NotesAreTunedToA440) {
    EXPECT_FLOAT_EQ(noteHz(69), 440);
    // Nine semitones below A: 440 * 2^(-9/12) = 261.63.
    EXPECT_NEAR(noteHz(60), 261.63f, 0.01f);
    EXPECT_NEAR(noteHz(81), 880, 0.01f);
}

TEST(Synth, MixPlacesSoundsAndKeepsHeadroom) {
    Mix mix;
    mix.add(steady(Wave::Sine, 441, 0.2f), 0).add(steady(Wave::Sine, 441, 0.2f), 0.5f);
    Clip clip = mix.build("twoBeeps");
    const std::vector<float>& s = clip.samples();
    EXPECT_NEAR(clip.seconds(), 0.7f, 1 / kRate);
    EXPECT_LT(measureLevels(slice(s, 0.25f, 0.5f)).peak, 0.01f);
    // 0.02 s holds almost nine periods of 441 Hz, enough to reach the beep's peak.
    EXPECT_GT(measureLevels(slice(s, 0.5f, 0.52f)).peak, 0.5f);
    EXPECT_LT(measureLevels(slice(s, 0.49f, 0.5f)).peak, 0.01f) << "the second beep starts early";

    Mix loud;
    // Four beeps in phase at 0.8 would add up to 3.2; build() has to bring that down to the wanted
    // peak.
    for (int i = 0; i < 4; ++i) loud.add(steady(Wave::Sine, 441, 0.2f), 0);
    EXPECT_NEAR(measureLevels(loud.build("stack")).peak, Mix::kDefaultPeak, 0.001f);
    EXPECT_NEAR(measureLevels(loud.build("quiet", 0.25f)).peak, 0.25f, 0.001f);
}

TEST(Synth, MelodyFollowsTheBeat) {
    Melody tune;
    tune.voice = steady(Wave::Triangle, 440, 0);
    // Half a second a beat, so the three one-beat entries last 1.5 s. Placed at 0.25 s, the rest
    // runs from 0.75 to 1.25 s and the last note, at half volume, ends at 1.75 s.
    tune.bpm = 120;
    tune.hold = 1;
    tune.notes = {{60, 1}, {kRest, 1}, {69, 1, 0.5f}};
    EXPECT_FLOAT_EQ(tune.seconds(), 1.5f);
    Mix mix;
    mix.add(tune, 0.25f);
    std::vector<float> s = mix.build("tune", 1).samples();
    EXPECT_NEAR(risingCrossings(s, 0.25f, 0.75f), 261.63 / 2, 1.5);
    EXPECT_LT(measureLevels(slice(s, 0.8f, 1.24f)).peak, 0.01f) << "the rest is not silent";
    EXPECT_NEAR(risingCrossings(s, 1.25f, 1.75f), 220, 1.5);
    EXPECT_NEAR(measureLevels(slice(s, 1.25f, 1.75f)).peak, 0.5f * measureLevels(slice(s, 0.25f, 0.75f)).peak,
                0.02f);
}

TEST(Synth, LoopFoldsItsTailIntoTheStart) {
    Mix mix;
    // The beep runs from 0.9 to 1.2 s in a loop of 1 s, so its last 0.2 s must turn up at the
    // start, on top of whatever is there.
    mix.add(steady(Wave::Sine, 441, 0.3f), 0.9f);
    Clip loop = mix.buildLoop("bed", 1);
    ASSERT_EQ(loop.frames(), at(1));
    const std::vector<float>& s = loop.samples();
    EXPECT_GT(measureLevels(slice(s, 0, 0.15f)).peak, 0.5f) << "the tail past the end is lost";
    EXPECT_LT(measureLevels(slice(s, 0.3f, 0.85f)).peak, 0.01f);
    // When the loop repeats, the last sample is followed directly by the first, so the two must be
    // close.
    EXPECT_LT(std::fabs(s.back() - s.front()), 0.1f) << "a step at the seam clicks";
}

}  // namespace
}  // namespace qb::synth
