// The game's own command-line options.

#include "main/game_options.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace GameComponents {
namespace {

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

    const GameOptions plain = GameOptions::Parse({});
    EXPECT_FALSE(plain.pack.has_value());
    EXPECT_EQ(plain.level, 0);
    EXPECT_FALSE(plain.autoplay || plain.quitAfterWin);
}

TEST(GameOptionsTest, HandsEveryOtherArgumentOnInOrder) {
    std::vector<std::string> rest;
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
    const GameOptions missing = GameOptions::Parse({"--leaderboard-service"});
    EXPECT_FALSE(missing.leaderboardService);
    EXPECT_EQ(missing.problems.size(), 1u);
}

TEST(GameOptionsTest, ReadsADragThroughCells) {
    EXPECT_EQ(GameOptions::Parse({"--drag", "0,1,6"}).dragCells, (std::vector<int>{0, 1, 6}));
    EXPECT_EQ(GameOptions::Parse({"--drag", "12"}).dragCells, (std::vector<int>{12}));
    EXPECT_EQ(GameOptions::Parse({"--packs", "tests/e2e/packs.json"}).packList, "tests/e2e/packs.json");
}

TEST(GameOptionsTest, MalformedValuesAreReportedAndIgnored) {
    struct Case {
        std::vector<std::string> args;
        int level;
    };
    const Case cases[] = {
        {{"--level", "-1"}, 0},  {{"--level", "two"}, 0}, {{"--level", "3x"}, 0},  {{"--level"}, 0},
        {{"--drag", "0,,1"}, 0}, {{"--drag", "a"}, 0},    {{"--drag", "1,-2"}, 0}, {{"--pack"}, 0},
    };
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace GameComponents
