// The game in process, on the engine's null platform: the scene flow, self-play through the engine's
// input, the win sequence, the in-game screen, keys and keyboard focus, the pack list, the pause
// prompt, the state written at exit, and what is kept across two runs.

#include "main/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/log.h"
#include "engine/null_platform.h"
#include "level_gen/endless_level_code.h"
#include "level_gen/endless_level_maker.h"
#include "screens/keyboard_focus.h"
#include "screens/popup_endless.h"
#include "screens/popup_in_game.h"
#include "screens/popup_pause.h"
#include "screens/popup_select_package.h"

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
        // The fixture pack three times: as a free-play pack, a second free-play pack and the tutorial.
        for (const char* name : {"fixture", "second", "tutorial"}) {
            for (const char* ext : {".txt", ".json"}) {
                fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs" / (std::string("fixture") + ext),
                              folder / "fixture/packs" / (std::string(name) + ext));
            }
        }
        std::ofstream(folder / "fixture/packs.json") << R"({
            "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"},
                      {"name": "second", "id": 902, "packName": "Second"},
                      {"name": "tutorial", "id": 903}],
            "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture", "second"]}],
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
            // The packs' levels are parsed off the main thread: wait for them, then play by frames.
            for (const char* name : {"fixture", "second", "tutorial"}) {
                LevelDataObject* pack = app->Catalog().FindPack(name);
                pack->GetAllLevelData([](const std::vector<LevelData>&) {});
                while (!pack->IsDataAvailable()) {
                    engine.Dispatcher().Drain();
                    std::this_thread::yield();
                }
            }
        }
        std::string Scene() {
            const Packs::Scene* scene = engine.Scenes().ActiveScene();
            return scene ? scene->Name() : std::string();
        }
        void Key(const std::string& name, int frames = 1) {
            engine.GetInput().QueueKey(name);
            Frames(frames);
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
    EXPECT_TRUE(game.app->InGame()->BadgeShown());
    EXPECT_EQ(game.app->InGame()->LevelText(), "Level 1/2");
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
    EXPECT_EQ(again.app->Values().bestMoveStr.Value(), "3");
    EXPECT_EQ(again.app->Values().winCount.Value(), 1);
    EXPECT_EQ(again.app->Values().winCountPerfect.Value(), 1);
    EXPECT_GT(again.app->Values().postScoreRank.Value(), 0);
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
    EXPECT_EQ(game.app->InGame()->LevelText(), "Level 1/2");
    game.engine.GetInput().QueueKey("P");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls");
}

// Presses a button of a screen by its path under the screen's node.
void Press(Packs::Popup& screen, const std::string& path) {
    Packs::Node* node = screen.GetNode().Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->GetComponent<Packs::Button>(), nullptr) << path;
    node->GetComponent<Packs::Button>()->Click();
}

TEST_F(GameAppTest, TheWinBadgeLeadsToTheNextLevelThenToTheNextBoard) {
    Game game({"--pack", "fixture", "--level", "0", "--autoplay"}, folder);
    game.Frames(200);
    ASSERT_TRUE(game.app->Won());
    ASSERT_TRUE(game.app->InGame()->BadgeShown());
    Press(*game.app->InGame(), "WinBadge/NextLevel");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls") << "the board's level without a result";
    EXPECT_FALSE(game.app->InGame()->BadgeShown());

    // Win it by hints (each draws one whole colour), then move on: the board is done, the next opens.
    for (int i = 0; i < 3; ++i) game.app->Session().Hint();
    game.Frames(60);
    ASSERT_TRUE(game.app->InGame()->BadgeShown());
    EXPECT_EQ(game.app->Values().currentMoveDrawLine.Value(), 3) << "a hint costs a move";
    EXPECT_EQ(game.app->Scores().GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    Press(*game.app->InGame(), "WinBadge/NextLevel");
    game.Frames(2);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq5_holes");
    EXPECT_TRUE(game.app->Scores().isBoardLevelComplete(901, 1));
}

TEST_F(GameAppTest, AFreshPlayerStartsInTheTutorialAndThenPlaysTheFirstFreePlayPack) {
    {
        Game game({"--autoplay"}, folder);
        game.Frames(3);
        EXPECT_EQ(game.Scene(), "Tutorial");
        ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
        EXPECT_EQ(game.app->Session().CurrentPack(), game.app->Catalog().FindPack("tutorial"));
        EXPECT_FALSE(game.app->Values().passedTutorial.Value());
        // Self-play wins the tutorial's level; the game scene follows.
        for (int i = 0; i < 600 && game.Scene() != "Game"; ++i) game.Frames(1);
        EXPECT_EQ(game.Scene(), "Game");
        EXPECT_TRUE(game.app->Values().passedTutorial.Value());
        game.Frames(3);
        ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
        EXPECT_EQ(game.app->Session().CurrentPack(), game.app->Catalog().FindPack("fixture"));
    }
    // The next start goes straight to the game, on the first board with a level left (the tutorial
    // pack is a copy of the fixture, so its first level is won already).
    Game game({}, folder);
    game.Frames(4);
    EXPECT_EQ(game.Scene(), "Game");
    ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, "fx_sq4_walls");
    EXPECT_EQ(game.app->Session().DictBoardInGroupLevels().size(), 3u);
    EXPECT_EQ(game.app->Session().CurrentGroupLevel().size(), 2u);
}

TEST_F(GameAppTest, APackOnTheCommandLineOpensTheGameWhateverTheTutorialFlag) {
    Game game({"--pack", "second", "--level", "2"}, folder);
    game.Frames(3);
    EXPECT_EQ(game.Scene(), "Game");
    EXPECT_FALSE(game.app->Values().passedTutorial.Value());
    EXPECT_EQ(game.app->Session().CurrentPack(), game.app->Catalog().FindPack("second"));
    // The pack list opens on the pack being played, not on the first pack.
    Press(*game.app->InGame(), "Footer/Packs");
    game.Frames(2);
    EXPECT_TRUE(game.app->PackList()->Showing());
    EXPECT_EQ(game.app->PackList()->PackTitle(), "Second");
}

TEST_F(GameAppTest, EscapeClosesTheTopScreenElseOpensThePausePrompt) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    auto stack = [&]() {
        std::vector<std::string> names;
        const nlohmann::json state = game.app->State();
        for (const auto& name : state["popups"]) names.push_back(name.get<std::string>());
        return names;
    };
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"});
    Press(*game.app->InGame(), "Footer/Packs");
    game.Frames(30);
    EXPECT_EQ(stack(), (std::vector<std::string>{"PopupInGame", "PopupSelectPackage"}));
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"}) << "the pack list closed";
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), (std::vector<std::string>{"PopupInGame", "PopupPause"}));
    game.Key("H", 2);
    EXPECT_TRUE(game.app->Board().GetLineProcess()->GetLinesData().empty()) << "no board keys under a prompt";
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"});
    EXPECT_FALSE(game.engine.QuitRequested());
}

TEST_F(GameAppTest, TheKeyboardReachesEveryButtonAndQuitsFromThePausePrompt) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    KeyboardFocus& focus = *game.app->Focus();
    EXPECT_EQ(focus.Focused(), nullptr) << "no focus before a key";
    game.Key("Tab");
    ASSERT_NE(focus.Focused(), nullptr);
    const std::vector<Packs::Button*> candidates = focus.Candidates();
    EXPECT_EQ(focus.Focused(), candidates.front());
    for (const Packs::Button* button : candidates) EXPECT_TRUE(button->Interactable()) << "dimmed buttons are skipped";
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), game.app->InGame()->UndoButton()), candidates.end())
        << "nothing to undo on a fresh board";
    game.Key("Shift+Tab");
    EXPECT_EQ(focus.Focused(), candidates.back()) << "backwards wraps around";

    // To the pause prompt and its Quit button by keys alone.
    game.Key("Escape", 30);
    ASSERT_TRUE(game.app->Pause()->Showing());
    game.Key("Up");
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->GetNode().Name(), "Quit") << "the last button of the prompt";
    game.Key("Return");
    EXPECT_TRUE(game.engine.QuitRequested());
}

TEST_F(GameAppTest, ANoticeGoesAwayAndNeverCoversTheWinBadge) {
    Game game({"--pack", "fixture", "--level", "0"}, folder);
    game.Frames(3);
    game.app->Values().hintCount.SetValue(0);
    game.Key("H");
    PopupInGame& screen = *game.app->InGame();
    EXPECT_TRUE(screen.NoticeShown());
    EXPECT_EQ(screen.NoticeText(), "No hints left");
    game.Frames(static_cast<int>(PopupInGame::kNoticeSeconds * 60) + 5);
    EXPECT_FALSE(screen.NoticeShown()) << "the notice goes after its time";

    game.Key("H");
    ASSERT_TRUE(screen.NoticeShown());
    screen.ShowWinBadge(true);
    EXPECT_FALSE(screen.NoticeShown()) << "the win badge replaces the notice";
}

TEST_F(GameAppTest, TheStateAtExitNamesTheSceneScreensLevelAndValues) {
    const fs::path out = folder / "state.json";
    {
        Game game({"--pack", "fixture", "--level", "0", "--autoplay", "--quit-after-win", "--state-out",
                   out.string()},
                  folder);
        game.Frames(400);
        ASSERT_TRUE(game.app->Won());
        ASSERT_TRUE(game.app->WriteState(out.string()));
    }
    std::ifstream in(out);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["popups"], nlohmann::json::array({"PopupInGame"}));
    EXPECT_EQ(state["mode"], "FreePlay");
    EXPECT_EQ(state["pack"], "fixture");
    EXPECT_EQ(state["level"], "fx_sq4_a");
    EXPECT_EQ(state["won"], true);
    EXPECT_GT(state["moves"].get<int>(), 0);
    EXPECT_EQ(state["hints"], state["values"]["HintCount"]);
    EXPECT_EQ(state["values"]["WinCount"], 1);
    ASSERT_EQ(state["window"].size(), 2u);
    EXPECT_GT(state["window"][0].get<int>(), 0);
}

TEST_F(GameAppTest, SceneDataWithoutARequiredValueStopsTheStart) {
    const fs::path root = folder / "root";
    fs::create_directories(root / "assets/config");
    for (const char* file : {"board_view.json", "themes.json", "packs.json"}) {
        fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config" / file, root / "assets/config" / file);
    }
    nlohmann::json game = nlohmann::json::parse(std::ifstream(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config/game.json"));
    game["values"].erase("hintCount");
    std::ofstream(root / "assets/config/game.json") << game.dump();
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};
    Packs::LogCapture log;
    GameApp app(engine, GameOptions::Parse({"--pack", "fixture"}), root.string(), (folder / "data").string() + "/");
    app.Start();
    EXPECT_FALSE(app.Ready());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(app.ExitCode(), GameApp::kExitBadRequest);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Scene Data Lacks A Required Value: hintCount (int)"));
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

// Endless play. Self-play runs wait for the level being made, so these go the same way on any machine.
TEST_F(GameAppTest, EndlessPlayWinsBySelfPlayAndKeepsTheWinAndTheRun) {
    const fs::path out = folder / "endless.json";
    {
        Game game({"--endless", "square", "7", "--autoplay", "--quit-after-win"}, folder);
        game.Frames(1500);
        EXPECT_TRUE(game.engine.QuitRequested());
        ASSERT_TRUE(game.app->Won());
        EXPECT_EQ(game.app->ExitCode(), GameApp::kExitWon);
        EXPECT_EQ(game.app->Session().CurrentPlayMode(), PlayMode::Endless);
        const LevelData* level = game.app->Session().CurrentLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->col, 7);
        EXPECT_EQ(level->row, 7);
        const std::string code = game.app->Endless()->LevelCode();
        EXPECT_EQ(level->id, code);
        std::string error;
        const auto parsed = Packs::EndlessLevelCode::Parse(code, error);
        ASSERT_TRUE(parsed.has_value()) << error;
        EXPECT_EQ(parsed->kind, Packs::GridKind::Square);
        EXPECT_EQ(parsed->size, 7);
        ASSERT_TRUE(game.app->WriteState(out.string()));
        EXPECT_EQ(game.app->Endless()->Run(), 1);
    }
    std::ifstream in(out);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["mode"], "Endless");
    EXPECT_EQ(state["level_code"], state["level"]);
    EXPECT_EQ(state["values"]["EndlessWins"], 1);
    EXPECT_EQ(state["values"]["EndlessBestRun"], 1);

    Game again({"--pack", "fixture"}, folder);
    again.Frames(3);
    EXPECT_EQ(again.app->Endless()->LevelCode(), "") << "free play has no level code";
    EXPECT_EQ(again.app->State()["level_code"], nlohmann::json());
}

TEST_F(GameAppTest, ALevelCodeOpensExactlyItsLevelThenMoreOfItsKindAfterAWin) {
    const auto made = Packs::EndlessLevelMaker::MakeFrom({Packs::GridKind::Hexa, 6, 2024});
    ASSERT_TRUE(made.has_value());
    const std::string code = made->code.ToString();
    Game game({"--level-code", code, "--autoplay"}, folder);
    for (int i = 0; i < 1500 && !game.app->Won(); ++i) game.Frames(1);
    ASSERT_TRUE(game.app->Won());
    const LevelData* level = game.app->Session().CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, code);
    EXPECT_EQ(level->idLineColors, made->level.idLineColors);
    ASSERT_EQ(level->cells.size(), made->level.cells.size());
    for (std::size_t i = 0; i < level->cells.size(); ++i) {
        EXPECT_EQ(level->cells[i].idColor0, made->level.cells[i].idColor0) << "cell " << i;
    }

    EXPECT_TRUE(game.app->Endless()->CopyCode());
    EXPECT_EQ(game.platform.device.GetClipboardText(), code);

    // The level after the win: made while this one was played, of the same kind and size.
    game.app->Session().NextLevelByGameWin();
    for (int i = 0; i < 200 && game.app->Endless()->LevelCode() == code; ++i) game.Frames(1);
    const std::string next = game.app->Endless()->LevelCode();
    EXPECT_NE(next, code);
    EXPECT_EQ(next.substr(0, 3), "H6-");
    ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Session().CurrentLevel()->id, next);
    EXPECT_EQ(game.app->Values().winCount.Value(), 1);
}

TEST_F(GameAppTest, ABadLevelCodeOrEndlessRequestIsRefused) {
    const std::vector<std::vector<std::string>> requests = {
        {"--level-code", "Q7-1"}, {"--level-code", "S99-1"}, {"--endless", "round", "7"},
        {"--endless", "hex", "4"}, {"--endless", "square", "seven"},
    };
    for (const auto& request : requests) {
        std::vector<std::string> args = request;
        args.push_back("--quit-after-win");
        Game game(args, folder);
        game.Frames(3);
        EXPECT_EQ(game.app->ExitCode(), GameApp::kExitBadRequest) << request[1];
        EXPECT_EQ(game.app->Session().CurrentLevel(), nullptr) << request[1];
    }
}

TEST_F(GameAppTest, TheEndlessScreenChoosesKindAndSizeAndStartsPlay) {
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    game.app->OpenEndless();
    game.Frames(30);
    PopupEndless* screen = game.app->Endless()->Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Showing());
    ASSERT_EQ(game.app->Focus()->Top(), screen);
    // Sizes stay within the endless range whatever is pressed.
    screen->Choose(true, 40);
    EXPECT_EQ(screen->Size(), PopupEndless::kMaxSize);
    screen->StepSize(1);
    EXPECT_EQ(screen->Size(), PopupEndless::kMaxSize);
    screen->Choose(false, 2);
    EXPECT_EQ(screen->Size(), PopupEndless::kMinSize);
    screen->Choose(true, 6);
    screen->StepSize(-1);
    screen->Play();
    for (int i = 0; i < 600 && game.app->Endless()->LevelCode().empty(); ++i) game.Frames(1);
    EXPECT_FALSE(screen->Showing());
    EXPECT_EQ(game.app->Endless()->LevelCode().substr(0, 3), "H5-");
    EXPECT_EQ(game.app->Session().CurrentPlayMode(), PlayMode::Endless);
    ASSERT_NE(game.app->Session().CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Session().CurrentLevel()->col, 5);

    // Choosing a pack again ends endless play: no code is shown for free-play levels.
    LevelDataObject* pack = game.app->Catalog().FindPack("fixture");
    game.app->Session().OpenBoard(*pack, game.app->Session().FirstOpenBoard(pack->CachedGroupLevelInfo()));
    game.Frames(5);
    EXPECT_EQ(game.app->Session().CurrentPlayMode(), PlayMode::FreePlay);
    EXPECT_EQ(game.app->Endless()->LevelCode(), "");
    EXPECT_EQ(game.app->State()["level_code"], nlohmann::json());
}

}  // namespace
}  // namespace GameComponents
