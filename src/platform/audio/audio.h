#pragma once
// The sound system: one output device with its output limiter on, so that many
// sounds at once are squeezed rather than clipped, and a small pool of voices
// that sound sources play their clips on. Without a device the game runs on in
// silence.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/system.h"

namespace qb {

class SoundSource;

struct AudioConfig {
    std::string deviceName;  // empty: the system's default output
    bool loopback = false;   // mix only when asked to render: for captures and checks
    int voices = 32;         // sounds that can play at once
};

class Audio : public System {
public:
    static constexpr int kLoopbackRate = 44100;  // frames a second of rendered output

    explicit Audio(Engine& engine, AudioConfig config = {});
    ~Audio() override;

    bool available() const;  // false: no device, every play is silent
    bool limiterOn() const;  // as the device reports it
    float masterVolume() const;
    void setMasterVolume(float volume);
    int voicesInUse() const;

    // Loopback only: mixes the next `frames` frames, returned as interleaved
    // left and right samples.
    std::vector<float> render(int frames);

    // Lets finished voices go and brings playing ones up to date with their sources.
    void endFrame() override;

private:
    friend class SoundSource;
    enum class Slot { Main, OneShot };
    void start(SoundSource& owner, const Clip& clip, Slot slot, float volumeScale);
    void stop(const SoundSource& owner);
    bool playing(const SoundSource& owner) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qb
