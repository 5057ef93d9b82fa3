/*
 * Checks the pure geometry of BoardLayout: cell positions, board size, centre and top, for square
 * and hexagonal grids. Levels come from TestLevels::Grid(rows, cols, kind), with kind 0 square and
 * 1 hexagonal. Row 0 lies at y = 0 and rows go down, so y is mostly negative.
 */
#include "board_view/board_layout.h"

#include <gtest/gtest.h>

#include "../level_data/level_builder.h"

namespace GameComponents {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Packs::Vector2 actual, Packs::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << actual;
    EXPECT_NEAR(actual.y, expected.y, kEps) << actual;
}

TEST(BoardLayoutTest, SquareFiveByFive) {
    LevelData level = TestLevels::Grid(5, 5, 0);
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells.front()), {0, 0});
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells[7]), {2, -1});  // row 1, col 2
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells.back()), {4, -4});
    const Packs::Vector2 size = BoardLayout::BoardSize(level);
    ExpectNear(size, {5, 5});
    ExpectNear(BoardLayout::BoardCenter(size, false), {2, -2});
    EXPECT_EQ(BoardLayout::TopOfBoard(level), Packs::Vector3(0, 0.5f, 0));
}

// Columns are 0.725 apart, rows 0.866, and odd columns are raised by half a row, 0.433.
TEST(BoardLayoutTest, HexFiveColumnsSixRows) {
    LevelData level = TestLevels::Grid(6, 5, 1);
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells[1]), {0.725f, 0.433f});  // c 1, r 0
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells[2]), {1.45f, 0.0f});     // c 2, r 0
    // Five columns per row make index 5 + 3 row 1, column 3: x = 3 * 0.725, y = one row down plus
    // the raise.
    ExpectNear(BoardLayout::CellIndexToLocalPosition(level.cells[5 + 3]), {2.175f, -0.866f + 0.433f});
    const Packs::Vector2 size = BoardLayout::BoardSize(level);
    // Width is four column steps plus one cell, 4 * 0.725 + 1 = 3.9; height is 6 * 0.866 = 5.196.
    ExpectNear(size, {3.9f, 5.196f});
    ExpectNear(BoardLayout::BoardCenter(size, true), {1.45f, -2.165f});
    EXPECT_NEAR(BoardLayout::TopOfBoard(level).y, 0.866f, kEps);
}

TEST(BoardLayoutTest, LockedHexCellStillCountsForTheTopOfTheBoard) {
    LevelData level = TestLevels::Grid(3, 2, 1);
    level.cells[1].isLocked = true;  // the only raised cell of row 0
    EXPECT_NEAR(BoardLayout::TopOfBoard(level).y, 0.866f, kEps);
    LevelData single = TestLevels::Grid(3, 1, 1);  // no odd column: the top is row 0's centre
    EXPECT_NEAR(BoardLayout::TopOfBoard(single).y, 0.433f, kEps);
}

TEST(BoardLayoutTest, UnknownCellKindSitsAtTheOrigin) {
    LevelCell cell;
    cell.SetGridPosition(4, 3, 3);
    cell.cellType = 7;
    // A kind that is neither square nor hexagonal gives the origin, whatever its grid position.
    ExpectNear(BoardLayout::CellIndexToLocalPosition(cell), {0, 0});
}

TEST(BoardLayoutTest, CentreWithoutLevelUsesSquareOffset) {
    // The square centre is ((w - 1) / 2, -(h - 1) / 2), so an empty size gives half a cell up and
    // left.
    ExpectNear(BoardLayout::BoardCenter({0, 0}, false), {-0.5f, 0.5f});
}

}  // namespace
}  // namespace GameComponents
