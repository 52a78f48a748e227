/*
 * Builds widgets as scene objects: each builder creates an object under its parent, gives it one
 * picture, label or panel component through place(), then styles it. Larger builders are composed
 * of the smaller ones, so a button's text comes from label() and its icon from sprite(). The
 * variants that take a localization key build the plain widget first and attach the key to its
 * label afterwards. Children are placed in units relative to their parent, with y pointing up, and
 * nothing here keeps state between calls.
 */
#include "content/widgets/widget_kit.h"

#include "content/art/palette.h"
#include "menu/gold_animation.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::kit {
namespace {

// Looks the art up on each call through the running engine, so the builders that use it need a
// current engine with its Widgets system.
const style::Art& art() { return Engine::current().system<Widgets>().art(); }

// Adds the one visual component of an object and applies the Place to it. The position goes to the
// object, while size and anchor go to the component, so W must have both fields.
template <class W>
W& place(Object& o, Place p) {
    o.setLocalPosition(Vec3(p.at, 0));
    auto& w = o.add<W>();
    w.size = p.size;
    w.anchor = p.anchor;
    return w;
}

// Moves the colour towards ink by the share k but keeps its own alpha, so a translucent fill gets
// an equally translucent outline.
Color darker(Color c, float k) { return lerp(c, art::kInk, k).withAlpha(c.a); }

}  // namespace

Object& canvas(Scene& s, const std::string& name) {
    Object& root = s.create(name);
    root.add<UiCanvas>();
    return root;
}

Object& group(Scene& s, Object& parent, const std::string& name, Place p, bool blocks) {
    Object& o = s.create(name, &parent);
    auto& w = place<Panel>(o, p);
    w.collider = blocks;
    return o;
}

Object& label(Scene& s, Object& parent, const std::string& name, const std::string& text, float fontSize,
              Place p, Color color) {
    Object& o = s.create(name, &parent);
    auto& l = place<Label>(o, p);
    l.fontSize = fontSize;
    l.color = color;
    // Ink is printed on the panels' paper: an outline of its own colour would
    // run its letters together.
    if (color == art::kInk) {
        l.outline = 0;
        l.shadow = false;
    }
    l.setText(text);
    return o;
}

Object& say(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
            Place p, Color color) {
    Object& o = label(s, parent, name, "", fontSize, p, color);
    // The key is set after label() has styled the widget with an empty text; from here on the text
    // comes from the table.
    o.get<Label>()->setKey(key);
    return o;
}

Object& sprite(Scene& s, Object& parent, const std::string& name, ImagePtr image, Place p, Color tint) {
    Object& o = s.create(name, &parent);
    auto& sp = place<Sprite>(o, p);
    sp.image = std::move(image);
    sp.color = tint;
    return o;
}

Object& veil(Scene& s, Object& parent, const std::string& name, float alpha) {
    Object& o = s.create(name, &parent);
    auto& sp = place<Sprite>(o, {{0, 0}, {4000, 4000}, Anchor::Center});
    sp.color = art::kInk.withAlpha(alpha);
    sp.collider = true;
    sp.coversWindow = true;
    return o;
}

ButtonParts button(Scene& s, Object& parent, const std::string& name, Color fill, const std::string& text,
                   Place p, std::optional<art::Icon> icon, float fontSize) {
    ButtonParts parts;
    Object& o = s.create(name, &parent);
    auto& sp = place<Sprite>(o, p);
    sp.setArt(art().button);
    sp.color = fill;
    sp.collider = true;
    parts.root = &o;
    parts.button = &o.add<Button>();
    // Icon and text are both raised by this amount, which centres them on the face and not on the
    // whole picture.
    float lip = 5;  // the art's lip below the face
    float textLeft = 0;
    if (icon) {
        // The smaller dimension decides, so the icon also fits a narrow button. At 300 by 100 the
        // side is 62; with a text the icon's centre lies at -150 + 31 + 22 = -97, without one at
        // 0.
        float side = std::min(p.size.y * 0.62f, p.size.x * 0.62f);
        float x = text.empty() ? 0 : -p.size.x / 2 + side * 0.5f + 22;
        sprite(s, o, "Icon", art::icon(*icon, Color(1, 1, 1), 96), {{x, lip}, {side, side}});
        textLeft = text.empty() ? 0 : side + 10;
    }
    if (!text.empty()) {
        // The label gets the width right of the icon and moves by half of what the icon takes. In
        // the 300 by 100 example textLeft is 72, so the label is 198 wide, centred at 36, and
        // spans -63 to 135, clear of the icon's right edge at -66.
        Vec2 size{p.size.x - 30 - textLeft, p.size.y - 24};
        parts.label = &label(s, o, "Label", text, fontSize, {{textLeft / 2, lip}, size});
        parts.label->get<Label>()->outlineColor = darker(fill, 0.75f);
    }
    return parts;
}

ButtonParts textButton(Scene& s, Object& parent, const std::string& name, Color fill, const std::string& key,
                       Place p, std::optional<art::Icon> icon, float fontSize) {
    // The text is resolved first because button() creates a label, and leaves room for it beside
    // the icon, only when the text is not empty.
    ButtonParts b = button(s, parent, name, fill, localized(key), p, icon, fontSize);
    // An empty translation leaves no label to carry the key.
    if (b.label) b.label->get<Label>()->setKey(key);
    return b;
}

ButtonParts roundButton(Scene& s, Object& parent, const std::string& name, Color fill,
                        const std::string& text, Place p, const std::string& key) {
    ButtonParts parts;
    Object& o = s.create(name, &parent);
    auto& sp = place<Sprite>(o, p);
    // The colour is in the picture: the game sets a seat button's tint to white to show it pressable.
    sp.image = art::seatButton(fill);
    sp.collider = true;
    parts.root = &o;
    parts.button = &o.add<Button>();
    parts.button->key = key;
    // The label scales with the button: at 100 by 100 the font is 55 and the box 80 by 80. With an
    // empty text parts.label stays null.
    if (!text.empty()) parts.label = &label(s, o, "Label", text, p.size.y * 0.55f, {{0, 4}, p.size * 0.8f});
    return parts;
}

PanelParts panel(Scene& s, Object& parent, const std::string& name, const std::string& title, Place p) {
    PanelParts parts;
    Object& o = s.create(name, &parent);
    auto& back = place<Sprite>(o, p);
    back.setArt(art().panel);
    back.color = art::kPanel;
    back.collider = true;
    parts.root = &o;
    Object& body = s.create("Body", &o);
    // Leaves a frame of 22 at the sides and bottom and a title strip of 82 at the top. For a panel
    // 500 high the paper is 396 high and spans -228 to 168, while the panel spans -250 to 250.
    auto& paper = place<Sprite>(body, {{0, -30}, {p.size.x - 44, p.size.y - 104}});
    paper.setArt(art().panel);
    paper.color = art::kPaper;
    parts.body = &body;
    if (!title.empty())
        parts.title = &label(s, o, "Title", title, 44, {{0, p.size.y / 2 - 42}, {p.size.x - 80, 60}});
    return parts;
}

PanelParts textPanel(Scene& s, Object& parent, const std::string& name, const std::string& titleKey,
                     Place p) {
    PanelParts parts = panel(s, parent, name, localized(titleKey), p);
    // An empty title makes no title object, so the pointer may be null.
    if (parts.title) parts.title->get<Label>()->setKey(titleKey);
    return parts;
}

Object& goldBar(Scene& s, Object& parent, const std::string& name, Place p) {
    Object& bar = s.create(name, &parent);
    auto& back = place<Sprite>(bar, p);
    back.setArt(art().pill);
    back.color = art::kInk.withAlpha(0.85f);
    // The coin is 14 units taller than the bar and so overhangs it by 7 above and below.
    float coinSide = p.size.y + 14;
    Object& coin = sprite(s, bar, "goldCoin", art::coinFrame(1),
                          {{-p.size.x / 2 + coinSide * 0.35f, 0}, {coinSide, coinSide}});
    auto& anim = coin.add<menu::GoldAnimation>();
    // Picture numbers start at 1, array slots at 0.
    for (int k = 1; k <= menu::GoldAnimation::kFrames; ++k) anim.frames[k - 1] = art::coinFrame(k);
    label(s, bar, "goldLabel", "0", p.size.y * 0.7f, {{coinSide * 0.3f, 1}, {p.size.x - coinSide, p.size.y}});
    return coin;
}

Object& scoreBox(Scene& s, Object& parent, const std::string& name, Place p, Object** labelOut) {
    Object& box = s.create(name, &parent);
    auto& back = place<Sprite>(box, p);
    back.setArt(art().panel);
    back.color = Color::hex(0x243A5E);
    Object& l = label(s, box, "Score", "0", p.size.y * 0.7f, {{0, 1}, p.size});
    // Callers that never change the number may pass null.
    if (labelOut) *labelOut = &l;
    return box;
}

}  // namespace qb::kit
