#pragma once
// Board positions: cell centres in board units. Two positions name the same cell when they lie
// within kSameCellTolerance of each other.

#include "core/vector2.h"

namespace Packs {

inline constexpr float kSameCellTolerance = 0.02f;

inline bool IsSamePosition(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b) <= kSameCellTolerance;
}

// Centre of the cell at (column, row) of a square board: (c, -r).
inline Vector2 SquareCellCentre(int col, int row) {
    return {static_cast<float>(col), static_cast<float>(-row)};
}

// Centre of the cell at (column, row) of a hexagonal board: (0.725 c, -0.866 r), odd columns raised 0.433.
inline Vector2 HexCellCentre(int col, int row) {
    float y = -0.866f * static_cast<float>(row);
    if (col % 2 == 1) y += 0.433f;
    return {0.725f * static_cast<float>(col), y};
}

}  // namespace Packs
