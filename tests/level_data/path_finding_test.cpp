#include "level_data/path_finding.h"

#include <gtest/gtest.h>

#include "level_builder.h"

using namespace GameComponents;
using TestLevels::AllCells;
using TestLevels::Ids;

TEST(PathFindingTest, ThreeByThreePrefersTheStartRowOrColumn) {
    auto level = TestLevels::Grid(3, 3);
    PathFinding finder;
    EXPECT_EQ(Ids(finder.GetPath(AllCells(level), 0, 8)), (std::vector<int>{0, 1, 2, 5, 8}));
    EXPECT_EQ(Ids(finder.GetPath(AllCells(level), 8, 0)), (std::vector<int>{8, 5, 2, 1, 0}));
}

TEST(PathFindingTest, EmptyAndTrivialCases) {
    auto level = TestLevels::Grid(3, 3);
    PathFinding finder;
    struct Case {
        const char* name;
        std::vector<int> cellIds;
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"neighbours", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, 5, {4, 5}},
        {"two-cell list", {3, 4}, 3, 4, {3, 4}},
        {"source is target", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, 4, {}},
        {"unreachable target", {0, 1, 8}, 0, 8, {}},
        {"target not in list", {0, 1, 2}, 0, 8, {}},
        {"single cell", {0}, 0, 0, {}},
        {"only around the start's row and column", {0, 3, 4, 7, 8}, 0, 8, {0, 3, 4, 7, 8}},
    };
    for (const auto& c : cases) {
        std::vector<const LevelCell*> cells;
        for (int id : c.cellIds) cells.push_back(level.FindCell(id));
        EXPECT_EQ(Ids(finder.GetPath(cells, c.from, c.to)), c.expected) << c.name;
    }
}

TEST(PathFindingTest, StepCosts) {
    auto level = TestLevels::Grid(3, 3);
    PathFinding finder;
    finder.GetPath(AllCells(level), 0, 8);                             // start cell 0
    EXPECT_EQ(finder.CostOf2Node(level.cells[0], level.cells[1]), 1);  // along row 0
    EXPECT_EQ(finder.CostOf2Node(level.cells[3], level.cells[6]), 1);  // along column 0
    EXPECT_EQ(finder.CostOf2Node(level.cells[4], level.cells[5]), 2);  // elsewhere
    EXPECT_EQ(finder.CostOf2Node(level.cells[0], level.cells[4]), PathFinding::COST_INFINITY);
    // Cost of the found path: 0->1->2 cost 1 each, then 2->5->8 cost 2 each.
    EXPECT_EQ(finder.costNode.at(8), 6);
    EXPECT_EQ(finder.passedNode.size(), 8u);
}

TEST(PathFindingTest, HexagonalNeighboursAndDiagonalCost) {
    auto level = TestLevels::Grid(3, 3, 1);
    PathFinding finder;
    // From 0 (row 0, col 0) to 2 (row 0, col 2): 0 -> 1 is an upper-right step that keeps row 0.
    EXPECT_EQ(Ids(finder.GetPath(AllCells(level), 0, 2)), (std::vector<int>{0, 1, 2}));
    // Column 1 is odd: 4 (row 1, col 1) -> 2 (row 0, col 2) is its upper-right neighbour.
    auto path = Ids(finder.GetPath(AllCells(level), 6, 2));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), 6);
    EXPECT_EQ(path.back(), 2);
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(level.FindCell(path[i - 1])->IsNearWithCell(path[i]));
    finder.GetPath(AllCells(level), 4, 0);
    // Odd column 1: the lower-left neighbour of 4 is 3, in the same row index, so the step is straight.
    EXPECT_EQ(finder.CostOf2Node(level.cells[4], level.cells[3]), 1);
    // Even column 0: 3 -> 7 (lower right) leaves both the start's row and its column.
    EXPECT_EQ(finder.CostOf2Node(level.cells[3], level.cells[7]), 2);
    EXPECT_EQ(finder.CostOf2Node(level.cells[4], level.cells[1]), 1);  // straight up column 1
}
