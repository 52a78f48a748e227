/*
 * Stores a sound's samples and name in one immutable block that copies share, and measures the
 * loudness of raw samples. A default-made clip has no block, so its accessors fall back to static
 * empty values.
 */
#include "platform/audio/clip.h"

#include <cmath>

namespace qb {

Clip::Clip(std::vector<float> samples, std::string name)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(samples)})) {}

const std::vector<float>& Clip::samples() const {
    static const std::vector<float> kNone;
    return data_ ? data_->samples : kNone;
}

const std::string& Clip::name() const {
    static const std::string kUnnamed;
    return data_ ? data_->name : kUnnamed;
}

ClipLevels measureLevels(const std::vector<float>& samples) {
    ClipLevels levels;
    if (samples.empty()) return levels;
    // Summed in double, since a float total would lose small samples as it grew over a long sound.
    double sum = 0, squares = 0;
    for (float s : samples) {
        levels.peak = std::max(levels.peak, std::fabs(s));
        sum += s;
        squares += static_cast<double>(s) * s;
    }
    auto n = static_cast<double>(samples.size());
    levels.mean = static_cast<float>(sum / n);
    levels.rms = static_cast<float>(std::sqrt(squares / n));
    return levels;
}

}  // namespace qb
