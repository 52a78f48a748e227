#pragma once
// Plays clips for its object. `play` runs the source's own clip (music is a
// looping clip played this way); `playOneShot` starts a further voice each call,
// so several of one clip overlap. A disabled source plays nothing and stops what
// it played; a muted one plays on without being heard.
#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb {

class Audio;

class SoundSource : public ComponentOf<SoundSource> {
public:
    Clip clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed: 2 is an octave up
    bool loop = false;
    bool muted = false;
    bool playOnEnable = false;

    void play();  // the source's clip, from the start
    void play(const Clip& c);
    void playOneShot(const Clip& c, float volumeScale = 1);
    void stop();  // everything this source plays
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    Audio* audio() const;
};

}  // namespace qb
