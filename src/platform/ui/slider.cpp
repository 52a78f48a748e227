/*
 * Draws a bar filled from the left, on its own for progress and under a knob for a slider.
 * Dragging turns a pointer position into a fraction of the box, then into a value that is limited,
 * stored and announced to listeners. Drawing turns the stored value back into a fraction and
 * clamps it, because the limits are public and may have moved since the value was set.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/sprite.h"
#include "platform/ui/style.h"
#include "platform/ui/widgets.h"

namespace qb {

namespace {

constexpr float kRimUnits = 4;  // ink round a bar

// The bar: an optional ink rim, the track, then the fill from the left.
void emitBar(const DrawContext& ctx, const Box& b, float amount, Color track, Color fill, bool rim) {
    const style::Art& art = ctx.widgets.art();
    const auto& pill = art.pill;
    if (rim) {
        Box outer{b.min - Vec2(kRimUnits), b.max + Vec2(kRimUnits)};
        emitNineSlice(ctx, outer, style::kInk, pill.image, pill.border, outer.size().y / pill.image->height);
    }
    float pillUnits = b.size().y / static_cast<float>(pill.image->height);
    emitNineSlice(ctx, b, track, pill.image, pill.border, pillUnits);
    if (amount <= 0) return;
    // A fill narrower than its own height would lose its round ends; it grows from a dot.
    float width = std::max(b.size().y, b.size().x * amount);
    Box part{b.min, {b.min.x + width, b.max.y}};
    emitNineSlice(ctx, part, fill, pill.image, pill.border, pillUnits);
}

}  // namespace

ProgressBar::ProgressBar() : trackColor(style::kInk.withAlpha(0.6f)), fillColor(style::kGold) {
    size = {300, 32};
}

void ProgressBar::emit(DrawContext& ctx) {
    emitBar(ctx, box(), clamp01(value), trackColor.withAlpha(trackColor.a * color.a),
            fillColor.withAlpha(fillColor.a * color.a), outlined);
}

Slider::Slider() : trackColor(style::kTrack), fillColor(style::kOnline) {
    size = {300, 24};
    collider = true;
}

Box Slider::defaultHitArea() const {
    Box b = box();
    // A box 300 by 24 with a knob of 40 grows by 8 above and below, and by 20 at each side, where
    // the knob overhangs at the ends of its travel.
    float grow = std::max(0.0f, (knobSize - b.size().y) / 2);
    return {b.min - Vec2(knobSize / 2, grow), b.max + Vec2(knobSize / 2, grow)};
}

float Slider::normalized() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::setValue(float v, bool quietly) {
    // std::clamp needs its lower bound first, so reversed limits are put in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    // Stored before the listeners run, so a listener that reads value() gets the new number.
    value_ = v;
    if (quietly) return;
    change_.invoke(*this, "change", value_);
    plainChange_.invoke(*this, "change");
}

void Slider::dragTo(Vec2 canvasPoint) {
    Box b = box();
    // With limits 0 and 10, a point 75 units into a box 300 wide gives 0.25 and so 2.5. A point
    // past either end counts as that end.
    float t = clamp01((toLocal(canvasPoint).x - b.min.x) / std::max(1e-6f, b.size().x));
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::emit(DrawContext& ctx) {
    Box b = box();
    float t = clamp01(normalized());
    emitBar(ctx, b, t, trackColor, fillColor, false);
    Vec2 at{b.min.x + b.size().x * t, b.center().y};
    Box knob{at - Vec2(knobSize / 2), at + Vec2(knobSize / 2)};
    ctx.quad(knob, color, ctx.widgets.art().knob);
}

}  // namespace qb
