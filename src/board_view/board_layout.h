#pragma once
// BoardLayout: where a level's cells sit on the board plane. These formulas are the single source of
// cell positions: the board views, the board controller's hit test and the line engine all use them.
//
// Board units: x to the right, y upwards, a square cell is 1 unit wide. Square cell (c, r) sits at
// (c, -r); hexagonal cell (c, r) at (0.725 c, -0.866 r), odd columns raised by 0.433.

#include "core/vector2.h"
#include "level_data/level_data.h"

namespace GameComponents {

class BoardLayout {
  public:
    // Column spacing, row spacing and odd-column lift of hexagonal boards.
    static constexpr float kHexColumnStep = 0.725f;
    static constexpr float kHexRowStep = 0.866f;
    static constexpr float kHexOddColumnLift = 0.433f;

    // Centre of the cell by its own kind and grid indexes; (0, 0) for an unknown kind.
    static Packs::Vector2 CellIndexToLocalPosition(const LevelCell& cell);

    // Board size of a level: (col, row) for square boards, ((col - 1) 0.725 + 1, row 0.866) for
    // hexagonal ones; (0, 0) for an unknown kind.
    static Packs::Vector2 BoardSize(const LevelData& level);

    // Centre of a board of the given size: ((W - 1) / 2, (k - H) / 2) with k = 0.866 on hexagonal
    // boards and 1 otherwise.
    static Packs::Vector2 BoardCenter(Packs::Vector2 boardSize, bool isHexa);

    // The top of the board in board units, where the in-game bars anchor: (0, 0.5, 0) for square
    // boards; for hexagonal boards the highest cell centre (locked cells included, never below 0)
    // plus 0.433; (0, 0, 0) for an unknown kind.
    static Packs::Vector3 TopOfBoard(const LevelData& level);
};

}  // namespace GameComponents
