#pragma once
// A picture that stands in for a button's key once the player has touched the
// screen: until then the key is shown on the button instead.
#include "platform/core/component.h"

namespace qb::kit {

class ShownAfterTouch : public ComponentOf<ShownAfterTouch> {
public:
    void onFrame() override;
};

}  // namespace qb::kit
