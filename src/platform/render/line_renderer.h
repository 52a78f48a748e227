#pragma once
// A polyline in world space drawn as a flat band that faces the camera.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class LineRenderer : public ComponentOf<LineRenderer> {
public:
    std::vector<Vec3> points;  // world space
    float width = 0.2f;
    Color color = Color::hex(0xF0503C);

    void setPositionCount(int n) { points.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void setPosition(int i, Vec3 p) {
        if (i >= 0 && static_cast<size_t>(i) < points.size()) points[static_cast<size_t>(i)] = p;
    }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qb
