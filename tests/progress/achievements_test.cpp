/*
 * Checks how achievement progress, marks and texts follow from win counts and level results, and
 * how a growing win count sets off analytics events and a rating request. The achievement tests
 * build packs in memory, record wins in a shared result set and hand its scores to
 * AchievementFigures, so each expected value depends on the wins recorded earlier in the same
 * test. The win count tests drive a stored counter instead: listeners are attached, the action is
 * enabled, and every change of the counter is then judged by what was raised.
 */
#include <gtest/gtest.h>

#include "int_prefs_fixture.h"
#include "modes_fixture.h"
#include "progress/achievement_figures.h"
#include "progress/achievement_group_packs_store.h"
#include "progress/action_by_win_count.h"

using namespace GameComponents;
using Item = AchievementFigures::Item;

namespace {

// Pack d1 has four levels in two groups, d2 has two and d3 one, while the last pack has none.
// Level ids read pack, group, index, as in "d1-1-0". The pack references are bound while more
// packs are still being added, so the set must keep its packs at fixed addresses.
class AchievementsTest : public ::testing::Test {
  protected:
    AchievementsTest()
        : d1(packs.Add(201, "d1", {{0, 6, 2}, {1, 7, 2}})),
          d2(packs.Add(202, "d2", {{0, 6, 2}})),
          d3(packs.Add(203, "d3", {{0, 8, 1}})),
          empty(packs.Add(204, "none", {})) {}

    AchievementPackStore Packs(std::vector<LevelDataObject*> list, std::string title = "Daily puzzles") {
        AchievementPackStore s;
        s.packs = std::move(list);
        s.title = std::move(title);
        s.achievementType = AchievementType::DailyPuzzle;
        s.id = 7;
        return s;
    }
    // The perfect flag picks which of the two win counts the goal is measured against.
    static AchievementPackStore Goal(int ask, bool perfect) {
        AchievementPackStore s;
        s.title = "Winner";
        s.desc = "Win levels";
        s.achievementType = AchievementType::WinCount;
        s.winCountAsk = ask;
        s.askWinCountPerfect = perfect;
        return s;
    }
    // The item is worked out from the scores at the time of the call. After recording more wins, a
    // test has to call this again.
    Item Figures(const AchievementPackStore& s, int wins = 0, int perfectWins = 0) {
        return AchievementFigures::ForItem(s, results.scores, wins, perfectWins, "Win every level of {}",
                                           " packs ");
    }

    ModesTests::PackSet packs;
    ModesTests::Results results;
    LevelDataObject& d1;
    LevelDataObject& d2;
    LevelDataObject& d3;
    LevelDataObject& empty;
};

TEST_F(AchievementsTest, WinCountGoals) {
    struct Case {
        int ask;
        bool perfect;
        int wins, perfectWins;
        float progress;
        bool passedMark, perfectMark;
    };
    // Only the count the goal asks for matters: with 50 perfect wins asked, 60 wins and 49 perfect
    // ones give 49 / 50 = 0.98 and no mark. Progress is not capped, so 25 of 10 gives 2.5. A goal
    // of 0 counts as reached, with progress 1 rather than a division by zero. A reached goal shows
    // one mark, perfect or passed, never both.
    const Case cases[] = {
        {50, true, 100, 20, 0.4f, false, false}, {50, true, 0, 50, 1.0f, false, true},
        {50, true, 60, 49, 0.98f, false, false}, {10, false, 10, 0, 1.0f, true, false},
        {10, false, 25, 0, 2.5f, true, false},   {10, false, 3, 10, 0.3f, false, false},
        {0, false, 0, 0, 1.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ask << (c.perfect ? " perfect" : "") << " " << c.wins << "/" << c.perfectWins);
        const Item item = Figures(Goal(c.ask, c.perfect), c.wins, c.perfectWins);
        EXPECT_EQ(item.title, "Winner");
        EXPECT_EQ(item.desc, "Win levels");
        EXPECT_FLOAT_EQ(item.progress, c.progress);
        EXPECT_EQ(item.passedMark, c.passedMark);
        EXPECT_EQ(item.perfectMark, c.perfectMark);
    }
}

TEST_F(AchievementsTest, PackGroupProgressAndMarks) {
    const auto store = Packs({&d1, &d2});  // six levels
    Item item = Figures(store);
    EXPECT_FLOAT_EQ(item.progress, 0.0f);
    EXPECT_FALSE(item.passedMark || item.perfectMark);

    // A plain and a perfect win weigh the same in the progress, here 2 of 6 levels.
    results.Win("d1-0-0");
    results.Win("d2-0-1", PassedEnum::PassedPerfect);
    item = Figures(store);
    EXPECT_FLOAT_EQ(item.progress, 2.0f / 6.0f);

    // All won, some Passed and some PassedPerfect: full progress and neither mark.
    for (const char* id : {"d1-0-1", "d1-1-0", "d1-1-1", "d2-0-0"}) results.Win(id);
    item = Figures(store);
    EXPECT_FLOAT_EQ(item.progress, 1.0f);
    EXPECT_FALSE(item.passedMark);
    EXPECT_FALSE(item.perfectMark);

    // Recording the one perfect level again as Passed makes all six results alike, which is what
    // brings the passed mark.
    results.Win("d2-0-1", PassedEnum::Passed);
    EXPECT_TRUE(Figures(store).passedMark);
    for (const char* id : {"d1-0-0", "d1-0-1", "d1-1-0", "d1-1-1", "d2-0-0", "d2-0-1"})
        results.Win(id, PassedEnum::PassedPerfect);
    item = Figures(store);
    EXPECT_TRUE(item.perfectMark);
    EXPECT_FALSE(item.passedMark);
}

// The number of packs joins the title only when there is more than one, and the trailing blank of
// " packs " does not show before the bracket.
TEST_F(AchievementsTest, TitlesAndDescriptions) {
    Item three = Figures(Packs({&d1, &d2, &d3}, "Daily puzzles"));
    EXPECT_EQ(three.title, "Daily puzzles (3 packs)");
    EXPECT_EQ(three.desc, "Win every level of Daily puzzles");
    Item one = Figures(Packs({&d3}, "Weekly"));
    EXPECT_EQ(one.title, "Weekly");
    EXPECT_EQ(AchievementFigures::FillBraces("{} and {}", "x"), "x and x");
    EXPECT_EQ(AchievementFigures::FillBraces("no slot", "x"), "no slot");
}

// Without levels the progress is 0 and no mark appears, although "every level is won" would hold
// trivially for an empty list. A win count goal of 0 is treated the other way and counts as done.
TEST_F(AchievementsTest, PackWithoutLevelsShowsNothingDone) {
    const Item item = Figures(Packs({&empty}));
    EXPECT_FLOAT_EQ(item.progress, 0.0f);
    EXPECT_FALSE(item.passedMark);
    EXPECT_FALSE(item.perfectMark);
}

TEST_F(AchievementsTest, HeaderCountsEveryFreePack) {
    PackDataObject free;
    PackGroup a, b;
    a.packs = {&d1, &d2};
    b.packs = {&d3};
    free.groups = {a, b};
    // The total adds up the packs of all groups, 2 + 1 = 3. The first number is printed as it was
    // passed in.
    EXPECT_EQ(AchievementFigures::HeaderText(2, free), "2/3");
    EXPECT_EQ(AchievementFigures::HeaderText(0, PackDataObject{}), "0/0");
}

TEST_F(AchievementsTest, DailyStreakText) {
    // The figures are 2, 5 and 9. With two slots the third figure lands right behind the second,
    // giving "2 / 59". Fewer than two slots give an empty text, and a fourth slot stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"Current: {} Longest: {} Days: {}", "Current: 2 Longest: 5 Days: 9"},
        {"{} / {}", "2 / 59"},
        {"Streak {} days", ""},
        {"", ""},
        {"A{}B{}C{}D{}E", "A2B5C9D{}E"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(AchievementFigures::DailyStreakText(format, 2, 5, 9), text) << format;
}

TEST_F(AchievementsTest, PackTallyAsPacksArrive) {
    results.Win("d1-0-0", PassedEnum::PassedPerfect);
    results.Win("d3-0-0", PassedEnum::PassedPerfect);
    AchievementFigures::PackTally tally;
    EXPECT_FLOAT_EQ(tally.Progress(), 0.0f);
    EXPECT_FALSE(tally.PerfectMark());
    LevelData l3;
    l3.id = "d3-0-0";
    // The tally now holds one level, won perfectly, so progress is 1 / 1 and the mark is on.
    tally.Add({l3}, results.scores);
    EXPECT_TRUE(tally.PerfectMark());
    EXPECT_FLOAT_EQ(tally.Progress(), 1.0f);
    LevelData a, b;
    a.id = "d1-0-0";
    b.id = "d1-0-1";
    // One of the two new levels has no win, so the mark goes off again: it describes the levels
    // added so far and is not kept. Progress counts levels, not packs: 2 of 3, where an average
    // over the packs would give 0.75.
    tally.Add({a, b}, results.scores);
    EXPECT_FALSE(tally.PerfectMark());
    EXPECT_FLOAT_EQ(tally.Progress(), 2.0f / 3.0f);
}

TEST_F(AchievementsTest, AllAchievementsInOrderAndTheirWinCountGoals) {
    AchievementGroupPacksStore store;
    AchievementCategoryStore packsCategory, goals;
    packsCategory.achievementPacks = {Packs({&d1}, "One"), Packs({&d2}, "Two")};
    AchievementPackStore g1 = Goal(10, false), g2 = Goal(50, true);
    g1.id = 1001;
    g2.id = 1101;
    g2.desc = "Win 50 levels perfectly";
    goals.achievementPacks = {g1, g2};
    // The flat list follows the categories and then the packs in each, so the last goal sits at
    // index 3. The win count goals are picked out by achievement type and keep that order.
    store.achievementCategory = {packsCategory, goals};
    const auto& all = store.AchievementPacks();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->Title(), "One");
    EXPECT_EQ(all[3]->id, 1101);
    const auto win = store.WinCountAchievements();
    ASSERT_EQ(win.size(), 2u);
    EXPECT_EQ(win[0].id, 1001);
    EXPECT_EQ(win[0].winCountAsk, 10);
    EXPECT_FALSE(win[0].askWinCountPerfect);
    EXPECT_TRUE(win[1].askWinCountPerfect);
    EXPECT_EQ(win[1].desc, "Win 50 levels perfectly");
}

// The action holds pointers to the counter and the preferences, so both are declared before it.
// The subscriptions come last and are destroyed first, while the action still exists. The
// connection check reads the online field at each call, which lets a test switch it midway.
class ActionByWinCountTest : public ::testing::Test {
  protected:
    ActionByWinCountTest()
        : action({&wins, &prefs, [this] { return online; }, 5, {{1, "win_1"}, {5, "win_5"}, {5, "win_5b"}}}) {
        subs.push_back(action.OnAnalyticsEvent.Scoped(
            [this](const std::string& e, int c) { events.push_back(e + "@" + std::to_string(c)); }));
        subs.push_back(action.actionAskRate.Scoped([this] { ++asks; }));
        action.OnEnable();
    }
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject wins{&storage, "WinCount", 0};
    ModesTests::MemoryIntPrefs prefs;
    bool online = false;
    ActionByWinCount action;
    std::vector<std::string> events;
    int asks = 0;
    std::vector<Packs::Subscription> subs;
};

TEST_F(ActionByWinCountTest, AnalyticsAtConfiguredCountsAndOneRatingAsk) {
    // Single steps pass through each count from 1 to 5. Count 5 is configured twice and raises
    // both events, in the configured order.
    for (int i = 0; i < 5; ++i) wins.AddInt(1);
    EXPECT_EQ(events, (std::vector<std::string>{"win_1@1", "win_5@5", "win_5b@5"}));
    EXPECT_EQ(asks, 0) << "no connection, no ask";
    online = true;
    // This is win 6, past the count of 5: a request missed while offline is made at a later win
    // instead of being lost.
    wins.AddInt(1);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(prefs.GetInt(ActionByWinCount::kAlreadyShowUserRateKey), 1);
    wins.AddInt(1);
    EXPECT_EQ(asks, 1) << "asked at most once";

    action.OnDisable();
    // The value 1 would raise "win_1" again if the action were still listening.
    wins.SetValue(1);
    EXPECT_EQ(events.size(), 3u) << "no reaction while disabled";
}

TEST_F(ActionByWinCountTest, BelowTheCountOrAlreadyAskedDoesNotAsk) {
    online = true;
    wins.SetValue(4);
    EXPECT_EQ(asks, 0);
    // The flag is set after OnEnable, so it has to be read when the count changes. At 9 wins and
    // online, nothing else holds the request back.
    prefs.SetInt("isAlreadyShowUserRate", 1);
    wins.SetValue(9);
    EXPECT_EQ(asks, 0);
}

}  // namespace
