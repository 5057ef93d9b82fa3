#pragma once
// IBoardCursorView: the keyboard cursor on the board, a ring on one cell; drawn stronger while the
// keyboard holds a line end (the pen is down).

#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

class IBoardCursorView {
  public:
    virtual ~IBoardCursorView() = default;
    virtual void Show(Packs::Vector2 localPosition, CellTypeMap cellTypeMap, bool penDown) = 0;
    virtual void Hide() = 0;
};

}  // namespace GameComponents
