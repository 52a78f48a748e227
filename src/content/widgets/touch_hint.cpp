/*
 * Polls the input every frame and switches the widget's alpha between 0 and 1, leaving the object
 * active.
 */
#include "content/widgets/touch_hint.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/widget.h"

namespace qb::kit {

void ShownAfterTouch::onFrame() {
    auto* w = object().get<Widget>();
    Input* input = engine().findSystem<Input>();
    if (w && input) w->alpha = input->touchSeen() ? 1 : 0;
}

}  // namespace qb::kit
