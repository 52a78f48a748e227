#include "platform/ui/floating_text.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace qb {

Label& FloatingTexts::add(Object& target, std::string text, Color color, float seconds) {
    return add(target, std::move(text), color, seconds, motion);
}

Label& FloatingTexts::add(Object& target, std::string text, Color color, float seconds,
                          const FloatingTextMotion& how) {
    Object& element = object().scene().create("Floating " + text, &object());
    Label& label = element.add<Label>();
    label.plain = true;
    label.setText(std::move(text));
    label.color = color;
    label.fontSize = how.fontSize;
    label.shrinkToFit = false;
    items_.push_back({Ref<Object>(target), Ref<Object>(element), how, 0, seconds});
    place(items_.back());
    return label;
}

void FloatingTexts::clear() {
    for (Item& item : items_)
        if (Object* e = item.element.get()) object().scene().destroy(*e);
    items_.clear();
}

void FloatingTexts::place(Item& item) {
    Object* element = item.element.get();
    Object* target = item.target.get();
    if (!element || !target) return;
    std::optional<Vec2> at = projector ? projector(target->position() + item.how.worldOffset) : std::nullopt;
    element->setActive(at.has_value() && target->active());
    if (!at) return;
    element->setLocalPosition({*at + Vec2(0, item.how.riseUnitsPerSecond * item.age), 0});
    float left = item.seconds - item.age;
    if (auto* label = element->get<Label>())
        label->alpha = item.how.fadeSeconds > 0 ? clamp01(left / item.how.fadeSeconds) : 1.0f;
}

void FloatingTexts::onFrame() {
    float dt = time().realDeltaTime;
    for (Item& item : items_) {
        item.age += dt;
        bool over = item.age >= item.seconds || !item.target;
        if (over) {
            if (Object* e = item.element.get()) object().scene().destroy(*e);
            item.element.reset();
            continue;
        }
        place(item);
    }
    std::erase_if(items_, [](const Item& i) { return !i.element; });
}

}  // namespace qb
