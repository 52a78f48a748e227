/*
 * Synthesises the game's sounds from short recipes instead of loading them. Each public function
 * hands `cached` a key and a recipe, and the recipe runs only when the current engine has no clip
 * under that key. A recipe shapes tones with `tone`, `glide` and `filtered`, places them in a mix
 * by start time in seconds, and builds the clip. Where copies may sound together, `atPeak` then
 * sets the loudness, so the volumes inside such a recipe only balance its parts. Some recipes
 * start from another sound's clip, so a change to footstep, bump or coinSpend carries over to the
 * sounds made from it.
 */
#include "content/sounds/sounds.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/synth.h"
#include "platform/core/engine.h"

namespace qb::sounds {
namespace {
using namespace synth;

// Each sound is made once per engine, the first time it is asked for.
Clip cached(const std::string& name, const std::function<Clip()>& make) {
    // Being local to this function, the type can be named nowhere else, so the map is reached only
    // through here.
    struct Cache {
        std::map<std::string, Clip> clips;
    };
    auto& clips = Engine::current().shared<Cache>().clips;
    auto it = clips.find(name);
    // The key alone decides: two sounds given the same key would both play whichever was asked for
    // first.
    if (it != clips.end()) return it->second;
    // The recipe runs before its entry is added, and may itself call `cached` for another sound,
    // as carKnock does for bump. Adding to a std::map leaves references to it valid, so that
    // nesting works; a recipe that asked for its own key would recurse without end.
    return clips.emplace(name, make()).first->second;
}

// Sets only these five fields and leaves the rest at Tone's defaults. The helpers below take and
// return a Tone by value, so calls can nest.
Tone tone(Wave w, float hz, float seconds, float volume, Envelope env = {}) {
    Tone t;
    t.wave = w;
    t.hz = hz;
    t.seconds = seconds;
    t.volume = volume;
    t.envelope = env;
    return t;
}

Tone glide(Tone t, float endHz) {
    t.endHz = endHz;
    return t;
}

// Without a third argument endCutoffHz is set to 0, as for bump's noise; whoosh passes both ends,
// 500 and 3500.
Tone filtered(Tone t, float cutoff, float endCutoff = 0) {
    t.cutoffHz = cutoff;
    t.endCutoffHz = endCutoff;
    return t;
}

// A copy of `clip` scaled to `peak`: for the sounds a game plays several times
// at once, whose copies add up.
Clip atPeak(const Clip& clip, std::string name, float peak) {
    float now = measureLevels(clip).peak;
    // Works on a copy, since the source may be a clip the cache still hands out. A clip peaking at
    // 0.8 and asked for 0.4 has every sample halved; a quieter one is raised.
    std::vector<float> samples = clip.samples();
    // A silent clip has peak 0 and would divide by zero, so its samples stay as they are.
    if (now > 0)
        for (float& v : samples) v *= peak / now;
    return Clip(std::move(samples), std::move(name));
}

constexpr Envelope kPluck{0.002f, 0.06f, 0.0f, 0.03f};
constexpr Envelope kSoft{0.01f, 0.1f, 0.6f, 0.12f};
}  // namespace

Clip click() {
    return cached("click", [] {
        return Mix()
            .add(tone(Wave::Square, 1200, 0.03f, 0.35f, kPluck), 0)
            .add(tone(Wave::Sine, 600, 0.03f, 0.3f, kPluck), 0.005f)
            .build("click");
    });
}

Clip seatClick() {
    return cached("seatClick", [] {
        return Mix().add(glide(tone(Wave::Triangle, 900, 0.05f, 0.5f, kPluck), 500), 0).build("seatClick");
    });
}

Clip countdownTick() {
    return cached("tick", [] {
        Mix m;
        m.add(tone(Wave::Square, 880, 0.09f, 0.3f, {0.002f, 0.05f, 0.5f, 0.08f}), 0);
        m.add(tone(Wave::Sine, 1760, 0.06f, 0.2f, kPluck), 0);
        return m.build("tick");
    });
}

Clip startHorn() {
    return cached("start", [] {
        Mix m;
        // Steps of four and three semitones make a major chord; the 84 that joins 0.08 s later is
        // an octave above its lowest note.
        for (int n : {72, 76, 79}) m.add(tone(Wave::Square, noteHz(n), 0.28f, 0.18f, kSoft), 0);
        m.add(tone(Wave::Saw, noteHz(84), 0.22f, 0.12f, kSoft), 0.08f);
        // It often comes with a seat put out: together they stay clear of full scale.
        return atPeak(m.build("start"), "start", 0.4f);
    });
}

Clip endGame() {
    return cached("end", [] {
        Melody mel;
        mel.voice = tone(Wave::Square, 440, 0.1f, 0.25f, kSoft);
        mel.bpm = 220;
        // Six beats at 220 a minute last about 1.64 s, so the noise, 0.6 s long, falls away under
        // the opening notes.
        mel.notes = {{67, 1}, {72, 1}, {76, 1}, {79, 3}};
        Mix m;
        m.add(mel, 0);
        m.add(filtered(tone(Wave::Noise, 0, 0.6f, 0.15f, {0.01f, 0.3f, 0.2f, 0.3f}), 4000, 500), 0);
        return m.build("end");
    });
}

Clip bigWinGold() {
    return cached("bigWin", [] {
        Mix m;
        // The notes cycle 84, 88, 92 twice, 0.06 s apart. The closing note starts at 0.36 s, which
        // is 6 × 0.06, the next step; change the count or the spacing and it must move too.
        for (int i = 0; i < 6; ++i)
            m.add(tone(Wave::Triangle, noteHz(84 + (i % 3) * 4), 0.05f, 0.3f, kPluck), i * 0.06f);
        m.add(tone(Wave::Sine, noteHz(96), 0.3f, 0.15f, kSoft), 0.36f);
        return m.build("bigWin");
    });
}

Clip bigWinGold3x() {
    return cached("bigWin3x", [] {
        Mix m;
        // Here the cycle is 84, 87, 90, 93, and the closing note's 0.5 s is again the count times
        // the spacing, 10 × 0.05.
        for (int i = 0; i < 10; ++i)
            m.add(tone(Wave::Triangle, noteHz(84 + (i % 4) * 3), 0.05f, 0.3f, kPluck), i * 0.05f);
        m.add(tone(Wave::Square, noteHz(91), 0.4f, 0.12f, kSoft), 0.5f);
        return m.build("bigWin3x");
    });
}

Clip bump() {
    return cached("bump", [] {
        Mix m;
        m.add(glide(tone(Wave::Sine, 180, 0.08f, 0.7f, {0.001f, 0.08f, 0, 0.05f}), 60), 0);
        m.add(filtered(tone(Wave::Noise, 0, 0.05f, 0.3f, kPluck), 1200), 0);
        return m.build("bump");
    });
}

Clip carKnock() {
    // Retuning bump changes this sound's character but not its loudness, which stays at a peak of
    // 0.35.
    return cached("carKnock", [] { return atPeak(bump(), "carKnock", 0.35f); });
}

Clip footstep() {
    return cached("step", [] {
        Mix m;
        m.add(filtered(tone(Wave::Noise, 0, 0.04f, 0.25f, {0.001f, 0.04f, 0, 0.03f}), 900), 0);
        m.add(glide(tone(Wave::Sine, 120, 0.04f, 0.2f, kPluck), 70), 0);
        return m.build("step");
    });
}

Clip hurt() {
    return cached("hurt", [] {
        Mix m;
        m.add(glide(tone(Wave::Square, 520, 0.32f, 0.25f, kSoft), 130), 0);
        m.add(filtered(tone(Wave::Noise, 0, 0.25f, 0.25f, {0.002f, 0.2f, 0.1f, 0.1f}), 3000, 300), 0);
        // Two copies reach 0.5 at most, and with the start horn's 0.4 the sum is 0.9, still below
        // full scale.
        return atPeak(m.build("hurt"), "hurt", 0.25f);  // a seat put out plays it twice
    });
}

Clip coinSpendStacked() {
    // Nine copies in step add up to 0.81.
    return cached("spendStacked", [] { return atPeak(coinSpend(), "spendStacked", 0.09f); });
}

Clip softStep() {
    // Five copies in step add up to 0.6.
    return cached("softStep", [] { return atPeak(footstep(), "softStep", 0.12f); });
}

Clip coinSpend() {
    return cached("spend", [] {
        return Mix().add(glide(tone(Wave::Triangle, 1500, 0.06f, 0.35f, kPluck), 900), 0).build("spend");
    });
}

Clip pop() {
    return cached("pop", [] {
        return Mix().add(glide(tone(Wave::Sine, 300, 0.06f, 0.5f, kPluck), 900), 0).build("pop");
    });
}

Clip whoosh() {
    return cached("whoosh", [] {
        return Mix()
            .add(filtered(tone(Wave::Noise, 0, 0.22f, 0.35f, {0.06f, 0.1f, 0.4f, 0.08f}), 500, 3500), 0)
            .build("whoosh");
    });
}

Clip jump() {
    return cached("jump", [] {
        return Mix().add(glide(tone(Wave::Square, 250, 0.12f, 0.25f, kSoft), 700), 0).build("jump");
    });
}

Clip punch(int variant) {
    // The variant is part of the key; otherwise all variants would share the first one made.
    std::string name = "punch" + std::to_string(variant);
    return cached(name, [variant, name] {
        Mix m;
        m.add(glide(tone(Wave::Sine, 140.0f + 25 * variant, 0.07f, 0.7f, {0.001f, 0.07f, 0, 0.04f}), 50), 0);
        // Higher variants have a higher thump and duller noise: variant 0 starts at 140 Hz with a
        // 2500 cutoff, variant 2 at 190 Hz with 1700. The cutoff is positive only up to variant 6,
        // where it is 100.
        Tone n = filtered(tone(Wave::Noise, 0, 0.05f, 0.4f, kPluck), 2500.0f - 400 * variant);
        // A seed of its own gives each variant different noise, not just a different filter.
        n.seed = static_cast<std::uint32_t>(variant + 3);
        m.add(n, 0);
        return m.build(name);
    });
}

Clip whistleShort() {
    return cached("whistleShort", [] {
        Tone t = tone(Wave::Sine, 2300, 0.25f, 0.35f, kSoft);
        Mix m;
        m.add(t, 0);
        // Two sines 80 Hz apart beat against each other 80 times a second, which gives the whistle
        // its flutter.
        m.add(tone(Wave::Sine, 2380, 0.25f, 0.2f, kSoft), 0);
        return m.build("whistleShort");
    });
}

Clip whistleLong() {
    return cached("whistleLong", [] {
        Mix m;
        // Two 0.2 s blasts with 0.15 s between them, then a long one at 0.7 s, which has no second
        // sine and so sounds steady.
        for (float at : {0.0f, 0.35f}) {
            m.add(tone(Wave::Sine, 2300, 0.2f, 0.35f, kSoft), at);
            m.add(tone(Wave::Sine, 2380, 0.2f, 0.2f, kSoft), at);
        }
        m.add(tone(Wave::Sine, 2300, 0.7f, 0.35f, kSoft), 0.7f);
        return m.build("whistleLong");
    });
}

Clip postHit() {
    return cached("post", [] {
        Mix m;
        // The pitches stand at 1, 2 and 3 times 620 Hz, so they fuse into one ringing note.
        for (float hz : {620.0f, 1240.0f, 1860.0f})
            m.add(tone(Wave::Sine, hz, 0.02f, 0.3f, {0.001f, 0.4f, 0, 0.2f}), 0);
        return m.build("post");
    });
}

Clip unlock() {
    return cached("unlock", [] {
        Melody mel;
        mel.voice = tone(Wave::Triangle, 440, 0.1f, 0.35f, kSoft);
        mel.bpm = 480;
        mel.notes = {{72, 1}, {76, 1}, {79, 1}, {84, 3}};
        // Ten copies in step reach 0.8.
        return atPeak(Mix().add(mel, 0).build("unlock"), "unlock", 0.08f);  // ten at once on a purchase
    });
}

Clip partyMusic() {
    return cached("music", [] {
        constexpr float kBpm = 128;
        Melody bass;
        bass.voice = filtered(tone(Wave::Saw, 110, 0.2f, 0.22f, kSoft), 700);
        bass.bpm = kBpm;
        for (int n : {45, 45, 52, 52, 50, 50, 52, 47}) bass.notes.push_back({n, 1});
        Melody lead;
        lead.voice = tone(Wave::Square, 440, 0.1f, 0.09f, {0.005f, 0.08f, 0.4f, 0.06f});
        lead.voice.duty = 0.3f;
        // Twice the tempo lets sixteen lead notes fill the time of eight bass notes: 16 × 60 / 256
        // and 8 × 60 / 128 are both 3.75 s.
        lead.bpm = kBpm * 2;
        for (int n : {69, 72, 76, 72, 74, 77, 81, 77, 76, 72, 69, 72, 71, 74, 79, 74})
            lead.notes.push_back({n, 1});
        Mix m;
        // Must follow the filling of bass.notes, since the length comes from them. It becomes the
        // loop length, so the lead and the eight drum beats have to span the same time or the
        // parts drift apart at the seam.
        float bar = bass.seconds();
        m.add(bass, 0).add(lead, 0);
        for (int beat = 0; beat < 8; ++beat) {
            float at = beat * 60 / kBpm;
            m.add(glide(tone(Wave::Sine, 120, 0.06f, 0.35f, kPluck), 45), at);
            // Noise falls on the odd beats, counted from 0, between the plain drum beats.
            if (beat % 2) m.add(filtered(tone(Wave::Noise, 0, 0.03f, 0.12f, kPluck), 6000), at);
        }
        return m.buildLoop("music", bar);
    });
}

Clip cannonShot() {
    return cached("cannon", [] {
        Mix m;
        m.add(glide(tone(Wave::Sine, 140, 0.22f, 0.8f, {0.001f, 0.2f, 0, 0.05f}), 45), 0);
        m.add(filtered(tone(Wave::Noise, 0, 0.18f, 0.45f, {0.001f, 0.15f, 0, 0.05f}), 2400, 400), 0);
        // Four at 0.22 add up to 0.88.
        return atPeak(m.build("cannon"), "cannon", 0.22f);  // four tanks may fire at once
    });
}

Clip explosion() {
    return cached("explosion", [] {
        Mix m;
        m.add(filtered(tone(Wave::Noise, 0, 0.6f, 0.7f, {0.002f, 0.5f, 0.1f, 0.1f}), 1600, 120), 0);
        m.add(glide(tone(Wave::Sine, 90, 0.45f, 0.7f, {0.002f, 0.4f, 0, 0.05f}), 30), 0);
        return atPeak(m.build("explosion"), "explosion", 0.55f);
    });
}

Clip gunShot() {
    return cached("gun", [] {
        Mix m;
        m.add(filtered(tone(Wave::Noise, 0, 0.06f, 0.5f, {0.0005f, 0.05f, 0, 0.03f}), 5000, 1500), 0);
        m.add(glide(tone(Wave::Square, 520, 0.05f, 0.2f, kPluck), 160), 0);
        return atPeak(m.build("gun"), "gun", 0.25f);  // four seats may fire in one moment
    });
}

Clip bulletHit() {
    return cached("bulletHit", [] {
        Mix m;
        m.add(filtered(tone(Wave::Noise, 0, 0.04f, 0.4f, kPluck), 2200), 0);
        m.add(glide(tone(Wave::Sine, 320, 0.05f, 0.4f, kPluck), 110), 0);
        return atPeak(m.build("bulletHit"), "bulletHit", 0.3f);
    });
}

Clip runningSteps() {
    return cached("running", [] {
        // Two steps in the time the game waits between plays, quiet enough for five at once.
        Clip step = footstep();
        Mix m;
        // The second step starts at half of 0.48 s, so clips played back to back keep an even
        // pace.
        m.add(step.samples(), 0).add(step.samples(), 0.24f);
        // Silence mixed in from the start adds no sound but stretches the clip to at least 0.48 s;
        // without it the clip would end soon after the second step.
        m.add(std::vector<float>(static_cast<std::size_t>(0.48f * Clip::kSampleRate), 0.0f), 0);
        return atPeak(m.build("running"), "running", 0.1f);
    });
}

Clip engineHum() {
    return cached("engine", [] {
        Mix m;
        m.add(filtered(tone(Wave::Saw, 62, 0.4f, 0.25f, kSoft), 500), 0);
        m.add(tone(Wave::Square, 31, 0.4f, 0.08f, kSoft), 0);
        // Four at 0.2 add up to 0.8.
        return atPeak(m.build("engine"), "engine", 0.2f);  // all four start driving on one frame
    });
}

Clip emptyClick() {
    return cached("empty", [] {
        return Mix()
            .add(tone(Wave::Square, 2200, 0.02f, 0.25f, kPluck), 0)
            .add(tone(Wave::Square, 1800, 0.02f, 0.2f, kPluck), 0.05f)
            .build("empty");
    });
}

Clip boost() {
    return cached("boost", [] {
        Mix m;
        // The pitch and the noise's cutoff rise together, which makes the sweep. Eight copies at
        // the final peak of 0.055 add up to 0.44.
        m.add(glide(tone(Wave::Saw, 300, 0.35f, 0.25f, kSoft), 1400), 0);
        m.add(filtered(tone(Wave::Noise, 0, 0.3f, 0.15f, kSoft), 800, 5000), 0);
        // The four lanes' pads stand level, so four runners may take them together, twice each.
        return atPeak(m.build("boost"), "boost", 0.055f);
    });
}

}  // namespace qb::sounds
