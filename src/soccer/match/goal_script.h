#pragma once
// The ball's goal and out triggers: entering one starts the matching routine
// of the match controller while goals and outs count.
#include "platform/core/component.h"

namespace qb::soccer {

class powerUps_;
class ballStart;

class goalScript : public ComponentOf<goalScript> {
public:
    Ref<powerUps_> u;
    Ref<ballStart> bs;
    int sayac = 0;             // "sayaç": counter of blue balls on the red goal's frame
    bool yereDegdimi = false;  // "yere değdi mi": did it touch the ground

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onContactBegin(const Contact& c) override;
};

}  // namespace qb::soccer
