#pragma once
// A kicker's foot sensor: while ground (tagged "Ground") stays in it, the
// kicker's left or right foot counts as standing.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

class PlayerController;

class GroundCheck : public ComponentOf<GroundCheck>, public Contact2DListener {
public:
    static constexpr const char* kGroundTag = "Ground";
    bool isLeft = false;

    void onTriggerStay2D(Collider2D& other) override;
    void onTriggerLeave2D(Collider2D& other) override;

private:
    void set(Collider2D& other, bool onGround);
};

}  // namespace qb::proto
