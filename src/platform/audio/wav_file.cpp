/*
 * Writes a RIFF header and then the samples as 16-bit PCM. The clip form hands its mono samples to
 * the general one, which works out the sizes first and so writes the file in one pass.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace qb {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkBytes = 16;
constexpr std::uint32_t kHeaderBytesAfterSize = 36;  // from "WAVE" to the start of the samples
constexpr float kFullScale = 32767;

// Writes the low `bytes` bytes, least significant first, whatever the machine's own order: 44100
// in four bytes goes out as 44 AC 00 00.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put(std::ofstream& out, std::string_view tag) {
    out.write(tag.data(), static_cast<std::streamsize>(tag.size()));
}

}  // namespace

bool writeWav(const Clip& clip, const std::filesystem::path& file) {
    return writeWav(clip.samples(), 1, Clip::kSampleRate, file);
}

bool writeWav(const std::vector<float>& interleaved, int channels, int rate,
              const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out || channels < 1) return false;
    const auto blockBytes = static_cast<std::uint32_t>(channels * kBitsPerSample / 8);
    // Counts frames, then bytes: 1000 samples in 2 channels are 500 frames of 4 bytes, 2000 in
    // all.
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() / channels * blockBytes);
    put(out, "RIFF");
    put(out, kHeaderBytesAfterSize + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, kFormatChunkBytes, 4);
    put(out, kPcmFormat, 2);
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * blockBytes, 4);
    put(out, blockBytes, 2);
    put(out, kBitsPerSample, 2);
    put(out, "data");
    put(out, dataBytes, 4);
    for (float s : interleaved) {
        // Clamped first, since a louder sample would not fit 16 bits and would wrap to the other
        // sign.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace qb
