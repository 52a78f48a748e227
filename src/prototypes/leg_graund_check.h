#pragma once
// A boxer's leg: touching ground (tagged "ground") makes that leg stand.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

class LegGraundCheck : public ComponentOf<LegGraundCheck>, public Contact2DListener {
public:
    static constexpr const char* kGroundTag = "ground";
    bool LeftOrLeg = false;  // true: the left leg

    void onContactBegin2D(const Contact2D& c) override;
    void onContactEnd2D(const Contact2D& c) override;

private:
    void set(const Contact2D& c, bool onGround);
};

}  // namespace qb::proto
