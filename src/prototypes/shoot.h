#pragma once
// A gun: on its first frame it fires one copy of its bullet from where it stands.
#include "platform/core/component.h"

namespace qb::proto {

class Shoot : public ComponentOf<Shoot> {
public:
    Ref<Object> Bullet;  // a template with a 2D body

    void onFirstFrame() override;
};

}  // namespace qb::proto
