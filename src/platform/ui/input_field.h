#pragma once
// A text field. A click gives it the keyboard: it then takes every key but the
// back key, shows a caret, keeps to its maximum length and gives the keyboard
// back on Return or a press elsewhere. Its text is shown plain, never as markup.
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace qb {

class InputField : public WidgetOf<InputField>, public PointerTarget {
public:
    InputField();
    int maxLength = 0;  // characters; 0 for no limit
    std::string placeholder;
    bool masked = false;  // shows a star for each character (passwords)
    Color boxColor;
    Ref<Label> textLabel;  // made as a child "Text" when the scene sets none

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool focused() const { return focused_; }

    template <class T>
    InputField& onChange(T& target, void (T::*method)()) {
        change_.add(target, method);
        return *this;
    }
    InputField& onChange(std::function<void()> f) {
        change_.add(std::move(f));
        return *this;
    }
    template <class T>
    InputField& onSubmit(T& target, void (T::*method)()) {
        submit_.add(target, method);
        return *this;
    }
    InputField& onSubmit(std::function<void()> f) {
        submit_.add(std::move(f));
        return *this;
    }

    void onCreate() override;
    void pointerUp(const PointerInfo&, bool over) override;
    bool takesPointers() const override { return activeAndEnabled() && treeInteractable(); }
    void emit(DrawContext& ctx) override;
    void tick(float realDt) override;

    // Driven by the widget system while the field has the keyboard.
    void type(std::string_view utf8);
    void erase();
    void submit();
    void setFocused(bool on);

private:
    void show();
    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0;
    Listeners<> change_, submit_;
};

// The number of characters in UTF-8 text.
size_t utf8Length(std::string_view s);

}  // namespace qb
