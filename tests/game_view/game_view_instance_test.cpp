// The session: forwarding to the board controller, the next-level rule after a win, the search in
// a board and board titles.

#include "game_view/game_view_instance.h"

#include <gtest/gtest.h>

#include "memory_storage.h"
#include "progress_fixture.h"
#include "session_fixtures.h"

namespace GameComponents {
namespace {

using GameViewTests::HeldEffect;
using GameViewTests::Level;
using GameViewTests::RecordingGameView;
using GameViewTests::RecordingStreak;

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.levelScoreStore = &progress.scores;
        session.RegisterGameView(&view);
        session.onTriggerPassedAllLevelInGroup.Subscribe([this]() { ++passedAll; });
        session.onTriggerAskPlayNextBoardInGroup.Subscribe([this]() { ++askNext; });
        session.NextTimeTrialGameEvent.Subscribe([this]() { ++nextTimeTrial; });
        // One pack of three boards of three levels.
        for (int page = 0; page < 3; ++page) {
            std::vector<LevelData> board;
            for (int i = 0; i < 3; ++i)
                board.push_back(Level(std::to_string(page) + "-" + std::to_string(i), page));
            boards[page] = board;
        }
    }
    const LevelData& L(int page, int i) { return boards[page][static_cast<std::size_t>(i)]; }
    // Makes board `page` the one being played, in the session's current mode.
    void Play(int page) {
        // Free play hands over the whole pack and a page, the other modes just the levels of one
        // board. A test must therefore set the mode before it calls Play or WinOn.
        if (session.CurrentPlayMode() == Packs::PlayMode::FreePlay) {
            // A failing ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(session.ChooseBoard(nullptr, boards, page));
        } else {
            session.ChooseModeBoard(session.CurrentPlayMode(), boards[page]);
        }
    }
    void Pass(int page, int i, PassedEnum result = PassedEnum::Passed) {
        progress.scores.SetLevelScore(L(page, i), result);
    }
    // Plays board `page` with level i just won.
    void WinOn(int page, int i) {
        Play(page);
        // The result has to be stored before the session looks for the next level, or the level
        // just won would still count as open and could be offered again.
        Pass(page, i);
        view.Show(L(page, i), true);
        // Clearing the record leaves in opened just the levels that the win itself opens.
        view.opened.clear();
        session.NextLevelByGameWin();
    }

    GameViewTests::ProgressFixture progress;
    GameViewInstance session;
    GameViewInstance::Boards boards;
    RecordingGameView view;
    int passedAll = 0;
    int askNext = 0;
    int nextTimeTrial = 0;
};

TEST_F(SessionTest, OperationsWithoutControllerDoNothing) {
    // This replaces the view registered in SetUp, so the empty view.opened at the end shows that
    // the old controller is no longer called.
    session.RegisterGameView(nullptr);
    int opened = 0;
    session.onTriggerOpenLevel.Subscribe([&](const LevelData&) { ++opened; });
    session.OpenLevel(L(0, 0));
    session.OpenLevelWithEffect(L(0, 0));
    session.ReloadLevel();
    session.CloseLevel();
    EXPECT_FALSE(session.Hint());
    session.Undo();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(session.CurrentLevel(), nullptr);
    EXPECT_EQ(session.CurrentMoveDrawLine(), 0);
    EXPECT_TRUE(view.opened.empty());
}

TEST_F(SessionTest, OpenLevelForwardsThenRaisesWithTheOpenedLevel) {
    std::vector<std::string> raised;
    session.onTriggerOpenLevel.Subscribe([&](const LevelData& l) {
        raised.push_back(l.id);
        EXPECT_EQ(view.opened.size(), 1u);  // the controller opened it first
    });
    session.OpenLevel(L(1, 2));
    EXPECT_EQ(view.opened, std::vector<std::string>{"1-2"});
    EXPECT_EQ(raised, std::vector<std::string>{"1-2"});
    EXPECT_TRUE(session.Hint());
    // The refused hint still reaches the view, which is why two hints are counted below.
    view.acceptHints = false;
    EXPECT_FALSE(session.Hint()) << "the board's refusal reaches the caller";
    session.Undo();
    session.CloseLevel();
    EXPECT_EQ(view.hints, 2);
    EXPECT_EQ(view.undos, 1);
    EXPECT_EQ(view.closes, 1);
}

TEST_F(SessionTest, OpenLevelWithEffectRunsTheOpeningWhileTheBoardIsHidden) {
    HeldEffect effect;
    session.RegisterChangeEffect(&effect);
    // A copy, so that changing its id does not alter the fixture's boards. The level that opens
    // must be the one described at the time of the request, not at the time the effect ends.
    LevelData level = L(0, 1);
    session.OpenLevelWithEffect(level);
    level.id = "changed after the request";
    EXPECT_TRUE(view.opened.empty());
    effect.Finish();
    EXPECT_EQ(view.opened, std::vector<std::string>{"0-1"});
}

TEST_F(SessionTest, ReloadRestartsAnOpenLevelButNotAWonOne) {
    view.Show(L(0, 2), false);
    session.ReloadLevel();
    EXPECT_EQ(view.opened, std::vector<std::string>{"0-2"});
    // The level is the same; only the won state differs, and the count of openings stays at 1.
    view.won = true;
    session.ReloadLevel();
    EXPECT_EQ(view.opened.size(), 1u);
}

TEST_F(SessionTest, ModeHooks) {
    RecordingStreak daily, weekly;
    session.AttachStreaks(&daily, &weekly);
    int pauses = 0;
    session.PauseTimerEvent.Subscribe([&]() { ++pauses; });
    view.Show(L(0, 0), true);
    struct Case {
        Packs::PlayMode mode;
        std::size_t daily, weekly;
        int pauses;
    };
    // The expected numbers are running totals, because the recorders are shared by all cases. Both
    // hooks are called in every mode: free play adds nothing, daily, weekly and time trial each
    // add one to their own counter, and None adds nothing again.
    for (const Case& c :
         {Case{Packs::PlayMode::FreePlay, 0, 0, 0}, Case{Packs::PlayMode::DailyPuzzle, 1, 0, 0},
          Case{Packs::PlayMode::WeeklyPuzzle, 1, 1, 0}, Case{Packs::PlayMode::TimeTrial, 1, 1, 1},
          Case{Packs::PlayMode::None, 1, 1, 1}}) {
        session.SetCurrentPlayMode(c.mode);
        session.CheckWinLevelDailyOrWeeklyPuzzle();
        session.PauseTimerIfTimeModePlay();
        EXPECT_EQ(daily.wins.size(), c.daily) << static_cast<int>(c.mode);
        EXPECT_EQ(weekly.wins.size(), c.weekly) << static_cast<int>(c.mode);
        EXPECT_EQ(pauses, c.pauses) << static_cast<int>(c.mode);
    }
    session.SetFreePlayMode();
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::FreePlay);
    session.SetTimeTrialMode();
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::TimeTrial);
    session.SetNonePlayMode();
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::None);
}

TEST_F(SessionTest, FindNextLevel) {
    Play(0);
    LevelData next;

    // The flag passed to findNextLevel decides whether passed levels are skipped. The search
    // starts after the open level, here the last of the board.
    view.Show(L(0, 2), false);
    ASSERT_TRUE(session.findNextLevel(false, next));
    EXPECT_EQ(next.id, "0-0") << "the last level wraps to the board's first";

    Pass(0, 0);
    ASSERT_TRUE(session.findNextLevel(true, next));
    EXPECT_EQ(next.id, "0-1") << "passed levels are skipped";

    Pass(0, 1);
    // The search passes 0-0 and 0-1, which have results, and comes round to the open level 0-2,
    // which has none yet.
    ASSERT_TRUE(session.findNextLevel(true, next));
    EXPECT_EQ(next.id, "0-2") << "the current level itself is the last candidate";

    Pass(0, 2);
    // Every level of the board has a result now, so a search that skips them ends without a
    // candidate.
    EXPECT_FALSE(session.findNextLevel(true, next));

    view.Show(L(2, 0), false);  // not on this board
    // An open level that is not on the board gives no starting point, so the search begins at the
    // first level, which counts although it is passed, because nothing is skipped.
    ASSERT_TRUE(session.findNextLevel(false, next));
    EXPECT_EQ(next.id, "0-0");

    // An empty board has no candidate even when passed levels are allowed.
    session.ChooseModeBoard(Packs::PlayMode::DailyPuzzle, {});
    EXPECT_FALSE(session.findNextLevel(false, next));
}

TEST_F(SessionTest, WinningOpensTheUnpassedLevelOfTheBoard) {
    HeldEffect effect;
    session.RegisterChangeEffect(&effect);
    Pass(0, 2);
    WinOn(0, 0);  // A and C passed, B open
    // The next level opens through the change effect, so nothing is recorded until the effect
    // finishes. Tests that register no effect see the opening at once.
    effect.Finish();
    EXPECT_EQ(view.opened, std::vector<std::string>{"0-1"});
    EXPECT_EQ(askNext + passedAll, 0);
}

TEST_F(SessionTest, FinishingABoardAsksOnceThenWalksItLevelByLevel) {
    Pass(0, 0);
    Pass(0, 2);
    // With 0-0 and 0-2 passed, this win completes board 0: the session marks it complete, keeps
    // board 1 as the next group and asks, instead of opening a level.
    WinOn(0, 1);  // the last unpassed level
    EXPECT_EQ(askNext, 1);
    EXPECT_TRUE(view.opened.empty());
    EXPECT_TRUE(progress.scores.isBoardLevelComplete(7, 0));
    ASSERT_EQ(session.NextGroupLevel().size(), 3u);
    EXPECT_EQ(session.NextGroupLevel()[0].id, "1-0");

    // The board is already marked complete, so the win moves on in order, from 0-0 to 0-1,
    // although 0-1 is passed too.
    WinOn(0, 0);  // again, on the finished board
    EXPECT_EQ(view.opened, std::vector<std::string>{"0-1"});
    EXPECT_EQ(askNext, 1);

    // There is no level after 0-2 on the board, so the walk ends with the question and not with a
    // wrap to 0-0.
    WinOn(0, 2);  // its last level asks again
    EXPECT_TRUE(view.opened.empty());
    EXPECT_EQ(askNext, 2);
    EXPECT_EQ(passedAll, 0);
}

TEST_F(SessionTest, TheLastBoardOfAPackIsPassedAll) {
    for (int i = 0; i < 3; ++i) Pass(2, i);
    // The win is on the middle level, and boards 0 and 1 have no results at all. What counts is
    // that no board follows this one, not that the whole pack is passed.
    WinOn(2, 1);
    EXPECT_EQ(passedAll, 1);
    EXPECT_EQ(askNext, 0);
    EXPECT_TRUE(session.NextGroupLevel().empty());
    EXPECT_FALSE(progress.scores.isBoardLevelComplete(7, 2));
}

TEST_F(SessionTest, DailyAndWeeklyBoardsAreAlwaysPassedAll) {
    for (Packs::PlayMode mode : {Packs::PlayMode::DailyPuzzle, Packs::PlayMode::WeeklyPuzzle}) {
        session.SetCurrentPlayMode(mode);
        // The counter is reset for each mode, while the stored results stay from the first round.
        passedAll = 0;
        for (int i = 0; i < 3; ++i) Pass(0, i);
        WinOn(0, 0);
        EXPECT_EQ(passedAll, 1) << static_cast<int>(mode);
        EXPECT_EQ(askNext, 0);
    }
}

TEST_F(SessionTest, TimeTrialDelegatesTheNextLevel) {
    session.SetCurrentPlayMode(Packs::PlayMode::TimeTrial);
    // 0-1 and 0-2 are still unpassed, so in free play this win would open a level; here the
    // session just raises its event.
    WinOn(0, 0);
    EXPECT_EQ(nextTimeTrial, 1);
    EXPECT_TRUE(view.opened.empty());
    EXPECT_EQ(askNext + passedAll, 0);
}

TEST_F(SessionTest, ABoardMissingFromThePackEndsThePack) {
    // The open level belongs to a board the pack does not list.
    for (int i = 0; i < 3; ++i) Pass(0, i);
    Play(0);
    // The level is on page 9, while the pack has pages 0 to 2 and board 0 is the one being played.
    // A search from the played board would find board 1 and ask; the expected end of the pack
    // shows that the open level's page is used.
    LevelData stray = Level("stray", 9);
    progress.scores.SetLevelScore(stray, PassedEnum::Passed);
    view.Show(stray, true);
    session.NextLevelByGameWin();
    EXPECT_EQ(passedAll, 1);
}

TEST_F(SessionTest, ChoosingABoardTakesThePackAndRefusesAMissingBoard) {
    session.SetCurrentPlayMode(Packs::PlayMode::DailyPuzzle);
    // The pack has pages 0 to 2, so page 5 is refused before the mode or the current board
    // changes.
    EXPECT_FALSE(session.ChooseBoard(nullptr, boards, 5));
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::DailyPuzzle) << "a refused choice changes nothing";
    EXPECT_TRUE(session.CurrentGroupLevel().empty());

    ASSERT_TRUE(session.ChooseBoard(nullptr, boards, 1));
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::FreePlay);
    EXPECT_EQ(session.DictBoardInGroupLevels().size(), 3u);
    EXPECT_EQ(session.CurrentBoardPage(), 1);

    session.ChooseModeBoard(Packs::PlayMode::WeeklyPuzzle, boards[2]);
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::WeeklyPuzzle);
    EXPECT_TRUE(session.DictBoardInGroupLevels().empty()) << "a mode's board has no pack boards";
    // No page is passed to ChooseModeBoard, so the page has to come from the levels themselves.
    EXPECT_EQ(session.CurrentBoardPage(), 2);
}

TEST_F(SessionTest, TheFirstLevelAndTheFirstBoardToPlaySkipResults) {
    LevelInfoGroups infos;
    for (int page = 0; page < 3; ++page) {
        LevelInfoGroup group{page, {}};
        for (const LevelData& level : boards[page]) group.infos.push_back(LevelDataInfo{level.id, page, 0});
        infos.push_back(group);
    }
    EXPECT_EQ(session.FirstOpenBoard(infos), 0);
    for (int i = 0; i < 3; ++i) Pass(0, i);
    Pass(1, 0);
    // One passed level does not close a board: 1-0 has a result, but 1-1 and 1-2 keep board 1
    // open.
    EXPECT_EQ(session.FirstOpenBoard(infos), 1);
    for (int i = 1; i < 3; ++i) Pass(1, i);
    for (int i = 0; i < 3; ++i) Pass(2, i);
    EXPECT_EQ(session.FirstOpenBoard(infos), 0) << "everything passed: the first board";
    // Without any boards there is no first one to fall back on, so the answer is -1.
    EXPECT_EQ(session.FirstOpenBoard({}), -1);

    Play(1);
    EXPECT_EQ(session.FirstLevelToPlay()->id, "1-0") << "all passed: the board's first level";
    // Results belong to level ids, so the new id makes this level unpassed again. Play has to be
    // repeated to hand the changed board to the session.
    boards[1][1].id = "1-new";
    Play(1);
    EXPECT_EQ(session.FirstLevelToPlay()->id, "1-new");
    EXPECT_TRUE(session.OpenLevelOfBoard("1-new"));
    EXPECT_FALSE(session.OpenLevelOfBoard("0-0")) << "a level of another board";
    EXPECT_EQ(view.opened, std::vector<std::string>{"1-new"});
}

TEST_F(SessionTest, SteppingWalksThePackAcrossBoardsAndStopsAtItsEnds) {
    Play(0);
    EXPECT_FALSE(session.StepLevel(1)) << "no open level";
    ASSERT_TRUE(session.OpenLevelOfBoard("0-2"));
    view.opened.clear();
    ASSERT_TRUE(session.StepLevel(1));
    EXPECT_EQ(view.opened, std::vector<std::string>{"1-0"});
    EXPECT_EQ(session.CurrentBoardPage(), 1) << "the next board became the current one";
    ASSERT_TRUE(session.StepLevel(-1));
    EXPECT_EQ(session.CurrentBoardPage(), 0);
    EXPECT_EQ(view.opened.back(), "0-2");
    // Counting through the pack, 0-2 is level 2 of 0 to 8, so a step of -3 would land on -1 and is
    // refused, not cut off at the first level.
    EXPECT_FALSE(session.StepLevel(-3));
    // The refused step left 0-2 open: 2 + 6 = 8 is the last level, 2-2. One more step would be 9,
    // which is past the end.
    ASSERT_TRUE(session.StepLevel(6));
    EXPECT_EQ(view.opened.back(), "2-2");
    EXPECT_FALSE(session.StepLevel(1));

    session.ChooseModeBoard(Packs::PlayMode::DailyPuzzle, boards[0]);
    EXPECT_FALSE(session.StepLevel(1)) << "a mode's board is not stepped through";
}

TEST_F(SessionTest, AcceptingTheNextBoardOpensItsFirstLevel) {
    // No board has been finished yet, so there is no next board to accept.
    EXPECT_FALSE(session.AcceptNextBoard());
    Pass(0, 0);
    Pass(0, 2);
    WinOn(0, 1);
    ASSERT_EQ(askNext, 1);
    ASSERT_TRUE(session.AcceptNextBoard());
    EXPECT_EQ(view.opened, std::vector<std::string>{"1-0"});
    EXPECT_EQ(session.CurrentBoardPage(), 1);
    // Accepting uses up the stored next board, so the same question cannot be accepted twice.
    EXPECT_TRUE(session.NextGroupLevel().empty());
    EXPECT_FALSE(session.AcceptNextBoard());
}

TEST(SessionTitleTest, TitlesOfBoards) {
    GameViewInstance session;
    // The helper maps a column count to a word: up to 5 is Easy, 6 to 8 is Medium, anything wider
    // is Hard.
    session.difficultHelper = [](int columns) {
        return columns <= 5 ? "Easy" : columns <= 8 ? "Medium" : "Hard";
    };
    struct Case {
        std::vector<LevelData> board;
        std::string title;
    };
    // Sizes are written columns by rows. Different widths give a range from the narrowest to the
    // widest: in the fourth case the first level of width 5 is 5x7 and the first of width 6 is
    // 6x9, so the later 5x5 and 6x6 do not matter.
    const Case cases[] = {
        {{}, ""},
        {{Level("a", 0, 5, 5), Level("b", 0, 6, 6), Level("c", 0, 7, 7)}, "5x5 - 7x7"},
        {{Level("a", 0, 5, 5), Level("b", 0, 6, 6)}, "5x5 - 6x6"},
        // each size comes from the first level of that width
        {{Level("a", 0, 6, 9), Level("b", 0, 5, 7), Level("c", 0, 5, 5), Level("d", 0, 6, 6)}, "5x7 - 6x9"},
        // one width: the first level's rows and the difficulty word
        {{Level("a", 0, 6, 8), Level("b", 0, 6, 6)}, "6x8 - Medium"},
        {{Level("a", 0, 9, 11)}, "9x11 - Hard"},
    };
    for (const Case& c : cases) EXPECT_EQ(session.TitleGroupLevels(c.board), c.title);

    // Without a helper the word is left empty, but the size and the separator stay in the title.
    session.difficultHelper = nullptr;
    EXPECT_EQ(session.TitleGroupLevels({Level("a", 0, 5, 5)}), "5x5 - ");
}

}  // namespace
}  // namespace GameComponents
