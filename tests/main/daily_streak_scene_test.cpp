// The daily streaks over several days, in process: each launch of the game is a GameApp on the
// engine's null platform over the same data folder, its calendar clock set with --date, and each
// plays one level of the day's list by self-play as the game binary would (the end-to-end suite keeps
// one run of the binary over two days). Asserts on the state the game writes at exit.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/null_platform.h"
#include "main/game_app.h"
#include "main/game_options.h"

namespace GameComponents {
namespace {

namespace fs = std::filesystem;

struct Launch {
    int exitCode = -1;
    nlohmann::json state;
};

class DailyStreakScene : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per process: runs from several build trees may share the temp folder.
        folder = fs::path(testing::TempDir()) /
                 ("pipework_streak_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
    }
    // A failed run's folder stays for a look at its files.
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }

    // One launch that plays the I-th level of the day's list by self-play and quits after the win (or
    // at once, refusing the request): at most 900 frames of a fixed 1/60 s, as the binary's end-to-end
    // runs (--fixed-step). With a fixed step every frame first waits for the work in the background
    // (the day's pack parsed off the main thread), so the frames are the same whatever the load.
    Launch PlayDaily(int index, const std::string& date) {
        Packs::NullPlatform platform;
        Packs::Engine engine{platform.Services()};
        engine.Clock().SetFixedStep(1.0 / 60.0);
        auto app = std::make_unique<GameApp>(engine,
                                             GameOptions::Parse({"--daily", std::to_string(index), "--date",
                                                                 date, "--autoplay", "--quit-after-win"}),
                                             PIPEWORK_SOURCE_DIR, (folder / "data").string() + "/");
        app->Start();
        for (int i = 0; i < 900 && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60.0);
        EXPECT_TRUE(engine.QuitRequested()) << date << " " << index << ": the game neither won nor refused";
        Launch launch{app->ExitCode(), app->State()};
        if (!engine.QuitRequested()) engine.Quit();
        app.reset();
        return launch;
    }
    // Wins the whole list of `date` (four levels); the daily streak counters after it.
    nlohmann::json WinDay(const std::string& date) {
        nlohmann::json last;
        for (int i = 0; i < 4; ++i) {
            const Launch run = PlayDaily(i, date);
            EXPECT_EQ(run.exitCode, GameApp::kExitWon) << date << " " << i;
            EXPECT_EQ(run.state["mode"], "DailyPuzzle") << date << " " << i;
            EXPECT_EQ(run.state["won"], true) << date << " " << i;
            if (i == 0)
                firstLevels[date] =
                    run.state["level"].is_string() ? run.state["level"].get<std::string>() : "";
            last = run.state;
        }
        lastState = last;
        return last["streaks"]["daily"];
    }

    fs::path folder;
    std::map<std::string, std::string> firstLevels;  // the first level of each day won
    nlohmann::json lastState;                        // after the last level won
};

TEST_F(DailyStreakScene, DailyStreaksCountConsecutiveDaysAndKeepTheLongest) {
    // Half the list: nothing completed yet.
    const Launch first = PlayDaily(0, "2024-03-05");
    ASSERT_EQ(first.exitCode, GameApp::kExitWon);
    EXPECT_EQ(first.state["streaks"]["daily"],
              (nlohmann::json{{"completed", 0}, {"current", 0}, {"longest", 0}}));

    EXPECT_EQ(WinDay("2024-03-05"), (nlohmann::json{{"completed", 1}, {"current", 1}, {"longest", 1}}));
    EXPECT_EQ(WinDay("2024-03-06"), (nlohmann::json{{"completed", 2}, {"current", 2}, {"longest", 2}}));
    // 7 March is skipped: the run starts again, the longest stays.
    EXPECT_EQ(WinDay("2024-03-08"), (nlohmann::json{{"completed", 3}, {"current", 1}, {"longest", 2}}));
    // The weekly streak is its own.
    EXPECT_EQ(lastState["streaks"]["weekly"],
              (nlohmann::json{{"completed", 0}, {"current", 0}, {"longest", 0}}));

    // Each day had its own pick: the first levels of the three days differ.
    std::set<std::string> firsts;
    for (const char* date : {"2024-03-05", "2024-03-06", "2024-03-08"}) firsts.insert(firstLevels[date]);
    EXPECT_EQ(firsts.size(), 3u);
    EXPECT_EQ(firsts.count(""), 0u);

    // The list has four levels: a fifth is refused.
    EXPECT_EQ(PlayDaily(4, "2024-03-08").exitCode, GameApp::kExitBadRequest);
}

}  // namespace
}  // namespace GameComponents
