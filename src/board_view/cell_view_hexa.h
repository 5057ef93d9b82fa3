#pragma once
// CellViewHexa: a hexagonal cell of the board: fill and six edges (top, right-top, right-bottom,
// bottom, left-bottom, left-top): grid lines in the border colour, walls in the wall colour.

#include "board_view/cell_view_base.h"

namespace GameComponents {

class CellViewHexa : public CellViewBase {
  public:
    CellViewHexa() = default;

  protected:
    Packs::Color EdgeColor(std::size_t index, Packs::Color colorBorder) const override {
        return IsWallEdge(index) ? WallColor(colorBorder, wallLighten) : colorBorder;
    }
    std::size_t EdgeCountOfKind() const override { return 6; }
};

}  // namespace GameComponents
