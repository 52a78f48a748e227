#pragma once
// A small synthesiser, so that the game's sounds are made when first needed
// rather than loaded: oscillators, envelopes, pitch glides and a low-pass filter
// make tones; a mix places tones and melodies in time and makes one clip of them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/clip.h"

namespace qb::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is the level held after the decay, 0..1.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;          // at the start; for noise, how often a new value is drawn (0: every sample)
    float endHz = 0;         // the pitch glides to this; 0 keeps it steady
    float glideSeconds = 0;  // how long the glide takes; 0: the whole tone
    float seconds = 0.1f;    // held, before the release
    float volume = 0.5f;     // peak amplitude, full scale 1
    Envelope envelope;
    float cutoffHz = 0;         // low-pass cut-off at the start; 0 leaves the tone unfiltered
    float endCutoffHz = 0;      // the cut-off glides to this over the tone; 0 keeps it steady
    float resonance = 0.7071f;  // the filter's Q; higher rings at the cut-off
    float duty = 0.5f;          // square waves: the part of each period spent high
    std::uint32_t seed = 1;     // noise: the same seed gives the same noise

    float length() const { return seconds + envelope.release; }
};

// The samples of one tone, at Clip::kSampleRate, `length()` seconds long.
std::vector<float> render(const Tone& tone);

// The frequency of a note: 69 is A4 at 440 Hz, 60 middle C, one step a semitone.
float noteHz(int note);

constexpr int kRest = -1;

struct Note {
    int note = 69;  // or kRest
    float beats = 1;
    float volume = 1;  // times the voice's volume
};

// Notes played one after another by one voice; each holds `hold` of its beats.
struct Melody {
    Tone voice;
    std::vector<Note> notes;
    float bpm = 120;
    float hold = 0.9f;
    float seconds() const;  // to the end of the last beat
};

// Sounds placed in time and summed.
class Mix {
public:
    static constexpr float kDefaultPeak = 0.9f;  // headroom left when a mix is louder

    Mix& add(const Tone& tone, float atSeconds, float gain = 1);
    Mix& add(const std::vector<float>& samples, float atSeconds, float gain = 1);
    Mix& add(const Melody& melody, float atSeconds, float gain = 1);

    float seconds() const { return static_cast<float>(samples_.size()) / Clip::kSampleRate; }

    // The sum with its DC removed, scaled down to `maxPeak` if it is louder.
    Clip build(std::string name, float maxPeak = kDefaultPeak) const;
    // A clip of exactly `seconds` that loops without a seam: what sounds past the
    // end comes in again at the start.
    Clip buildLoop(std::string name, float seconds, float maxPeak = kDefaultPeak) const;

private:
    std::vector<float> samples_;
};

}  // namespace qb::synth
