#pragma once
// CellViewHexa: a hexagonal cell of the board: fill and six edges (top, right-top, right-bottom,
// bottom, left-bottom, left-top), all in the border colour.

#include "board_view/cell_view_base.h"

namespace GameComponents {

class CellViewHexa : public CellViewBase {
  public:
    CellViewHexa() = default;

  protected:
    Packs::Color EdgeColor(std::size_t, Packs::Color colorBorder) const override { return colorBorder; }
    std::size_t EdgeCountOfKind() const override { return 6; }
};

}  // namespace GameComponents
