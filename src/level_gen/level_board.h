#pragma once
// Turns a level record into the solver's compact board: colour i of the board is the level's
// idLineColors[i]; a grid position without a cell, or with a locked cell, is a hole.

#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class LevelBoard {
  public:
    // False with a reason when the level cannot be solved as it stands: mixed or unknown cell kinds,
    // a cell outside the grid or listed twice, a bridge cell, a dot of an unlisted colour, a colour
    // without exactly one start and one end dot.
    static bool FromLevel(const GameComponents::LevelData& level, GridBoard& board, std::string& error);

    // The level's derived solution lines (level model), in the board's colour order.
    static SolutionPaths DerivedLines(const GameComponents::LevelData& level);
};

}  // namespace GameComponents
