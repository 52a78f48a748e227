#pragma once
// A sound: mono float samples at 44.1 kHz. Copies share the samples, so a clip
// is cheap to hand around; the sound system uploads it to the device the first
// time it is played and lets the upload go when the last copy is gone.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qb {

class Clip {
public:
    static constexpr int kSampleRate = 44100;  // samples a second

    Clip() = default;  // empty: plays nothing
    explicit Clip(std::vector<float> samples, std::string name = {});

    bool empty() const { return !data_ || data_->samples.empty(); }
    const std::vector<float>& samples() const;
    std::size_t frames() const { return data_ ? data_->samples.size() : 0; }
    float seconds() const { return static_cast<float>(frames()) / kSampleRate; }
    const std::string& name() const;

    // What copies of one clip have in common, and how long it lives.
    const void* identity() const { return data_.get(); }
    std::weak_ptr<const void> lifetime() const { return data_; }

private:
    struct Data {
        std::string name;
        std::vector<float> samples;
    };
    std::shared_ptr<const Data> data_;
};

// The loudness figures of a sound, in sample units (full scale is 1).
struct ClipLevels {
    float peak = 0;  // largest magnitude
    float rms = 0;   // root of the mean square
    float mean = 0;  // average sample: far from 0 means a DC offset
};
ClipLevels measureLevels(const std::vector<float>& samples);
inline ClipLevels measureLevels(const Clip& clip) { return measureLevels(clip.samples()); }

}  // namespace qb
