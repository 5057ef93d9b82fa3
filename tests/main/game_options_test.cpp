// The game's own command-line options.

#include "main/game_options.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace GameComponents {
namespace {

// The engine's --offscreen and --frames 600 sit among the game's options here and no second
// argument collects them, yet problems must stay empty: an argument the parser does not own is not
// a mistake.
TEST(GameOptionsTest, ReadsTheSelfPlayOptionsAndLeavesTheEnginesAlone) {
    const GameOptions options = GameOptions::Parse({"--offscreen", "--pack", "classic_5x5", "--frames", "600",
                                                    "--level", "3", "--autoplay", "--quit-after-win"});
    ASSERT_TRUE(options.pack.has_value());
    EXPECT_EQ(*options.pack, "classic_5x5");
    EXPECT_EQ(options.level, 3);
    EXPECT_TRUE(options.autoplay);
    EXPECT_TRUE(options.quitAfterWin);
    EXPECT_TRUE(options.dragCells.empty());
    EXPECT_TRUE(options.problems.empty());

    // An empty argument list pins the defaults. Level 0 is also what a rejected --level leaves
    // behind, so only problems tells the two apart.
    const GameOptions plain = GameOptions::Parse({});
    EXPECT_FALSE(plain.pack.has_value());
    EXPECT_EQ(plain.level, 0);
    EXPECT_FALSE(plain.autoplay || plain.quitAfterWin);
}

TEST(GameOptionsTest, HandsEveryOtherArgumentOnInOrder) {
    std::vector<std::string> rest;
    // Five of the eight arguments come back. "p" goes with --pack and --autoplay goes alone, while
    // 600 and a.png must stay right behind the options they belong to.
    GameOptions::Parse(
        {"--offscreen", "--pack", "p", "--frames", "600", "--autoplay", "--screenshot", "a.png"}, &rest);
    EXPECT_EQ(rest, (std::vector<std::string>{"--offscreen", "--frames", "600", "--screenshot", "a.png"}));
}

TEST(GameOptionsTest, ReadsTheScoreServiceAddress) {
    std::vector<std::string> rest;
    const GameOptions options =
        GameOptions::Parse({"--leaderboard-service", "http://127.0.0.1:9000", "--offscreen"}, &rest);
    EXPECT_EQ(options.leaderboardService, "http://127.0.0.1:9000");
    EXPECT_EQ(rest, (std::vector<std::string>{"--offscreen"}));
    Packs::LogCapture log;
    // With nothing after the option there is no value to take, so the field stays unset and one
    // problem is recorded.
    const GameOptions missing = GameOptions::Parse({"--leaderboard-service"});
    EXPECT_FALSE(missing.leaderboardService);
    EXPECT_EQ(missing.problems.size(), 1u);
}

TEST(GameOptionsTest, ReadsADragThroughCells) {
    // Cells keep the order in which they were typed, and a single cell is a valid list.
    EXPECT_EQ(GameOptions::Parse({"--drag", "0,1,6"}).dragCells, (std::vector<int>{0, 1, 6}));
    EXPECT_EQ(GameOptions::Parse({"--drag", "12"}).dragCells, (std::vector<int>{12}));
    EXPECT_EQ(GameOptions::Parse({"--packs", "tests/e2e/packs.json"}).packList, "tests/e2e/packs.json");
}

TEST(GameOptionsTest, MalformedValuesAreReportedAndIgnored) {
    struct Case {
        std::vector<std::string> args;
        int level;
    };
    // One bad item discards the whole drag: "1,-2" must leave dragCells empty rather than holding
    // the 1. Likewise "3x" gives level 0, not 3.
    const Case cases[] = {
        {{"--level", "-1"}, 0},  {{"--level", "two"}, 0}, {{"--level", "3x"}, 0},  {{"--level"}, 0},
        {{"--drag", "0,,1"}, 0}, {{"--drag", "a"}, 0},    {{"--drag", "1,-2"}, 0}, {{"--pack"}, 0},
    };
    for (const Case& c : cases) {
        // Constructed before Parse and anew for each case, so the single warning expected below
        // belongs to this case alone.
        Packs::LogCapture log;
        const GameOptions options = GameOptions::Parse(c.args);
        EXPECT_EQ(options.level, c.level) << c.args[0];
        EXPECT_TRUE(options.dragCells.empty()) << c.args[0];
        EXPECT_FALSE(options.pack.has_value()) << c.args[0];
        EXPECT_EQ(options.problems.size(), 1u) << c.args[0];
        EXPECT_EQ(log.Texts(Packs::LogLevel::Warning).size(), 1u) << c.args[0];
    }
    // A bad --level value is consumed, so it is not read as another option.
    EXPECT_FALSE(GameOptions::Parse({"--level", "--autoplay"}).autoplay);
}

TEST(GameOptionsTest, ReadsTheModeStartsAndTheDate) {
    // A date without a time becomes midnight; further down, a time without seconds gets ":00".
    const GameOptions daily = GameOptions::Parse({"--daily", "2", "--date", "2024-03-05"});
    EXPECT_EQ(daily.daily, 2);
    EXPECT_EQ(daily.date, "2024-03-05T00:00:00");
    EXPECT_TRUE(daily.LevelRequested());
    EXPECT_EQ(GameOptions::Parse({"--weekly", "0", "--date", "2024-01-07T23:59"}).date,
              "2024-01-07T23:59:00");
    // --time-trial takes two values, a length and then a size.
    const GameOptions trial = GameOptions::Parse({"--time-trial", "long", "11", "--frames", "9"});
    EXPECT_EQ(trial.timeTrialLength, "long");
    EXPECT_EQ(trial.timeTrialSize, 11);
    EXPECT_EQ(GameOptions::Parse({"--screen", "achievements"}).screen, "achievements");
    // Opening a screen does not count as asking for a level, unlike --daily above.
    EXPECT_FALSE(GameOptions::Parse({"--screen", "achievements"}).LevelRequested());

    // Malformed values are reported and ignored; the next argument is not swallowed as a value.
    const struct {
        std::vector<std::string> args;
    } bad[] = {{{"--daily", "-1"}},
               {{"--daily", "x"}},
               {{"--weekly"}},
               {{"--time-trial", "huge", "5"}},
               {{"--time-trial", "short"}},
               {{"--time-trial", "short", "0"}},
               {{"--date", "2024-02-30"}},
               {{"--date", "2024-3-5"}},
               {{"--date", "2024-03-05T25:00"}},
               {{"--date", "yesterday"}},
               {{"--screen", "shop"}}};
    // 2024-02-30 has the right shape but is no calendar day, and 2024-3-5 lacks the zero padding.
    // A time trial with a valid length but a missing or zero size must not count as a level
    // request either.
    for (const auto& c : bad) {
        Packs::LogCapture log;
        const GameOptions o = GameOptions::Parse(c.args);
        // The --weekly row has only one argument, hence the size check before the second is
        // printed.
        EXPECT_EQ(o.problems.size(), 1u) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_FALSE(o.LevelRequested() || o.date || o.screen) << c.args[0];
    }
}

}  // namespace
}  // namespace GameComponents
