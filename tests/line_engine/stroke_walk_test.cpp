// The cells a pointer crosses between two samples, on square and hexagonal grids: every cell the
// segment runs through, in order, each sharing an edge with the one before; at an exact square
// corner one of the two cells beside it, never a diagonal step.

#include "line_engine/stroke_walk.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace GameComponents {
namespace {

using Packs::Vector2;

std::string Text(const std::vector<GridPosition>& cells) {
    std::string out;
    for (GridPosition p : cells)
        out += (out.empty() ? "" : " ") + std::to_string(p.col) + "," + std::to_string(p.row);
    return out;
}

bool AreNeighbours(const StrokeWalk& walk, GridPosition a, GridPosition b) {
    for (int k = 0; k < walk.EdgeCount(); ++k)
        if (walk.Neighbour(a, k) == b) return true;
    return false;
}

// Square centres: column c at x = c, row r at y = -r. Hexagonal: x = 0.725 c, y = -0.866 r, odd
// columns 0.433 higher; the middle corners of a hexagon lie 0.4833 left and right of its centre.
struct WalkCase {
    const char* name;
    CellTypeMap kind;
    Vector2 from;
    Vector2 to;
    const char* expected;  // "col,row ..." in walking order
};

const WalkCase kWalks[] = {
    {"square: within one cell", CellTypeMap::Square, {0.1f, -0.1f}, {0.3f, 0.2f}, "0,0"},
    {"square: a fast run along a row", CellTypeMap::Square, {0.0f, 0.0f}, {3.0f, 0.0f}, "0,0 1,0 2,0 3,0"},
    {"square: backwards up a column", CellTypeMap::Square, {2.1f, -3.2f}, {1.9f, 0.1f}, "2,3 2,2 2,1 2,0"},
    {"square: a shallow slant turns down between columns",
     CellTypeMap::Square,
     {0.0f, 0.0f},
     {3.0f, -1.2f},
     "0,0 1,0 1,1 2,1 3,1"},
    {"square: a diagonal just right of a corner",
     CellTypeMap::Square,
     {0.0f, 0.0f},
     {1.0f, -0.98f},
     "0,0 1,0 1,1"},
    {"square: a diagonal just below a corner",
     CellTypeMap::Square,
     {0.0f, 0.0f},
     {0.98f, -1.0f},
     "0,0 0,1 1,1"},
    {"square: exactly through corners, the earlier edge first",
     CellTypeMap::Square,
     {0.0f, 0.0f},
     {2.0f, -2.0f},
     "0,0 1,0 1,1 2,1 2,2"},
    {"square: exactly through a corner up and left",
     CellTypeMap::Square,
     {1.0f, -1.0f},
     {0.0f, 0.0f},
     "1,1 1,0 0,0"},
    {"square: a steep line through a corner",
     CellTypeMap::Square,
     {0.0f, 0.0f},
     {1.0f, -2.0f},
     "0,0 0,1 1,1 1,2"},
    {"square: off the board to the left and back in",
     CellTypeMap::Square,
     {-1.2f, 0.0f},
     {0.4f, 0.0f},
     "-1,0 0,0"},
    {"hexagonal: down a column", CellTypeMap::Hexa, {0.0f, 0.0f}, {0.0f, -2.598f}, "0,0 0,1 0,2 0,3"},
    {"hexagonal: along row 0 where its cells are",
     CellTypeMap::Hexa,
     {0.08f, 0.2f},
     {2.98f, 0.2f},
     "0,0 1,0 2,0 3,0 4,0"},
    {"hexagonal: a run just below the middle corners crosses the odd columns' lower cells",
     CellTypeMap::Hexa,
     {0.08f, -0.06f},
     {2.98f, -0.06f},
     "0,0 1,1 2,0 3,1 4,0"},
    {"hexagonal: centre to centre of a lower right neighbour",
     CellTypeMap::Hexa,
     {0.0f, 0.0f},
     {0.725f, -0.433f},
     "0,0 1,1"},
    {"hexagonal: through a corner of three, into the one it goes on in",
     CellTypeMap::Hexa,
     {0.2f, 0.1f},
     {0.7667f, -0.1f},
     "0,0 1,1"},
    {"hexagonal: a long slant",
     CellTypeMap::Hexa,
     {0.0f, 0.0f},
     {2.175f, -2.165f},
     "0,0 1,1 1,2 2,1 2,2 3,3"},
};

class StrokeWalkCases : public ::testing::TestWithParam<WalkCase> {};

TEST_P(StrokeWalkCases, CrossesEveryCellInOrderThroughSharedEdges) {
    const WalkCase& c = GetParam();
    const StrokeWalk walk(c.kind);
    const std::vector<GridPosition> cells = walk.Walk(c.from, c.to);
    EXPECT_EQ(Text(cells), c.expected);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), walk.PositionAt(c.from));
    EXPECT_EQ(cells.back(), walk.PositionAt(c.to));
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_TRUE(AreNeighbours(walk, cells[i - 1], cells[i])) << "step " << i << " is not through an edge";
}

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Segments, StrokeWalkCases, ::testing::ValuesIn(kWalks));

// At an exact corner the two cells beside it are equally near the segment; the walk takes the one
// the line may enter, from the current cell and on into the diagonal one.
TEST(StrokeWalkTest, AtAnExactCornerTakesTheCellTheLineCanEnter) {
    const StrokeWalk walk(CellTypeMap::Square);
    struct Case {
        const char* name;
        GridPosition refused;  // a cell the line may not enter
        const char* expected;
    };
    const Case cases[] = {
        {"the right one refused", {1, 0}, "0,0 0,1 1,1"},
        {"the lower one refused", {0, 1}, "0,0 1,0 1,1"},
        {"only the way on from the right one refused", {5, 5}, "0,0 1,0 1,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto canEnter = [&](GridPosition, GridPosition to) { return !(to == c.refused); };
        EXPECT_EQ(Text(walk.Walk({0.0f, 0.0f}, {1.0f, -1.0f}, canEnter)), c.expected);
    }
    // Into the right one, but not on from it into the diagonal: the lower one serves both steps.
    const auto noWayOn = [](GridPosition from, GridPosition to) {
        return !(from == GridPosition{1, 0} && to == GridPosition{1, 1});
    };
    EXPECT_EQ(Text(walk.Walk({0.0f, 0.0f}, {1.0f, -1.0f}, noWayOn)), "0,0 0,1 1,1");
    // Off a corner by more than the tolerance the geometry decides, whatever the line may enter.
    const auto refuseRight = [](GridPosition, GridPosition to) { return !(to == GridPosition{1, 0}); };
    EXPECT_EQ(Text(walk.Walk({0.0f, 0.0f}, {1.0f, -0.98f}, refuseRight)), "0,0 1,0 1,1");
}

TEST(StrokeWalkTest, PointsLieInTheOutlineOfTheirCell) {
    const struct {
        CellTypeMap kind;
        Vector2 point;
        GridPosition expected;
    } cases[] = {
        {CellTypeMap::Square, {0.49f, -0.49f}, {0, 0}},  // a corner of the cell, beyond the hit radius
        {CellTypeMap::Square, {2.51f, -1.2f}, {3, 1}},
        {CellTypeMap::Square, {-0.7f, 0.8f}, {-1, -1}},  // off the board: the grid goes on
        {CellTypeMap::Hexa, {0.46f, 0.0f}, {0, 0}},      // near its middle corner
        {CellTypeMap::Hexa, {0.5f, 0.05f}, {1, 0}},      // just past it, in the raised odd column
        {CellTypeMap::Hexa, {0.5f, -0.05f}, {1, 1}},
        {CellTypeMap::Hexa, {0.725f, 0.8f}, {1, 0}},      // the top of an odd column's first cell
        {CellTypeMap::Hexa, {-0.725f, 0.433f}, {-1, 0}},  // negative odd columns are raised too
    };
    for (const auto& c : cases) {
        const StrokeWalk walk(c.kind);
        EXPECT_EQ(walk.PositionAt(c.point), c.expected) << c.point;
        // The centre of every position lies in its own outline.
        EXPECT_EQ(walk.PositionAt(walk.Centre(c.expected)), c.expected);
    }
}

TEST(StrokeWalkTest, NeighboursFollowTheLevelsEdgeOrder) {
    // The walk's neighbours are the level model's, edge by edge, on both kinds of board and in both
    // kinds of hexagonal column.
    for (CellTypeMap kind : {CellTypeMap::Square, CellTypeMap::Hexa}) {
        const StrokeWalk walk(kind);
        for (int id : {6, 7}) {  // row 1 of a 5 x 3 board, an even and an odd column
            LevelCell cell;
            cell.SetGridPosition(id, 3, 5);
            cell.cellType = static_cast<int>(kind);
            const GridPosition p{cell.colIndex, cell.rowIndex};
            ASSERT_EQ(static_cast<int>(cell.DictNearCellIds().size()), walk.EdgeCount());
            for (int k = 0; k < walk.EdgeCount(); ++k) {
                const GridPosition n = walk.Neighbour(p, k);
                EXPECT_EQ(cell.NearCellId(k), n.row * 5 + n.col) << "cell " << id << " edge " << k;
                // The neighbour across edge k lies beyond that edge's side of the outline.
                const Vector2 mid = (walk.Centre(p) + walk.Centre(n)) * 0.5f;
                EXPECT_EQ(walk.PositionAt(mid + (walk.Centre(p) - mid) * 0.1f), p);
                EXPECT_EQ(walk.PositionAt(mid + (walk.Centre(n) - mid) * 0.1f), n);
            }
        }
    }
}

TEST(StrokeWalkTest, PointsThatAreNotNumbersWalkNowhere) {
    const StrokeWalk walk(CellTypeMap::Square);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(walk.Walk({nan, 0.0f}, {1.0f, 0.0f}).empty());
    EXPECT_TRUE(walk.Walk({0.0f, 0.0f}, {std::numeric_limits<float>::infinity(), 0.0f}).empty());
}

TEST(StrokeWalkTest, ClipToBoxKeepsThePartInside) {
    const Vector2 low{-1.0f, -4.0f}, high{4.0f, 1.0f};
    struct Case {
        Vector2 from, to;
        bool inside;
        Vector2 clippedFrom, clippedTo;
    } cases[] = {
        {{0, 0}, {2, -2}, true, {0, 0}, {2, -2}},       // wholly inside
        {{-6, 0}, {2, 0}, true, {-1, 0}, {2, 0}},       // from far left
        {{0, 6}, {0, -9}, true, {0, 1}, {0, -4}},       // through from top to bottom
        {{10, 10}, {20, 0}, false, {10, 10}, {20, 0}},  // never near
        {{-3, 0}, {0, 3}, false, {-3, 0}, {0, 3}},      // past the corner
    };
    for (const Case& c : cases) {
        Vector2 a = c.from, b = c.to;
        EXPECT_EQ(StrokeWalk::ClipToBox(a, b, low, high), c.inside) << c.from << " " << c.to;
        if (!c.inside) continue;
        EXPECT_NEAR(a.x, c.clippedFrom.x, 1e-5f);
        EXPECT_NEAR(a.y, c.clippedFrom.y, 1e-5f);
        EXPECT_NEAR(b.x, c.clippedTo.x, 1e-5f);
        EXPECT_NEAR(b.y, c.clippedTo.y, 1e-5f);
    }
}

}  // namespace
}  // namespace GameComponents
