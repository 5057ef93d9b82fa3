/*
 * Checks how results of levels, boards and packs turn into points, award text and stored state.
 * The score store cases call its setters and use Earned to measure what a single call added to the
 * total and the award list. The rebuild cases put results straight into the stored maps and let
 * rank.Init derive the total from them. Cases about the file save through the storage, then open a
 * second Progress over the same folder and read from that.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progress/game_const.h"
#include "progress_fixture.h"

using namespace GameComponents;
using ProgressTests::Level;

namespace {

class ScoreTest : public ::testing::Test {
  protected:
    // Has to be declared before p, which is built from its path; members are constructed in
    // declaration order and destroyed in reverse.
    PackTests::TempFolder folder;
    ProgressTests::Progress p{folder.Path()};

    // Points and awards that one call added.
    std::pair<int, std::string> Earned(const std::function<void()>& action) {
        // The total is compared before and after instead of being reset, so a call can be measured
        // at any point of a test. The award text is emptied first because new awards are appended
        // to it.
        const int before = p.total.Value();
        p.awards.SetValue("");
        action();
        return {p.total.Value() - before, p.awards.Value()};
    }
};

TEST_F(ScoreTest, FirstWinEarnsPointsByBoardSize) {
    struct Case {
        int col, row;
        PassedEnum result;
        int points;
        const char* awards;
    };
    // The longer side decides the points: 4x8 earns the same 2 as 7x7, and 11x2 the same 4 as
    // 12x12. A perfect result adds a separate award of 1, so 8x10 gives 4 + 1 = 5. None earns
    // nothing and leaves the award text empty.
    const Case cases[] = {
        {5, 5, PassedEnum::Passed, 1, "|Completed level - 5x5 size:_1"},
        {6, 3, PassedEnum::Passed, 1, "|Completed level - 6x3 size:_1"},
        {7, 7, PassedEnum::Passed, 2, "|Completed level - 7x7 size:_2"},
        {4, 8, PassedEnum::Passed, 2, "|Completed level - 4x8 size:_2"},
        {9, 9, PassedEnum::Passed, 3, "|Completed level - 9x9 size:_3"},
        {8, 10, PassedEnum::PassedPerfect, 5, "|Completed level - 8x10 size:_4|Perfect level:_1"},
        {11, 2, PassedEnum::Passed, 4, "|Completed level - 11x2 size:_4"},
        {12, 12, PassedEnum::Passed, 4, "|Completed level - 12x12 size:_4"},
        {13, 13, PassedEnum::Passed, 5, "|Completed level - 13x13 size:_5"},
        {20, 6, PassedEnum::PassedPerfect, 7, "|Completed level - 20x6 size:_6|Perfect level:_1"},
        {5, 5, PassedEnum::None, 0, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new id for each case keeps every win a first win; with a shared id the later cases
        // would count as repeats and earn no level points.
        LevelData level = Level("L" + std::to_string(n++), c.col, c.row);
        auto [points, awards] = Earned([&] { p.scores.SetLevelScore(level, c.result); });
        EXPECT_EQ(points, c.points) << c.col << "x" << c.row;
        EXPECT_EQ(awards, c.awards);
        EXPECT_EQ(p.scores.GetLevelScore(level.id), c.result);
    }
}

TEST_F(ScoreTest, WinningAgainEarnsOnlyTheFirstPerfect) {
    LevelData level = Level("7", 6, 6);
    // The first win stays outside Earned because it takes the level points; the calls below
    // measure repeats only.
    p.scores.SetLevelScore(level, PassedEnum::Passed);
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(level, PassedEnum::Passed); }),
              std::make_pair(0, std::string()));
    // Improving a Passed result pays just the bonus. The bonus depends on the result stored at
    // that moment, which is why a repeated perfect win pays nothing.
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(level, PassedEnum::PassedPerfect); }),
              std::make_pair(1, std::string("|Perfect level:_1")));
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(level, PassedEnum::PassedPerfect); }).first, 0);
    // Won again without perfect: nothing earned, the stored result becomes Passed ...
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(level, PassedEnum::Passed); }).first, 0);
    EXPECT_EQ(p.scores.GetLevelScore("7"), PassedEnum::Passed);
    // ... so a later perfect win earns the bonus again.
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(level, PassedEnum::PassedPerfect); }).first, 1);
}

// One perfect win makes two separate additions, so a subscriber to the total is called twice and
// must not take a call for a whole win.
TEST_F(ScoreTest, EveryAdditionRaisesTheTotalsEvents) {
    int changes = 0;
    p.total.OnDataChanged.Subscribe([&](int) { ++changes; });
    p.scores.SetLevelScore(Level("a"), PassedEnum::PassedPerfect);
    EXPECT_EQ(changes, 2);  // level points, then the perfect bonus
}

TEST_F(ScoreTest, BoardsAndPacksEarnOnTheirFirstCompletion) {
    EXPECT_EQ(Earned([&] { p.scores.setBoardLevelComplete(4, 2, false); }).first, 0);
    EXPECT_FALSE(p.scores.isBoardLevelComplete(4, 2));
    EXPECT_TRUE(p.scores.BoardLevelDictionaryWin()->count("42"));  // false is stored too
    // The false stored above does not count as a completion, so the first true still earns its 25
    // points; only a repeated true earns nothing.
    EXPECT_EQ(Earned([&] { p.scores.setBoardLevelComplete(4, 2, true); }),
              std::make_pair(25, std::string("|Completed board:_25")));
    EXPECT_EQ(Earned([&] { p.scores.setBoardLevelComplete(4, 2, true); }).first, 0);
    EXPECT_TRUE(p.scores.isBoardLevelComplete(4, 2));

    EXPECT_EQ(Earned([&] { p.scores.SetIsCompletedPack(9, true); }),
              std::make_pair(100, std::string("|Completed package:_100")));
    EXPECT_EQ(Earned([&] { p.scores.SetIsCompletedPack(9, true); }).first, 0);
    p.scores.SetIsCompletedPack(3, true);
    // A pack stored as false is left out of the count: 9 and 3 are complete, 5 is not, which gives
    // 2.
    p.scores.SetIsCompletedPack(5, false);
    EXPECT_EQ(p.scores.CountCompletedPack(), 2);
}

TEST_F(ScoreTest, AStoredTotalAtTheTopOfTheRangeStaysThere) {
    // The total comes from a storage file; adding to the largest int must not wrap around.
    const int kMax = std::numeric_limits<int>::max();
    // Leaves room for a single point, so the perfect win below asks for more than an int can hold.
    // Signed overflow is undefined in C++, so the total has to be limited before the addition, not
    // corrected after it.
    p.total.SetValue(kMax - 1);
    p.scores.SetLevelScore(Level("big", 9, 9), PassedEnum::PassedPerfect);
    EXPECT_EQ(p.total.Value(), kMax);
    p.scores.SetIsCompletedPack(1, true);
    EXPECT_EQ(p.total.Value(), kMax);
    EXPECT_EQ(p.awards.Value(), "|Completed level - 9x9 size:_4|Perfect level:_1|Completed package:_100");
}

// A board's key is its two numbers written one after the other with nothing between them, so (12,
// 3) and (1, 23) share one entry. Completing either marks both as complete, and the second one
// then earns nothing.
TEST_F(ScoreTest, BoardKeysOfDifferentBoardsCanCollide) {
    EXPECT_EQ(GameConst::BoardKeySaveScore(12, 3), "123");
    EXPECT_EQ(GameConst::BoardKeySaveScore(1, 23), "123");
    p.scores.setBoardLevelComplete(12, 3, true);
    EXPECT_TRUE(p.scores.isBoardLevelComplete(1, 23));
    EXPECT_EQ(Earned([&] { p.scores.setBoardLevelComplete(1, 23, true); }).first, 0);
}

TEST_F(ScoreTest, PassedStatusOfListLevelIds) {
    p.scores.SetLevelScore(Level("perfect"), PassedEnum::PassedPerfect);
    p.scores.SetLevelScore(Level("passed"), PassedEnum::Passed);
    struct Case {
        std::vector<std::string> ids;
        PassedEnum expected;
    };
    // The lowest result in the list decides, wherever it stands: a level without a result gives
    // None even when a perfect one follows it. An empty list has nothing to lower the answer and
    // reads as PassedPerfect.
    const Case cases[] = {
        {{}, PassedEnum::PassedPerfect},
        {{"perfect"}, PassedEnum::PassedPerfect},
        {{"perfect", "passed"}, PassedEnum::Passed},
        {{"perfect", "never"}, PassedEnum::None},
        {{"passed", "never", "perfect"}, PassedEnum::None},
    };
    for (const auto& c : cases) EXPECT_EQ(p.scores.PassedStatusOfListLevelIds(c.ids), c.expected);
}

// Reading an id that was never stored is allowed and gives None, false or an empty string, so
// callers need no check for presence first.
TEST_F(ScoreTest, UnknownIdsReadAsDefaults) {
    EXPECT_EQ(p.scores.GetLevelScore("nope"), PassedEnum::None);
    EXPECT_FALSE(p.scores.isCompletedPack(1));
    EXPECT_FALSE(p.scores.IsReachAchievementPack(1));
    EXPECT_EQ(p.scores.IdLevelPlayingOfPack(1), "");
    p.scores.SetIdLevelPlayingOfPack(1, "1-4");
    EXPECT_EQ(p.scores.IdLevelPlayingOfPack(1), "1-4");
}

TEST_F(ScoreTest, ClearDataKeepsAchievementsAndTheTotal) {
    p.scores.SetLevelScore(Level("a"), PassedEnum::Passed);
    p.scores.setBoardLevelComplete(1, 1, true);
    p.scores.SetIsCompletedPack(1, true);
    p.scores.SetIdLevelPlayingOfPack(1, "a");
    p.scores.SetIsReachAchievementPack(5, true);
    const int total = p.total.Value();
    // Removes level, board and pack results and the level being played in each pack. Achievement
    // flags and the total stay, so levels won again after a reset add to the old total.
    p.scores.ClearData();
    EXPECT_EQ(p.scores.GetLevelScore("a"), PassedEnum::None);
    EXPECT_FALSE(p.scores.isBoardLevelComplete(1, 1));
    EXPECT_FALSE(p.scores.isCompletedPack(1));
    EXPECT_EQ(p.scores.IdLevelPlayingOfPack(1), "");
    EXPECT_TRUE(p.scores.IsReachAchievementPack(5));
    EXPECT_EQ(p.total.Value(), total);
    // Won again after the reset: earns again.
    EXPECT_EQ(Earned([&] { p.scores.SetLevelScore(Level("a"), PassedEnum::Passed); }).first, 1);
    // The reset reaches the file.
    p.storage.SaveData(false);
    // Opened over the same folder after the save, so the check below reads the file and not the
    // maps still held in memory by p.
    ProgressTests::Progress reread(folder.Path());
    EXPECT_FALSE(reread.scores.isCompletedPack(1));
}

TEST_F(ScoreTest, ResultsSurviveASaveAndALoad) {
    p.scores.SetLevelScore(Level("b"), PassedEnum::PassedPerfect);
    p.scores.SetIsReachAchievementPack(2, true);
    p.storage.SaveData(false);
    ProgressTests::Progress reread(folder.Path());
    EXPECT_EQ(reread.scores.GetLevelScore("b"), PassedEnum::PassedPerfect);
    EXPECT_TRUE(reread.scores.IsReachAchievementPack(2));
    EXPECT_EQ(reread.total.Value(), 3);
}

TEST_F(ScoreTest, ClearingTheAwardListStartsItAfresh) {
    p.scores.SetLevelScore(Level("a"), PassedEnum::Passed);
    // Drops the award of level a, so the text checked below holds only what came after the
    // clearing.
    p.rank.ClearStepEarnPostScore();
    p.scores.SetLevelScore(Level("b"), PassedEnum::Passed);
    EXPECT_EQ(p.awards.Value(), "|Completed level - 5x5 size:_1");
}

// The rebuild walks the results in the order they were first won, 60 to a tier.
class RebuildTest : public ScoreTest {
  protected:
    // Writes into the stored map without going through SetLevelScore, so no points are added and
    // the total is still 0 when rank.Init runs. That is the state in which Init rebuilds it.
    void Store(const std::string& id, PassedEnum result) {
        auto map = p.scores.ScoreDictionaryWin();
        (*map)[id] = static_cast<int>(result);
    }
};

// Positions 0 to 59 earn 1 each and position 60 starts the second tier with 2: 60 + 2 = 62. The
// rebuild raises the total without writing any award text.
TEST_F(RebuildTest, SixtyOnePassedResultsGiveSixtyTwo) {
    for (int i = 0; i < 61; ++i) Store("lvl" + std::to_string(i), PassedEnum::Passed);
    p.rank.Init();
    EXPECT_EQ(p.total.Value(), 62);
    EXPECT_EQ(p.awards.Value(), "");
}

TEST_F(RebuildTest, TiersPerfectBoardsAndPacks) {
    // 250 results: tiers 1, 2, 3, 4 for positions 0-59, 60-119, 120-179, 180+ (capped).
    for (int i = 0; i < 250; ++i)
        Store(std::to_string(i), i == 200 ? PassedEnum::PassedPerfect : PassedEnum::Passed);
    // Only true entries earn: board 11 adds 25 and pack 1 adds 100, while board 12, stored as
    // false, adds nothing.
    p.scores.BoardLevelDictionaryWin()->insert({"11", true});
    p.scores.BoardLevelDictionaryWin()->insert({"12", false});
    p.scores.CompletePackDictionaryWin()->insert({1, true});
    p.rank.Init();
    EXPECT_EQ(p.total.Value(), 60 * 1 + 60 * 2 + 60 * 3 + 70 * 4 + 1 + 25 + 100);
}

// The None entry earns nothing but holds position 0, so l0 to l58 fill positions 1 to 59 for 59
// points and l59 at position 60 earns 2. Were the order lost in the file, and None read back last,
// the sum would be 60.
TEST_F(RebuildTest, EntryOrderSurvivesTheFile) {
    // A None result still takes a position, so where it sits changes the total.
    Store("never", PassedEnum::None);
    for (int i = 0; i < 60; ++i) Store("l" + std::to_string(i), PassedEnum::Passed);
    p.storage.SaveData(true);
    ProgressTests::Progress reread(folder.Path());
    reread.rank.Init();
    EXPECT_EQ(reread.total.Value(), 59 + 2);
}

// A rebuild from the single result would give 1. Init leaves a total above zero as it is, so
// points already earned are not replaced by the estimate.
TEST_F(RebuildTest, KeepsAPositiveTotal) {
    Store("a", PassedEnum::Passed);
    p.total.SetValue(7);
    p.rank.Init();
    EXPECT_EQ(p.total.Value(), 7);
}

}  // namespace
