#pragma once
// What every seat controller of the party games shares: the frame sets, reads
// and calls these members on all seven kinds alike.
#include <string>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb {
class SoundSource;
class Animator;
}  // namespace qb

namespace qb::party {

class GameController;

class SeatController : public Component {
public:
    Ref<GameController> GM;
    std::string thisPlayerColor;
    std::string tankName;
    Ref<Object> tankControlButton;

    // The figure template (an inactive child) and the copy now in use, "SumoGuy".
    Ref<Object> DummySumoObject;
    Ref<Object> lastCreatedDummySumo;
    Vec3 sumoGuyScale{2.5f, 2.5f, 2.5f};
    Ref<Animator> a;

    Ref<SoundSource> st;

    virtual bool alive() const = 0;
    virtual void moveTank() = 0;
    virtual void stopTank() = 0;
    virtual void DestroyTank() = 0;
    virtual void scoreSumo() {}
    virtual void resetSumoPlayer() {}
    // Starts the bot's turn routine "AI_".
    virtual void startAI() = 0;
    // The run game's end: stop, and cheer when this seat won.
    virtual void stopForWin(bool /*won*/) {}
    // Where the seat's name floats, when that is not the seat itself (a push-car).
    virtual Object* hudAnchor() { return nullptr; }

protected:
    // Copies the figure template into a fresh child "SumoGuy" at the seat.
    void buildFigure();
    // Plays `clip` `times` at once on the seat's source, unless effects are off.
    void playEffect(const Clip& clip, int times = 1, float volume = 1) const;
    bool effectsOff() const;
};

}  // namespace qb::party
