#pragma once
// The widgets every local party game shares: seat buttons with their scores,
// the countdown, tutorial, start and fail marks, the scored-by banner, the tips
// panel, the pause and end panels, the gold bar and the floating names.
#include <array>
#include <functional>
#include <string>

#include "partygames/seats.h"
#include "platform/ui/widget.h"

namespace qb {
class Scene;
class Object;
}  // namespace qb
namespace qb::party {
class GameController;
}

namespace qb::content {

struct PartyHudSpec {
    bool scores = true;        // score boxes beside the seat buttons
    float nameHeight = 3.75f;  // of the names over the seats, above their origins
    float nameSize = 30;       // their type, in canvas units
    // Where the tips panel rests: between the lower seat buttons, or as a low strip just
    // over the window's bottom, under a play area that reaches down between them.
    enum class Tip { BetweenLowerButtons, LowStrip } tip = Tip::BetweenLowerButtons;
    // Where a seat's marks stand: the arrow that points at its button until the first
    // press, with the tick that follows it, and the words of its start and of its fall.
    // On the middle's side above or below the button and aslant, or all beside it in its
    // row, where no score box stands, for a game whose play reaches over the buttons.
    enum class Marks { AboveOrBelow, Beside } marks = Marks::AboveOrBelow;
    // The seat buttons and their marks at this share of their size, nearer the corners,
    // for a game whose play fills the view's height and leaves only low bands above and
    // below it at 16:9. A taller window, as a 4:3 one, whose bands hold them at their
    // full size, shows them at it.
    float seatScale = 1;
    // The game's own controls, laid under the countdown and the pause and end panels.
    std::function<void(Object& ui)> controls;
};

// Where seat k's button sits: the corner whose key it carries.
struct SeatCorner {
    const char* key;
    int anchorCorner;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
};
const SeatCorner& seatCorner(int seat);
Anchor cornerAnchor(int corner);
// Which way from the corner the inner side lies.
Vec2 cornerInward(int corner);

// Builds the widgets under a fresh canvas "UI Root" and wires the frame's fields.
// Returns the canvas.
Object& buildPartyHud(Scene& s, party::GameController& gm, const PartyHudSpec& spec);

// The layer of the texts that float over players.
void floatingNames(Scene& s, Object& ui, float height = PartyHudSpec{}.nameHeight,
                   float size = PartyHudSpec{}.nameSize);

// Binds seat k's button to its seat controller (press moves, release stops).
void bindSeatButton(Object& button, party::GameController& gm, int seat);

}  // namespace qb::content
