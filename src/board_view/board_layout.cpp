/*
 * Computes cell centres and a board's size, centre and top, choosing the square or hexagonal
 * formula by kind. BoardCenter works from a size, so its flag must match the kind that size was
 * computed for.
 */
#include "board_view/board_layout.h"

#include "core/board_position.h"

namespace GameComponents {

using Packs::Vector2;
using Packs::Vector3;

Vector2 BoardLayout::CellIndexToLocalPosition(const LevelCell& cell) {
    switch (cell.cellTypeMap()) {
        case CellTypeMap::Square:
            return Packs::SquareCellCentre(cell.colIndex, cell.rowIndex);
        case CellTypeMap::Hexa:
            return Packs::HexCellCentre(cell.colIndex, cell.rowIndex);
    }
    return {0.0f, 0.0f};
}

Vector2 BoardLayout::BoardSize(const LevelData& level) {
    switch (level.cellTypeMap()) {
        case CellTypeMap::Square:
            return {static_cast<float>(level.col), static_cast<float>(level.row)};
        case CellTypeMap::Hexa:
            // Columns overlap, so only one counts a full unit: 5 columns by 6 rows give 4 * 0.725
            // + 1 = 3.9 by 5.196.
            return {static_cast<float>(level.col - 1) * kHexColumnStep + 1.0f,
                    static_cast<float>(level.row) * kHexRowStep};
    }
    return {0.0f, 0.0f};
}

Vector2 BoardLayout::BoardCenter(Vector2 boardSize, bool isHexa) {
    const float k = isHexa ? kHexRowStep : 1.0f;
    // Cell (0, 0) is centred on the origin and rows go down, hence the negative y: 5 by 5 squares
    // give (2, -2).
    return {(boardSize.x - 1.0f) * 0.5f, (k - boardSize.y) * 0.5f};
}

Vector3 BoardLayout::TopOfBoard(const LevelData& level) {
    switch (level.cellTypeMap()) {
        case CellTypeMap::Square:
            return {0.0f, 0.5f, 0.0f};
        case CellTypeMap::Hexa: {
            float top = 0.0f;
            for (const LevelCell& cell : level.cells) {
                const float y = CellIndexToLocalPosition(cell).y;
                if (y >= top) top = y;
            }
            // The lift equals half a row: an odd column's cell in row 0 is centred at 0.433,
            // giving 0.866.
            return {0.0f, top + kHexOddColumnLift, 0.0f};
        }
    }
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace GameComponents
