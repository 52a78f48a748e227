#pragma once
// The kit a block figure wears: the one texture of its shirt, sleeves and shorts.
// It stands where a skinned mesh's material would.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb {
class MeshRenderer;
}

namespace qb::menu {

class FigureSkin : public ComponentOf<FigureSkin> {
public:
    std::vector<Ref<MeshRenderer>> garments;
    void setKit(const ImagePtr& kit);
    const ImagePtr& kit() const { return kit_; }

private:
    ImagePtr kit_;
};

}  // namespace qb::menu
