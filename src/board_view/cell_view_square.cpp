/*
 * Gives a square cell's edges their colours, with a red tint for inner walls.
 */
#include "board_view/cell_view_square.h"

namespace GameComponents {

Packs::Color CellViewSquare::InnerWallTint(Packs::Color c) {
    constexpr float k = 0.3f;
    // A grey wall of 0.5 becomes (0.65, 0.35, 0.35).
    return {c.r + (1.0f - c.r) * k, c.g + (0.0f - c.g) * k, c.b + (0.0f - c.b) * k, c.a + (1.0f - c.a) * k};
}

Packs::Color CellViewSquare::EdgeColor(std::size_t index, Packs::Color colorBorder) const {
    const int edge = static_cast<int>(index);
    // The mesh on display decides first; the cell's own flags only choose the tint.
    if (!IsWallEdge(index)) return colorBorder;
    const Packs::Color wall = WallColor(colorBorder, wallLighten);
    if (cell.HasWallOnEdge(edge) && cell.isInnerLockedEdge(edge)) return InnerWallTint(wall);
    return wall;
}

}  // namespace GameComponents
