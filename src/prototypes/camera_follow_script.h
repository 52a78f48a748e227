#pragma once
// The chase camera: it hangs behind and above its target, easing towards the
// target's height and, when asked, its heading, and looks at it.
#include "platform/core/component.h"

namespace qb::proto {

class CameraFollowScript : public ComponentOf<CameraFollowScript> {
public:
    static constexpr const char* kPlayerTag = "Player";
    Ref<Object> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    bool includeRotationFollow = false;

    void onFrame() override;
};

}  // namespace qb::proto
