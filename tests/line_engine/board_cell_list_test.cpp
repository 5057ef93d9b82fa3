/*
 * Checks how level cells become positioned entries and how those are found again by position, id
 * or dot. The first test builds the list from a parsed level; the others add entries by hand, to
 * get overlapping positions and a locked cell in a chosen order.
 */
#include "line_engine/board_cell_list.h"

#include <gtest/gtest.h>

#include "stroke_board.h"

using namespace GameComponents;

TEST(BoardCellListTest, CentresFollowTheLayout) {
    const LevelData square = StrokeTest::ParseBoard({". . .", ". # ."}, 0);
    const BoardCellList s = BoardCellList::FromLevel(square);
    ASSERT_EQ(s.size(), 5u);  // the hole has no entry
    EXPECT_EQ(s[3].levelCell().id, 3);
    EXPECT_EQ(s[4].levelCell().id, 5);
    // Id 5 in three columns is row 1, column 2; y falls as rows go down, hence (2, -1).
    EXPECT_EQ(s[4].position(), Packs::Vector2(2.0f, -1.0f));

    const LevelData hex = StrokeTest::ParseBoard({". . .", ". . ."}, 1);
    const BoardCellList h = BoardCellList::FromLevel(hex);
    EXPECT_EQ(h[0].position(), Packs::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(h[1].position().x, 0.725f);  // odd column raised
    EXPECT_FLOAT_EQ(h[1].position().y, 0.433f);
    EXPECT_FLOAT_EQ(h[4].position().x, 0.725f);
    EXPECT_FLOAT_EQ(h[4].position().y, -0.866f + 0.433f);
    EXPECT_FLOAT_EQ(h[5].position().x, 1.45f);
    EXPECT_FLOAT_EQ(h[5].position().y, -0.866f);
}

TEST(BoardCellListTest, LookUpsAnswerTheFirstMatchInListOrder) {
    const LevelData level = StrokeTest::ParseBoard({"A . a"}, 0);
    BoardCellList list;
    list.Add(level.cells[2], {5.0f, 5.0f});
    list.Add(level.cells[1], {5.01f, 5.0f});  // within reach of the same point
    list.Add(level.cells[1], {-0.99f, 0.0f});
    list.Add(level.cells[0], {0.0f, 0.0f});
    // Both entries are 0.005 away, so the one added first, cell 2, answers.
    EXPECT_EQ(list.FindByPosition({5.005f, 5.0f})->levelCell().id, 2);
    // Here cell 2 is 0.025 away and out of reach, while cell 1 at 0.015 still matches.
    EXPECT_EQ(list.FindByPosition({5.025f, 5.0f})->levelCell().id, 1);
    EXPECT_EQ(list.FindById(1)->position(), Packs::Vector2(5.01f, 5.0f));
    EXPECT_EQ(list.FindByPosition({-1.0f, 0.0f})->levelCell().id, 1);  // across a bucket edge
    EXPECT_EQ(list.FindByPosition({0.5f, 0.0f}), nullptr);
    EXPECT_EQ(list.FindDot(0, DotType::End)->levelCell().id, 2);
    EXPECT_EQ(list.FindDot(0, DotType::Start)->levelCell().id, 0);
    list.Clear();
    EXPECT_EQ(list.FindById(1), nullptr);
    EXPECT_EQ(list.FindByPosition({0.0f, 0.0f}), nullptr);
}

TEST(BoardCellListTest, LockedEntriesAreNeverFoundByPosition) {
    LevelData level = StrokeTest::ParseBoard({". ."}, 0);
    level.cells[0].isLocked = true;
    BoardCellList list;
    list.Add(level.cells[0], {0.0f, 0.0f});
    list.Add(level.cells[1], {0.01f, 0.0f});
    // The locked entry comes first and matches exactly, yet the search goes on to the open one.
    EXPECT_EQ(list.FindByPosition({0.0f, 0.0f})->levelCell().id, 1);
}
