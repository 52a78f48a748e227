#pragma once
// Tweens of widgets: fades, slides, scalings, colour and height changes on real
// time, so they run on when the game's time is slowed or stopped. A new tween
// replaces the running one on the same property of the same widget or object.
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace qb {

class Object;
class Widget;

namespace ui {

TweenHandle fade(Widget& w, float alpha, float seconds, Ease ease = Ease::Linear);
// Fades the widget on the object; an object without one is an error.
TweenHandle fade(Object& o, float alpha, float seconds, Ease ease = Ease::Linear);
TweenHandle tint(Widget& w, Color to, float seconds, Ease ease = Ease::Linear);
TweenHandle height(Widget& w, float to, float seconds, Ease ease = Ease::Linear);
TweenHandle slide(Object& o, Vec3 localPosition, float seconds, Ease ease = Ease::Linear);
TweenHandle scale(Object& o, Vec3 localScale, float seconds, Ease ease = Ease::Linear);

}  // namespace ui
}  // namespace qb
