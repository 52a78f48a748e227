#pragma once
// Match dressing: puts the worn kits on the four seat figures of a party game.
#include "menu/kit_lists.h"
#include "platform/core/component.h"

namespace qb::menu {

class inGameCustomization : public ComponentOf<inGameCustomization> {
public:
    KitLists kits;  // Blue_formalar .. Yellow_formalar
    ImagePtr Red_forma1, Green_forma1, Yellow_forma1;

    void checkForms(Object* g1, Object* g2, Object* g3, Object* g4);
    void checkFormsMulti(Object* g1, Object* g2, Object* g3, Object* g4) { checkForms(g1, g2, g3, g4); }
};

}  // namespace qb::menu
