/*
 * Looks the component up on the object afresh at each call, then writes one field or calls one
 * method on it, so no state is kept here. The readers fall back to an empty string or a default
 * Color, so a caller cannot tell a missing widget from one that holds that value.
 */
#include "platform/ui/widget_access.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_tweens.h"

namespace qb::ui {

void setText(Object& o, const std::string& text) {
    if (auto* l = o.get<Label>()) l->setText(text);
}

void setKey(Object& o, const std::string& key, const std::string& value) {
    if (auto* l = o.get<Label>()) l->setKey(key, value);
}

std::string textOf(const Object& o) {
    auto* l = o.get<Label>();
    return l ? l->text() : std::string();
}

void setTint(Object& o, Color c) {
    if (auto* w = o.get<Widget>()) w->color = c;
}

Color tintOf(const Object& o) {
    auto* w = o.get<Widget>();
    return w ? w->color : Color();
}

void setAlpha(Object& o, float alpha) {
    if (auto* w = o.get<Widget>()) w->alpha = alpha;
}

void setHitArea(Object& o, bool on) {
    if (auto* w = o.get<Widget>()) w->collider = on;
}

void setVisible(Object& o, bool on) {
    if (auto* w = o.get<Widget>()) w->setEnabled(on);
}

// Only the button is switched off: the widget is still drawn and still hit, and hitTest then
// climbs past the disabled button to a control further up.
void setPressable(Object& o, bool on) {
    if (auto* b = o.get<Button>()) b->setEnabled(on);
}

void setSpriteImage(Object& o, const ImagePtr& image) {
    if (auto* s = o.get<Sprite>()) s->image = image;
}

void tintTo(Object& o, Color to, float seconds) {
    if (auto* w = o.get<Widget>()) tint(*w, to, seconds);
}

}  // namespace qb::ui
