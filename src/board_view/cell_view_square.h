#pragma once
// CellViewSquare: a square cell of the board: fill and four edges (top, right, bottom, left). A wall
// that is also an inner wall of the cell is the wall colour tinted 30 % towards red.

#include "board_view/cell_view_base.h"

namespace GameComponents {

class CellViewSquare : public CellViewBase {
  public:
    CellViewSquare() = default;

    // The colour moved 30 % of the way towards opaque red, channel by channel.
    static Packs::Color InnerWallTint(Packs::Color colorBorder);

  protected:
    Packs::Color EdgeColor(std::size_t index, Packs::Color colorBorder) const override;
    std::size_t EdgeCountOfKind() const override { return 4; }
};

}  // namespace GameComponents
