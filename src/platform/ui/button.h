#pragma once
// A button: a control beside a widget (usually a sprite) whose collider makes
// it pressable. It tells listeners of its press, release and click, squashes
// while held, and may carry a key that presses it too; the key is shown on it
// until a touch is seen. Each finger is its own pointer, and a release always
// reaches the button that got the press.
#include <string>

#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace qb {

class Button : public ComponentOf<Button>, public PointerTarget {
public:
    std::string key;  // an SDL key name, "" for none
    Vec2 pressedScale{1.06f, 0.88f};

    template <class T>
    Button& onClick(T& target, void (T::*method)()) {
        click_.add(target, method);
        return *this;
    }
    template <class T, class P, class V>
    Button& onClick(T& target, void (T::*method)(P), V value) {
        click_.addBound(target, method, std::move(value));
        return *this;
    }
    Button& onClick(std::function<void()> f) {
        click_.add(std::move(f));
        return *this;
    }
    template <class T>
    Button& onPress(T& target, void (T::*method)()) {
        press_.add(target, method);
        return *this;
    }
    Button& onPress(std::function<void()> f) {
        press_.add(std::move(f));
        return *this;
    }
    template <class T>
    Button& onRelease(T& target, void (T::*method)()) {
        release_.add(target, method);
        return *this;
    }
    Button& onRelease(std::function<void()> f) {
        release_.add(std::move(f));
        return *this;
    }
    void clearListeners();

    bool held() const { return holds_ > 0; }
    Widget* widget() const;
    // Performs a click as a tap would, whatever covers the button.
    void click();

    // Presses by pointer or key; a click needs the release over the button.
    void pointerDown(const PointerInfo&) override { hold(); }
    void pointerUp(const PointerInfo&, bool over) override { letGo(over); }
    bool takesPointers() const override;
    void hold();
    void letGo(bool clicked);

    // The squash follows the hold on real time.
    void tickSquash(float realDt);

private:
    Listeners<> press_, release_, click_;
    int holds_ = 0;
    float squash_ = 0;  // 0 at rest, 1 fully squashed
};

// A switch: a click flips it. Its checkmark object shows while it is on.
class Toggle : public ComponentOf<Toggle>, public PointerTarget {
public:
    Ref<Object> checkmark;

    bool isOn() const { return on_; }
    // Sets the state; listeners hear of a change unless `quietly`.
    void set(bool on, bool quietly = false);

    template <class T>
    Toggle& onChange(T& target, void (T::*method)(bool)) {
        change_.add(target, method);
        return *this;
    }
    Toggle& onChange(std::function<void(bool)> f) {
        change_.add(std::move(f));
        return *this;
    }
    template <class T>
    Toggle& onChange(T& target, void (T::*method)()) {
        plainChange_.add(target, method);
        return *this;
    }

    void onCreate() override { showState(); }
    void pointerUp(const PointerInfo&, bool over) override {
        if (over) set(!on_);
    }
    bool takesPointers() const override;

private:
    void showState();
    bool on_ = false;
    Listeners<bool> change_;
    Listeners<> plainChange_;
};

}  // namespace qb
