#pragma once
// Colour markup inside label texts: "[RRGGBB]" and "[RRGGBBAA]" switch the
// colour, "[-]" goes back to the one before. Anything else in brackets is text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Runs of `text` in `base` and the colours its codes give; adjacent runs differ in colour.
std::vector<TextRun> parseMarkup(std::string_view text, Color base);
// The text with its codes removed.
std::string stripMarkup(std::string_view text);

}  // namespace qb
