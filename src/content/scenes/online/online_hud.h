#pragma once
// The parts of the screen that the online sumo and the online run share.

namespace qb {
class Scene;
class Object;
class Engine;
}  // namespace qb
namespace qb::online {
class GameManager;
}

namespace qb::content {
// The object "Game": the online match controller with its network object and sounds.
online::GameManager& onlineGame(Scene& s, Object& camera);
// The four seat buttons with their "YOU" arrows and "OUT!" marks; the sumo's also
// walk its wrestler and carry a round-win box.
void onlineSeatButtons(Scene& s, Object& ui, online::GameManager& gm, bool sumo);
// The 3-2-1-GO signs over the waiting shade.
void onlineCountdown(Scene& s, Object& ui, online::GameManager& gm);
// The end panel with its menu and rematch buttons, and the rematch request panel.
void onlineEndPanel(Scene& s, Object& ui, online::GameManager& gm);
// The ping, the round banner, the chat and the fade; with `taunts`, the two taunt buttons.
void onlineTopBar(Scene& s, Object& ui, online::GameManager& gm, bool taunts);
// The creation function through which each device makes its own player on every member.
void registerColoredObject(Engine& engine);
}  // namespace qb::content
