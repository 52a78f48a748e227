#pragma once
// The forty kits, drawn when first needed. A kit texture's upper half is the
// shirt, its lower half the shorts.
#include <array>

#include "menu/kit_lists.h"
#include "platform/render/image.h"

namespace qb::art {

// Kit k of seat `seat` (0 Blue .. 3 Red guard / Yellow): kit 0 is the seat's
// own colour, kits 1..39 are shared by all seats.
ImagePtr kitTexture(int seat, int kit);
// The four lists as the kit model and the dressing hold them.
menu::KitLists kitLists();
// A small flat picture of a kit for the shop.
ImagePtr kitSwatch(int kit, int seat = 0);

}  // namespace qb::art
