/*
 * Checks the daily and weekly level lists and the streak counters built on them. A clock set by
 * hand gives a day or week index; the process picks unwon levels for that index, stores the pick,
 * and reads it back for as long as the index lasts. Wins reported through TriggerWinLevel are
 * recorded per index, and winning the whole list moves the counters. The tests share one fixture
 * whose storage outlives the process, so a process made anew over it acts like a new run of the
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/date_time_extensions.h"
#include "core/log.h"
#include "core/manual_calendar_clock.h"
#include "modes_fixture.h"
#include "progress/day_index_object.h"
#include "progress/streak_level_process.h"
#include "progress/week_index_object.h"

using namespace GameComponents;
using Packs::DateTime;

namespace {

TEST(PeriodIndex, DaysAndWeeksFromYearOne) {
    struct Case {
        DateTime at;
        int day;
        int week;
    };
    // Both indexes count from 0 at 1 January of year 1, which is a Monday, so the week index is
    // the day index divided by 7 and rounded down. For 7 January 2024 that is 738891 / 7 = 105555,
    // and for the Monday after it 738892 / 7 = 105556. The time of day has no effect.
    const Case cases[] = {
        {DateTime::From(2024, 1, 1), 738885, 105555},
        {DateTime::From(2024, 1, 1, 23, 59, 59), 738885, 105555},
        {DateTime::From(2024, 1, 3, 12), 738887, 105555},
        {DateTime::From(2024, 1, 7, 23, 59, 59), 738891, 105555},
        {DateTime::From(2024, 1, 8), 738892, 105556},
        {DateTime::From(2023, 12, 31, 12), 738884, 105554},
        {DateTime::From(1, 1, 1), 0, 0},
        {DateTime::From(1, 1, 7, 23), 6, 0},
        {DateTime::From(1, 1, 8), 7, 1},
    };
    Packs::ManualCalendarClock clock;
    DayIndexObject day(clock);
    WeekIndexObject week(clock);
    for (const auto& c : cases) {
        clock.Set(c.at);
        EXPECT_EQ(day.GetIndex(), c.day) << c.at;
        EXPECT_EQ(week.GetIndex(), c.week) << c.at;
    }
}

// The results carry no time of day: Sunday 15:00 goes back to Monday at midnight, and the end of a
// week is the start of its last day, not its last moment. The last case shows that the chosen
// first day moves the start.
TEST(PeriodIndex, StartAndEndOfWeek) {
    using Ext = Packs::DateTimeExtensions;
    EXPECT_EQ(Ext::StartOfWeek(DateTime::From(2024, 1, 7, 15), Packs::DayOfWeek::Monday),
              DateTime::From(2024, 1, 1));
    EXPECT_EQ(Ext::StartOfWeek(DateTime::From(2024, 1, 8, 0, 30), Packs::DayOfWeek::Monday),
              DateTime::From(2024, 1, 8));
    EXPECT_EQ(Ext::EndOfWeek(DateTime::From(2024, 1, 3), Packs::DayOfWeek::Monday),
              DateTime::From(2024, 1, 7));
    EXPECT_EQ(Ext::StartOfWeek(DateTime::From(2024, 1, 3), Packs::DayOfWeek::Sunday),
              DateTime::From(2023, 12, 31));
}

// A daily process over packs shaped like the shipped daily packs (boards of one size each).
class StreakTest : public ::testing::Test {
  protected:
    // Joined in this order, the packs give 11 positions: da-0-0 to da-0-2 are 0 to 2, da-1-0 to
    // da-1-2 are 3 to 5, da-2-0 to da-2-2 are 6 to 8, and db-0-0 and db-0-1 are 9 and 10. Tests
    // that use bare positions rely on this layout.
    StreakTest() {
        packs.Add(201, "da", {{0, 6, 3}, {1, 7, 3}, {2, 6, 3}});
        packs.Add(202, "db", {{0, 8, 2}});
    }

    // Builds a new process over the fixture's storage, results and counters, which keep their
    // contents. The process made before is destroyed, so a reference returned by an earlier call
    // must not be used again.
    StreakLevelProcess& Make(int levelCount, bool weekly = false) {
        StreakLevelProcess::Deps deps;
        deps.packs = packs.All();
        deps.levelCount = levelCount;
        deps.levelScoreStore = &results.scores;
        deps.dataStore = &results.storage;
        deps.dataKey = weekly ? "WeeklyPuzzle" : "DailyPuzzle";
        // The cast gives both branches a common pointer type; pointers to the two index classes do
        // not convert to each other.
        deps.indexStore = weekly ? static_cast<IHaveIndex*>(&week) : &day;
        deps.streakCompleted = &completed;
        deps.streakCurrent = &current;
        deps.streakLongest = &longest;
        process = std::make_unique<StreakLevelProcess>(std::move(deps));
        // Gathers the entries of the packs up front, so the lists can be picked without loading
        // any level text.
        process->CalPackLevelsInfoDict();
        return *process;
    }

    static std::vector<std::string> Ids(const std::vector<LevelDataInfo>& infos) {
        std::vector<std::string> ids;
        for (const auto& i : infos) ids.push_back(i.id);
        return ids;
    }
    static LevelData Level(const std::string& id) {
        LevelData l;
        l.id = id;
        l.col = l.row = 6;
        return l;
    }
    // Wins every level of the current list, as the board controller and the session do.
    void WinToday() {
        for (const auto& info : process->GetCurrentLevelsInfo()) {
            // Both calls are needed. The score store decides which levels later picks pass over
            // and whether an earlier day's list is complete, while TriggerWinLevel records the win
            // for the current index and moves the counters.
            results.Win(info.id);
            process->TriggerWinLevel(Level(info.id));
        }
    }
    // In the order completed, current, longest, which is how the expected triples in the tests
    // read.
    std::vector<int> Counters() { return {completed.Value(), current.Value(), longest.Value()}; }

    // The order of these members matters: the indexes refer to the clock, the counters to the
    // storage inside results, and the process to all of them. Declared last, the process is
    // destroyed first.
    ModesTests::PackSet packs;
    ModesTests::Results results;
    Packs::ManualCalendarClock clock{DateTime::From(2024, 3, 5, 9)};
    DayIndexObject day{clock};
    WeekIndexObject week{clock};
    Packs::SavedDataIntObject completed{&results.storage, "DailyStreakCompleted", 0};
    Packs::SavedDataIntObject current{&results.storage, "DailyStreakCurrent", 0};
    Packs::SavedDataIntObject longest{&results.storage, "DailyStreakLongest", 0};
    std::unique_ptr<StreakLevelProcess> process;
};

TEST_F(StreakTest, FirstPassTakesFirstUnwonLevelOfEveryBoardThenSecondPass) {
    results.Win("da-0-0");
    results.Win("da-2-0", PassedEnum::PassedPerfect);
    // Six levels from four boards force a second pass. A level won perfectly is passed over just
    // like one that was merely passed.
    auto& p = Make(6);
    // Pass 1: board 0 (da-0-0 won → da-0-1), board 1, board 2 (da-2-0 won → da-2-1), pack db board 0.
    // Pass 2: board 0's next unwon level da-0-2, then board 1's da-1-1.
    EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()),
              (std::vector<std::string>{"da-0-1", "da-1-0", "da-2-1", "db-0-0", "da-0-2", "da-1-1"}));
    // Positions are in the joined list: pack da holds 0..8, db 9..10.
    EXPECT_EQ(p.GetLevelIndexes(p.CurrentIndex()), (std::vector<int>{1, 3, 7, 9, 2, 4}));
    // The page id comes from the level's own pack, so it starts again at 0 in db although this is
    // the fourth board in the joined list.
    EXPECT_EQ(p.GetCurrentLevelsInfo()[3].idPage, 0);
}

TEST_F(StreakTest, PickTableOfCountsAndWins) {
    struct Case {
        int levelCount;
        std::vector<std::string> won;
        std::vector<std::string> pick;
    };
    const std::vector<Case> cases = {
        {4, {}, {"da-0-0", "da-1-0", "da-2-0", "db-0-0"}},
        {0, {}, {}},
        {-3, {}, {}},
        {2, {"da-0-0", "da-0-1", "da-0-2"}, {"da-1-0", "da-2-0"}},
        // Fewer unwon levels than asked: everything unwon, shorter than levelCount.
        {5,
         {"da-0-0", "da-0-1", "da-0-2", "da-1-0", "da-1-1", "da-1-2", "da-2-0", "da-2-1", "db-0-1"},
         {"da-2-2", "db-0-0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelCount);
        // Also removes the pick stored by the case before. The clock stands still, so without this
        // each case would be handed that pick again.
        results.storage.DeleteAllData();
        for (const auto& id : c.won) results.Win(id);
        auto& p = Make(c.levelCount);
        EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()), c.pick);
        for (const auto& id : Ids(p.GetCurrentLevelsInfo()))
            EXPECT_EQ(std::count(c.won.begin(), c.won.end(), id), 0) << "a won level was picked: " << id;
    }
}

TEST_F(StreakTest, PickIsKeptAllDayAndChangesTheNextDay) {
    auto& p = Make(3);
    const auto morning = Ids(p.GetCurrentLevelsInfo());
    results.Win(morning[0]);
    clock.Set(DateTime::From(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()), morning) << "a pick is never redone within its day";

    for (const auto& id : morning) results.Win(id);
    // The boards of the morning list move on to their next unwon levels: da-0-1, da-1-1 and da-2-1
    // take the place of da-0-0, da-1-0 and da-2-0.
    clock.Set(DateTime::From(2024, 3, 6, 0, 0, 1));
    const auto nextDay = Ids(p.GetCurrentLevelsInfo());
    ASSERT_EQ(nextDay.size(), 3u);
    for (const auto& id : nextDay) EXPECT_EQ(std::count(morning.begin(), morning.end(), id), 0) << id;
    // The stored picks survive a new process over the same storage (a new run of the game).
    auto& again = Make(3);
    // All three morning levels are won by now, so a pick made anew could not contain them; getting
    // them back shows that the list was read from the storage.
    clock.Set(DateTime::From(2024, 3, 5, 12));
    EXPECT_EQ(Ids(again.GetCurrentLevelsInfo()), morning);
}

TEST_F(StreakTest, WeeklyPickIsKeptFromMondayToSunday) {
    clock.Set(DateTime::From(2024, 1, 1, 8));
    auto& p = Make(2, true);
    const auto monday = Ids(p.GetCurrentLevelsInfo());
    // Wins the whole list while its week is still running. The list must stay until Sunday night
    // even though none of its levels would be picked now.
    for (const auto& id : monday) results.Win(id);
    clock.Set(DateTime::From(2024, 1, 7, 23));
    EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()), monday);
    clock.Set(DateTime::From(2024, 1, 8));
    EXPECT_NE(Ids(p.GetCurrentLevelsInfo()), monday);
    // Weekly picks are stored under the week index, here that of the week starting on 8 January,
    // and not under a day.
    EXPECT_NE(results.storage.GetCollection<Packs::IntIntListMap>("WeeklyPuzzle")->count(105556), 0u);
}

TEST_F(StreakTest, StoredUnderTheDataKeyAndItsWonKey) {
    auto& p = Make(2);
    const auto list = Ids(p.GetCurrentLevelsInfo());
    results.Win(list[1]);
    p.TriggerWinLevel(Level(list[1]));
    const int today = DayIndexObject::IndexOf(clock.Now());
    auto picks = results.storage.GetCollection<Packs::IntIntListMap>("DailyPuzzle");
    // A pick is stored as positions in the joined list, here da-0-0 and da-1-0. Changing the order
    // of the packs or of their levels would therefore change what a stored pick means.
    EXPECT_EQ(picks->at(today), (std::vector<int>{0, 3}));
    // Wins are kept apart from the picks, under the data key with Won added, and as level ids
    // instead of positions.
    auto won = results.storage.GetCollection<Packs::IntStringSetMap>("DailyPuzzleWon");
    ASSERT_EQ(won->count(today), 1u);
    EXPECT_EQ(std::vector<std::string>(won->at(today).begin(), won->at(today).end()),
              (std::vector<std::string>{list[1]}));
}

TEST_F(StreakTest, WinsCountOnlyForTodaysListAndOnce) {
    auto& p = Make(2);
    const auto list = Ids(p.GetCurrentLevelsInfo());
    int raised = 0;
    auto sub = p.OnWinRecorded.Scoped([&] { ++raised; });

    p.TriggerWinLevel(Level("db-0-1"));  // not in today's list
    EXPECT_TRUE(p.WonLevelIds(p.CurrentIndex()).empty());
    // The same win is reported twice: the set keeps one entry and the event is raised once. With
    // one of two levels won the list is not complete, so the counters stay at 0.
    p.TriggerWinLevel(Level(list[0]));
    p.TriggerWinLevel(Level(list[0]));
    EXPECT_EQ(p.WonLevelIds(p.CurrentIndex()).size(), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0}));

    // Opened before midnight, won after: the new day's list decides, and it does not hold it.
    clock.Set(DateTime::From(2024, 3, 6, 0, 0, 5));
    const auto tomorrow = Ids(p.GetCurrentLevelsInfo());
    ASSERT_EQ(std::count(tomorrow.begin(), tomorrow.end(), list[1]), 1)
        << "fixture: the unwon level is picked again the next day";
    clock.Set(DateTime::From(2024, 3, 7, 0, 0, 5));
    const auto later = Ids(p.GetCurrentLevelsInfo());
    // Marks the level as won in the score store as well. That does not make it part of the day's
    // list, so the day still records no win.
    results.Win("da-2-2");
    p.TriggerWinLevel(Level("da-2-2"));
    EXPECT_EQ(std::count(later.begin(), later.end(), "da-2-2"), 0);
    EXPECT_TRUE(p.WonLevelIds(p.CurrentIndex()).empty());
}

TEST_F(StreakTest, ConsecutiveDaysSkippedDayAndLongestKept) {
    auto& p = Make(2);
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{1, 1, 1})) << "the very first completion";
    clock.AddDays(1);
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{2, 2, 2}));
    clock.AddDays(2);  // a day skipped
    // The skipped day has no completed list, so the current streak starts again at 1. The number
    // of completed lists still grows to 3 and the longest streak stays at 2.
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{3, 1, 2}));
    clock.AddDays(1);
    p.GetCurrentLevelsInfo();
    EXPECT_EQ(Counters(), (std::vector<int>{3, 1, 2})) << "reading a list changes no counter";
}

TEST_F(StreakTest, CompletionAfterCompleteOrIncompleteYesterday) {
    for (bool yesterdayComplete : {true, false}) {
        SCOPED_TRACE(yesterdayComplete);
        results.storage.DeleteAllData();
        clock.Set(DateTime::From(2024, 3, 5, 9));
        auto& p = Make(2);
        // Puts the counters in the middle of a streak of 3. One more completion then gives 4 after
        // a complete yesterday, or 1 with the longest kept at 3.
        current.SetValue(3);
        longest.SetValue(3);
        completed.SetValue(7);
        // Yesterday's list (one level outside today's) counts as complete when each of its levels
        // has been won at some time, also outside its day.
        auto picks = results.storage.GetCollection<Packs::IntIntListMap>("DailyPuzzle");
        (*picks)[p.CurrentIndex() - 1] = {10};
        // Position 10 is the last level of db. Today's pick takes da-0-0 and da-1-0, so winning
        // today's list cannot complete yesterday's by accident.
        ASSERT_EQ(Ids(p.GetLevelsInfo(p.CurrentIndex() - 1)), (std::vector<std::string>{"db-0-1"}));
        // Goes to the score store alone, without TriggerWinLevel, so yesterday has no recorded win
        // of its own and the streak has to be judged by the stored result.
        if (yesterdayComplete) results.Win("db-0-1");
        WinToday();
        EXPECT_EQ(Counters(), yesterdayComplete ? (std::vector<int>{8, 4, 4}) : (std::vector<int>{8, 1, 3}));
    }
}

TEST_F(StreakTest, DayListsWonOverFourDaysWithOneSkipped) {
    // Win every level of a day's list, then the next day's; skip a day; complete the list after it.
    auto& p = Make(3);
    clock.Set(DateTime::From(2024, 5, 10, 20));
    WinToday();
    clock.Set(DateTime::From(2024, 5, 11, 7));
    WinToday();
    EXPECT_EQ(p.StreakCurrent(), 2);
    // Leaves out 12 May, so the list of 13 May has no completed day before it: the current streak
    // falls to 1 while the longest keeps the 2 reached on 11 May.
    clock.Set(DateTime::From(2024, 5, 13, 12));
    WinToday();
    EXPECT_EQ(p.StreakCurrent(), 1);
    EXPECT_EQ(p.StreakLongest(), 2);
    EXPECT_EQ(p.StreakCompleted(), 3);
}

TEST_F(StreakTest, ClockSetBackwardsKeepsTheStreak) {
    auto& p = Make(2);
    clock.Set(DateTime::From(2024, 3, 10, 9));
    WinToday();
    clock.AddDays(1);
    WinToday();
    ASSERT_EQ(Counters(), (std::vector<int>{2, 2, 2}));

    // Back to a day never played: its list is picked now and may be completed, but the streak
    // recorded since stays as it is.
    clock.Set(DateTime::From(2024, 3, 2, 9));
    // Completing a list from before the last completed day raises only the completed count, from 2
    // to 3.
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{3, 2, 2}));
    // Back to a completed day: nothing changes.
    clock.Set(DateTime::From(2024, 3, 10, 22));
    // Reports the wins again without touching the score store. They are already recorded for 10
    // March, so no list is completed a second time.
    for (const auto& info : p.GetCurrentLevelsInfo()) p.TriggerWinLevel(Level(info.id));
    EXPECT_EQ(Counters(), (std::vector<int>{3, 2, 2}));
    // Forward again to the day after the real streak: it goes on.
    clock.Set(DateTime::From(2024, 3, 12, 9));
    // 11 March was completed before the clock went back, so 12 March continues from it and the
    // streak grows from 2 to 3.
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{4, 3, 3}));
    // The first day of the calendar: no crash, and the first completion there keeps the streak too.
    clock.Set(DateTime::From(1, 1, 1));
    // The day index is 0 here, so the day before it would be -1, an index for which no list
    // exists.
    WinToday();
    EXPECT_EQ(Counters(), (std::vector<int>{5, 3, 3}));
}

TEST_F(StreakTest, PickBeforeTheEntriesAreGatheredIsNotStoredEmpty) {
    StreakLevelProcess::Deps deps;
    deps.packs = packs.All();
    deps.levelCount = 2;
    deps.levelScoreStore = &results.scores;
    deps.dataStore = &results.storage;
    deps.dataKey = "DailyPuzzle";
    deps.indexStore = &day;
    deps.streakCompleted = &completed;
    deps.streakCurrent = &current;
    deps.streakLongest = &longest;
    // Built without Make, so CalPackLevelsInfoDict has not run and the dictionary is still empty.
    // The first request for a list has to gather the entries before picking: an empty pick, once
    // stored, would be kept for the whole day.
    StreakLevelProcess p(std::move(deps));
    EXPECT_TRUE(p.PackLevelsInfoDict().empty());
    EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()), (std::vector<std::string>{"da-0-0", "da-1-0"}));
}

TEST_F(StreakTest, MissingReferencesAreReportedAndNothingRuns) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the old one is put back as soon as the constructor
    // has reported. Left in place, it would refer to a destroyed vector after the test.
    auto old = Packs::Log::SetSink([&](Packs::LogLevel, const std::string& line) { lines.push_back(line); });
    StreakLevelProcess::Deps deps;
    deps.packs = packs.All();
    deps.levelCount = 2;
    deps.dataStore = &results.storage;
    deps.dataKey = "DailyPuzzle";
    StreakLevelProcess p(std::move(deps));
    Packs::Log::SetSink(old);
    EXPECT_FALSE(p.IsWired());
    ASSERT_EQ(lines.size(), 1u);
    // All missing references are named in one line, in a fixed order; the text searched for here
    // covers the first three.
    EXPECT_NE(lines[0].find("levelScoreStore, indexStore, streakCompleted"), std::string::npos) << lines[0];
    EXPECT_TRUE(p.GetCurrentLevelsInfo().empty());
    p.TriggerWinLevel(Level("da-0-0"));
    // Neither the request for a list nor the reported win may leave a pick behind, because a
    // stored pick would be reused once the process is wired properly.
    EXPECT_EQ(results.storage.GetCollection<Packs::IntIntListMap>("DailyPuzzle")->size(), 0u);
}

TEST_F(StreakTest, StoredPositionsBeyondTheListAreSkipped) {
    auto& p = Make(2);
    auto picks = results.storage.GetCollection<Packs::IntIntListMap>("DailyPuzzle");
    (*picks)[p.CurrentIndex()] = {10, 11, -1, 4};
    results.storage.SetData("DailyPuzzle", picks);
    // The joined list has positions 0 to 10, so 11 and -1 are dropped, while 10 and 4 give db-0-1
    // and da-1-1 in their stored order.
    EXPECT_EQ(Ids(p.GetCurrentLevelsInfo()), (std::vector<std::string>{"db-0-1", "da-1-1"}));
    // The two levels that remain make up the whole list.
    for (const char* id : {"db-0-1", "da-1-1"}) p.TriggerWinLevel(Level(id));
    EXPECT_EQ(completed.Value(), 1);
}

TEST_F(StreakTest, LoadsTheFullLevelsOfAList) {
    auto& p = Make(3);
    const auto list = p.GetCurrentLevelsInfo();  // da-0-0, da-1-0, da-2-0
    std::vector<std::string> delivered;
    int calls = 0;
    // The callback waits for the level texts of the packs and then comes once with the complete
    // list, not once for each pack.
    p.GetLevelsByLevelsInfo(list, [&](const std::vector<LevelData>& levels) {
        ++calls;
        for (const auto& l : levels) delivered.push_back(l.id);
    });
    EXPECT_EQ(calls, 0) << "the packs are still loading";
    // Answers the open loads and runs the dispatcher until the packs have parsed them. The
    // requests further down need no more frames and call back before they return.
    packs.ServeAll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, Ids(list));

    // A list with a level of the second pack; and one with a level in no pack never delivers.
    std::vector<LevelDataInfo> mixed = {{"db-0-1", 0, 0}, {"da-1-2", 1, 0}};
    std::vector<std::string> got;
    // The packs are searched one after the other, so da-1-2 arrives before db-0-1 although it was
    // asked for second. Callers must match levels by id, not by place.
    p.GetLevelsByLevelsInfo(mixed, [&](const std::vector<LevelData>& levels) {
        for (const auto& l : levels) got.push_back(l.id);
    });
    EXPECT_EQ(got, (std::vector<std::string>{"da-1-2", "db-0-1"})) << "found pack by pack";
    bool lost = false;
    // A caller gets no sign that a level was not found, so it must not wait for this callback.
    p.GetLevelsByLevelsInfo({{"nowhere", 0, 0}}, [&](const std::vector<LevelData>&) { lost = true; });
    EXPECT_FALSE(lost);
    bool empty = false;
    // An empty request is not the same as an unknown level: the callback does come, with an empty
    // list.
    p.GetLevelsByLevelsInfo({}, [&](const std::vector<LevelData>& levels) { empty = levels.empty(); });
    EXPECT_TRUE(empty);

    std::string packOf, level;
    // Besides the level asked for, the callback receives the list it was found in, which starts
    // with db-0-0.
    p.GetLevelByLevelInfo({"db-0-1", 0, 0}, [&](const std::vector<LevelData>& all, const LevelData& l) {
        packOf = all.front().id;
        level = l.id;
    });
    EXPECT_EQ(level, "db-0-1");
    EXPECT_EQ(packOf, "db-0-0");
}

}  // namespace
