#include "partygames/seat_controller.h"

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"

namespace qb::party {

void SeatController::buildFigure() {
    Object* tmpl = DummySumoObject.get();
    if (!tmpl) return;
    tmpl->setActive(true);
    Object& copy = object().scene().instantiate(*tmpl, &object());
    copy.setName("SumoGuy");
    copy.setLocalScale(sumoGuyScale);
    copy.setLocalRotation(kIdentity);
    copy.setLocalPosition(Vec3(0));
    a = copy.getInChildren<Animator>();
    lastCreatedDummySumo = copy;
    tmpl->setActive(false);
}

bool SeatController::effectsOff() const { return settings().getInt("effectToggleStatus") != 0; }

void SeatController::playEffect(const Clip& clip, int times, float volume) const {
    if (effectsOff() || !st || clip.empty()) return;
    for (int i = 0; i < times; ++i) st->playOneShot(clip, volume);
}

}  // namespace qb::party
