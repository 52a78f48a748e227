#pragma once
// Pops in, fades and removes its object after a while: start markers, shells'
// leftovers and detached effects clean up after themselves.
#include "platform/core/component.h"

namespace qb::content {

class SelfRemoval : public ComponentOf<SelfRemoval> {
public:
    float seconds = 1;  // game time before it goes
    void onEnable() override;
};

}  // namespace qb::content
