#pragma once
// The boxer's head: it tells a contact by the other's tag, and so far only looks.
#include <string>

#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

class HeadCollider : public ComponentOf<HeadCollider>, public Contact2DListener {
public:
    std::string tag;

    void onContactBegin2D(const Contact2D& c) override;
    bool lastContactMatched() const { return matched_; }

private:
    bool matched_ = false;
};

}  // namespace qb::proto
