#pragma once
// The floating-text child of a seat: names over heads and taunts.
#include <string>

#include "platform/core/component.h"

namespace qb {
class FloatingTexts;
}

namespace qb::party {

class ColliderDisplayText : public ComponentOf<ColliderDisplayText> {
public:
    static constexpr const char* kLayerName = "HudTextLayer";  // the floating-text layer's root
    static constexpr float kNameSeconds = 10000;
    static constexpr float kTauntSeconds = 1;

    Ref<Object> target;  // what the text follows

    void onFirstFrame() override;
    void createHudTextZuq(const std::string& text, Vec4 color);
    void createHudTextZuqHumiliate(const std::string& text, Vec4 color);

private:
    void show(const std::string& text, Vec4 color, float seconds, bool taunt);
    Ref<FloatingTexts> layer_;
};

}  // namespace qb::party
