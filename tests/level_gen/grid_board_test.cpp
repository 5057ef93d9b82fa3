/*
 * Checks a board's geometry and movement rules on small boards with known answers. Cells are
 * numbered row by row and edges clockwise from the top, and Neighbour turns a cell and an edge
 * into a cell id or kNone. Stepping builds on this, with walls and locks taking steps away, and
 * dots are then checked for forming usable pairs.
 */
#include "level_gen/grid_board.h"

#include <gtest/gtest.h>

namespace GameComponents {
namespace {

TEST(GridBoardTest, SquareNeighboursFollowEdgeOrder) {
    const GridBoard b(GridKind::Square, 3, 3);
    const int centre = b.Id(1, 1);
    EXPECT_EQ(b.Neighbour(centre, 0), b.Id(0, 1));
    EXPECT_EQ(b.Neighbour(centre, 1), b.Id(1, 2));
    EXPECT_EQ(b.Neighbour(centre, 2), b.Id(2, 1));
    EXPECT_EQ(b.Neighbour(centre, 3), b.Id(1, 0));
    EXPECT_EQ(b.Neighbour(0, 0), GridBoard::kNone);
    EXPECT_EQ(b.Neighbour(0, 3), GridBoard::kNone);
}

// Edges 0 and 3 stay in their column, while the four slanted ones shift a row with column parity.
// Edge 1 from (1,1) climbs to row 0, but from (1,2) it stays in row 1, so both parities need their
// own rows here.
TEST(GridBoardTest, HexNeighboursDependOnColumnParity) {
    const GridBoard b(GridKind::Hexa, 4, 4);
    struct Case {
        int row, col, edge, nRow, nCol;
    };
    const Case cases[] = {
        // odd column sits higher
        {1, 1, 0, 0, 1},
        {1, 1, 1, 0, 2},
        {1, 1, 2, 1, 2},
        {1, 1, 3, 2, 1},
        {1, 1, 4, 1, 0},
        {1, 1, 5, 0, 0},
        // even column
        {1, 2, 0, 0, 2},
        {1, 2, 1, 1, 3},
        {1, 2, 2, 2, 3},
        {1, 2, 3, 2, 2},
        {1, 2, 4, 2, 1},
        {1, 2, 5, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Neighbour(b.Id(c.row, c.col), c.edge), b.Id(c.nRow, c.nCol))
            << "cell " << c.row << "," << c.col << " edge " << c.edge;
    }
    // Odd column in row 0: nothing above; even column in the last row: nothing below.
    for (int e : {0, 1, 5}) EXPECT_EQ(b.Neighbour(b.Id(0, 1), e), GridBoard::kNone);
    for (int e : {2, 3, 4}) EXPECT_EQ(b.Neighbour(b.Id(3, 2), e), GridBoard::kNone);
}

TEST(GridBoardTest, NeighbourhoodIsSymmetricThroughOppositeEdges) {
    for (GridKind kind : {GridKind::Square, GridKind::Hexa}) {
        const GridBoard b(kind, 5, 4);
        for (int cell = 0; cell < b.CellCount(); ++cell) {
            for (int e = 0; e < b.EdgeCount(); ++e) {
                const int n = b.Neighbour(cell, e);
                if (n == GridBoard::kNone) continue;
                // Opposite edges lie half the edge count apart. On the hex board edge 1 of (1,1)
                // leads to (0,2), and edge 4 of that even column leads back to (1,1).
                EXPECT_EQ(b.Neighbour(n, GridBoard::Opposite(e, b.EdgeCount())), cell);
            }
        }
    }
}

TEST(GridBoardTest, AWallOnEitherSideBlocksTheStep) {
    GridBoard b(GridKind::Square, 2, 1);
    EXPECT_TRUE(b.CanStepTo(0, 1));
    b.SetWall(0, 1, true);  // only the left cell's flag
    EXPECT_FALSE(b.CanStepTo(0, 1));
    EXPECT_FALSE(b.CanStepTo(1, 0));
    b.SetWall(0, 1, false);
    // Edge 3 of cell 1 is the same border as edge 1 of cell 0, seen from the other side.
    b.SetWall(1, 3, true);  // only the right cell's flag
    EXPECT_FALSE(b.CanStepTo(0, 1));
    EXPECT_FALSE(b.CanStepTo(1, 0));
    b.SetWall(1, 3, false);
    // Both wall flags are down again, so only the lock can refuse this step.
    b.SetLocked(1, true);
    EXPECT_FALSE(b.CanStepTo(0, 1));
}

TEST(GridBoardTest, DotsMustComeInStartEndPairs) {
    GridBoard b(GridKind::Square, 3, 1);
    b.SetDot(0, 0, GridBoard::kDotStart);
    std::string why;
    EXPECT_FALSE(b.DotsArePaired(&why));
    b.SetDot(2, 0, GridBoard::kDotEnd);
    EXPECT_TRUE(b.DotsArePaired());
    b.SetLocked(2, true);
    EXPECT_FALSE(b.DotsArePaired(&why));
    EXPECT_NE(why.find("locked"), std::string::npos);
}

}  // namespace
}  // namespace GameComponents
