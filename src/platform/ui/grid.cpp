/*
 * Numbers the active children in order and turns each number into a row and column by dividing by
 * the column count. Inactive children take no cell, so the later ones close up.
 */
#include "platform/ui/grid.h"

#include <algorithm>
#include <cmath>

namespace qb {

int Grid::columnCount() const {
    if (columns > 0) return columns;
    float pitch = cellSize.x + spacing.x;
    // The last column needs no spacing after it, hence the extra one added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. At least one column is kept, as
    // arrangeChildren() divides by the result.
    return std::max(1, static_cast<int>(std::floor((size.x + spacing.x) / std::max(1e-6f, pitch))));
}

void Grid::arrangeChildren() {
    Box b = box();
    int cols = columnCount();
    int i = 0;
    for (Object* child : object().children()) {
        if (!child->activeSelf()) continue;
        int row = i / cols, col = i % cols;
        Vec2 cell{b.min.x + cellSize.x * 0.5f + static_cast<float>(col) * (cellSize.x + spacing.x),
                  b.max.y - cellSize.y * 0.5f - static_cast<float>(row) * (cellSize.y + spacing.y)};
        // Children are placed from the middle of the grid's box, where their anchor sits.
        Vec2 offset = cell - b.center();
        Vec3 p = child->localPosition();
        // Written only when the place changes; the child's own z is kept.
        if (p.x != offset.x || p.y != offset.y) child->setLocalPosition({offset, p.z});
        ++i;
    }
}

}  // namespace qb
