/*
 * Checks the undo history and the snapshots it holds. A snapshot is a copy of a LineMap, compared
 * by line order, colour and cells within a tolerance. The history tests add snapshots and take
 * them back while a subscriber counts the change events, so a test can see both what is returned
 * and whether a change was reported.
 */
#include <gtest/gtest.h>

#include "line_engine/undo_helper.h"

using namespace GameComponents;
using Packs::Vector2;

namespace {

// Sets the lines in the order given; the equality cases need this to build maps that differ in
// order alone.
LineMap Map(std::initializer_list<std::pair<int, Line>> lines) {
    LineMap map;
    for (const auto& [color, line] : lines) map.Set(color, line);
    return map;
}

TEST(SnapshotTest, EqualityFollowsMapOrderColoursAndCells) {
    const LineMap base = Map({{0, {{0, 0}, {1, 0}}}, {1, {{0, -1}}}});
    struct Case {
        const char* what;
        LineMap other;
        bool same;
    };
    // Shifts of 0.01 and 0.015 still count as the same cell, one of 0.03 does not.
    const Case cases[] = {
        {"identical", base, true},
        {"within the cell tolerance", Map({{0, {{0.01f, 0}, {1, -0.015f}}}, {1, {{0, -1}}}}), true},
        {"just outside it", Map({{0, {{0.03f, 0}, {1, 0}}}, {1, {{0, -1}}}}), false},
        {"same lines in another order", Map({{1, {{0, -1}}}, {0, {{0, 0}, {1, 0}}}}), false},
        {"another colour", Map({{0, {{0, 0}, {1, 0}}}, {2, {{0, -1}}}}), false},
        {"a longer line", Map({{0, {{0, 0}, {1, 0}, {2, 0}}}, {1, {{0, -1}}}}), false},
        {"a line fewer", Map({{0, {{0, 0}, {1, 0}}}}), false},
        {"empty", LineMap(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Snapshot(base).IsSameAs(Snapshot(c.other)), c.same) << c.what;
    EXPECT_TRUE(Snapshot(LineMap()).IsSameAs(Snapshot(LineMap())));
}

TEST(SnapshotTest, IsACopyOfTheLines) {
    LineMap lines = Map({{0, {{0, 0}}}});
    Snapshot shot(lines);
    // Changes the source after the copy; a snapshot sharing its lines would now show 5, 5.
    lines.Set(0, {{5, 5}});
    EXPECT_EQ(shot.LineCreated().Find(0)->front(), Vector2(0, 0));
}

class UndoHelperTest : public ::testing::Test {
  protected:
    // Counts adds and undos alike, as both raise the same event.
    UndoHelperTest() {
        history.OnListSnapshotChanged.Subscribe([this] { ++changes; });
    }
    UndoHelper history;
    int changes = 0;
};

TEST_F(UndoHelperTest, EmptyHistoryRestoresNothingAndStaysQuiet) {
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.LastSnapshot(), nullptr);
    EXPECT_EQ(history.RestoreLastSnapshot(), nullptr);
    EXPECT_EQ(changes, 0);
}

TEST_F(UndoHelperTest, UndoStepsBackOneChangeAtATimeToAnEmptyBoard) {
    const LineMap one = Map({{0, {{0, 0}, {1, 0}}}});
    const LineMap two = Map({{0, {{0, 0}, {1, 0}}}, {1, {{0, -1}}}});
    history.AddSnapshot(Snapshot(one));
    history.AddSnapshot(Snapshot(two));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(history.LastSnapshot()->LineCreated(), two);

    // Drops the newest entry and returns the one that is now last, not the one dropped.
    auto back = history.RestoreLastSnapshot();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LineCreated(), one);
    EXPECT_TRUE(history.CanUndo());
    // Undoing the first change empties the board.
    EXPECT_EQ(history.RestoreLastSnapshot(), nullptr);
    // Null above came with a real undo: two adds and two undos make four changes. The next call
    // finds nothing to drop, so it also returns null but raises no event.
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(history.RestoreLastSnapshot(), nullptr);
    EXPECT_EQ(changes, 4);
}

TEST_F(UndoHelperTest, SnapshotEqualToTheLastIsNotAdded) {
    const LineMap one = Map({{0, {{0, 0}}}});
    history.AddSnapshot(Snapshot(one));
    history.AddSnapshot(Snapshot(one));
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(changes, 1);
    // Only the last one counts: A, B, A is three entries.
    history.AddSnapshot(Snapshot(Map({{1, {{0, 0}}}})));
    history.AddSnapshot(Snapshot(one));
    EXPECT_EQ(history.Count(), 3u);
}

TEST_F(UndoHelperTest, RestoredSnapshotStaysValidAfterTheHistoryMovesOn) {
    history.AddSnapshot(Snapshot(Map({{0, {{0, 0}}}})));
    history.AddSnapshot(Snapshot(Map({{1, {{1, 1}}}})));
    auto restored = history.RestoreLastSnapshot();
    // Drops the entry that restored points to, so the pointer itself must keep the snapshot alive.
    history.RestoreLastSnapshot();
    history.AddSnapshot(Snapshot(Map({{2, {{2, 2}}}})));
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->LineCreated().Contains(0));
}

TEST_F(UndoHelperTest, InterfaceSubscriptionsAddAndRemove) {
    IUndoHelper& undo = history;
    int seen = 0;
    auto h = undo.SubscribeOnListSnapshotChanged([&] { ++seen; });
    undo.AddSnapshot(Snapshot(Map({{0, {{0, 0}}}})));
    undo.UnsubscribeOnListSnapshotChanged(h);
    // This still changes the history, so seen would reach 2 if the handle had not ended the
    // subscription.
    undo.RestoreLastSnapshot();
    EXPECT_EQ(seen, 1);
}

}  // namespace
