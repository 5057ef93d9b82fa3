#pragma once
// StrokeWalk: the cells a pointer crosses between two of its samples, on the board's grid.
//
// The grid is the board layout's: square cells are 1 x 1 around (c, -r); hexagonal cells are
// flat-topped hexagons 0.866 high around (0.725 c, -0.866 r), odd columns raised 0.433, whose
// width is pressed to the 0.725 column step so that neighbours share their slanted edges. Every
// point of the plane lies in the outline of exactly one grid position (a point on an edge goes to
// the cell whose outline it is deeper in, the first candidate on a tie), and the grid goes on past
// the board: whether a position is a cell of the level is the caller's business.
//
// Walk lists the grid positions a segment runs through, in order, from the position of its start
// to that of its end; two consecutive ones always share an edge (a supercover of the segment).
// Where the segment runs exactly through a corner shared by four square cells, it takes one of
// the two cells beside the corner first, never the diagonal step: the one whose centre is nearer
// the segment, then the one the caller says the line may enter (from the current position, and
// from it into the diagonal one), then the one crossed by the earlier edge in wall order. Three
// hexagons meet at a corner; there the segment goes on into the one it continues in.
//
// Plain geometry: no board, no engine.

#include <functional>
#include <vector>

#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

struct GridPosition {
    int col = 0;
    int row = 0;
    constexpr bool operator==(const GridPosition&) const = default;
};

class StrokeWalk {
  public:
    // May the line step from one grid position into its neighbour (used at exact corners only).
    using CanEnter = std::function<bool(GridPosition from, GridPosition to)>;

    // Two exits of a cell closer than this along the segment, in board units, are one corner.
    static constexpr float kCornerTolerance = 1e-4f;
    // A segment crosses at most this many positions (a caller clips far pointers to its board).
    static constexpr int kMaxPositions = 4096;

    explicit StrokeWalk(CellTypeMap kind) : kind_(kind) {}

    CellTypeMap Kind() const { return kind_; }
    // The centre of a grid position (the layout's formula, for negative columns too).
    Packs::Vector2 Centre(GridPosition p) const;
    // The grid position whose outline holds the point.
    GridPosition PositionAt(Packs::Vector2 point) const;
    // The corners of a cell's outline around (0, 0), counter-clockwise (the board view draws the same).
    std::vector<Packs::Vector2> Corners() const;
    // The neighbour across an edge, in wall order (square: top, right, bottom, left; hexagonal: top,
    // right-top, right-bottom, bottom, left-bottom, left-top).
    GridPosition Neighbour(GridPosition p, int edge) const;
    int EdgeCount() const;

    // The grid positions from the one of `from` to the one of `to`, in the order the segment runs
    // through them; each shares an edge with the one before. Empty when a point is not a number.
    std::vector<GridPosition> Walk(Packs::Vector2 from, Packs::Vector2 to,
                                   const CanEnter& canEnter = {}) const;

    // Clips the segment to the box [low, high]; false when no part of it lies in the box.
    static bool ClipToBox(Packs::Vector2& from, Packs::Vector2& to, Packs::Vector2 low, Packs::Vector2 high);

  private:
    // How far the point lies outside the outline of a position (negative inside).
    float Excess(GridPosition p, Packs::Vector2 point) const;
    GridPosition PickAtCorner(GridPosition current, const std::vector<int>& edges, GridPosition beyond,
                              Packs::Vector2 from, Packs::Vector2 direction, const CanEnter& canEnter) const;

    CellTypeMap kind_;
};

}  // namespace GameComponents
