/*
 * Schedules its object's destruction `seconds` after it is enabled, so set `seconds` before then;
 * widgets also pop from 0.2 to full scale.
 */
#include "content/scenes/party/self_removal.h"

#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_tweens.h"

namespace qb::content {

void SelfRemoval::onEnable() {
    if (object().get<Widget>()) {
        object().setLocalScale(Vec3(0.2f));
        ui::scale(object(), Vec3(1), 0.25f, Ease::OutBack);
        ui::fade(object(), 1, 0.01f);
    }
    object().scene().destroy(object(), seconds);
}

}  // namespace qb::content
