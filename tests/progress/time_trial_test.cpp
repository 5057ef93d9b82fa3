/*
 * Drives the time-trial countdown with hand-fed frame times, first alone and then inside a whole
 * run. The timer tests step a TimerObject directly and compare its events, texts and remaining
 * time. The run tests join options, trigger, process and a session double: choosing an option
 * loads a pack, the trigger opens a level and announces the seconds, and the process runs the
 * clock. Wins go into a shared score store that decides which level opens next, so a win must be
 * stored before the next board is asked for.
 */
#include <gtest/gtest.h>

#include <map>

#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "modes_fixture.h"
#include "progress/time_mode_process.h"
#include "progress/time_trial_options.h"
#include "progress/timer_mode_trigger.h"
#include "progress/timer_object.h"

using namespace GameComponents;

namespace {

// Collects what a timer raises, in order of arrival. The callbacks capture this, so a recorder
// must stay where it was built, and it must be attached before SetMaxTime to see that event.
struct TimerRecorder {
    explicit TimerRecorder(TimerObject& t) {
        subs.push_back(t.onTextTimeChanged.Scoped([this](const std::string& s) { texts.push_back(s); }));
        subs.push_back(t.onTimesUp.Scoped([this] { ++timesUp; }));
        subs.push_back(t.OnTimesUp().Scoped([this] { ++timesUpCode; }));
        subs.push_back(t.OnPaused().Scoped([this] { ++paused; }));
        subs.push_back(t.OnResumed().Scoped([this] { ++resumed; }));
        subs.push_back(t.OnStart().Scoped([this] { order.push_back("OnStart"); }));
        subs.push_back(t.onStartUpdate.Scoped([this] { order.push_back("onStartUpdate"); }));
        subs.push_back(t.onSetMaxTime.Scoped([this](int s) { maxTimes.push_back(s); }));
    }
    std::vector<std::string> texts, order;
    std::vector<int> maxTimes;
    int timesUp = 0, timesUpCode = 0, paused = 0, resumed = 0;
    // Declared last so that the handles are destroyed first, before the vectors and counters the
    // callbacks write to.
    std::vector<Packs::Subscription> subs;
};

TEST(TimerObject, ThirtySecondsInHalfSecondFrames) {
    TimerObject timer;
    TimerRecorder rec(timer);
    timer.SetMaxTime(30);
    timer.StartUpdate();
    EXPECT_EQ(rec.order, (std::vector<std::string>{"OnStart", "onStartUpdate"}));
    // Half a second is exact in binary, so 60 steps take off exactly 30 s and step 59 leaves 0.5 s
    // without rounding drift.
    for (int step = 1; step <= 59; ++step) timer.UpdateTime(0.5f);
    EXPECT_EQ(rec.timesUp, 0) << "not before the 60th step";
    timer.UpdateTime(0.5f);
    EXPECT_EQ(rec.timesUp, 1);
    EXPECT_EQ(rec.timesUpCode, 1);
    std::vector<std::string> expected;
    // The text shows whole seconds rounded down and is raised when it changes: 29.5 gives 00:29,
    // then 29.0 gives nothing new. The end raises 00:00 a second time, which makes 30 + 1 = 31
    // texts.
    for (int s = 29; s >= 0; --s) expected.push_back(TimerObject::FormatTime(s));
    expected.push_back("00:00");
    EXPECT_EQ(rec.texts, expected);
    EXPECT_EQ(rec.texts.front(), "00:29");
    EXPECT_FALSE(timer.Started());
    timer.UpdateTime(0.5f);
    EXPECT_EQ(rec.texts.size(), expected.size()) << "idle after times-up";
}

TEST(TimerObject, LongFrameRunsOutInTheSameStep) {
    TimerObject timer;
    TimerRecorder rec(timer);
    timer.SetMaxTime(4);
    timer.StartUpdate();
    timer.UpdateTime(0.8f);  // 3.2 left
    rec.texts.clear();
    timer.UpdateTime(5.0f);
    // The step is longer than the 3.2 s left, so the display drops from 00:03 straight to zero.
    // One text comes from that change and one from the end.
    EXPECT_EQ(rec.texts, (std::vector<std::string>{"00:00", "00:00"}));
    EXPECT_EQ(rec.timesUp, 1);
}

TEST(TimerObject, PauseResumeAndMaxTime) {
    TimerObject timer;
    TimerRecorder rec(timer);
    timer.SetMaxTime(10);
    timer.StartUpdate();
    timer.UpdateTime(1.5f);
    const float left = timer.CurrentTime();
    timer.Pause();
    timer.Pause();
    EXPECT_EQ(rec.paused, 1) << "Pause twice raises once";
    timer.UpdateTime(3.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), left) << "frozen while paused";
    timer.Resume();
    timer.Resume();
    EXPECT_EQ(rec.resumed, 1);
    timer.Pause();
    timer.Resume();
    EXPECT_FLOAT_EQ(timer.CurrentTime(), left) << "pause and resume in one frame change nothing";
    timer.UpdateTime(1.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), left - 1.0f);

    // StartUpdate does not clear a pause.
    timer.Pause();
    // The new run refills the time to 10 s, but the earlier pause still holds, so the next update
    // takes nothing off.
    timer.StartUpdate();
    EXPECT_TRUE(timer.Pausing());
    timer.UpdateTime(1.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 10.0f);
    timer.Resume();

    // SetMaxTime while running stops the countdown until the next StartUpdate.
    timer.SetMaxTime(20);
    EXPECT_FALSE(timer.Started());
    timer.UpdateTime(1.0f);
    // SetMaxTime leaves the old 10 s on the clock; the new maximum is loaded by StartUpdate.
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 10.0f);
    timer.StartUpdate();
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f);
    EXPECT_EQ(rec.maxTimes, (std::vector<int>{10, 20}));

    // ResetTimer: full time again, running even if paused.
    timer.UpdateTime(2.0f);
    timer.Pause();
    // From 18 s and paused, this one call refills the time and also lifts the pause, which
    // StartUpdate does not do.
    timer.ResetTimer();
    EXPECT_FALSE(timer.Pausing());
    EXPECT_TRUE(timer.Started());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f);
}

TEST(TimerObject, TimeTextsAndMaxTimeFromText) {
    // Minutes are padded to two digits but may grow beyond them (6000 / 60 = 100), and a negative
    // time is shown as zero.
    const std::pair<int, const char*> cases[] = {{90, "01:30"}, {0, "00:00"},  {125, "02:05"},
                                                 {-5, "00:00"}, {59, "00:59"}, {6000, "100:00"}};
    for (const auto& [sec, text] : cases) EXPECT_EQ(TimerObject::FormatTime(sec), text) << sec;

    TimerObject timer;
    timer.SetMaxTimeByString("45");
    EXPECT_EQ(timer.MaxTime(), 45);
    for (const char* bad : {"", "4x", "x", " 5"}) {
        // Text that is not a number as a whole is refused, even with just a leading space or a
        // trailing letter, and the last good maximum stays.
        timer.SetMaxTimeByString(bad);
        EXPECT_EQ(timer.MaxTime(), 45) << bad;
    }
}

TEST(TimerObject, NoTimeAtAllRunsOutAtTheFirstStep) {
    TimerObject timer;
    TimerRecorder rec(timer);
    timer.SetMaxTime(0);
    timer.StartUpdate();
    timer.UpdateTime(0.016f);
    EXPECT_EQ(rec.timesUp, 1);
    EXPECT_FALSE(timer.Started());
}

// The warning fires when a step carries the time to the mark or below it, but not to zero. From 8
// s in steps of 2.5 s, 5.5 raises nothing and 3.0 does. In half-second steps 5.0 raises it, so
// reaching 5 s exactly is enough. A run of 4 s starts below the mark and does not warn.
TEST(TimerObject, RunningOutIsRaisedOnceWhenTheLastSecondsBegin) {
    struct Case {
        int maxTime;
        float step;
        int runningOut;  // raised how often over the whole run
        float leftWhenRaised;
    };
    // Half-second frames, one long step straight into times-up, a run shorter than the warning,
    // and a step from well above the mark to just under it.
    for (const Case c :
         {Case{10, 0.5f, 1, 5.0f}, Case{10, 20.0f, 0, 0}, Case{4, 0.5f, 0, 0}, Case{8, 2.5f, 1, 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.maxTime) + " by " + std::to_string(c.step));
        TimerObject timer;
        int raised = 0;
        float left = -1;
        timer.onRunningOut.Subscribe([&]() {
            ++raised;
            left = timer.CurrentTime();
        });
        timer.SetMaxTime(c.maxTime);
        timer.StartUpdate();
        // The slowest case needs 20 steps; the bound of 100 keeps a timer that does not stop from
        // hanging the test.
        for (int i = 0; i < 100 && timer.Started(); ++i) timer.UpdateTime(c.step);
        EXPECT_FALSE(timer.Started()) << "the run ended";
        EXPECT_EQ(raised, c.runningOut);
        if (c.runningOut) {
            EXPECT_FLOAT_EQ(left, c.leftWhenRaised);
        }
    }
    // Paused, the countdown does not reach the mark; a new run warns again.
    TimerObject timer;
    int raised = 0;
    timer.onRunningOut.Subscribe([&]() { ++raised; });
    timer.SetMaxTime(6);
    timer.StartUpdate();
    timer.Pause();
    for (int i = 0; i < 10; ++i) timer.UpdateTime(1.0f);
    EXPECT_EQ(raised, 0);
    timer.Resume();
    for (int i = 0; i < 10 && timer.Started(); ++i) timer.UpdateTime(1.0f);
    EXPECT_EQ(raised, 1);
    // The maximum of 6 s is kept from the first run, and StartUpdate makes the warning ready
    // again, so it fires at the first step, 6 - 1 = 5.
    timer.StartUpdate();
    for (int i = 0; i < 10 && timer.Started(); ++i) timer.UpdateTime(1.0f);
    EXPECT_EQ(raised, 2);
}

// A session double without a base class: the port is a template over the session type, so it binds
// to these members by name. It records what it is told and opens no real board.
struct FakeSession {
    Packs::PlayMode CurrentPlayMode = Packs::PlayMode::FreePlay;
    std::vector<LevelData> CurrentGroupLevel;
    std::map<int, std::vector<LevelData>> DictBoardInGroupLevels;
    std::vector<std::string> opened;
    void SetTimeTrialMode() { CurrentPlayMode = Packs::PlayMode::TimeTrial; }
    void ChooseModeBoard(Packs::PlayMode mode, std::vector<LevelData> board) {
        CurrentPlayMode = mode;
        CurrentGroupLevel = std::move(board);
        DictBoardInGroupLevels.clear();
    }
    void OpenLevel(const LevelData& l) { opened.push_back(l.id); }
};

// A run over a pack shaped like the shipped time-trial packs: one board per size.
class TimeTrialTest : public ::testing::Test {
  protected:
    // Each pack row is board index, board size and number of levels, so {1, 7, 2} is board 1 with
    // two 7x7 levels. Trigger and process are not given each other, so the subscriptions in the
    // body are what connect them.
    TimeTrialTest()
        : shortPack(packs.Add(301, "ts", {{0, 5, 3}, {1, 6, 3}, {2, 7, 3}, {3, 8, 3}, {4, 9, 3}})),
          mediumPack(packs.Add(302, "tm", {{0, 6, 2}, {1, 7, 2}, {2, 8, 2}, {3, 9, 2}, {4, 10, 2}})),
          longPack(packs.Add(303, "tl", {{0, 7, 2}, {1, 8, 2}, {2, 9, 2}, {3, 10, 2}, {4, 11, 2}})),
          trigger({&timer, &gridSize, &results.scores, &sessionPort}),
          process({&timer, [this] { return session.CurrentPlayMode; }, &gamePassed, &maxTime}),
          options({&shortPack, &mediumPack, &longPack, &results.scores, &gridSize, &trigger, &loading}) {
        // Through this link the process learns that a game has started and how many seconds it
        // has.
        subs.push_back(trigger.OnGameStarted.Scoped([this](int s) { process.StartRun(s); }));
        subs.push_back(trigger.completeCurrentBoardEvent.Scoped([this] { ++boardsComplete; }));
        subs.push_back(options.completeThisBoardEvent.Scoped([this] { ++allWonOfSize; }));
        subs.push_back(options.OnClose.Scoped([this] { ++closed; }));
        subs.push_back(process.OnTimesUp.Scoped([this](int boards, int secs) {
            over.push_back({boards, secs});
        }));
        subs.push_back(loading.OnDataChanged.Scoped([this](bool v) { loadingShown.push_back(v); }));
    }
    // The board controller's win: the result is stored, then the session pauses the timer.
    void WinOpenLevel() {
        // Needs an opened level, as back() on an empty list is undefined. The stored result is
        // what makes NextGame move on to another level.
        results.Win(session.opened.back());
        process.BoardWon();
    }
    void Frames(int n, float dt) {
        // Frames go through the process rather than the timer, so its rules for the play mode and
        // for returning from the background take part.
        for (int i = 0; i < n; ++i) process.Update(dt);
    }

    // Members are built in the order declared: the packs before the references into them, the
    // results before the saved values that use their storage, and the timer, values and port
    // before the trigger and process that point to them.
    ModesTests::PackSet packs;
    ModesTests::Results results;
    LevelDataObject& shortPack;
    LevelDataObject& mediumPack;
    LevelDataObject& longPack;
    FakeSession session;
    TimeTrialSessionOver<FakeSession> sessionPort{session};
    TimerObject timer;
    Packs::SavedDataIntObject gridSize{&results.storage, "TimerModeBoardSize", 0};
    Packs::SavedDataIntObject gamePassed{&results.storage, "GamePassed", 0};
    Packs::SavedDataIntObject maxTime{&results.storage, "MaxTime", 0};
    Packs::SavedDataBoolObject loading{&results.storage, "IsLoadingDataPack", false};
    TimerModeTrigger trigger;
    TimeModeProcess process;
    TimeTrialOptions options;
    int boardsComplete = 0, allWonOfSize = 0, closed = 0;
    std::vector<std::pair<int, int>> over;
    std::vector<bool> loadingShown;
    std::vector<Packs::Subscription> subs;
};

TEST_F(TimeTrialTest, OptionTable) {
    const auto& all = TimeTrialOptions::All();
    // Three lengths with five options each. Options are numbered from 1, so 0 and 6 are both
    // outside the table and Find returns false.
    ASSERT_EQ(all.size(), 15u);
    TimeTrialOption o;
    ASSERT_TRUE(TimeTrialOptions::Find(TimeTrialLength::Short, 1, o));
    EXPECT_EQ(o.boardSize, 5);
    EXPECT_EQ(o.seconds, 30);
    ASSERT_TRUE(TimeTrialOptions::Find(TimeTrialLength::Medium, 5, o));
    EXPECT_EQ(o.boardSize, 10);
    EXPECT_EQ(o.seconds, 60);
    ASSERT_TRUE(TimeTrialOptions::Find(TimeTrialLength::Long, 5, o));
    EXPECT_EQ(o.boardSize, 11);
    EXPECT_EQ(o.seconds, 120);
    EXPECT_FALSE(TimeTrialOptions::Find(TimeTrialLength::Long, 6, o));
    EXPECT_FALSE(TimeTrialOptions::Find(TimeTrialLength::Short, 0, o));
}

TEST_F(TimeTrialTest, RunAgainstADrivenClock) {
    options.Open(TimeTrialLength::Short, 1);
    EXPECT_EQ(loadingShown, (std::vector<bool>{true}));
    EXPECT_TRUE(session.opened.empty());
    // Open only shows the loading indicator; the level opens and the options close once the pack
    // has been served.
    packs.ServeAll();
    EXPECT_EQ(loadingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(session.CurrentPlayMode, Packs::PlayMode::TimeTrial);
    EXPECT_EQ(gridSize.Value(), 5);
    ASSERT_EQ(session.opened, (std::vector<std::string>{"ts-0-0"}));
    EXPECT_EQ(session.CurrentGroupLevel.size(), 3u);
    EXPECT_TRUE(session.DictBoardInGroupLevels.empty());

    Frames(20, 0.5f);  // 10 s
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f);
    EXPECT_FLOAT_EQ(process.RemainingSeconds(), 20.0f);
    WinOpenLevel();
    Frames(20, 0.5f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f) << "paused by the win";

    // Leaving the app while the win screen shows keeps the win's pause.
    process.OnApplicationPause(true);
    process.OnApplicationPause(false);
    EXPECT_TRUE(timer.Pausing());
    // Uses up the frame that is dropped after a return. Left pending, it could swallow one of the
    // four frames counted below and leave 28.5 s instead of 28.
    process.Update(0.5f);  // the frame that returns from the background

    // ts-0-0 is stored as won, so the next unwon level of the same size follows. The clock is
    // refilled and the win's pause lifted, while the number of boards won carries on.
    trigger.NextGame();
    EXPECT_EQ(session.opened.back(), "ts-0-1");
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 30.0f) << "the next board at full time";
    EXPECT_FALSE(timer.Pausing());

    // Leaving the app mid-board pauses; the frame that returns is not counted.
    Frames(4, 0.5f);
    process.OnApplicationPause(true);
    EXPECT_TRUE(timer.Pausing());
    process.OnApplicationPause(false);
    EXPECT_FALSE(timer.Pausing());
    process.Update(500.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 28.0f);

    // Outside the mode the countdown does not move.
    session.CurrentPlayMode = Packs::PlayMode::FreePlay;
    // The process reads the mode through its callback, so changing the session is enough to freeze
    // the clock.
    Frames(10, 1.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 28.0f);
    session.CurrentPlayMode = Packs::PlayMode::TimeTrial;

    // 28 s are 56 half-second frames: 55 leave 0.5 s and the run goes on, the 56th ends it.
    Frames(55, 0.5f);
    EXPECT_TRUE(over.empty());
    Frames(1, 0.5f);
    // One board won, and 30, the seconds of this option. Both boards together took 10 + 30 = 40 s,
    // so the second number is not the total time played.
    EXPECT_EQ(over, (std::vector<std::pair<int, int>>{{1, 30}}));
    EXPECT_EQ(gamePassed.Value(), 1);
    EXPECT_EQ(maxTime.Value(), 30);
    EXPECT_FALSE(process.RunActive());
    EXPECT_FLOAT_EQ(process.RemainingSeconds(), 0.0f);
    // Finishing the board after the time ran out does not count.
    WinOpenLevel();
    EXPECT_EQ(process.BoardsWon(), 1);
}

TEST_F(TimeTrialTest, BoardsOfTheSizeRunOut) {
    options.Open(TimeTrialLength::Medium, 2);  // 7x7, two levels
    packs.ServeAll();
    ASSERT_EQ(session.opened, (std::vector<std::string>{"tm-1-0"}));
    WinOpenLevel();
    trigger.NextGame();
    EXPECT_EQ(session.opened.back(), "tm-1-1");
    WinOpenLevel();
    // Both 7x7 levels are won by now, so this opens nothing and raises completeCurrentBoardEvent
    // instead.
    trigger.NextGame();
    EXPECT_EQ(session.opened.size(), 2u);
    EXPECT_EQ(boardsComplete, 1);
    EXPECT_TRUE(timer.Started()) << "the countdown keeps running";
    EXPECT_EQ(process.BoardsWon(), 2);

    // A later choice of that option finds every level won; a second choice of the same pack shows
    // no loading indicator.
    loadingShown.clear();
    options.Open(TimeTrialLength::Medium, 2);
    // The pack is already loaded, so the answer comes within Open and no further ServeAll is
    // needed.
    EXPECT_EQ(allWonOfSize, 1);
    EXPECT_EQ(loadingShown, (std::vector<bool>{false}));
    EXPECT_EQ(session.opened.size(), 2u);

    // StartGame itself, with every level won, opens the first level of the group.
    trigger.StartGame();
    EXPECT_EQ(session.opened.back(), "tm-1-0");
}

TEST_F(TimeTrialTest, LongestOptionAllWonStartsNothing) {
    // Board 4 of this pack is the 11x11 one with two levels; winning both beforehand leaves
    // nothing to open.
    for (int n = 0; n < 2; ++n) results.Win(ModesTests::LevelId("tl", 4, n));
    options.Open(TimeTrialLength::Long, 5);
    packs.ServeAll();
    EXPECT_EQ(allWonOfSize, 1);
    // The check for unwon levels has to stop the start before anything changes: the options stay
    // open, the timer idle and the session in its old mode.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(session.opened.empty());
    EXPECT_FALSE(timer.Started());
    EXPECT_EQ(session.CurrentPlayMode, Packs::PlayMode::FreePlay);
}

TEST_F(TimeTrialTest, SecondChoiceWhileLoadingIsIgnored) {
    options.Open(TimeTrialLength::Short, 1);
    options.Open(TimeTrialLength::Short, 2);
    packs.ServeAll();
    EXPECT_EQ(session.opened, (std::vector<std::string>{"ts-0-0"}));
    // Had the second choice got through, the size would be 6.
    EXPECT_EQ(gridSize.Value(), 5);
}

}  // namespace
