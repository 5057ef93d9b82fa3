// The game scene in process, on the engine's null platform: self-play through the engine's input,
// the win sequence, the in-game bar, keys, the pack list, and what is kept across two runs.

#include "main/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/log.h"
#include "engine/null_platform.h"
#include "main/in_game_bar.h"
#include "main/pack_list_screen.h"

namespace GameComponents {
namespace {

namespace fs = std::filesystem;

class GameAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(testing::TempDir()) / (std::string("pipework_app_") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "fixture/packs");
        for (const char* file : {"fixture.txt", "fixture.json"}) {
            fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs" / file,
                          folder / "fixture/packs" / file);
        }
        std::ofstream(folder / "fixture/packs.json") << R"({
            "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"}],
            "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture"]}],
            "difficulty": [{"difficult": "Easy", "text": "Easy"}, {"difficult": "Medium", "text": "Medium"},
                           {"difficult": "Hard", "text": "Hard"}]
        })";
    }

    struct Game {
        Packs::NullPlatform platform;
        Packs::Engine engine{platform.Services()};
        std::unique_ptr<GameApp> app;

        Game(std::vector<std::string> args, const fs::path& folder) {
            args.insert(args.begin(), {"--packs", (folder / "fixture/packs.json").string()});
            app = std::make_unique<GameApp>(engine, GameOptions::Parse(args), PIPEWORK_SOURCE_DIR,
                                            (folder / "data").string() + "/");
            app->Start();
            // The pack's levels are parsed off the main thread: wait for them, then play by frames.
            LevelDataObject* pack = app->Catalog().FindPack("fixture");
            pack->GetAllLevelData([](const std::vector<LevelData>&) {});
            while (!pack->IsDataAvailable()) {
                engine.Dispatcher().Drain();
                std::this_thread::yield();
            }
        }
        void Frames(int n) {
            for (int i = 0; i < n && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60.0);
        }
        ~Game() {
            if (!engine.QuitRequested()) engine.Quit();
            app.reset();
        }
    };

    fs::path folder;
};

TEST_F(GameAppTest, SelfPlayWinsThroughTheInputAndQuitsAfterTheWinSequence) {
    Game game({"--pack", "fixture", "--level", "4", "--autoplay", "--quit-after-win"}, folder);
    game.Frames(400);
    EXPECT_TRUE(game.engine.QuitRequested());
    EXPECT_TRUE(game.app->Won());
    EXPECT_EQ(game.app->ExitCode(), GameApp::kExitWon);
    ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_hex4_a");
    EXPECT_EQ(game.app->Scores().GetLevelScore("fx_hex4_a"), PassedEnum::PassedPerfect);
    EXPECT_EQ(game.app->BestMoves().GetBestMove("fx_hex4_a"), 4);
    EXPECT_TRUE(game.app->Bar()->BadgeShown());
    EXPECT_EQ(game.app->Bar()->LevelText(), "Level 1/2");
}

TEST_F(GameAppTest, ResultsBestMovesAndWinCountsAreKeptForTheNextRun) {
    {
        Game game({"--pack", "fixture", "--level", "1", "--autoplay", "--quit-after-win"}, folder);
        game.Frames(400);
        ASSERT_TRUE(game.app->Won());
    }
    Game again({"--pack", "fixture", "--level", "1"}, folder);
    again.Frames(3);
    ASSERT_NE(again.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(again.app->Session().CurrentLevel()->id, "fx_sq4_walls");
    EXPECT_EQ(again.app->Scores().GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    EXPECT_EQ(again.app->BestMoves().GetBestMove("fx_sq4_walls"), 3);
    EXPECT_EQ(again.app->Values().String("bestMoveStr").Value(), "3");
    EXPECT_EQ(again.app->Values().Int("winCount").Value(), 1);
    EXPECT_EQ(again.app->Values().Int("winCountPerfect").Value(), 1);
    EXPECT_GT(again.app->Values().Int("postScoreRank").Value(), 0);
    EXPECT_FALSE(again.app->Won());
}

TEST_F(GameAppTest, AnUnjoinedDragDoesNotWin) {
    Game game({"--pack", "fixture", "--level", "0", "--drag", "0,1", "--quit-after-win"}, folder);
    game.Frames(120);
    EXPECT_FALSE(game.engine.QuitRequested());
    EXPECT_FALSE(game.app->Won());
    EXPECT_EQ(game.app->ExitCode(), GameApp::kExitNotWon);
    GameView& board = game.app->Board();
    ASSERT_NE(board.GetLineProcess(), nullptr);
    const LineMap lines = board.GetLineProcess()->GetLinesData();
    ASSERT_EQ(lines.size(), 1u) << "the drag drew colour 0 through two cells";
    EXPECT_EQ(lines[0].line.size(), 2u);
    EXPECT_EQ(game.app->Scores().GetLevelScore("fx_sq4_a"), PassedEnum::None);
}

TEST_F(GameAppTest, KeysUndoRestartAndStepThroughThePack) {
    Game game({"--pack", "fixture", "--level", "0", "--drag", "0,1"}, folder);
    game.Frames(10);
    GameView& board = game.app->Board();
    ASSERT_EQ(board.GetLineProcess()->GetLinesData().size(), 1u);

    game.engine.GetInput().QueueKey("Ctrl+Z");
    game.Frames(1);
    EXPECT_TRUE(board.GetLineProcess()->GetLinesData().empty());

    game.engine.GetInput().QueueKey("H");
    game.Frames(1);
    EXPECT_EQ(board.GetLineProcess()->GetLinesData().size(), 1u) << "a hint draws one colour";

    game.engine.GetInput().QueueKey("R");
    game.Frames(2);
    EXPECT_TRUE(board.GetLineProcess()->GetLinesData().empty()) << "restart opens the level afresh";

    game.engine.GetInput().QueueKey("N");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls");
    game.engine.GetInput().QueueKey("N");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq5_holes") << "on to the next board";
    EXPECT_EQ(game.app->Bar()->LevelText(), "Level 1/2");
    game.engine.GetInput().QueueKey("P");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls");
}

// Presses a button of the bar by its path under the bar's node.
void Press(InGameBar& bar, const std::string& path) {
    Packs::Node* node = bar.GetNode().Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->GetComponent<Packs::Button>(), nullptr) << path;
    node->GetComponent<Packs::Button>()->Click();
}

TEST_F(GameAppTest, TheWinBadgeLeadsToTheNextLevelThenToTheNextBoard) {
    Game game({"--pack", "fixture", "--level", "0", "--autoplay"}, folder);
    game.Frames(200);
    ASSERT_TRUE(game.app->Won());
    ASSERT_TRUE(game.app->Bar()->BadgeShown());
    Press(*game.app->Bar(), "WinBadge/NextLevel");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls") << "the board's level without a result";
    EXPECT_FALSE(game.app->Bar()->BadgeShown());

    // Win it by hints (each draws one whole colour), then move on: the board is done, the next opens.
    for (int i = 0; i < 3; ++i) game.app->Session().Hint();
    game.Frames(60);
    ASSERT_TRUE(game.app->Bar()->BadgeShown());
    EXPECT_EQ(game.app->Values().Int("currentMoveDrawLine").Value(), 3) << "a hint costs a move";
    EXPECT_EQ(game.app->Scores().GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    Press(*game.app->Bar(), "WinBadge/NextLevel");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq5_holes");
    EXPECT_TRUE(game.app->Scores().isBoardLevelComplete(901, 1));
}

TEST_F(GameAppTest, WithoutAPackItStartsOnTheFirstFreePlayPack) {
    Game game({}, folder);
    game.Frames(3);
    ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_a");
    EXPECT_EQ(game.app->Session().CurrentPack, game.app->Catalog().FindPack("fixture"));
    EXPECT_EQ(game.app->Session().DictBoardInGroupLevels.size(), 3u);
    EXPECT_EQ(game.app->Session().CurrentGroupLevel.size(), 2u);
}

TEST_F(GameAppTest, AnUnknownPackOrLevelIsRefused) {
    {
        Packs::LogCapture log;
        Game game({"--pack", "../fixture", "--autoplay", "--quit-after-win"}, folder);
        game.Frames(3);
        EXPECT_EQ(game.app->ExitCode(), GameApp::kExitBadRequest);
        EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Cannot Find Pack: ../fixture"));
    }
    Packs::LogCapture log;
    Game game({"--pack", "fixture", "--level", "6", "--autoplay"}, folder);
    game.Frames(3);
    EXPECT_EQ(game.app->ExitCode(), GameApp::kExitBadRequest);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Pack fixture Has No Level 6 (It Has 6)"));
    EXPECT_EQ(game.app->Session().CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace GameComponents
