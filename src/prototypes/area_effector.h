#pragma once
// A slowing zone in front of a goal ("areaEffectorRight" or
// "areaEffectorLeft"): the ball "Top" passes the first time; every later entry
// cuts its speed and rests the zone for a second.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

class areaEffector : public ComponentOf<areaEffector>, public Contact2DListener {
public:
    static constexpr const char* kBall = "Top";
    static constexpr const char* kRightZone = "areaEffectorRight";
    static constexpr const char* kLeftZone = "areaEffectorLeft";
    static constexpr float kSlowDivisor = 3.6f;
    static constexpr double kRestSeconds = 1;

    bool rightEffect = true, leftEffect = true;
    Ref<Object> hitObjRight, hitObjLeft;
    bool rightFirstHit_inNewRound = false, leftFirstHit_inNewRound = false;

    void onFirstFrame() override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    // `effect` is the zone's active flag and `entered` its first-entry flag.
    void ballEntered(Collider2D& ball, bool& effect, bool& entered, const char* routineName);
    Routine rest(bool& effect);
};

}  // namespace qb::proto
