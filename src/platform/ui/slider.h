#pragma once
// A slider: a track, its filled part and a knob that a pointer drags; and a
// progress bar, the same without the knob and the dragging.
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace qb {

class ProgressBar : public WidgetOf<ProgressBar> {
public:
    ProgressBar();
    float value = 0;  // 0..1
    Color trackColor;
    Color fillColor;
    bool outlined = true;  // an ink rim round the track
    void emit(DrawContext& ctx) override;
};

class Slider : public WidgetOf<Slider>, public PointerTarget {
public:
    Slider();
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Color trackColor;
    Color fillColor;
    float knobSize = 40;  // units

    float value() const { return value_; }
    float normalized() const;
    // Sets the value within the range; listeners hear of a change unless `quietly`.
    void setValue(float v, bool quietly = false);

    template <class T>
    Slider& onChange(T& target, void (T::*method)(float)) {
        change_.add(target, method);
        return *this;
    }
    template <class T>
    Slider& onChange(T& target, void (T::*method)()) {
        plainChange_.add(target, method);
        return *this;
    }
    Slider& onChange(std::function<void(float)> f) {
        change_.add(std::move(f));
        return *this;
    }

    void pointerDown(const PointerInfo& p) override { dragTo(p.position); }
    void pointerDrag(const PointerInfo& p) override { dragTo(p.position); }
    bool takesPointers() const override { return activeAndEnabled() && treeInteractable(); }
    void emit(DrawContext& ctx) override;
    Box defaultHitArea() const override;  // tall enough for the knob

private:
    void dragTo(Vec2 canvasPoint);
    float value_ = 0;
    Listeners<float> change_;
    Listeners<> plainChange_;
};

}  // namespace qb
