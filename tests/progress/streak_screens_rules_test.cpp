/*
 * Checks three helpers behind the daily and weekly streak screens without opening a screen. A win
 * is passed to the streak that fits the play mode, a list of levels plus stored scores becomes
 * numbered rows, and a date becomes English day and week texts. The tests share no state: wins are
 * either collected by a recording streak or set up beforehand in a results fixture.
 */
#include <gtest/gtest.h>

#include "modes_fixture.h"
#include "progress/check_win_level_daily_or_weekly_puzzle.h"
#include "progress/period_date_texts.h"
#include "progress/streak_list_rows.h"

using namespace GameComponents;
using Packs::DateTime;

namespace {

struct RecordingStreak : IStreakLevelProcess {
    void TriggerWinLevel(const LevelData& level) override { won.push_back(level.id); }
    std::vector<std::string> won;
};

TEST(CheckWinLevelDailyOrWeeklyPuzzle, ReportsToTheStreakOfTheMode) {
    RecordingStreak daily, weekly;
    CheckWinLevelDailyOrWeeklyPuzzle check(&daily, &weekly);
    LevelData level;
    level.id = "x";
    for (Packs::PlayMode mode :
         {Packs::PlayMode::FreePlay, Packs::PlayMode::DailyPuzzle, Packs::PlayMode::WeeklyPuzzle,
          Packs::PlayMode::TimeTrial, Packs::PlayMode::None})
        check.Check(mode, &level);
    // A missing level must be ignored even in a mode that has a streak; otherwise daily.won would
    // hold a second entry.
    check.Check(Packs::PlayMode::DailyPuzzle, nullptr);
    EXPECT_EQ(daily.won, (std::vector<std::string>{"x"}));
    EXPECT_EQ(weekly.won, (std::vector<std::string>{"x"}));
    CheckWinLevelDailyOrWeeklyPuzzle none(nullptr, nullptr);
    none.Check(Packs::PlayMode::DailyPuzzle, &level);  // no streak configured: nothing, no crash
}

TEST(StreakListRows, ShouldPlayAndCountNotWon) {
    ModesTests::Results results;
    results.Win("a");
    results.Win("c", PassedEnum::PassedPerfect);
    const std::vector<LevelDataInfo> entries = {
        {"a", 0, 0}, {"b", 0, 1}, {"c", 1, 0}, {"d", 1, 0}, {"e", 2, 0}};
    const auto rows = StreakListRows::Build(entries, results.scores);
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> texts;
    int shouldPlay = -1, shouldPlayCount = 0;
    for (const auto& r : rows) {
        texts.push_back(r.levelText);
        // Counting the flagged rows catches a list that marks more than one: b, d and e are all
        // unwon, but only b, the first of them, is to be played.
        if (r.shouldPlay) {
            shouldPlay = r.levelIndex;
            ++shouldPlayCount;
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(shouldPlay, 1);
    EXPECT_EQ(shouldPlayCount, 1);
    EXPECT_EQ(rows[0].result, PassedEnum::Passed);
    EXPECT_EQ(rows[2].result, PassedEnum::PassedPerfect);
    EXPECT_FALSE(rows[1].square);
    EXPECT_TRUE(rows[0].square);
    // Rows b, d and e have no win, hence 3; the perfect win of c counts as won.
    EXPECT_EQ(StreakListRows::CountNotWon(rows), 3);
    EXPECT_EQ(StreakListRows::CountNotWon(StreakListRows::Build({}, results.scores)), 0);
}

TEST(PeriodDateTexts, TodayAndThisWeek) {
    EXPECT_EQ(PeriodDateTexts::Today(DateTime::From(2024, 1, 1, 13)), "Monday, January 01");
    EXPECT_EQ(PeriodDateTexts::Today(DateTime::From(2024, 12, 25)), "Wednesday, December 25");
    EXPECT_EQ(PeriodDateTexts::CurrentWeek(DateTime::From(2024, 1, 3)),
              "Monday, January 01 - Sunday, January 07");
    // March 3, 2024 is a Sunday, the last day of a week that starts on Monday, so even at 23:00 it
    // belongs to the week of February 26.
    EXPECT_EQ(PeriodDateTexts::CurrentWeek(DateTime::From(2024, 3, 3, 23)),
              "Monday, February 26 - Sunday, March 03");
}

}  // namespace
