// The per-level status beside the board controller, and the choice of the win screen.

#include "game_view/game_status_updater.h"

#include <gtest/gtest.h>

#include "game_view/show_win_caller.h"
#include "memory_storage.h"
#include "progress_fixture.h"
#include "session_fixtures.h"

namespace GameComponents {
namespace {

using GameViewTests::Level;

class StatusTest : public ::testing::Test {
  protected:
    StatusTest()
        : canUndo(&storage, "CanUndo", false),
          moves(&storage, "Moves", 0),
          bestMoveStr(&storage, "BestMoveStr", ""),
          countCompletePacks(&storage, "CountCompletePacks", 0),
          wins(&storage, "Wins", 0),
          perfectWins(&storage, "PerfectWins", 0),
          status({session, canUndo, moves, progress.bestMoves, bestMoveStr, countCompletePacks,
                  progress.scores, wins, perfectWins}) {
        session.RegisterGameView(&view);
        session.levelScoreStore = &progress.scores;
        status.txtCongratulation = "Well done";
        status.txtGotNew1Achievement = "New achievement";
        status.sendNotiAchievementEvent.Subscribe(
            [this](int id, const std::string& title, const std::string& message) {
                notices.push_back(std::to_string(id) + "|" + title + "|" + message);
            });
        GameViewInstance::Boards boards;
        for (int page = 0; page < 2; ++page) {
            for (int i = 0; i < 2; ++i) {
                boards[page].push_back(Level("p" + std::to_string(page) + "-" + std::to_string(i), page));
            }
        }
        // Two boards of two levels each, with board 0 being played. Choosing a board out of a pack
        // also puts the session in free play, which pack completion depends on.
        session.ChooseBoard(nullptr, boards, 0);
    }
    // The result is stored before TriggerWin because the completion check reads stored results;
    // the other way round, the last level of a pack would still count as open. The win counters
    // are not touched here, so tests that need them set them themselves.
    void Win(const LevelData& level, int withMoves) {
        progress.scores.SetLevelScore(level, PassedEnum::Passed);
        view.Show(level, true);
        moves.SetValue(withMoves);
        status.TriggerWin();
    }

    GameViewTests::MemoryStorage storage;
    GameViewTests::ProgressFixture progress;
    GameViewInstance session;
    GameViewTests::RecordingGameView view;
    Packs::SavedDataBoolObject canUndo;
    Packs::SavedDataIntObject moves;
    Packs::SavedDataStringObject bestMoveStr;
    Packs::SavedDataIntObject countCompletePacks;
    Packs::SavedDataIntObject wins;
    Packs::SavedDataIntObject perfectWins;
    // Members are constructed in declaration order, so the updater has to stay below the session,
    // the progress stores and the saved values it is built from.
    GameStatusUpdater status;
    std::vector<std::string> notices;
};

TEST_F(StatusTest, SetupResetsTheLevelStatusAndShowsTheBestMove) {
    struct Case {
        int stored;  // -1: none
        std::string shown;
    };
    // A stored 0 is shown like no record at all, so both give "--".
    for (const Case& c : {Case{-1, "--"}, Case{0, "--"}, Case{7, "7"}, Case{12, "12"}}) {
        // Each case has its own level id, so a best move stored by one case cannot be found by the
        // next.
        const LevelData level = Level("L" + std::to_string(c.stored), 0);
        if (c.stored >= 0) progress.bestMoves.SetBestMove(level.id, c.stored);
        // Both values are moved away from their defaults first, so the checks below prove a reset
        // and not just an untouched start.
        canUndo.SetValue(true);
        moves.SetValue(4);
        status.TriggerSetup(level);
        EXPECT_FALSE(canUndo.Value());
        EXPECT_EQ(moves.Value(), 0);
        EXPECT_EQ(bestMoveStr.Value(), c.shown) << c.stored;
    }
}

TEST_F(StatusTest, TheUndoFlagFollowsTheCurrentHistory) {
    UndoHelper history;
    struct HistoryView : GameViewTests::RecordingGameView {
        UndoHelper* history = nullptr;
        UndoHelper* CurrentUndoHelper() override { return history; }
    } withHistory;
    withHistory.history = &history;
    // The view has to be in place before TriggerSetup, since setup is where the updater picks up
    // the current history.
    session.RegisterGameView(&withHistory);
    status.TriggerSetup(Level("a", 0));

    LineMap lines;
    lines.Set(0, Line{{0, 0}, {1, 0}});
    history.AddSnapshot(Snapshot(lines));
    EXPECT_TRUE(canUndo.Value());
    // One snapshot was added and one is restored, which empties the history, so the flag goes back
    // to false.
    history.RestoreLastSnapshot();
    EXPECT_FALSE(canUndo.Value());

    // A new level's history takes over; the old one no longer drives the flag.
    UndoHelper next;
    withHistory.history = &next;
    status.TriggerSetup(Level("b", 0));
    // Setup left the flag false, so a change on the old history would show up here as true.
    history.AddSnapshot(Snapshot(lines));
    EXPECT_FALSE(canUndo.Value());
    next.AddSnapshot(Snapshot(lines));
    EXPECT_TRUE(canUndo.Value());
}

TEST_F(StatusTest, AWinRecordsTheLowestMoveCount) {
    const LevelData level = session.DictBoardInGroupLevels().at(0)[0];
    Win(level, 6);
    EXPECT_EQ(progress.bestMoves.GetBestMove(level.id), 6);
    // The sequence 6, 8, 4 covers a first record, a worse result that is ignored and a better one
    // that replaces it.
    Win(level, 8);
    EXPECT_EQ(progress.bestMoves.GetBestMove(level.id), 6);
    Win(level, 4);
    EXPECT_EQ(progress.bestMoves.GetBestMove(level.id), 4);
}

TEST_F(StatusTest, ThePackIsCompleteOnceEveryLevelOfEveryBoardHasAResult) {
    // This is a copy of the boards, so the levels can be used no matter what the wins do to the
    // session.
    const auto boards = session.DictBoardInGroupLevels();
    Win(boards.at(0)[0], 2);
    Win(boards.at(0)[1], 2);
    Win(boards.at(1)[0], 2);
    // Three of the four levels have a result: board 0 is finished, but the pack is not.
    EXPECT_FALSE(progress.scores.isCompletedPack(7));
    EXPECT_TRUE(notices.empty());

    Win(boards.at(1)[1], 2);
    EXPECT_TRUE(progress.scores.isCompletedPack(7));
    // The notice carries the pack's id, 7, followed by the two texts set in the fixture.
    EXPECT_EQ(notices, std::vector<std::string>{"7|Well done|New achievement"});
    EXPECT_EQ(countCompletePacks.Value(), 1);

    Win(boards.at(1)[1], 2);  // already complete: no second notice
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(StatusTest, PackCompletionIsOnlyTrackedInFreePlay) {
    const auto boards = session.DictBoardInGroupLevels();
    // Only the mode changes; the boards chosen in the fixture are the same ones that complete the
    // pack in free play.
    session.SetCurrentPlayMode(Packs::PlayMode::DailyPuzzle);
    for (const auto& [page, levels] : boards)
        for (const LevelData& level : levels) Win(level, 2);
    EXPECT_FALSE(progress.scores.isCompletedPack(7));

    // All four levels have results by now, so what prevents completion here is the lack of pack
    // boards, not an open level.
    session.ChooseModeBoard(Packs::PlayMode::FreePlay, {});
    Win(Level("solo", 0), 2);
    EXPECT_FALSE(progress.scores.isCompletedPack(7)) << "no boards known: nothing to complete";
}

TEST_F(StatusTest, WinCountAchievements) {
    // Each entry holds an id, a goal, whether the goal counts perfect wins, and the message of its
    // notice.
    status.winCountAchievementStores = {
        {1, 2, false, "Two wins"},
        {2, 1, true, "One perfect win"},
        {3, 5, false, "Five wins"},
    };
    const LevelData level = Level("x", 9);
    // Without pack boards no pack can be completed, so each change of countCompletePacks below
    // comes from an achievement.
    session.ChooseModeBoard(Packs::PlayMode::FreePlay, {});

    wins.SetValue(1);
    Win(level, 3);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(countCompletePacks.Value(), 0);

    // This reaches the goal of 1 for id 2, while wins is still 1 and below the goals of 2 and 5.
    perfectWins.SetValue(1);
    Win(level, 3);
    EXPECT_TRUE(progress.scores.IsReachAchievementPack(2));
    EXPECT_TRUE(notices.empty()) << "perfect-win goals are granted without a notice";
    EXPECT_EQ(countCompletePacks.Value(), 1);

    // Two wins meet the goal of id 1 exactly, so reaching the number is enough; id 3 still needs
    // five.
    wins.SetValue(2);
    Win(level, 3);
    EXPECT_TRUE(progress.scores.IsReachAchievementPack(1));
    EXPECT_FALSE(progress.scores.IsReachAchievementPack(3));
    EXPECT_EQ(notices, std::vector<std::string>{"1|Well done|Two wins"});
    EXPECT_EQ(countCompletePacks.Value(), 2);

    Win(level, 3);  // reached goals are not granted twice
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(countCompletePacks.Value(), 2);
}

class FixedTops : public ICloudScoreManager {
  public:
    explicit FixedTops(std::size_t n) : count(n) {}
    std::size_t CachedTopCount() const override { return count; }
    std::size_t count;
};

TEST(ShowWinCallerTest, FullScreenNeedsCachedTopsAndMoreThanFourWins) {
    GameViewTests::MemoryStorage storage;
    Packs::SavedDataIntObject wins(&storage, "Wins", 0);
    struct Case {
        int wins;
        int tops;  // -1: no leaderboard client
        bool full;
    };
    // 4 against 5 wins pins the threshold. The next two cases have enough wins but no cached tops
    // or no client, and the last shows that a single top is enough.
    const Case cases[] = {{5, 3, true}, {4, 3, false}, {5, 0, false}, {5, -1, false}, {40, 1, true}};
    for (const Case& c : cases) {
        // A negative count must not be cast to size_t, where it would become a huge number, so the
        // case without a client uses 0 here and passes a null pointer below.
        FixedTops tops(c.tops < 0 ? 0 : static_cast<std::size_t>(c.tops));
        ShowWinCaller caller({wins, c.tops < 0 ? nullptr : &tops});
        int full = 0, lite = 0;
        caller.winGameFullEvent.Subscribe([&]() { ++full; });
        caller.winGameLiteEvent.Subscribe([&]() { ++lite; });
        // The value is set after the caller is built, so the test passes only if the caller reads
        // wins when the popup is asked for. In the first case it would otherwise see 0 and choose
        // the lite screen.
        wins.SetValue(c.wins);
        caller.ShowWinPopup();
        EXPECT_EQ(full, c.full ? 1 : 0) << c.wins << " wins, " << c.tops << " tops";
        EXPECT_EQ(lite, c.full ? 0 : 1) << c.wins << " wins, " << c.tops << " tops";
    }
}

}  // namespace
}  // namespace GameComponents
