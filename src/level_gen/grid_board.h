#pragma once
// A compact board for the solver and the generator: a grid of square or hexagonal positions, each
// open or locked (a hole), with an optional dot (colour index and start/end) and wall flags per edge.
//
// Neighbours and edge order are those of the level model: square edges 0 top, 1 right, 2 bottom,
// 3 left; hexagonal edges 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left,
// with odd columns half a cell higher than even ones. A line may step across an edge only when
// neither of the two cells carries a wall flag on its side of that edge.

#include <cstdint>
#include <string>
#include <vector>

namespace GameComponents {

enum class GridKind { Square = 0, Hexa = 1 };

class GridBoard {
  public:
    static constexpr int kNone = -1;
    static constexpr int8_t kDotStart = 1;
    static constexpr int8_t kDotEnd = 2;

    GridBoard() = default;
    GridBoard(GridKind kind, int cols, int rows);

    GridKind Kind() const { return kind_; }
    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    int CellCount() const { return cols_ * rows_; }
    int EdgeCount() const { return kind_ == GridKind::Square ? 4 : 6; }
    static int Opposite(int edge, int edgeCount) {
        return edge < edgeCount / 2 ? edge + edgeCount / 2 : edge - edgeCount / 2;
    }

    // Neighbour id across an edge, or kNone off the board (holes are still neighbours here).
    int Neighbour(int cell, int edge) const;
    // The edge of `from` that leads to `to`, or kNone when they are not neighbours.
    int EdgeTowards(int from, int to) const;
    // A line may step from `cell` across `edge`: the neighbour exists, both are open, no wall on
    // either side.
    bool CanStep(int cell, int edge) const;
    bool CanStepTo(int from, int to) const;

    bool IsOpen(int cell) const { return !locked_[cell]; }
    void SetLocked(int cell, bool locked) { locked_[cell] = locked ? 1 : 0; }
    int OpenCellCount() const;

    bool HasWall(int cell, int edge) const { return (walls_[cell] >> edge) & 1; }
    void SetWall(int cell, int edge, bool wall);
    // Sets or clears the flags on both sides of the edge.
    void SetWallBetween(int cell, int edge, bool wall);
    uint8_t WallMask(int cell) const { return walls_[cell]; }

    int DotColor(int cell) const { return dotColor_[cell]; }
    int8_t DotKind(int cell) const { return dotKind_[cell]; }
    void SetDot(int cell, int color, int8_t kind);
    void ClearDot(int cell);
    // Number of colours: one more than the largest dot colour.
    int ColorCount() const;

    // Whether every colour 0 … ColorCount()−1 has exactly one start and one end dot on open cells.
    bool DotsArePaired(std::string* why = nullptr) const;

    int Row(int cell) const { return cell / cols_; }
    int Col(int cell) const { return cell % cols_; }
    int Id(int row, int col) const { return row * cols_ + col; }

    bool operator==(const GridBoard&) const = default;

  private:
    GridKind kind_ = GridKind::Square;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> locked_;
    std::vector<uint8_t> walls_;
    std::vector<int> dotColor_;
    std::vector<int8_t> dotKind_;
};

}  // namespace GameComponents
