#pragma once
// Writes a clip as a 16-bit mono WAV file, to listen to what the synthesiser made.
#include <filesystem>

#include "platform/audio/clip.h"

namespace qb {

bool writeWav(const Clip& clip, const std::filesystem::path& file);

}  // namespace qb
