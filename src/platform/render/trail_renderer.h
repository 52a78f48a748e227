#pragma once
// A trail: the band its object has drawn behind it over the last `lifetime`
// seconds of game time, while it emits. Points stay where they were laid when
// the object is moved under another parent.
#include <deque>

#include "platform/render/line_renderer.h"

namespace qb {

class TrailRenderer : public LineRenderer {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<TrailRenderer>(*this); }

    float lifetime = 5;              // s a point stays
    float minVertexDistance = 0.2f;  // units between laid points
    bool emitting = true;

    void onFrame() override;
    size_t laidPoints() const { return laid_.size(); }

private:
    struct Laid {
        Vec3 at;
        double time;
    };
    std::deque<Laid> laid_;
};

}  // namespace qb
