#pragma once
// The shells of the tank and combat games: they explode on walls, crates,
// other shells and seats, and go by themselves when they hit nothing.
#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb {
class SoundSource;
}

namespace qb::party {

class Shell : public Component {
public:
    Ref<Object> shootParticle;  // the explosion, a child until it goes off
    Ref<SoundSource> s;
    Clip bulletBlownUp;
    float lifetime = 6;  // seconds of flight before a shell that hit nothing goes

    // The shell has left the barrel.
    void launched();
    void onContactBegin(const Contact& c) override;

private:
    void explode();
    bool exploded_ = false;
};

class TankBullet : public ComponentOf<TankBullet, Shell> {};
class CombatBullet : public ComponentOf<CombatBullet, Shell> {};

}  // namespace qb::party
