/*
 * Turns a text or key into a picture and draws it. Nothing is pushed to a label when the language
 * changes: text() compares table versions on each read and looks the text up again if they differ,
 * which is why those members are mutable. From there runs() splits the text by colour,
 * fittedSize() finds the type size, look() scales the style to it, and emit() renders a new
 * picture only when one of these or the scale has changed.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/localization.h"
#include "platform/ui/style.h"
#include "platform/ui/widgets.h"

namespace qb {

namespace {
// A new picture only when the shown scale moved by more than this share.
constexpr float kRescaleTolerance = 0.02f;
constexpr float kSmallestFit = 0.05f;
constexpr unsigned kNoTable = ~0u;  // the key was read with no table in the engine  // of the type size;
                                    // below it the text is unreadable anyway
}  // namespace

Label::Label() : outlineColor(style::kInk) { size = {400, 60}; }

void Label::setText(std::string text) {
    // Without this refreshKey() would write the old key's text over the new one.
    key_.clear();
    text_ = std::move(text);
}

void Label::setKey(std::string localizationKey) { setKey(std::move(localizationKey), {}); }

void Label::setKey(std::string localizationKey, std::string value) {
    key_ = std::move(localizationKey);
    keyValue_ = std::move(value);
    // Table versions start at 1, so 0 forces a fresh read. A label not yet in an object keeps its
    // old text until text() is called after it has one.
    keyVersion_ = 0;
    refreshKey();
}

void Label::refreshKey() const {
    if (key_.empty() || !hasObject()) return;
    auto* loc = object().engine().findSystem<Localization>();
    // The text is read again only when the version differs. A key read without a table is read
    // again once a table appears, as its version will not equal kNoTable.
    if (loc && loc->version() == keyVersion_) return;
    if (!loc && keyVersion_ == kNoTable) return;
    // Without a table a key shows as itself, as a key the table lacks does.
    keyVersion_ = loc ? loc->version() : kNoTable;
    text_ = loc ? loc->text(key_) : key_;
    // Only the first "{}" is filled: "Wave {}" with the value "3" shows "Wave 3".
    if (auto at = text_.find("{}"); at != std::string::npos) text_.replace(at, 2, keyValue_);
}

const std::string& Label::text() const {
    refreshKey();
    // A text that came from a key is already in the current language and must not be looked up a
    // second time.
    if (!translate || !key_.empty() || text_.empty() || !hasObject()) return text_;
    auto* loc = object().engine().findSystem<Localization>();
    if (!loc || !loc->has(text_)) return text_;
    // The cached translation depends on both the source text and the table's version. It is a
    // member because the function returns a reference.
    if (translatedFrom_ != text_ || translatedVersion_ != loc->version()) {
        translatedFrom_ = text_;
        translatedVersion_ = loc->version();
        translated_ = loc->text(text_);
    }
    return translated_;
}

std::string Label::shownText() const {
    if (plain) return text();
    return stripMarkup(text());
}

std::vector<TextRun> Label::runs() const {
    if (plain) return {{text(), color}};
    return parseMarkup(text(), color);
}

TextLook Label::look(float sizeUnits) const {
    TextLook l;
    l.size = sizeUnits;
    // Outline and shadow shrink with the type: an outline of 3 set for size 36 becomes 1.5 at size
    // 18. The lower bound keeps a fontSize of 0 from dividing by zero.
    l.outline = outline * sizeUnits / std::max(1e-6f, fontSize);
    l.outlineColor = outlineColor;
    l.shadow = shadow;
    l.shadowOffset = shadowOffset * (sizeUnits / std::max(1e-6f, fontSize));
    l.shadowColor = outlineColor;
    l.align = align;
    return l;
}

TextRaster* Label::raster() const {
    if (!hasObject()) return nullptr;
    auto* w = object().engine().findSystem<Widgets>();
    return w ? &w->textRaster() : nullptr;
}

float Label::fittedSize() {
    TextRaster* r = raster();
    if (!shrinkToFit || !r) return fontSize;
    // Measured at the full size first; the axis that overruns more decides. A text 800 by 50 in a
    // box 400 by 60 gives 0.5, so size 36 becomes 18. The result is not kept, so each call
    // measures again.
    Vec2 natural = r->measure(runs(), look(fontSize));
    float fit = 1;
    if (natural.x > size.x) fit = std::min(fit, size.x / natural.x);
    if (natural.y > size.y) fit = std::min(fit, size.y / natural.y);
    return fontSize * std::max(fit, kSmallestFit);
}

Vec2 Label::textSize() {
    TextRaster* r = raster();
    return r ? r->measure(runs(), look(fittedSize())) : Vec2(0);
}

void Label::emit(DrawContext& ctx) {
    std::vector<TextRun> r = runs();
    if (r.empty()) return;
    TextLook l = look(fittedSize());
    float scale = ctx.pixelsPerUnit;
    // Compared with the scale the picture was drawn at, not last frame's, so a slow zoom adds up
    // until it passes the tolerance. An imageScale_ of 0 means nothing has been drawn yet.
    bool sameScale = imageScale_ > 0 && std::abs(scale / imageScale_ - 1) < kRescaleTolerance;
    if (!image_ || r != imageRuns_ || !(l == imageLook_) || !sameScale) {
        image_ = ctx.widgets.textRaster().render(r, l, scale);
        imageRuns_ = std::move(r);
        imageLook_ = l;
        imageScale_ = scale;
    }
    // Divided by the picture's own scale, not the current one, so its size in units holds while it
    // is reused: 200 pixels drawn at scale 2 are 100 units.
    Vec2 units = Vec2(image_->width, image_->height) / imageScale_;
    Box b = box();
    float x = align == TextAlign::Left    ? b.min.x
              : align == TextAlign::Right ? b.max.x - units.x
                                          : b.center().x - units.x / 2;
    float y = verticalAlign == VerticalAlign::Bottom ? b.min.y
              : verticalAlign == VerticalAlign::Top  ? b.max.y - units.y
                                                     : b.center().y - units.y / 2;
    // Colours live in the picture; only the alpha of the tree applies on top.
    ctx.quad({{x, y}, {x + units.x, y + units.y}}, Color(1, 1, 1, 1), image_);
}

}  // namespace qb
