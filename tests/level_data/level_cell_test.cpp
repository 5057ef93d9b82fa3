/*
 * Checks how a cell derives its row, column and neighbour ids from its id and the grid size, and
 * how wall flags decide whether a step between two cells is allowed. Lone cells come from the
 * local helper, and boards whose cells need each other come from TestLevels::Grid. Neighbour order
 * and edge order are the same, so an index into the neighbour list is also an index into
 * edgesLock. The tests share no state.
 */
#include "level_data/level_cell.h"

#include <gtest/gtest.h>

#include <limits>

#include "level_builder.h"

using namespace GameComponents;

namespace {
// The kind is set after the grid position, so the neighbour list has to follow the kind the cell
// has when the list is asked for.
LevelCell Cell(int id, int rows, int cols, int cellType) {
    LevelCell c;
    c.SetGridPosition(id, rows, cols);
    c.cellType = cellType;
    return c;
}
}  // namespace

// Hexagonal entries run top, upper right, lower right, bottom, lower left, upper left. Odd columns
// sit half a cell higher: in a 4-wide grid cell 5 (row 1, column 1) has 2 at its upper right and 6
// at its lower right, while cell 6 (column 2) has 7 and 11. -1 marks a side with no neighbour, and
// an unknown kind gives an empty list.
TEST(LevelCellTest, NeighbourMapsByKindAndPosition) {
    struct Case {
        const char* name;
        int rows, cols, cellType, id;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Square: top, right, bottom, left.
        {"square corner (0,0)", 3, 3, 0, 0, {-1, 1, 3, -1}},
        {"square centre", 3, 3, 0, 4, {1, 5, 7, 3}},
        {"square bottom right", 3, 3, 0, 8, {5, -1, -1, 7}},
        // Hexagonal 4×4: odd column 1 in row 0 has nothing above.
        {"hex odd column, row 0", 4, 4, 1, 1, {-1, -1, 2, 5, 0, -1}},
        {"hex odd column, middle", 4, 4, 1, 5, {1, 2, 6, 9, 4, 0}},
        {"hex even column, middle", 4, 4, 1, 6, {2, 7, 11, 10, 9, 5}},
        {"hex even column, last row", 4, 4, 1, 14, {10, 15, -1, -1, -1, 13}},
        {"hex even column 0, row 0", 4, 4, 1, 0, {-1, 1, 5, 4, -1, -1}},
        {"hex last column (odd), row 0", 4, 4, 1, 3, {-1, -1, -1, 7, 2, -1}},
        {"unknown kind has no entries", 3, 3, 7, 4, {}},
    };
    for (const auto& c : cases) {
        LevelCell cell = Cell(c.id, c.rows, c.cols, c.cellType);
        EXPECT_EQ(cell.DictNearCellIds(), c.expected) << c.name;
    }
}

TEST(LevelCellTest, GridRuleAndColumnZero) {
    // Row is id / cols and column is id % cols: 7 / 4 = 1, remainder 3. With no columns the
    // division is avoided: the id itself becomes the column and every side is -1.
    LevelCell c = Cell(7, 3, 4, 0);
    EXPECT_EQ(c.rowIndex, 1);
    EXPECT_EQ(c.colIndex, 3);
    LevelCell flat = Cell(5, 1, 0, 0);
    EXPECT_EQ(flat.rowIndex, 0);
    EXPECT_EQ(flat.colIndex, 5);
    EXPECT_EQ(flat.DictNearCellIds(), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(LevelCellTest, NeverItsOwnNeighbourAndNoneIsNoNeighbour) {
    LevelCell c = Cell(4, 3, 3, 0);
    EXPECT_FALSE(c.IsNearWithCell(4));
    EXPECT_FALSE(c.IsNearWithCell(-1));
    EXPECT_FALSE(c.IsNearWithCell(0));  // diagonal
    EXPECT_TRUE(c.IsNearWithCell(1));
    LevelCell corner = Cell(0, 3, 3, 0);
    EXPECT_FALSE(corner.IsNearWithCell(-1));  // off-board edges hold -1
}

// Lists of no or one flag are replaced by four or six clear flags, depending on the kind, and a
// set flag in them is lost. From two flags up the list is kept as it is, even when its length does
// not fit the kind.
TEST(LevelCellTest, ReNormalizeReplacesOnlyShortFlagLists) {
    struct Case {
        int cellType;
        std::vector<bool> before;
        std::vector<bool> after;
    };
    const Case cases[] = {
        {0, {}, {false, false, false, false}},
        {0, {true}, {false, false, false, false}},
        {1, {true}, {false, false, false, false, false, false}},
        {0, {true, false}, {true, false}},
        {0, {false, true, false, false, true, false}, {false, true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        LevelCell cell = Cell(0, 2, 2, c.cellType);
        cell.edgesLock = c.before;
        cell.ReNormalize();
        EXPECT_EQ(cell.edgesLock, c.after);
    }
}

TEST(LevelCellTest, WallRuleNeedsBothSidesClear) {
    auto level = TestLevels::Grid(1, 2);
    LevelCell& a = level.cells[0];
    LevelCell& b = level.cells[1];
    EXPECT_TRUE(CanStepBetween(a, b));
    a.edgesLock[1] = true;  // a's right edge
    EXPECT_FALSE(CanStepBetween(a, b));
    EXPECT_FALSE(CanStepBetween(b, a));
    // The first wall is cleared so that b's flag alone has to block the step, in both directions.
    a.edgesLock[1] = false;
    b.edgesLock[3] = true;  // b's left edge
    EXPECT_FALSE(CanStepBetween(a, b));
    EXPECT_FALSE(CanStepBetween(b, a));

    auto hex = TestLevels::Grid(3, 3, 1);
    // Cell 4 (row 1, col 1, odd) and its lower-left neighbour 6 (row 2, col 0): edge 4 faces edge 1.
    ASSERT_EQ(hex.cells[4].NearCellId(4), 3);
    // Cell 4 is in an odd column, so its lower-left neighbour lies in the same row: 1 × 3 + 0 = 3.
    // Seen from cell 3 it is the upper right, edge 1, and the wall is put on that side only.
    ASSERT_EQ(hex.cells[3].NearCellId(1), 4);
    hex.cells[3].edgesLock[1] = true;
    EXPECT_FALSE(CanStepBetween(hex.cells[4], hex.cells[3]));
    EXPECT_TRUE(CanStepBetween(hex.cells[4], hex.cells[5]));
    EXPECT_FALSE(CanStepBetween(hex.cells[4], hex.cells[8]));  // not a neighbour
}

TEST(LevelCellTest, InnerWallNeedsAWallAndAListing) {
    LevelCell c = Cell(0, 2, 2, 0);
    c.edgesLock = {true, false, true, false};
    // Holds edge numbers, unlike edgesLock, which has one flag per edge. Edge 9 below is in
    // neither list and must answer false without an out-of-range read.
    c.edgeLocksInner = {0, 1};
    EXPECT_TRUE(c.isInnerLockedEdge(0));
    EXPECT_FALSE(c.isInnerLockedEdge(1));  // listed, but no wall
    EXPECT_FALSE(c.isInnerLockedEdge(2));  // wall, not listed
    EXPECT_FALSE(c.isInnerLockedEdge(9));
}

// The facing edge is half a turn away: (3 + 2) % 4 = 1 and (5 + 3) % 6 = 2.
TEST(LevelCellTest, OppositeEdges) {
    EXPECT_EQ(LevelCell::OppositeEdge(0, 4), 2);
    EXPECT_EQ(LevelCell::OppositeEdge(3, 4), 1);
    EXPECT_EQ(LevelCell::OppositeEdge(1, 6), 4);
    EXPECT_EQ(LevelCell::OppositeEdge(5, 6), 2);
}

TEST(LevelCellTest, ExtremeIdsAndCountsDoNotOverflow) {
    // Ids and grid sizes come from level texts; the grid rule must stay defined at int's ends.
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    LevelCell low = Cell(kMin, 1, 1, 1);
    EXPECT_EQ(low.DictNearCellIds(), std::vector<int>(6, -1));
    LevelCell negativeCols = Cell(kMin, 2, -1, 0);
    EXPECT_EQ(negativeCols.DictNearCellIds(), std::vector<int>(4, -1));
    LevelCell high = Cell(kMax - 1, kMax, kMax, 0);  // a grid larger than int can number
    // The row below would have ids beyond int. Such a neighbour has to become -1; a sum that
    // wrapped round would show up as some other negative number.
    for (int near : high.DictNearCellIds()) EXPECT_TRUE(near == -1 || near >= 0);
    LevelCell wide = Cell(kMax, 1, kMax, 1);
    // The division gives row 1 although the grid has one row, so positions are not clamped to the
    // board.
    EXPECT_EQ(wide.rowIndex, 1);
    EXPECT_EQ(wide.colIndex, 0);
    EXPECT_FALSE(wide.IsNearWithCell(kMin));
}
