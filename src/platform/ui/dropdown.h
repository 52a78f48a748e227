#pragma once
// A drop-down list: shows the chosen option; a click opens the list of options
// over everything else, a click on one chooses it, a click beside closes it.
// An option that is a key of the texts' table is shown in the current language.
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace qb {

class Dropdown : public WidgetOf<Dropdown>, public PointerTarget {
public:
    Dropdown();
    std::vector<std::string> options;
    Color boxColor;
    Ref<Label> captionLabel;  // made as a child "Label" when the scene sets none

    int value() const { return value_; }
    void setValue(int index, bool quietly = false);
    bool isOpen() const { return static_cast<bool>(list_); }
    void open();
    void close();

    template <class T>
    Dropdown& onChange(T& target, void (T::*method)(int)) {
        change_.add(target, method);
        return *this;
    }
    Dropdown& onChange(std::function<void(int)> f) {
        change_.add(std::move(f));
        return *this;
    }

    void onCreate() override;
    void onDisable() override { close(); }
    void pointerUp(const PointerInfo&, bool over) override;
    bool takesPointers() const override { return activeAndEnabled() && treeInteractable(); }
    void emit(DrawContext& ctx) override;
    void tick(float) override;

private:
    int value_ = 0;
    Ref<Object> list_;
    Listeners<int> change_;
};

}  // namespace qb
