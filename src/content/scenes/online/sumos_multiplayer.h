#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
// Online sumo: the sumo ring, the online match controller on "Game", four wrestler
// templates that each device creates its own copy of, and the online HUD.
void buildSumosMultiplayer(Scene& s);
}  // namespace qb::content
