/*
 * Answers which cells of a square or hexagonal grid touch and whether a line may pass between
 * them, and keeps the holes, walls and dots that decide it. Cells are numbered row by row, and
 * that number indexes the parallel arrays for locks, wall bits and dots. Neighbour does the
 * geometry; EdgeTowards and CanStep build on it, and CanStep adds locks and walls. The setters
 * don't check whether dots make sense, so DotsArePaired has to be asked once they are placed.
 */
#include "level_gen/grid_board.h"

#include <algorithm>

namespace GameComponents {

namespace {
// Row and column steps per edge: square; hexagonal odd column; hexagonal even column.
constexpr int kSquare[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
// On a hexagonal board 4 wide, edge 1 of cell 5 (row 1, column 1) leads to row 0, column 2, which
// is cell 2; edge 4 of cell 2, in an even column, leads back to 5.
constexpr int kHexOdd[6][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}};
constexpr int kHexEven[6][2] = {{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
}  // namespace

// Dot colours start at kNone because 0 is a real colour.
GridBoard::GridBoard(GridKind kind, int cols, int rows)
    : kind_(kind),
      cols_(cols),
      rows_(rows),
      locked_(static_cast<size_t>(cols * rows), 0),
      walls_(static_cast<size_t>(cols * rows), 0),
      dotColor_(static_cast<size_t>(cols * rows), kNone),
      dotKind_(static_cast<size_t>(cols * rows), 0) {}

int GridBoard::Neighbour(int cell, int edge) const {
    // Returning here also keeps an empty board from reaching the division by its zero width.
    if (cell < 0 || cell >= CellCount() || edge < 0 || edge >= EdgeCount()) return kNone;
    const int r = Row(cell);
    const int c = Col(cell);
    const int* step;
    if (kind_ == GridKind::Square) {
        step = kSquare[edge];
    } else {
        step = (c % 2 == 1) ? kHexOdd[edge] : kHexEven[edge];
    }
    const int nr = r + step[0];
    const int nc = c + step[1];
    // The column needs its own test: right of cell 3 on a board 4 wide, Id(0, 4) would give 4, the
    // first cell of the next row.
    if (nr < 0 || nr >= rows_ || nc < 0 || nc >= cols_) return kNone;
    return Id(nr, nc);
}

int GridBoard::EdgeTowards(int from, int to) const {
    for (int e = 0; e < EdgeCount(); ++e) {
        // Edges off the board also yield kNone, so without the second test a `to` of kNone would
        // match one of them.
        if (Neighbour(from, e) == to && to != kNone) return e;
    }
    return kNone;
}

bool GridBoard::CanStep(int cell, int edge) const {
    const int n = Neighbour(cell, edge);
    // The kNone test comes first because n is used as an index; it also shows that `cell` itself
    // is in range.
    if (n == kNone || locked_[cell] || locked_[n]) return false;
    // SetWall can mark one side only, so both cells' flags count.
    return !HasWall(cell, edge) && !HasWall(n, Opposite(edge, EdgeCount()));
}

bool GridBoard::CanStepTo(int from, int to) const {
    const int e = EdgeTowards(from, to);
    return e != kNone && CanStep(from, e);
}

int GridBoard::OpenCellCount() const {
    return static_cast<int>(std::count(locked_.begin(), locked_.end(), uint8_t{0}));
}

void GridBoard::SetWall(int cell, int edge, bool wall) {
    if (wall) {
        walls_[cell] = static_cast<uint8_t>(walls_[cell] | (1u << edge));
    } else {
        walls_[cell] = static_cast<uint8_t>(walls_[cell] & ~(1u << edge));
    }
}

void GridBoard::SetWallBetween(int cell, int edge, bool wall) {
    SetWall(cell, edge, wall);
    const int n = Neighbour(cell, edge);
    // At the board's rim there is no far side, and only the cell's own flag changes.
    if (n != kNone) SetWall(n, Opposite(edge, EdgeCount()), wall);
}

void GridBoard::SetDot(int cell, int color, int8_t kind) {
    dotColor_[cell] = color;
    dotKind_[cell] = kind;
}

void GridBoard::ClearDot(int cell) {
    dotColor_[cell] = kNone;
    dotKind_[cell] = 0;
}

// Gaps count too: dots of colours 0 and 2 alone give 3. A board without dots gives 0.
int GridBoard::ColorCount() const {
    int best = -1;
    for (int c : dotColor_) best = std::max(best, c);
    return best + 1;
}

bool GridBoard::DotsArePaired(std::string* why) const {
    const int k = ColorCount();
    std::vector<int> starts(static_cast<size_t>(k), 0), ends(static_cast<size_t>(k), 0);
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (dotColor_[cell] == kNone) continue;
        if (locked_[cell]) {
            if (why) *why = "a dot sits on a locked cell " + std::to_string(cell);
            return false;
        }
        if (dotKind_[cell] == kDotStart) {
            ++starts[dotColor_[cell]];
        } else if (dotKind_[cell] == kDotEnd) {
            ++ends[dotColor_[cell]];
        } else {
            if (why) *why = "a dot without start or end at cell " + std::to_string(cell);
            return false;
        }
    }
    // Catches colours skipped in the numbering as well, since their counts stay 0.
    for (int c = 0; c < k; ++c) {
        if (starts[c] != 1 || ends[c] != 1) {
            if (why)
                *why = "colour " + std::to_string(c) + " does not have exactly one start and one end dot";
            return false;
        }
    }
    return true;
}

}  // namespace GameComponents
