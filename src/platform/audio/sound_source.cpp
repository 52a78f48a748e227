/*
 * Forwards play and stop requests to the engine's Audio system, passing the source itself as the
 * owner of what is played. A request does nothing while the source is inactive or when there is no
 * Audio system.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace qb {

Audio* SoundSource::audio() const {
    if (!activeAndEnabled()) return nullptr;
    return engine().findSystem<Audio>();
}

void SoundSource::play() {
    if (Audio* a = audio()) a->start(*this, clip, Audio::Slot::Main, 1);
}

void SoundSource::play(const Clip& c) {
    // Replaces the source's own clip, so a later play() without arguments repeats this one.
    clip = c;
    play();
}

void SoundSource::playOneShot(const Clip& c, float volumeScale) {
    if (Audio* a = audio()) a->start(*this, c, Audio::Slot::OneShot, volumeScale);
}

void SoundSource::stop() {
    if (Audio* a = audio()) a->stop(*this);
}

bool SoundSource::isPlaying() const {
    Audio* a = audio();
    return a && a->playing(*this);
}

void SoundSource::onEnable() {
    if (playOnEnable) play();
}

void SoundSource::onDisable() {
    // No longer active, so the system is reached directly.
    if (Audio* a = engine().findSystem<Audio>()) a->stop(*this);
}

}  // namespace qb
