#include "level_data/level_data.h"

#include <gtest/gtest.h>

#include "level_builder.h"

using namespace GameComponents;

namespace {
// Marks cells with a colour; the first id becomes the Start dot and the last the End dot unless
// dots are given.
void Paint(LevelData& level, int color, std::vector<int> ids) {
    for (int id : ids) level.FindCell(id)->idColor0 = color;
}
void Dot(LevelData& level, int id, DotType type) {
    level.FindCell(id)->activeDot = static_cast<int>(type);
}
}  // namespace

TEST(LevelDataTest, ListedChainIsKeptEvenWhenLonger) {
    // 3×3, colour 1 listed in level order 0,1,2,5,4,3 which is a chain from Start 0 to End 3.
    auto level = TestLevels::Grid(3, 3);
    level.idLineColors = {1};
    Paint(level, 1, {0, 1, 2, 3, 4, 5});
    // Level order is by id: 0,1,2,3,4,5 — not a chain (2 -> 3 is no step). Reorder cells so the
    // listing is 0,1,2,5,4,3.
    std::vector<LevelCell> reordered;
    for (int id : {0, 1, 2, 5, 4, 3, 6, 7, 8}) reordered.push_back(*level.FindCell(id));
    level.cells = reordered;
    Dot(level, 0, DotType::Start);
    Dot(level, 3, DotType::End);
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(1), (std::vector<int>{0, 1, 2, 5, 4, 3}));
}

TEST(LevelDataTest, OtherListingsBecomeTheShortestPath) {
    auto level = TestLevels::Grid(3, 3);
    level.idLineColors = {1, 2};
    // Colour 1 in id order 0,1,2,3,4,5 is no chain; the shortest path from Start 0 to End 3 is 0,3.
    Paint(level, 1, {0, 1, 2, 3, 4, 5});
    Dot(level, 0, DotType::Start);
    Dot(level, 3, DotType::End);
    // Colour 2: two neighbouring dots listed End first.
    Paint(level, 2, {6, 7});
    Dot(level, 6, DotType::End);
    Dot(level, 7, DotType::Start);
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(1), (std::vector<int>{0, 3}));
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(2), (std::vector<int>{7, 6}));
    EXPECT_EQ(level.mapLinesByColorIndex().size(), 2u);
}

TEST(LevelDataTest, BridgeCellBelongsToBothLines) {
    // 3×3: colour 0 runs down the middle column, colour 1 across the middle row through bridge 4.
    auto level = TestLevels::Grid(3, 3);
    level.idLineColors = {0, 1};
    for (auto& c : level.cells) c.idColor0 = 9;
    Paint(level, 0, {1, 4, 7});
    Paint(level, 1, {3, 5});
    level.FindCell(4)->isBridge = true;
    level.FindCell(4)->idColor1 = 1;
    Dot(level, 1, DotType::Start);
    Dot(level, 7, DotType::End);
    Dot(level, 3, DotType::Start);
    Dot(level, 5, DotType::End);
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(0), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(1), (std::vector<int>{3, 4, 5}));
}

TEST(LevelDataTest, HoleNeverJoinsALine) {
    // A locked cell left with the default colour 0 must not be routed through.
    auto level = TestLevels::Grid(2, 3);
    level.idLineColors = {0};
    level.FindCell(1)->isLocked = true;  // colour 0 by default
    Dot(level, 0, DotType::Start);
    Dot(level, 2, DotType::End);
    EXPECT_EQ(level.GetLineCellIdsByColorIndex(0), (std::vector<int>{0, 3, 4, 5, 2}));
}

TEST(LevelDataTest, ColourWithoutDotsHasNoLine) {
    auto level = TestLevels::Grid(2, 2);
    level.idLineColors = {0};
    EXPECT_TRUE(level.GetLineCellIdsByColorIndex(0).empty());
    EXPECT_TRUE(level.GetLineCellIdsByColorIndex(5).empty());
}

TEST(LevelDataTest, KindComesFromTheFirstCell) {
    EXPECT_EQ(TestLevels::Grid(2, 2, 1).cellTypeMap(), CellTypeMap::Hexa);
    EXPECT_EQ(TestLevels::Grid(2, 2, 0).cellTypeMap(), CellTypeMap::Square);
    EXPECT_EQ(LevelData{}.cellTypeMap(), CellTypeMap::Square);
}

TEST(LevelDataTest, LinesHandedOutStayPutWhenAnUnlistedColourIsAsked) {
    auto level = TestLevels::Grid(1, 3);
    level.idLineColors = {0};
    Dot(level, 0, DotType::Start);
    Dot(level, 2, DotType::End);
    const std::vector<int>& line = level.GetLineCellIdsByColorIndex(0);
    const int* first = line.data();
    EXPECT_TRUE(level.GetLineCellIdsByColorIndex(4).empty());
    EXPECT_EQ(line.data(), first);
    EXPECT_EQ(line, (std::vector<int>{0, 1, 2}));
}
