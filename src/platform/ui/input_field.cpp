/*
 * Holds the typed UTF-8 text and mirrors it into a child label. Typing and erasing both build a
 * new string and hand it to setText(), which stores it, refreshes the label and tells the change
 * listeners. tick() refreshes the label again, so a change to `placeholder` or `masked` shows
 * without a call. The caret is drawn straight from a clock that tick() advances.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/engine.h"

#include "platform/ui/sprite.h"
#include "platform/ui/style.h"
#include "platform/ui/widgets.h"

namespace qb {

namespace {
constexpr float kCaretBlinkSeconds = 0.5f;  // on, then off, for this long each
constexpr float kCaretWidth = 4;            // units
constexpr float kTextInset = 16;            // units between the box and the text
const Color kPlaceholderColor = style::kInk.withAlpha(0.45f);

// In UTF-8 the bytes after a character's first have the top bits 10. In C3 A9 (é) the second byte
// is one and the first is not, so utf8Length() counts one character.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!continuationByte(c)) ++n;
    return n;
}

InputField::InputField() : boxColor(style::kPaper) {
    size = {360, 64};
    collider = true;
}

void InputField::onCreate() {
    if (!textLabel) {
        Object& child = object().scene().create("Text", &object());
        Label& l = child.add<Label>();
        l.size = size - Vec2(2 * kTextInset, 0);
        l.fontSize = size.y * 0.5f;
        l.align = TextAlign::Left;
        l.color = style::kInk;
        l.outline = 0;
        l.shadow = false;
        textLabel = l;
    }
    textLabel->plain = true;
    show();
}

void InputField::setText(std::string text) {
    if (maxLength > 0)
        while (utf8Length(text) > static_cast<size_t>(maxLength)) {
            text.pop_back();
            while (!text.empty() && continuationByte(text.back())) text.pop_back();
        }
    // Setting the same text again tells no listener.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    change_.invoke(*this, "change");
}

// Appends whole characters until the limit is reached: with maxLength 5 and "abc" in the field,
// "defg" leaves "abcde". The result goes to setText() once, so a long input makes one change call,
// not one per character.
void InputField::type(std::string_view utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        while (i + len < utf8.size() && continuationByte(utf8[i + len])) ++len;
        if (maxLength > 0 && utf8Length(next) >= static_cast<size_t>(maxLength)) break;
        next.append(utf8.substr(i, len));
        i += len;
    }
    setText(std::move(next));
}

void InputField::erase() {
    if (text_.empty()) return;
    std::string next = text_;
    while (!next.empty() && continuationByte(next.back())) next.pop_back();
    // The loop above has taken the last character's trailing bytes; this takes its first byte, so
    // "aé" becomes "a" in one step.
    if (!next.empty()) next.pop_back();
    setText(std::move(next));
}

void InputField::submit() { submit_.invoke(*this, "submit"); }

void InputField::setFocused(bool on) {
    focused_ = on;
    // Starts the blink at its visible half, so the caret shows as soon as the field gets the
    // keyboard.
    caretClock_ = 0;
}

void InputField::pointerUp(const PointerInfo&, bool over) {
    if (!over) return;
    // Focus is asked of the widget system, not set here, since that system drives the typing. A
    // press released elsewhere does not get this far.
    if (auto* w = object().engine().findSystem<Widgets>()) w->focus(this);
}

void InputField::show() {
    Label* l = textLabel.get();
    if (!l) return;
    bool empty = text_.empty();
    // The hint may be a key of the texts' table; what is typed is never read as one.
    if (empty && !focused_ && !placeholder.empty()) {
        if (l->key() != placeholder) l->setKey(placeholder);
    } else {
        // A focused empty field shows nothing, which takes the hint away before typing starts. The
        // mask counts characters, not bytes, so "é1" gives two stars. setText() also drops the
        // hint's key from the label.
        l->setText(empty && !focused_ ? placeholder : masked ? std::string(utf8Length(text_), '*') : text_);
    }
    l->color = empty ? kPlaceholderColor : style::kInk;
}

void InputField::tick(float realDt) {
    caretClock_ += realDt;
    show();
}

void InputField::emit(DrawContext& ctx) {
    const auto& art = ctx.widgets.art();
    emitNineSlice(ctx, box(), boxColor.withAlpha(boxColor.a * color.a), art.panel.image, art.panel.border,
                  art.panel.unitsPerPixel);
    // At 0.3 s the caret is on, at 0.7 s off, at 1.2 s on again.
    bool caretOn = std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    Label* l = textLabel.get();
    if (!focused_ || !caretOn || !l) return;
    // An empty text counts as zero wide without asking the label, which may still hold the hint
    // until the next show().
    float textWidth = text_.empty() ? 0 : l->textSize().x;
    Box b = box();
    float x = b.min.x + kTextInset + textWidth;
    // Uses the size after shrinking, so the caret stays as tall as the type beside it.
    float h = l->fittedSize();
    ctx.quad({{x, b.center().y - h / 2}, {x + kCaretWidth, b.center().y + h / 2}}, style::kInk);
}

}  // namespace qb
