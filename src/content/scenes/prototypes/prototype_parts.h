#pragma once
// What the four prototype scenes share: the way back to the party menu on
// Escape, the strip that names the keys, and a plain 2D figure part.
#include <string>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace qb {
class Scene;
class Body2D;
}  // namespace qb

namespace qb::content {

// Escape leaves a prototype for the party menu.
class LeaveToPartyMenu : public ComponentOf<LeaveToPartyMenu> {
public:
    void onFrame() override;
};

// The canvas of a prototype: its title at the top and a strip at the bottom
// that tells which keys play it; Escape is named there too.
Object& prototypeCanvas(Scene& s, const std::string& title, const std::string& keys);

// The sound player the prototypes call: the jump and the post hit.
void addSoundPlayer(Scene& s);

// A camera looking along +z at the x-y plane, `halfHeight` units above and
// below `centre`, over a sky, and a sun from the front.
Object& addPlaneCamera(Scene& s, Vec2 centre, float halfHeight);

// A solid block of a 2D figure or play field: a rounded box of `size` (x, y)
// and `depth`, drawn lit in `color`.
Object& block2d(Scene& s, Object* parent, const std::string& name, Vec2 size, Color color, Vec2 at,
                float depth = 0.6f);

// A body part: a block with its own 2D body and box, in the figure's group.
Body2D& part2d(Scene& s, Object& parent, const std::string& name, Vec2 size, Color color, Vec2 at, int group,
               float density = 1);

}  // namespace qb::content
