#pragma once
// Short calls on the widget an object carries, for game code that holds objects:
// each does nothing when the object has no such widget.
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {
class Object;
}

namespace qb::ui {

void setText(Object& o, const std::string& text);
std::string textOf(const Object& o);
// Binds the label to a localization key, `value` standing in for its "{}".
void setKey(Object& o, const std::string& key, const std::string& value = {});
void setTint(Object& o, Color c);
Color tintOf(const Object& o);
void setAlpha(Object& o, float alpha);
// The box collider: whether presses find the widget.
void setHitArea(Object& o, bool on);
// Shows or hides the widget itself, leaving its object active.
void setVisible(Object& o, bool on);
// Enables or disables the object's button.
void setPressable(Object& o, bool on);
void setSpriteImage(Object& o, const ImagePtr& image);
// Tweens the widget's tint on real time.
void tintTo(Object& o, Color to, float seconds);

}  // namespace qb::ui
