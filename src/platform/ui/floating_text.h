#pragma once
// Floating texts: labels that follow a 3D object's place on the canvas, rise and
// fade. The layer sits at the canvas's middle; deactivating it hides them all.
// Texts that stay where they are (names over heads) move apart when their
// objects come so close that they would run into each other.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/label.h"

namespace qb {

// Where a world point shows on the canvas, or nothing when it is behind the camera.
using CanvasProjector = std::function<std::optional<Vec2>(Vec3)>;

struct FloatingTextMotion {
    Vec3 worldOffset{0, 2, 0};  // above the followed object's origin
    float riseUnitsPerSecond = 60;
    float fadeSeconds = 0.4f;  // at the end of its life
    float fontSize = 34;
};

class FloatingTexts : public ComponentOf<FloatingTexts> {
public:
    CanvasProjector projector;
    FloatingTextMotion motion;

    // Shows `text` (plain, never markup) over `target` for `seconds` of real time.
    Label& add(Object& target, std::string text, Color color, float seconds);
    Label& add(Object& target, std::string text, Color color, float seconds, const FloatingTextMotion& how);
    void clear();
    size_t count() const { return items_.size(); }

    void onFrame() override;

private:
    struct Item {
        Ref<Object> target;
        Ref<Object> element;
        FloatingTextMotion how;
        float age = 0;
        float seconds = 0;
        Vec2 half{0};  // the text's half size, measured once: a text is set as it is added
    };
    void place(Item& item);
    void keepStillTextsApart();
    std::vector<Item> items_;
};

}  // namespace qb
