#pragma once
// A grid: lays its active children out in cells, row by row from the top left
// of its box.
#include "platform/ui/widget.h"

namespace qb {

class Grid : public WidgetOf<Grid> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit the width

    void arrangeChildren() override;
    void emit(DrawContext&) override {}
    int columnCount() const;
};

}  // namespace qb
