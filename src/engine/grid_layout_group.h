#pragma once
// GridLayoutGroup: places the active children in rows of `columns` cells of `cellSize`, from
// the top-left, `spacing` apart (x between columns, y between rows). Zero columns fit as many as
// the width inside the padding allows (at least one).

#include "core/vector2.h"
#include "engine/layout_group.h"

namespace Packs {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
  public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    int Columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns < 0 ? 0 : columns; }

    // Columns used for the current width.
    int EffectiveColumns() const;
    // Top-left corner of cell `index` relative to the node's top-left (y downwards).
    Vector2 CellOffset(int index) const;

    void ApplyLayout() override;

  private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    int columns_ = 0;
};

}  // namespace Packs
