#pragma once
// The parts a tank and a combat seat share: body, barrel, ready shell, muzzle
// flash, explosions, shot pips, the marker and the name over the head.
#include "platform/core/math.h"

namespace qb {
class Scene;
class Object;
}  // namespace qb
namespace qb::party {
class GameController;
class ShooterSeat;
}  // namespace qb::party

namespace qb::content {

struct ShooterBody {
    Vec3 box;  // the collider, standing on the seat's origin
    float mass;
    Vec3 barrelAt;      // the barrel's place in the seat
    float shellRadius;  // and the shell's size
    float markerHeight;
};

// The seat object "Tank_k" with its body; `seat` is the controller already added.
Object& shooterSeatObject(Scene& s, int k, const ShooterBody& b);
// Wires the shared parts of a shooter seat under `barrel` and the seat.
void shooterParts(Scene& s, party::GameController& gm, party::ShooterSeat& seat, Object& barrel, int k,
                  const ShooterBody& b);

}  // namespace qb::content
