/*
 * Turns descriptions of tones into samples and sums them into clips. Rendering a tone runs an
 * oscillator sample by sample, through a low-pass filter if one is asked for, then scales by
 * volume and envelope. A mix adds tones and melodies into one growing buffer. Building a clip
 * works on a copy of that buffer, so the mix can be added to afterwards; DC is removed before the
 * peak is limited, because removing it changes the peak.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb::synth {
namespace {

constexpr float kRate = Clip::kSampleRate;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kMaxCutoffShare = 0.45f;  // of the sample rate, below the Nyquist limit
constexpr float kMinCutoffHz = 10;
constexpr int kFilterBlock = 32;  // samples between updates of a gliding filter
constexpr float kA4Hz = 440;
constexpr int kA4Note = 69;

// A steady value or an exponential glide from `from` to `to` over `seconds`.
float glide(float from, float to, float seconds, float t) {
    // Equal times give equal ratios: from 200 to 800 over 1 s passes 400 at 0.5 s. An end of 0 has
    // no such curve, so the start value holds; past `seconds` the end value holds.
    if (to <= 0 || from <= 0 || seconds <= 0) return from;
    float share = std::min(t / seconds, 1.0f);
    return from * std::pow(to / from, share);
}

// The release falls from the level reached at `held`, not from the sustain level, so a tone
// shorter than its attack does not jump: attack 0.1 and held 0.05 release from 0.5.
float envelopeLevel(const Envelope& e, float held, float t) {
    auto beforeRelease = [&](float at) {
        // With an attack of 0 this test fails from t = 0 on, so nothing is divided by zero; the
        // decay test works the same way.
        if (at < e.attack) return at / e.attack;
        at -= std::max(e.attack, 0.0f);
        if (at < e.decay) return 1 - (1 - e.sustain) * at / e.decay;
        return e.sustain;
    };
    if (t < held) return beforeRelease(t);
    if (e.release <= 0) return 0.0f;
    return beforeRelease(held) * std::max(0.0f, 1 - (t - held) / e.release);
}

// A small fast generator: noise must be the same on every run and machine.
struct Noise {
    // Must not be 0, which the shifts would leave at 0 for good; Oscillator turns a zero seed into
    // 1.
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1;
    }
};

// Keeps a phase from 0 to 1, one turn a period, and advances it by the frequency of the moment, so
// a glide bends the pitch without a jump in the wave. It refers to the tone, which must outlive
// it.
class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : tone_(tone), noise_{tone.seed ? tone.seed : 1} {
        held_ = noise_.next();
    }

    float next(float hz) {
        float sample = shape(phase_);
        phase_ += hz / kRate;
        if (phase_ >= 1) {
            // The floor also copes with steps of more than one period. Noise draws a value at each
            // wrap, so at 4410 Hz one is held for about ten samples.
            phase_ -= std::floor(phase_);
            if (tone_.wave == Wave::Noise) held_ = noise_.next();
        }
        return sample;
    }

private:
    float shape(float p) {
        switch (tone_.wave) {
            case Wave::Sine:
                return std::sin(kTwoPi * p);
            case Wave::Square:
                return p < tone_.duty ? 1.0f : -1.0f;
            case Wave::Saw:
                return 2 * p - 1;
            case Wave::Triangle:
                return 1 - 4 * std::fabs(p - 0.5f);
            case Wave::Noise:
                // At 0 Hz the phase stands still and next() would not draw again, so the value is
                // drawn here for each sample.
                if (tone_.hz <= 0 || tone_.hz >= kRate) held_ = noise_.next();
                return held_;
        }
        return 0;
    }

    const Tone& tone_;
    Noise noise_;
    float phase_ = 0;
    float held_ = 0;
};

// A two-pole low-pass filter whose cut-off may move.
class LowPass {
public:
    // Sets the coefficients only; the sample history stays, so the filter can be retuned in the
    // middle of a tone.
    void tune(float cutoffHz, float q) {
        // The top is 0.45 * 44100 = 19845 Hz. Past half the sample rate the sine below turns
        // negative and the output would grow without bound.
        float hz = std::clamp(cutoffHz, kMinCutoffHz, kMaxCutoffShare * kRate);
        float w = kTwoPi * hz / kRate;
        float alpha = std::sin(w) / (2 * std::max(q, 0.1f));
        float c = std::cos(w);
        float a0 = 1 + alpha;
        b0_ = (1 - c) / 2 / a0;
        b1_ = (1 - c) / a0;
        b2_ = b0_;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    float next(float x) {
        float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Removes the steady part of a sound; 20 Hz is below anything the game plays.
void removeDc(std::vector<float>& samples) {
    constexpr float kCornerHz = 20;
    const float keep = 1 - kTwoPi * kCornerHz / kRate;
    float lastIn = 0, lastOut = 0;
    for (float& s : samples) {
        // Passes on changes and lets the rest fade: with `keep` at about 0.997 a constant input
        // decays to nothing.
        float out = s - lastIn + keep * lastOut;
        lastIn = s;
        lastOut = out;
        s = out;
    }
}

void limitPeak(std::vector<float>& samples, float maxPeak) {
    float peak = measureLevels(samples).peak;
    if (peak <= maxPeak || peak == 0) return;
    float scale = maxPeak / peak;
    for (float& s : samples) s *= scale;
}

std::size_t toFrames(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

}  // namespace

std::vector<float> render(const Tone& tone) {
    std::size_t frames = toFrames(tone.length());
    std::vector<float> out(frames);
    Oscillator oscillator(tone);
    LowPass filter;
    bool filtered = tone.cutoffHz > 0;
    float glideSeconds = tone.glideSeconds > 0 ? tone.glideSeconds : tone.length();
    for (std::size_t i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / kRate;
        float sample = oscillator.next(glide(tone.hz, tone.endHz, glideSeconds, t));
        if (filtered) {
            // Retuning every 32 samples, under a millisecond, saves the sines and powers on the
            // rest; i = 0 tunes the filter before its first sample.
            if (i % kFilterBlock == 0)
                filter.tune(glide(tone.cutoffHz, tone.endCutoffHz, tone.length(), t), tone.resonance);
            sample = filter.next(sample);
        }
        out[i] = sample * tone.volume * envelopeLevel(tone.envelope, tone.seconds, t);
    }
    return out;
}

// Twelve steps double the frequency: 57 gives 220 Hz and 81 gives 880 Hz.
float noteHz(int note) { return kA4Hz * std::pow(2.0f, static_cast<float>(note - kA4Note) / 12); }

float Melody::seconds() const {
    float beats = 0;
    for (const Note& n : notes) beats += n.beats;
    return beats * 60 / bpm;
}

Mix& Mix::add(const std::vector<float>& samples, float atSeconds, float gain) {
    std::size_t start = toFrames(atSeconds);
    if (samples_.size() < start + samples.size()) samples_.resize(start + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples_[start + i] += samples[i] * gain;
    return *this;
}

Mix& Mix::add(const Tone& tone, float atSeconds, float gain) { return add(render(tone), atSeconds, gain); }

Mix& Mix::add(const Melody& melody, float atSeconds, float gain) {
    const float beatSeconds = 60 / melody.bpm;
    float at = atSeconds;
    for (const Note& n : melody.notes) {
        if (n.note != kRest) {
            Tone tone = melody.voice;
            // The voice's own pitch only sets the ratio of a glide: a voice from 440 to 880 Hz
            // plays note 57 from 220 to 440 Hz.
            tone.hz = noteHz(n.note);
            // A glide keeps its interval whatever the note.
            if (melody.voice.endHz > 0) tone.endHz = melody.voice.endHz * tone.hz / melody.voice.hz;
            // Only the held part is shortened, while `at` moves on by whole beats: at 120 bpm with
            // a hold of 0.9, a one-beat note is held for 0.45 s and the next starts at 0.5 s.
            tone.seconds = n.beats * beatSeconds * melody.hold;
            tone.volume *= n.volume;
            add(tone, at, gain);
        }
        at += n.beats * beatSeconds;
    }
    return *this;
}

Clip Mix::build(std::string name, float maxPeak) const {
    std::vector<float> out = samples_;
    removeDc(out);
    limitPeak(out, maxPeak);
    return Clip(std::move(out), std::move(name));
}

Clip Mix::buildLoop(std::string name, float seconds, float maxPeak) const {
    // At least one frame, since the wrap below divides by the count. In a loop of 44100 frames,
    // sample 44110 is added to frame 10.
    std::size_t frames = std::max<std::size_t>(toFrames(seconds), 1);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < samples_.size(); ++i) out[i % frames] += samples_[i];
    // Twice round, so that the filter starts the second lap where a looping player would be.
    std::vector<float> twice(out);
    twice.insert(twice.end(), out.begin(), out.end());
    removeDc(twice);
    std::copy(twice.begin() + static_cast<std::ptrdiff_t>(frames), twice.end(), out.begin());
    // Measured after the wrap, as a tail laid over the start can be louder than either alone.
    limitPeak(out, maxPeak);
    return Clip(std::move(out), std::move(name));
}

}  // namespace qb::synth
