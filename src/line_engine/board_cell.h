#pragma once
// BoardCell: one unlocked cell of the board together with its centre in board units.

#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

class BoardCell {
  public:
    BoardCell(const LevelCell& cell, Packs::Vector2 position) : cell_(&cell), position_(position) {}

    const LevelCell& levelCell() const { return *cell_; }
    Packs::Vector2 position() const { return position_; }

  private:
    const LevelCell* cell_;
    Packs::Vector2 position_;
};

}  // namespace GameComponents
