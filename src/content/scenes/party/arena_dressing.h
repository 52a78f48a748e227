#pragma once
// Surroundings that make an arena a place: water, islands, trees, clouds, and
// the seat markers over the players.
#include "platform/core/component.h"

namespace qb {
class Scene;
class Object;
}  // namespace qb

namespace qb::content {

// A lagoon round an arena of `radius`: sea, sandbanks with palms, buoys, hills and clouds.
void lagoon(Scene& s, Object& parent, float radius);
// Bobs its object up and down over `height`.
class Bob : public ComponentOf<Bob> {
public:
    float height = 0;
    float amplitude = 0.15f;
    float rate = 4;  // radians a second
    void onFrame() override;
};

// A floating arrow in a seat's colour over a player, `height` above its origin.
Object& seatMarker(Scene& s, Object& parent, Color color, float height);

}  // namespace qb::content
