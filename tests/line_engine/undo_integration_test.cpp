// The undo history driven by the real line engine, as the board controller drives it: a snapshot
// of the engine's lines after every committed stroke, and undo through ApplyData.

#include <gtest/gtest.h>

#include "line_engine/undo_helper.h"
#include "stroke_board.h"

using namespace GameComponents;

namespace {

class UndoIntegrationTest : public ::testing::Test {
  protected:
    UndoIntegrationTest() : board({"A . a", "B . b", "C . c"}) {
        LineProcess& engine = board.Start();
        engine.SubscribeOnFinishChangeLineOfColor(
            [this, &engine](int) { history.AddSnapshot(Snapshot(engine.GetLinesData())); });
    }
    void Undo() {
        auto restored = history.RestoreLastSnapshot();
        board.engine->ApplyData(restored ? &restored->LineCreated() : nullptr);
    }

    StrokeTest::StrokeBoard board;
    UndoHelper history;
};

TEST_F(UndoIntegrationTest, UndoReturnsToEachEarlierBoardAndFinallyAnEmptyOne) {
    ASSERT_TRUE(board.Run("d0 m1 u"));
    ASSERT_TRUE(board.Run("d3 m4 m5 u"));
    ASSERT_TRUE(board.Run("d1 m2 u"));              // carries on colour A to its end dot
    EXPECT_EQ(board.Lines(), "B:3 4 5 | A:0 1 2");  // the changed line moves to the end
    EXPECT_EQ(history.Count(), 3u);

    Undo();
    EXPECT_EQ(board.Lines(), "A:0 1 | B:3 4 5");
    Undo();
    EXPECT_EQ(board.Lines(), "A:0 1");
    Undo();
    EXPECT_EQ(board.Lines(), "");
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(UndoIntegrationTest, TappingADotTwiceAddsOneSnapshot) {
    ASSERT_TRUE(board.Run("d6 u"));
    ASSERT_TRUE(board.Run("d6 u"));
    EXPECT_EQ(history.Count(), 1u);
    Undo();
    EXPECT_EQ(board.Lines(), "");
}

TEST_F(UndoIntegrationTest, CuttingALineIsUndoneWithIt) {
    ASSERT_TRUE(board.Run("d0 m1 m2 u"));
    ASSERT_TRUE(board.Run("d3 m4 m1 u"));  // B runs over A's middle cell and cuts A
    const std::string cut = board.Lines();
    EXPECT_NE(cut, "A:0 1 2");
    Undo();
    EXPECT_EQ(board.Lines(), "A:0 1 2");
}

}  // namespace
