/*
 * Keeps one label object per text, paired with the object it follows, its age and its own copy of
 * the motion. Each frame onFrame() ages the texts, destroys those that are over, puts the rest at
 * their target's projected place and then pushes still ones apart. That order matters: the pushing
 * starts from the places just worked out.
 */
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
    // The name is built here, before `text` is moved into the label below.
    Object& element = object().scene().create("Floating " + text, &object());
    Label& label = element.add<Label>();
    label.plain = true;
    label.setText(std::move(text));
    label.color = color;
    label.fontSize = how.fontSize;
    label.shrinkToFit = false;
    // The motion is copied, so a later change to the layer's `motion` affects new texts only.
    // Placing the text at once spares it a first frame away from its target. The caller may adjust
    // the returned label, but place() sets its alpha again each frame.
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
    // With no projector set, the text is treated as if its place were behind the camera: hidden,
    // though it goes on ageing.
    std::optional<Vec2> at = projector ? projector(target->position() + item.how.worldOffset) : std::nullopt;
    element->setActive(at.has_value() && target->active());
    if (!at) return;
    element->setLocalPosition({*at + Vec2(0, item.how.riseUnitsPerSecond * item.age), 0});
    // With a life of 2 s and a fade of 0.4 s, a text aged 1.8 s has 0.2 s left and shows at alpha
    // 0.5.
    float left = item.seconds - item.age;
    if (auto* label = element->get<Label>())
        label->alpha = item.how.fadeSeconds > 0 ? clamp01(left / item.how.fadeSeconds) : 1.0f;
}

void FloatingTexts::onFrame() {
    float dt = time().realDeltaTime;
    for (Item& item : items_) {
        item.age += dt;
        // A text also ends early when its target is gone.
        bool over = item.age >= item.seconds || !item.target;
        if (over) {
            if (Object* e = item.element.get()) object().scene().destroy(*e);
            // The empty reference marks the item for the erase after the loop; erasing here would
            // break the iteration over items_.
            item.element.reset();
            continue;
        }
        place(item);
    }
    std::erase_if(items_, [](const Item& i) { return !i.element; });
    keepStillTextsApart();
}

// Each pair of still texts whose boxes meet is pushed apart upright, the higher
// one up and the lower one down, by half the overlap each; a few rounds settle
// three or four names in a heap. Places are worked out afresh every frame, so
// the texts come back over their objects as those part.
void FloatingTexts::keepStillTextsApart() {
    struct Still {
        Object* element;
        Vec2 at, half;
    };
    std::vector<Still> still;
    for (Item& item : items_) {
        Object* e = item.element.get();
        Label* label = e ? e->get<Label>() : nullptr;
        if (!label || !e->active() || item.how.riseUnitsPerSecond != 0) continue;
        // Zero stands for not yet measured. Measuring waits for the first frame the text is
        // visible here, so changes made to the label right after add() still count.
        if (item.half == Vec2(0)) item.half = label->textSize() * 0.5f;
        still.push_back({e, Vec2(e->localPosition()), item.half});
    }
    constexpr int kRounds = 4;
    constexpr float kGap = 2;  // units kept between two texts
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < still.size(); ++i)
            for (size_t j = i + 1; j < still.size(); ++j) {
                Still& a = still[i];
                Still& b = still[j];
                Vec2 apart = glm::abs(a.at - b.at);
                // Boxes must overlap on both axes to be moved. With half heights of 20 and the gap
                // of 2 the reach is 42; centres 30 apart at the same x are pushed 6 each and end
                // 42 apart.
                Vec2 reach = a.half + b.half + Vec2(kGap);
                if (apart.x >= reach.x || apart.y >= reach.y) continue;
                float push = (reach.y - apart.y) * 0.5f;
                // At equal height the text added earlier goes up, so the choice stays the same
                // from frame to frame.
                Still& upper = a.at.y >= b.at.y ? a : b;
                Still& lower = &upper == &a ? b : a;
                upper.at.y += push;
                lower.at.y -= push;
                moved = true;
            }
        if (!moved) break;
    }
    for (Still& s : still) s.element->setLocalPosition({s.at, 0});
}

}  // namespace qb
