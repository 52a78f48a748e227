#pragma once
// Writes 16-bit WAV files: a clip, to listen to what the synthesiser made, or
// interleaved samples, to listen to what the game played.
#include <filesystem>
#include <vector>

#include "platform/audio/clip.h"

namespace qb {

bool writeWav(const Clip& clip, const std::filesystem::path& file);
bool writeWav(const std::vector<float>& interleaved, int channels, int rate,
              const std::filesystem::path& file);

}  // namespace qb
