#pragma once
// A label: text in the chunky look (white, dark outline), with colour markup
// unless it is plain, shrinking to fit its box and drawn sharp at the scale it
// is shown at. A label bound to a localization key shows that key's text in the
// current language.
#include <string>
#include <vector>

#include "platform/ui/text_raster.h"
#include "platform/ui/widget.h"

namespace qb {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public WidgetOf<Label> {
public:
    Label();

    float fontSize = 36;  // units
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 3;  // units
    Color outlineColor;
    bool shadow = true;
    Vec2 shadowOffset{0, -3};
    bool shrinkToFit = true;  // smaller type rather than text outside the box
    // Text from players or the network: shown as it is, never read as markup.
    bool plain = false;
    // A text set as it stands that is also a key of the texts' table shows in the
    // current language; any other text shows as set.
    bool translate = false;

    void setText(std::string text);
    const std::string& text() const;  // as set, markup included
    std::string shownText() const;    // as a player reads it
    void setKey(std::string localizationKey);
    // The key's text with `value` in place of its "{}", in the current language.
    void setKey(std::string localizationKey, std::string value);
    const std::string& key() const { return key_; }

    // The type size used after shrinking, and the text's size at it, in units.
    float fittedSize();
    Vec2 textSize();

    void emit(DrawContext& ctx) override;

private:
    std::vector<TextRun> runs() const;
    TextLook look(float size) const;
    TextRaster* raster() const;
    void refreshKey() const;

    mutable std::string text_;
    std::string key_;
    std::string keyValue_;
    mutable unsigned keyVersion_ = 0;
    mutable std::string translated_, translatedFrom_;
    mutable unsigned translatedVersion_ = 0;
    // The last picture and what it was drawn from.
    ImagePtr image_;
    std::vector<TextRun> imageRuns_;
    TextLook imageLook_;
    float imageScale_ = 0;
};

}  // namespace qb
