#pragma once
// CellShape: the outline of one board cell around its centre, in board units.
//
// Square cells are 1 x 1. Hexagonal cells are flat-topped hexagons 0.866 high whose width is pressed
// to the board's 0.725 column step, so that neighbouring cells share their slanted edges exactly.
// Edges follow the wall order of LevelCell: square 0 top, 1 right, 2 bottom, 3 left; hexagonal
// 0 top, 1 right-top, 2 right-bottom, 3 bottom, 4 left-bottom, 5 left-top.

#include <vector>

#include "board_view/mesh_data.h"
#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

struct CellEdge {
    Packs::Vector2 a;
    Packs::Vector2 b;
};

class CellShape {
  public:
    // The corners of the cell, counter-clockwise, around (0, 0); empty for an unknown kind.
    static std::vector<Packs::Vector2> Corners(CellTypeMap kind);
    // The edges of the cell in wall order, each running clockwise around the cell.
    static std::vector<CellEdge> Edges(CellTypeMap kind);
    // One edge as a bar of the given thickness (its ends lengthened by half of it so corners close).
    static void AddEdge(MeshData& mesh, const CellEdge& edge, float thickness);
    // The cell's area scaled around its centre (1 = the full cell).
    static void AddFill(MeshData& mesh, CellTypeMap kind, float scale);
};

}  // namespace GameComponents
