/*
 * Finds the shared sound player and plays its clips through one helper, which does nothing without
 * a sound source or a clip.
 */
#include "menu/effect_controller.h"

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"

namespace qb::menu {

effectController* effectController::find(Engine& engine) {
    Object* o = engine.findWithTag("effectSource");
    if (!o) o = engine.find("effectSource");
    return o ? o->get<effectController>() : nullptr;
}

void effectController::play(const Clip& clip, int times) {
    auto* source = object().get<SoundSource>();
    if (!source || clip.empty()) return;
    // The copies start together in one call, so a higher count layers the sound rather than
    // repeating it in turn.
    for (int i = 0; i < times; ++i) source->playOneShot(clip, 1);
}

void effectController::playPunch() {
    if (punchs.empty()) return;
    play(punchs[random().range(0, static_cast<int>(punchs.size()))], 3);
}

void effectController::PlayJump() {
    if (!isAvailableJump) return;
    play(Jump);
    startRoutine("jumpLock", jumpLock());
}

// Jumps during the 0.01 second lock stay silent, so near-simultaneous ones do not pile up.
Routine effectController::jumpLock() {
    isAvailableJump = false;
    co_await waitSeconds(kJumpLockSeconds);
    isAvailableJump = true;
}

}  // namespace qb::menu
