/*
 * Shows text over a seat by handing it to a floating-text layer that is looked up by name on the
 * first frame; without that layer the component switches itself off.
 */
#include "partygames/collider_display_text.h"

#include "platform/core/engine.h"
#include "platform/ui/floating_text.h"

namespace qb::party {

void ColliderDisplayText::onFirstFrame() {
    Object* root = find(kLayerName);
    FloatingTexts* texts = root ? root->get<FloatingTexts>() : nullptr;
    if (!texts) {
        setEnabled(false);  // without the layer there is nothing to show on
        return;
    }
    layer_ = texts;
}

void ColliderDisplayText::show(const std::string& text, Vec4 color, float seconds, bool taunt) {
    FloatingTexts* texts = layer_.get();
    Object* t = target ? target.get() : &object();
    if (!texts || !t) return;
    // A copy is changed, so the layer's own motion stays as it is. A name does not rise; a taunt
    // starts one unit higher and keeps the layer's rise.
    FloatingTextMotion how = texts->motion;
    if (!taunt)
        how.riseUnitsPerSecond = 0;
    else
        how.worldOffset.y += 1.0f;
    texts->add(*t, text, Color(color.x, color.y, color.z, color.w), seconds, how);
}

void ColliderDisplayText::createHudTextZuq(const std::string& text, Vec4 color) {
    show(text, color, kNameSeconds, false);
}

void ColliderDisplayText::createHudTextZuqHumiliate(const std::string& text, Vec4 color) {
    show(text, color, kTauntSeconds, true);
}

}  // namespace qb::party
