#pragma once
// What every seat controller of the party games shares: the frame sets, reads
// and calls these members on all seven kinds alike.
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb {
class SoundSource;
class Animator;
class RigidBody;
class Collider;
}  // namespace qb

namespace qb::party {

class GameController;

class SeatController : public Component {
public:
    Ref<GameController> GM;
    std::string thisPlayerColor;
    std::string tankName;
    Ref<Object> tankControlButton;
    Ref<RigidBody> m_Rigidbody;
    Ref<Object> deathParticleFX;
    Ref<Object> arrowIndicatorObj;
    bool rotateAvailable = true;  // the seat button is up
    bool rotateDirection = true;  // spin by plus the spin angle; the run seat's floor side

    // The figure template (an inactive child) and the copy now in use, "SumoGuy".
    Ref<Object> DummySumoObject;
    Ref<Object> lastCreatedDummySumo;
    Vec3 sumoGuyScale{2.5f, 2.5f, 2.5f};
    Ref<Animator> a;
    Vec3 SumoStartPosition{0};
    Quat SumoStartRotation{kIdentity};

    Ref<SoundSource> st;
    Clip sumoHitSumo, sumoWalkSound, scoreSumoSound, hitHurtSound;

    // Shots or attacks left, given back one per reload (tanks, combat, reflex).
    int currentAmmoCount = 5;
    float tankAmmoReloadSpeed = 0.5f;  // seconds per returned shot
    std::vector<Ref<Object>> ammoUIs;  // icon k-1 shows the k-th shot
    static constexpr int kFullAmmo = 5;

    virtual bool alive() const = 0;
    virtual void moveTank() = 0;
    virtual void stopTank() = 0;
    virtual void DestroyTank() = 0;
    virtual void scoreSumo();
    virtual void resetSumoPlayer() {}
    // Starts the bot's turn routine "AI_".
    virtual void startAI() {}
    // The run game's end: stop, and cheer when this seat won.
    virtual void stopForWin(bool /*won*/) {}
    // Where the seat's name floats, when that is not the seat itself (a push-car).
    virtual Object* hudAnchor() { return nullptr; }
    // The repeating win jump.
    void winAnimationPlay();
    // Online: whether this device drives the seat's network object (or the seat has none).
    bool ownedHere() const;

    void updateAmmoUI();
    Routine tankAmmoReload();

protected:
    virtual void setAlive(bool on) = 0;
    // Copies the figure template into a fresh child "SumoGuy" at the seat.
    void buildFigure();
    void recordStartPose();
    // Plays `clip` `times` at once on the seat's source, unless effects are off.
    void playEffect(const Clip& clip, int times = 1, float volume = 1) const;
    bool effectsOff() const;
    // The collider that stands for the seat's body (the first solid one).
    Collider* bodyCollider() const;
    void setButton(Object* button, bool pressable, float alpha) const;
    void setSpeedParameter(float v) const;
    void stillBody() const;
    // The wrestler-like seats' way out: figure falls, body stops, button dims.
    void putOut();
    // And back to the start pose with a fresh figure; the seat button too when asked.
    void putBack(bool withButton = false);
    Routine winAnimation();
    // Online: the seat k-1 of an object named "<game>_k_Multiplayer", or -1.
    int onlineSeat(const char* game) const;
    Routine checkSpammerFalse(float seconds);
};

}  // namespace qb::party
