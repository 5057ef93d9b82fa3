#pragma once
// ILineSession: what the line engine needs of the game session: the board cell list (each unlocked
// cell with its board position, in level cell order) and the persisted move counter of the open level.

#include "line_engine/board_cell_list.h"

namespace GameComponents {

class ILineSession {
  public:
    virtual ~ILineSession() = default;

    virtual const BoardCellList& listCellLevelGen() const = 0;
    virtual int CurrentMoveDrawLine() const = 0;
};

}  // namespace GameComponents
