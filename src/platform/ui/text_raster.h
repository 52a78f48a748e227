#pragma once
// Lays out and draws label text into pictures, at the pixel scale it will be
// shown at, so that text stays sharp however the widget is scaled.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/ui/text_markup.h"

namespace qb {

enum class TextAlign { Left, Center, Right };

struct TextLook {
    float size = 36;    // units from one line to the next
    float outline = 0;  // units of outline round each glyph
    Color outlineColor;
    bool shadow = false;
    Vec2 shadowOffset{0, -3};  // units, y up
    Color shadowColor;
    TextAlign align = TextAlign::Center;
    bool operator==(const TextLook&) const = default;
};

class TextRaster {
public:
    explicit TextRaster(const std::string& fontFile);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool usable() const;
    // The size of the whole block in units, outline and shadow included.
    Vec2 measure(const std::vector<TextRun>& runs, const TextLook& look);
    // The block drawn at `pixelsPerUnit`; the picture covers measure() times that scale.
    ImagePtr render(const std::vector<TextRun>& runs, const TextLook& look, float pixelsPerUnit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qb
