/*
 * Shows the chosen option in a caption label and, on a click, builds the list as child objects
 * that are destroyed again when it closes. The reference to that list doubles as the open flag. A
 * click on a row goes through setValue(), which stores the index and tells the listeners, and then
 * close(). The caption is not touched by setValue(); tick() brings it up to date.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/style.h"
#include "platform/ui/widgets.h"

namespace qb {

namespace {
constexpr float kInset = 18;  // units between the box and its caption
constexpr float kArrowUnits = 28;
constexpr float kBlockerUnits = 8000;  // wider than any window: a press beside the list closes it
}  // namespace

Dropdown::Dropdown() : boxColor(style::kPaper) {
    size = {320, 64};
    collider = true;
}

void Dropdown::onCreate() {
    if (!captionLabel) {
        Object& child = object().scene().create("Label", &object());
        // Moved left by half the arrow's width to leave it room. In a box 320 wide the caption is
        // 256 wide and runs from -142 to 114 about the middle: 18 from the left edge, 46 (inset
        // plus arrow) from the right.
        child.setLocalPosition({-kArrowUnits / 2, 0, 0});
        Label& l = child.add<Label>();
        l.size = size - Vec2(2 * kInset + kArrowUnits, 0);
        l.fontSize = size.y * 0.5f;
        l.align = TextAlign::Left;
        l.color = style::kInk;
        l.outline = 0;
        l.shadow = false;
        captionLabel = l;
    }
    captionLabel->plain = true;
}

void Dropdown::setValue(int index, bool quietly) {
    if (options.empty()) return;
    // Clamped before the comparison: with three options 7 becomes 2, and if 2 is already chosen
    // nobody is told.
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (index == value_) return;
    value_ = index;
    if (!quietly) change_.invoke(*this, "change", value_);
}

void Dropdown::tick(float) {
    // An option that is a key of the texts' table shows in the language chosen.
    if (Label* l = captionLabel.get()) {
        // An empty option needs setText(), because a label given an empty key keeps its old text.
        // Otherwise the key is set only when it differs, which saves a table lookup on each tick;
        // the label follows language changes by itself.
        std::string shown = options.empty() ? std::string() : options[static_cast<size_t>(value_)];
        if (shown.empty())
            l->setText({});
        else if (l->key() != shown)
            l->setKey(shown);
    }
}

void Dropdown::pointerUp(const PointerInfo&, bool over) {
    if (over) isOpen() ? close() : open();
}

void Dropdown::open() {
    if (isOpen() || options.empty()) return;
    Scene& scene = object().scene();
    Object& list = scene.create("List", &object());
    list_ = list;
    Panel& root = list.add<Panel>();
    root.overlay = true;
    root.collider = false;
    root.size = size;

    Object& blocker = scene.create("Blocker", &list);
    Panel& shade = blocker.add<Panel>();
    shade.size = Vec2(kBlockerUnits);
    blocker.add<Button>().onClick([this] { close(); });

    for (size_t i = 0; i < options.size(); ++i) {
        Object& row = scene.create("Option " + options[i], &list);
        // Rows hang edge to edge under the box: at a height of 64 their middles lie at -64, -128,
        // -192 and so on.
        row.setLocalPosition({0, -size.y * static_cast<float>(i + 1), 0});
        Sprite& s = row.add<Sprite>();
        s.size = size;
        s.collider = true;
        s.setArt(object().engine().system<Widgets>().art().panel);
        s.color = static_cast<int>(i) == value_ ? style::kGold : boxColor;
        // Captured by value, since the row's click comes long after the loop has ended. Change
        // listeners run inside setValue(), while the list is still open.
        int index = static_cast<int>(i);
        row.add<Button>().onClick([this, index] {
            setValue(index);
            close();
        });
        Object& caption = scene.create("Label", &row);
        Label& l = caption.add<Label>();
        l.size = size - Vec2(2 * kInset, 0);
        l.fontSize = size.y * 0.5f;
        l.align = TextAlign::Left;
        l.color = style::kInk;
        l.outline = 0;
        l.shadow = false;
        l.plain = true;
        l.setKey(options[i]);
    }
}

void Dropdown::close() {
    if (Object* list = list_.get()) {
        // Hidden before it is destroyed; with the reference dropped as well, isOpen() is false as
        // soon as this returns. Calling it with no list open does nothing, so onDisable() can call
        // it freely.
        list->setActive(false);
        list->scene().destroy(*list);
    }
    list_.reset();
}

void Dropdown::emit(DrawContext& ctx) {
    const auto& art = ctx.widgets.art();
    Box b = box();
    emitNineSlice(ctx, b, boxColor.withAlpha(boxColor.a * color.a), art.panel.image, art.panel.border,
                  art.panel.unitsPerPixel);
    // In a box 320 wide the arrow's middle is 128 right of the centre, so it spans 114 to 142 and
    // starts where the caption ends.
    Vec2 at{b.max.x - kInset - kArrowUnits / 2, b.center().y};
    ctx.quad({at - Vec2(kArrowUnits / 2), at + Vec2(kArrowUnits / 2)}, style::kInk, art.caret);
}

}  // namespace qb
