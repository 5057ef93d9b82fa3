// The game in process, on the engine's null platform: the scene flow, self-play through the engine's
// input, the win sequence, the in-game screen, keys and keyboard focus, the pack list, the pause
// prompt, the state written at exit, and what is kept across two runs.

#include "main/game_app.h"
#include "main/game_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/log.h"
#include "engine/input.h"
#include "engine/null_platform.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "features/effects/effects_wiring.h"
#include "level_gen/endless_level_code.h"
#include "level_gen/endless_level_maker.h"
#include "screens/menu/item_theme_view.h"
#include "screens/menu/popup_menu.h"
#include "screens/menu/popup_setting.h"
#include "screens/menu/popup_themes.h"
#include "screens/modes/endless_bar.h"
#include "screens/modes/popup_endless.h"
#include "screens/modes/popup_level_code.h"
#include "screens/play/popup_congratulations.h"
#include "screens/play/popup_game_over.h"
#include "screens/play/popup_in_game.h"
#include "screens/play/popup_pause.h"
#include "screens/play/popup_win_game_lite.h"
#include "screens/selection/popup_select_level.h"
#include "screens/selection/popup_select_package.h"
#include "ui_kit/keyboard_focus.h"
#include "ui_kit/text_field.h"

namespace GameComponents {
namespace {

namespace fs = std::filesystem;

// Each test owns one folder: "fixture" holds the packs the game reads and "data" is the data
// folder handed to the app. Games made one after another in the same test share "data", which is
// how a test sees what a finished run left for the next. A test that wants a clean start between
// cases removes "data" itself.
class GameAppTest : public ::testing::Test {
  protected:
    // The folder is emptied first because TearDown leaves it behind after a failure. That matters
    // for more than stale data: copy_file without options reports an error when its target already
    // exists, so a second run over a kept folder would stop in the copying below.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(testing::TempDir()) / (std::string("pipework_app_") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "fixture/packs");
        // The fixture pack three times: as a free-play pack, a second free-play pack and the tutorial.
        for (const char* name : {"fixture", "second", "tutorial"}) {
            // A pack is a pair of files with one stem, the level data in .txt and .json. Both are
            // copied under each name, so the three packs hold the same levels with the same ids.
            // Results are looked up by level id, so a level won in one pack counts as won in its
            // copies.
            for (const char* ext : {".txt", ".json"}) {
                fs::copy_file(
                    fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs" / (std::string("fixture") + ext),
                    folder / "fixture/packs" / (std::string(name) + ext));
            }
        }
        // The names must match the file stems copied above, and tests use the ids directly, such
        // as 901 for "fixture". "tutorial" is listed as a pack but belongs to no group, so the
        // pack list shows two rows, not three. The stream is a temporary: it closes at the end of
        // this statement, so the file is complete before a Game reads it.
        std::ofstream(folder / "fixture/packs.json") << R"({
            "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"},
                      {"name": "second", "id": 902, "packName": "Second"},
                      {"name": "tutorial", "id": 903}],
            "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture", "second"]}],
            "difficulty": [{"difficult": "Easy", "text": "Easy"}, {"difficult": "Medium", "text": "Medium"},
                           {"difficult": "Hard", "text": "Hard"}]
        })";
    }
    // A failed run's folder stays for a look at its files.
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }

    // One run of the game without a window. The member order matters: the engine is built from the
    // platform's services and the app refers to the engine, so they are made in this order and
    // destroyed in reverse. Tests reach through platform to what the null back ends recorded, such
    // as sounds, haptics and the clipboard.
    struct Game {
        Packs::NullPlatform platform;
        Packs::Engine engine{platform.Services()};
        std::unique_ptr<GameApp> app;

        // The arguments are taken by value because the fixture's --packs pair is put in front of
        // them. A test may still name another catalogue, as the time-trial test does: its own
        // --packs then comes later in the list and is the one used.
        Game(std::vector<std::string> args, const fs::path& folder) {
            args.insert(args.begin(), {"--packs", (folder / "fixture/packs.json").string()});
            app = std::make_unique<GameApp>(engine, GameOptions::Parse(args), PIPEWORK_SOURCE_DIR,
                                            (folder / "data").string() + "/");
            // Start runs before the packs are awaited, and the constructor steps no frame. A test
            // therefore calls Frames a few times before it looks at the scene, the level or the
            // screens.
            app->Start();
            // The packs' levels are parsed off the main thread: wait for them, then play by frames.
            for (const char* name : {"fixture", "second", "tutorial"}) {
                // Whatever catalogue a test supplies must list all three names, since each is
                // looked up and used here.
                LevelDataObject* pack = app->Parts().catalog->FindPack(name);
                // The callback is empty because the levels themselves are not wanted here; the
                // call only asks for them, so that the loop below has something to wait for.
                pack->GetAllLevelData([](const std::vector<LevelData>&) {});
                // No frame runs in this loop, so the dispatcher is drained by hand to let finished
                // background work arrive on this thread. Waiting here keeps the frame counts in
                // the tests independent of how long parsing takes. The loop has no time limit, so
                // a pack named above must be readable; a pack meant to fail, like "third" further
                // down, is kept out of the list.
                while (!pack->IsDataAvailable()) {
                    engine.Dispatcher().Drain();
                    std::this_thread::yield();
                }
            }
        }
        // Gives an empty name while no scene is active, so loops that wait for "Game" can compare
        // the result from the first frame on without a null check.
        std::string Scene() {
            const Packs::Scene* scene = engine.Scenes().ActiveScene();
            return scene ? scene->Name() : std::string();
        }
        // The key is only queued; it takes effect in the first of the frames that follow. One
        // frame is enough for what a key does at once, while tests that open or close a screen
        // pass 20 to 40 so that its animation has ended before they look.
        void Key(const std::string& name, int frames = 1) {
            engine.GetInput().QueueKey(name);
            Frames(frames);
        }
        // Each step is 1/60 s of game time whatever the real time taken, so 60 frames are one
        // second to timers and animations. The loop ends as soon as the game asks to quit, which
        // makes a large count such as 400 an upper limit of about 6.7 s and not a fixed wait.
        void Frames(int n) {
            for (int i = 0; i < n && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60.0);
        }
        // Quit comes first, unless the game has asked for it already, and the app is then
        // destroyed while the engine and platform it uses still exist. Tests that check what is
        // kept close the first Game in a block of its own, so that this has run before the next
        // one opens the same data folder.
        ~Game() {
            if (!engine.QuitRequested()) engine.Quit();
            app.reset();
        }
    };
    // Opens the endless screen and starts square play at `size` (defined below).
    static void StartSquareEndless(Game& game, int size);

    // Set in SetUp and passed to each Game by reference. Tests also put their own files here, such
    // as written states and changed configurations, so these go with the folder when the test
    // passes.
    fs::path folder;
    // A level opened with the board transition is on the board 0.1 s later; the transition ends
    // (and takes the next request) after its pop-in, about half a second.
    static constexpr int kOpenFrames = 40;
};

// Level numbers on the command line count from 0 through the whole pack, while the label counts
// from 1 within a board. The fixture has three boards of two levels, so number 4 is the fifth
// level, the first of the third board, and the screen says "Level 1/2".
TEST_F(GameAppTest, SelfPlayWinsThroughTheInputAndQuitsAfterTheWinSequence) {
    Game game({"--pack", "fixture", "--level", "4", "--autoplay", "--quit-after-win"}, folder);
    game.Frames(400);
    EXPECT_TRUE(game.engine.QuitRequested());
    EXPECT_TRUE(game.app->Won());
    EXPECT_EQ(game.app->ExitCode(), GameApp::kExitWon);
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_hex4_a");
    EXPECT_EQ(game.app->Parts().scores->GetLevelScore("fx_hex4_a"), PassedEnum::PassedPerfect);
    EXPECT_EQ(game.app->Parts().bestMoves->GetBestMove("fx_hex4_a"), 4);
    EXPECT_TRUE(game.app->Parts().modes->WinLitePopup()->Showing()) << "the light win screen";
    EXPECT_EQ(game.app->Parts().modes->WinLitePopup()->TitleText(), "Perfect!");
    EXPECT_EQ(game.app->Parts().inGame->LevelText(), "Level 1/2");
}

// The first run wins the level and is closed by its block. The second opens the same level without
// self-play, so each result it reports can only have come from the data folder.
TEST_F(GameAppTest, ResultsBestMovesAndWinCountsAreKeptForTheNextRun) {
    {
        Game game({"--pack", "fixture", "--level", "1", "--autoplay", "--quit-after-win"}, folder);
        game.Frames(400);
        ASSERT_TRUE(game.app->Won());
    }
    Game again({"--pack", "fixture", "--level", "1"}, folder);
    again.Frames(3);
    ASSERT_NE(again.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(again.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls");
    EXPECT_EQ(again.app->Parts().scores->GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    EXPECT_EQ(again.app->Parts().bestMoves->GetBestMove("fx_sq4_walls"), 3);
    EXPECT_EQ(again.app->Parts().values->bestMoveStr.Value(), "3");
    EXPECT_EQ(again.app->Parts().values->winCount.Value(), 1);
    EXPECT_EQ(again.app->Parts().values->winCountPerfect.Value(), 1);
    EXPECT_GT(again.app->Parts().values->postScoreRank.Value(), 0);
    // The stored result is perfect, yet this run has won nothing: Won speaks of the current run
    // and is not restored with the scores.
    EXPECT_FALSE(again.app->Won());
}

// The drag joins two cells and stops short of the second dot. With --quit-after-win a wrongly
// detected win would end the game, so two seconds without a quit request, the "not won" exit code
// and the missing score check the same thing from three sides.
TEST_F(GameAppTest, AnUnjoinedDragDoesNotWin) {
    Game game({"--pack", "fixture", "--level", "0", "--drag", "0,1", "--quit-after-win"}, folder);
    game.Frames(120);
    EXPECT_FALSE(game.engine.QuitRequested());
    EXPECT_FALSE(game.app->Won());
    EXPECT_EQ(game.app->ExitCode(), GameApp::kExitNotWon);
    GameView& board = (*game.app->Parts().board);
    ASSERT_NE(board.GetLineProcess(), nullptr);
    const LineMap lines = board.GetLineProcess()->GetLinesData();
    ASSERT_EQ(lines.size(), 1u) << "the drag drew colour 0 through two cells";
    EXPECT_EQ(lines[0].line.size(), 2u);
    EXPECT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq4_a"), PassedEnum::None);
}

// The steps build on each other. The drag leaves one line for undo to remove, the hint draws one
// again so that restart has something to clear, and N and P then walk from the first board into
// the second and back. The frames after R, N and P let the board transition finish, since it takes
// no further request before that.
TEST_F(GameAppTest, KeysUndoRestartAndStepThroughThePack) {
    Game game({"--pack", "fixture", "--level", "0", "--drag", "0,1"}, folder);
    game.Frames(10);
    GameView& board = (*game.app->Parts().board);
    ASSERT_EQ(board.GetLineProcess()->GetLinesData().size(), 1u);

    game.engine.GetInput().QueueKey("Ctrl+Z");
    game.Frames(1);
    EXPECT_TRUE(board.GetLineProcess()->GetLinesData().empty());

    game.engine.GetInput().QueueKey("H");
    game.Frames(1);
    EXPECT_EQ(board.GetLineProcess()->GetLinesData().size(), 1u) << "a hint draws one colour";

    game.engine.GetInput().QueueKey("R");
    game.Frames(kOpenFrames);
    EXPECT_TRUE(board.GetLineProcess()->GetLinesData().empty()) << "restart opens the level afresh";

    game.engine.GetInput().QueueKey("N");
    game.Frames(kOpenFrames);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls");
    game.engine.GetInput().QueueKey("N");
    game.Frames(kOpenFrames);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq5_holes") << "on to the next board";
    EXPECT_EQ(game.app->Parts().inGame->LevelText(), "Level 1/2");
    game.engine.GetInput().QueueKey("P");
    game.Frames(kOpenFrames);
    // Going back across the board border lands on the last level of the board before, not on its
    // first.
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls");
}

// Presses a button of a screen by its path under the screen's node.
void Press(Packs::Popup& screen, const std::string& path) {
    // An ASSERT ends only the function it stands in. A wrong path is reported with its text and
    // nothing is clicked, but the calling test goes on, so its own later checks may fail as well.
    Packs::Node* node = screen.GetNode().Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->GetComponent<Packs::Button>(), nullptr) << path;
    // The click goes straight to the button, with no pointer position or focus involved. It
    // therefore does not show that a player could reach the button; the keyboard tests below cover
    // that.
    node->GetComponent<Packs::Button>()->Click();
}

// Follows one board from its first win to its end. After the first level, Next leads to the other
// level of the same board because it has no result yet. After the second nothing is left on the
// board, so Next brings up the board-done screen, and only the choice made there moves on.
TEST_F(GameAppTest, TheWinScreenLeadsToTheNextLevelThenTheBoardDoneScreenToTheNextBoard) {
    Game game({"--pack", "fixture", "--level", "0", "--autoplay"}, folder);
    game.Frames(200);
    ASSERT_TRUE(game.app->Won());
    PopupWinGameLite& win = *game.app->Parts().modes->WinLitePopup();
    ASSERT_TRUE(win.Showing());
    Press(win, "Panel/Next");
    game.Frames(kOpenFrames + 30);  // the screen closes, then the next level opens
    EXPECT_FALSE(win.Showing());
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls")
        << "the board's level without a result";

    // Win it by hints (each draws one whole colour), then move on: the board is done, and the
    // board-done screen offers the next one.
    for (int i = 0; i < 3; ++i) game.app->Parts().session.Hint();
    // The hints finish the level at once, but the win screen comes at the end of the win sequence,
    // so a second of frames is given to it.
    game.Frames(60);
    ASSERT_TRUE(win.Showing());
    EXPECT_EQ(game.app->Parts().values->currentMoveDrawLine.Value(), 3) << "a hint costs a move";
    EXPECT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    Press(win, "Panel/Next");
    game.Frames(kOpenFrames + 30);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls")
        << "nothing opens before the choice";
    // 901 is the id of "fixture" in the catalogue written by SetUp. The second argument is the
    // board number, which counts from 1, so this is the 4x4 board whose two levels have just been
    // won.
    EXPECT_TRUE(game.app->Parts().scores->isBoardLevelComplete(901, 1));
    const std::vector<Packs::Popup*> stack = game.app->Parts().focus->Stack();
    ASSERT_FALSE(stack.empty());
    // The board-done screen is not taken from a named part but from the top of the focus stack.
    // The cast gives null when some other screen lies there, which the next check reports.
    auto* done = dynamic_cast<PopupCongratulations*>(stack.back());
    ASSERT_NE(done, nullptr) << "the board-done screen is on top";
    EXPECT_EQ(done->DoneText(), "Board 4x4 - Easy done!");
    Press(*done, "Panel/PlayNext");
    // Two frames are a thirtieth of a second, shorter than the 0.1 s a board transition needs to
    // bring in a level. The next board's level must therefore be current without waiting for such
    // a transition.
    game.Frames(2);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq5_holes");
    EXPECT_FALSE(done->Showing());
}

// With no pack on the command line the passedTutorial flag decides where a start leads. The first
// run begins with an empty data folder, wins the tutorial and so sets the flag; the second run
// finds it set and skips the tutorial.
TEST_F(GameAppTest, AFreshPlayerStartsInTheTutorialAndThenPlaysTheFirstFreePlayPack) {
    {
        Game game({"--autoplay"}, folder);
        game.Frames(6);  // the tutorial screen opens its level one frame after it starts
        EXPECT_EQ(game.Scene(), "Tutorial");
        ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
        EXPECT_EQ(game.app->Parts().session.CurrentPack(), game.app->Parts().catalog->FindPack("tutorial"));
        EXPECT_FALSE(game.app->Parts().values->passedTutorial.Value());
        // Self-play wins the tutorial's level; the game scene follows.
        for (int i = 0; i < 600 && game.Scene() != "Game"; ++i) game.Frames(1);
        EXPECT_EQ(game.Scene(), "Game");
        EXPECT_TRUE(game.app->Parts().values->passedTutorial.Value());
        game.Frames(3);
        ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
        EXPECT_EQ(game.app->Parts().session.CurrentPack(), game.app->Parts().catalog->FindPack("fixture"));
    }
    // The next start goes straight to the game, on the first board with a level left (the tutorial
    // pack is a copy of the fixture, so its first level is won already).
    Game game({}, folder);
    // The tutorial's win was stored for "fx_sq4_a", and the fixture pack has a level with that
    // same id. The first level still open is therefore the second one, on the same 4x4 board. The
    // counts below are the pack's three boards and the two levels of the current one.
    game.Frames(4);
    EXPECT_EQ(game.Scene(), "Game");
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls");
    EXPECT_EQ(game.app->Parts().session.DictBoardInGroupLevels().size(), 3u);
    EXPECT_EQ(game.app->Parts().session.CurrentGroupLevel().size(), 2u);
}

// The pack given by hand wins over the tutorial, but the flag itself stays false, so a later start
// without a pack would still count as a fresh player's.
TEST_F(GameAppTest, APackOnTheCommandLineOpensTheGameWhateverTheTutorialFlag) {
    Game game({"--pack", "second", "--level", "2"}, folder);
    game.Frames(3);
    EXPECT_EQ(game.Scene(), "Game");
    EXPECT_FALSE(game.app->Parts().values->passedTutorial.Value());
    EXPECT_EQ(game.app->Parts().session.CurrentPack(), game.app->Parts().catalog->FindPack("second"));
    // The pack list opens on the pack being played, not on the first pack.
    Press(*game.app->Parts().inGame, "Footer/Packs");
    game.Frames(2);
    EXPECT_TRUE(game.app->Parts().packList->Showing());
    EXPECT_EQ(game.app->Parts().packList->PackTitle(), "Second");
}

// Escape acts on whatever lies on top: it closes the pack list, opens the pause prompt when only
// the in-game screen is left, and closes that prompt again. It never quits here, which the last
// check confirms.
TEST_F(GameAppTest, EscapeClosesTheTopScreenElseOpensThePausePrompt) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    // Reads the open screens from the game's own state, bottom first, so the last name is the
    // screen on top. The 30 frames after each key are half a second, enough for a closing screen
    // to leave this list.
    auto stack = [&]() {
        std::vector<std::string> names;
        const nlohmann::json state = game.app->State();
        for (const auto& name : state["popups"]) names.push_back(name.get<std::string>());
        return names;
    };
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"});
    Press(*game.app->Parts().inGame, "Footer/Packs");
    game.Frames(30);
    EXPECT_EQ(stack(), (std::vector<std::string>{"PopupInGame", "PopupSelectPackage"}));
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"}) << "the pack list closed";
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), (std::vector<std::string>{"PopupInGame", "PopupPause"}));
    game.Key("H", 2);
    EXPECT_TRUE(game.app->Parts().board->GetLineProcess()->GetLinesData().empty())
        << "no board keys under a prompt";
    game.Key("Escape", 30);
    EXPECT_EQ(stack(), std::vector<std::string>{"PopupInGame"});
    EXPECT_FALSE(game.engine.QuitRequested());
}

// The keyboard has two owners, the board and the buttons, and BaseHasKeys is true while it is the
// board's. Tab gives it to the buttons. The first Escape only gives it back, and the pause prompt
// opens on the second, when the board already had it.
TEST_F(GameAppTest, TheKeyboardReachesEveryButtonAndQuitsFromThePausePrompt) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    Packs::KeyboardFocus& focus = *game.app->Parts().focus;
    EXPECT_EQ(focus.Focused(), nullptr) << "no focus before a key";
    game.Key("Tab");
    ASSERT_NE(focus.Focused(), nullptr);
    // Taken once after the first Tab and compared by address from here on. Tab starts at the first
    // candidate, so Shift+Tab from there wraps to the last; a button that cannot be pressed, such
    // as undo on an empty board, is not in the list at all.
    const std::vector<Packs::Button*> candidates = focus.Candidates();
    EXPECT_EQ(focus.Focused(), candidates.front());
    for (const Packs::Button* button : candidates)
        EXPECT_TRUE(button->Interactable()) << "dimmed buttons are skipped";
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), game.app->Parts().inGame->UndoButton()),
              candidates.end())
        << "nothing to undo on a fresh board";
    game.Key("Shift+Tab");
    EXPECT_EQ(focus.Focused(), candidates.back()) << "backwards wraps around";
    EXPECT_FALSE(focus.BaseHasKeys()) << "Tab gave the keyboard to the buttons";

    // Escape hands the keyboard back to the board; the next one opens the pause prompt.
    game.Key("Escape", 2);
    EXPECT_TRUE(focus.BaseHasKeys());
    EXPECT_FALSE(game.app->Parts().pause->Showing());
    // To the pause prompt and its Quit button by keys alone.
    game.Key("Escape", 30);
    ASSERT_TRUE(game.app->Parts().pause->Showing());
    // The prompt opens with no button focused, and Up from there goes to the last one. That saves
    // stepping through the others to reach Quit.
    game.Key("Up");
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->GetNode().Name(), "Quit") << "the last button of the prompt";
    game.Key("Return");
    EXPECT_TRUE(game.engine.QuitRequested());
}

// Walks the keyboard from the board to the buttons and back, then under a prompt. The cursor shows
// who owns the arrows: it is visible only while the board takes them, and a key that goes
// elsewhere must leave it as it was.
TEST_F(GameAppTest, TheBoardHasTheKeyboardUntilTabAndNotUnderAScreen) {
    Game game({"--pack", "fixture", "--level", "0"}, folder);
    game.Frames(3);
    KeyboardDrawing& keys = *game.app->Parts().keyDrawing;
    game.Key("Right");
    EXPECT_TRUE(keys.CursorShown()) << "the first arrow shows the board cursor";
    EXPECT_EQ(game.app->Parts().focus->Focused(), nullptr) << "no button took the arrow";
    // Space puts the pen down at the cursor and the next Right pulls the line one cell on. The pen
    // is still down when Tab arrives, so the check after it shows that the half-drawn line is kept
    // and not thrown away.
    game.Key("Space");
    game.Key("Right");
    ASSERT_TRUE(keys.PenDown());
    // Tab hands the keyboard to the buttons: the held line is let go (committed as drawn).
    game.Key("Tab");
    EXPECT_FALSE(keys.PenDown());
    EXPECT_FALSE(keys.CursorShown());
    ASSERT_NE(game.app->Parts().focus->Focused(), nullptr);
    ASSERT_EQ(game.app->Parts().board->GetLineProcess()->GetLinesData().size(), 1u);
    game.Key("Right");
    EXPECT_FALSE(keys.CursorShown()) << "arrows move the button focus now";
    game.Key("Escape");
    game.Key("Down");
    EXPECT_TRUE(keys.CursorShown()) << "Escape gave the keyboard back to the board";
    // Under the pause prompt the board takes no keys.
    game.Key("Escape", 30);
    ASSERT_TRUE(game.app->Parts().pause->Showing());
    // The cell is remembered because the cursor being shown says little here; what counts is that
    // Down does not move it while the prompt is open.
    const KeyboardDrawing::Cell before = keys.CursorCell();
    game.Key("Down");
    EXPECT_EQ(keys.CursorCell(), before);
}

// The hint count is set to 0 so that H is refused, the simplest way to bring up a notice. The
// second notice is left standing when the win badge is shown, so its disappearance there is due to
// the badge and not to its time running out.
TEST_F(GameAppTest, ANoticeGoesAwayAndNeverCoversTheWinBadge) {
    Game game({"--pack", "fixture", "--level", "0"}, folder);
    game.Frames(3);
    game.app->Parts().values->hintCount.SetValue(0);
    game.Key("H");
    PopupInGame& screen = *game.app->Parts().inGame;
    EXPECT_TRUE(screen.NoticeShown());
    EXPECT_EQ(screen.NoticeText(), "No hints left");
    // The time is taken from the screen's own constant and turned into frames at 60 a second. Five
    // more frames keep the check clear of rounding at the very end.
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
        // The test writes the file itself while the game still exists, after the win but before
        // the block closes it. Reading starts only after the block, so the state is that of the
        // finished level with the win screen still up.
        ASSERT_TRUE(game.app->WriteState(out.string()));
    }
    std::ifstream in(out);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["popups"], nlohmann::json::array({"PopupInGame", "PopupWinGameLite"}));
    EXPECT_EQ(state["streaks"]["daily"], (nlohmann::json{{"completed", 0}, {"current", 0}, {"longest", 0}}));
    EXPECT_FALSE(state.contains("time_trial")) << "only while the time trial is played";
    EXPECT_EQ(state["mode"], "FreePlay");
    EXPECT_EQ(state["pack"], "fixture");
    EXPECT_EQ(state["level"], "fx_sq4_a");
    EXPECT_EQ(state["won"], true);
    EXPECT_GT(state["moves"].get<int>(), 0);
    // The hint count appears twice in the state, on its own and among the stored values; the two
    // must agree whatever the configured starting number is.
    EXPECT_EQ(state["hints"], state["values"]["HintCount"]);
    EXPECT_EQ(state["values"]["WinCount"], 1);
    ASSERT_EQ(state["window"].size(), 2u);
    EXPECT_GT(state["window"][0].get<int>(), 0);
}

// Uses its own root folder in place of the source tree, so that one value can be taken out of the
// scene data. The app is built by hand and not through Game, whose constructor would go on to wait
// for packs after a start that has been stopped.
TEST_F(GameAppTest, SceneDataWithoutARequiredValueStopsTheStart) {
    const fs::path root = folder / "root";
    fs::create_directories(root / "assets/config");
    for (const char* file : {"board_view.json", "themes.json", "packs.json"}) {
        fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config" / file, root / "assets/config" / file);
    }
    nlohmann::json game =
        nlohmann::json::parse(std::ifstream(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config/game.json"));
    game["values"].erase("hintCount");
    std::ofstream(root / "assets/config/game.json") << game.dump();
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};
    // Created before Start because the message to be checked is logged during it. Start does not
    // throw on bad scene data: it reports the missing name and type, leaves the app not ready and
    // asks to quit before any frame has run.
    Packs::LogCapture log;
    GameApp app(engine, GameOptions::Parse({"--pack", "fixture"}), root.string(),
                (folder / "data").string() + "/");
    app.Start();
    EXPECT_FALSE(app.Ready());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(app.ExitCode(), GameApp::kExitBadRequest);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Scene Data Lacks A Required Value: hintCount (int)"));
}

// A pack is found by its name in the catalogue and not as a path, so "../fixture" is simply
// unknown although files of that stem exist. For levels, 6 is the first number past the end: the
// fixture's six levels are numbered 0 to 5.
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
    EXPECT_EQ(game.app->Parts().session.CurrentLevel(), nullptr);
}

// Lists the names of the open screens from bottom to top, as the state gives them. The state is
// kept in a local because the loop runs over an array inside it, which has to live until the loop
// ends.
std::vector<std::string> Stack(GameApp& app) {
    std::vector<std::string> names;
    const nlohmann::json state = app.State();
    for (const auto& name : state["popups"]) names.push_back(name.get<std::string>());
    return names;
}

// The start without a pack needs a player who is past the tutorial, so the first run only sets
// that flag and closes. The second run then shows the menu over a board that is already loaded,
// which is why the in-game screen stays beneath it in the stack.
TEST_F(GameAppTest, AStartWithoutAPackOpensTheMenuOverTheFirstOpenBoard) {
    {
        // A first run that passes the tutorial, so the next start without a pack goes to the game.
        Game first({"--pack", "fixture"}, folder);
        first.Frames(2);
        first.app->Parts().values->passedTutorial.SetValue(true);
    }
    Game game({}, folder);
    // Through the start-up scene.
    for (int i = 0; i < 60 && game.Scene() != "Game"; ++i) game.Frames(1);
    game.Frames(2);
    EXPECT_EQ(game.Scene(), "Game");
    EXPECT_EQ(Stack(*game.app), (std::vector<std::string>{"PopupInGame", "PopupMenu"}));
    EXPECT_EQ(game.app->Parts().session.CurrentPack(), game.app->Parts().catalog->FindPack("fixture"))
        << "the board lies under";
    PopupMenu& menu = *game.app->Parts().menus->Menu();
    EXPECT_TRUE(menu.Intro()->Animating());
    game.Key("Space", 2);  // any key skips the intro
    EXPECT_FALSE(menu.Intro()->Animating());
    EXPECT_EQ(game.app->Parts().focus->Focused(), menu.EntryButton("FreePlay"))
        << "the focus starts on free play";

    // An entry reads its target when pressed: later work swaps a callback.
    int daily = 0;
    // The callback is replaced after the menu has been built and shown. The entry must look it up
    // at the moment of the click; one that had kept a copy from when it was built would leave the
    // counter at 0.
    game.app->Parts().menus->Targets().daily = [&]() { ++daily; };
    menu.EntryButton("Daily")->Click();
    EXPECT_EQ(daily, 1);
    // The achievements entry opens its screen.
    menu.EntryButton("Achievements")->Click();
    game.Frames(20);
    EXPECT_EQ(Stack(*game.app).back(), "PopupAchievement");
    game.Key("Escape", 20);

    // Free play opens the pack list; the level chosen there closes the menu.
    menu.EntryButton("FreePlay")->Click();
    game.Frames(20);
    EXPECT_EQ(Stack(*game.app), (std::vector<std::string>{"PopupInGame", "PopupMenu", "PopupSelectPackage"}));
    // Closing the list without animation and stepping one level stands in for a tap on a level.
    // The menu is not closed by this test: that it has gone at the end is the effect of the level
    // opening.
    game.app->Parts().packList->CloseNoAnim();
    game.app->Parts().session.StepLevel(1);
    game.Frames(kOpenFrames + 5);  // the level opens once the board transition has hidden the old one
    EXPECT_EQ(Stack(*game.app), std::vector<std::string>{"PopupInGame"});
}

// The counterpart of the start without a pack: the menu does not open by itself, but the pause
// prompt can still bring it up. The prompt is gone from the stack afterwards, so the menu lies
// directly over the in-game screen.
TEST_F(GameAppTest, APackOnTheCommandLineSkipsTheMenuAndThePauseLeadsBackToIt) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    EXPECT_EQ(Stack(*game.app), std::vector<std::string>{"PopupInGame"});
    game.Key("Escape", 20);
    Press(*game.app->Parts().pause, "Panel/Menu");
    game.Frames(3);
    EXPECT_EQ(Stack(*game.app), (std::vector<std::string>{"PopupInGame", "PopupMenu"}));
}

// The three pages are dots at 0, borders at 1 and backgrounds at 2, and each choice has to reach
// its stored value. Dots are stored by the name of their type, borders and backgrounds by their
// index in the catalogue.
TEST_F(GameAppTest, ThemeChoicesArePersistedAndAppliedToTheOpenBoard) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    game.app->Parts().menus->OpenThemes();
    game.Frames(20);
    PopupThemes& themes = *game.app->Parts().menus->Themes();
    ASSERT_TRUE(themes.Showing());
    themes.SelectPage(0);
    const std::vector<ItemThemeView*> dots = themes.DotsPage()->Items();
    ASSERT_EQ(dots.size(), game.app->Parts().boardStores->dotSelectThemeStore.dotThemes.size())
        << "every catalogue entry";
    dots[2]->TriggerClick();
    const DotTheme& chosen = game.app->Parts().boardStores->dotSelectThemeStore.dotThemes[2];
    EXPECT_EQ(game.app->Parts().boardValues->CurrentDotsThemeStore.Value(),
              std::string(DotThemeTypeName(chosen.dotThemeType)));
    // Compares addresses, not contents: the colour store has to refer to the chosen catalogue
    // entry itself. No frame has run since the click, so the change cannot be waiting for the next
    // one.
    EXPECT_EQ(game.app->Parts().boardStores->colorStore.dotTheme_, &chosen)
        << "the board's colours follow at once";
    EXPECT_TRUE(dots[2]->Marked());
    EXPECT_FALSE(dots[0]->Marked());

    themes.SelectPage(2);
    themes.BackgroundsPage()->Items().back()->TriggerClick();
    // Indexes count from 0, so the last item on the page stands for the number of themes less one.
    const int last = game.app->Parts().boardStores->backgroundThemeStore.countTheme() - 1;
    EXPECT_EQ(game.app->Parts().boardValues->currentBackgroundThemeIndex.Value(), last);
    themes.SelectPage(1);
    themes.BordersPage()->Items()[1]->TriggerClick();
    EXPECT_EQ(game.app->Parts().boardValues->currentBorderColorCellIndex.Value(), 1);
    game.Frames(2);
    EXPECT_EQ(game.app->Parts().menus->Themes()->BordersPage()->Items().size(),
              static_cast<std::size_t>(game.app->Parts().boardStores->colorBorderStore.countTheme()));
}

// A perfect win is made first so that there is something to lose. The reset is then asked for
// twice: cancelled once, where the result must stay, and confirmed once, where it must go.
TEST_F(GameAppTest, TheConfirmedResetClearsTheResultsAndReloadsTheScene) {
    {
        Game won({"--pack", "fixture", "--level", "1", "--autoplay", "--quit-after-win"}, folder);
        won.Frames(400);
        ASSERT_TRUE(won.app->Won());
    }
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    ASSERT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect);
    // Remembered before the reset so that the check at the end compares with the real count. The
    // reset clears level results, while counters such as the number of wins stay.
    const int wins = game.app->Parts().values->winCount.Value();
    game.app->Parts().menus->OpenSettings();
    game.Frames(20);
    PopupSetting* settings = game.app->Parts().menus->Settings();
    settings->askConfirmResetProgressData();
    game.Frames(20);
    settings->noClickResetProgressData();
    game.Frames(20);
    EXPECT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq4_walls"), PassedEnum::PassedPerfect)
        << "cancel keeps it";
    settings->askConfirmResetProgressData();
    game.Frames(20);
    // The confirmed reset builds the scene and its screens anew, so the settings pointer taken
    // above must not be used after this. The checks below ask the app for the screen again.
    settings->yesClickResetProgressData();
    game.Frames(30);
    EXPECT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq4_walls"), PassedEnum::None);
    // The scene was built again: fresh screens, the settings closed.
    EXPECT_FALSE(game.app->Parts().menus->Settings()->Showing());
    EXPECT_EQ(game.Scene(), "Game");
    EXPECT_EQ(Stack(*game.app), std::vector<std::string>{"PopupInGame"});
    EXPECT_EQ(game.app->Parts().values->winCount.Value(), wins) << "only results are progress";
}

TEST_F(GameAppTest, TheInGameBarShowsTheModeViewAndAsksForTheReward) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    PopupInGame& bar = *game.app->Parts().inGame;
    EXPECT_TRUE(bar.NormalModeView()->ActiveSelf());
    EXPECT_FALSE(bar.TimeTrialModeView()->ActiveSelf());
    // One counter for each way the bar can answer, so the test tells showing the reward at once
    // from asking first, and also notices if both happen.
    int now = 0, ask = 0;
    bar.ShowRewardNowEvent.Subscribe([&] { ++now; });
    bar.AskConfirmShowRewardEvent.Subscribe([&] { ++ask; });
    bar.TriggerClickShowReward();
    EXPECT_EQ(now, 1) << "desktop shows the reward at once";
    EXPECT_EQ(ask, 0);
    // Portrait: the bottom bar stands off the edge by the short-screen lift (540 x 960 is 1.78).
    EXPECT_FLOAT_EQ(bar.BottomBarLift(), 164);
}

// Checks the shipped configuration against the code's own list of required values, by name and by
// kind. A value added to the list without an entry in game.json therefore fails here under its
// name. The second half takes one value out to show that the start really depends on the list.
TEST_F(GameAppTest, TheShippedSceneDataConfiguresEveryMenuValue) {
    nlohmann::json game =
        nlohmann::json::parse(std::ifstream(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config/game.json"));
    for (const auto& [name, kind] : MenuValues::Required()) {
        // This has to be an ASSERT: indexing a JSON object that can be changed with an unknown
        // name adds an empty entry, so the next line must not run for a missing value.
        ASSERT_TRUE(game["values"].contains(name)) << name;
        EXPECT_EQ(game["values"][name]["kind"], kind) << name;
    }
    // Without one the start stops, naming it.
    const fs::path root = folder / "root";
    fs::create_directories(root / "assets/config");
    // A root made up in this way needs the other configuration files as well; only game.json is
    // written from the changed copy.
    for (const char* file : {"board_view.json", "themes.json", "packs.json", "ui.json"}) {
        fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config" / file, root / "assets/config" / file);
    }
    game["values"].erase("vibrateOn");
    std::ofstream(root / "assets/config/game.json") << game.dump();
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};
    Packs::LogCapture log;
    GameApp app(engine, GameOptions::Parse({"--pack", "fixture"}), root.string(),
                (folder / "data").string() + "/");
    app.Start();
    EXPECT_FALSE(app.Ready());
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Scene Data Lacks A Required Value: vibrateOn (bool)"));
}

// One run from start to finish: counting down, standing still in the background, standing still
// after a win, the next board, and the end of time. Each part takes its reference from the time
// left just before it, so the lengths of the earlier parts do not matter.
TEST_F(GameAppTest, ATimeTrialRunPausesOnAWinAndInTheBackgroundAndEndsInTheGameOverScreen) {
    // The fixture pack stands in for the time-trial packs: its two 5x5 levels are the run's boards.
    for (const char* name : {"timetrial_short", "timetrial_medium", "timetrial_long"}) {
        for (const char* ext : {".txt", ".json"}) {
            fs::copy_file(
                fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs" / (std::string("fixture") + ext),
                folder / "fixture/packs" / (std::string(name) + ext));
        }
    }
    // A second catalogue beside the one from SetUp. It lists "fixture", "second" and "tutorial"
    // again because Game's constructor waits for those three by name. The three trial packs have
    // to appear both under "packs" and, in order, in the "timeTrial" list.
    std::ofstream(folder / "fixture/trial.json") << R"({
        "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"},
                  {"name": "second", "id": 902, "packName": "Second"},
                  {"name": "tutorial", "id": 903},
                  {"name": "timetrial_short", "id": 951, "packName": "Short"},
                  {"name": "timetrial_medium", "id": 952, "packName": "Medium"},
                  {"name": "timetrial_long", "id": 953, "packName": "Long"}],
        "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture"]}],
        "lists": {"timeTrial": ["timetrial_short", "timetrial_medium", "timetrial_long"]},
        "difficulty": [{"difficult": "Easy", "text": "Easy"}]
    })";
    // "short" chooses the trial and 5 the board size, so of the copied levels only the two 5x5
    // ones belong to the run: "fx_sq5_holes" first, then "fx_sq5_bridge".
    Game game({"--packs", (folder / "fixture/trial.json").string(), "--time-trial", "short", "5"}, folder);
    // The pack's levels are parsed in the background; the run starts once they are there.
    for (int i = 0; i < 2000 && !game.app->Parts().session.CurrentLevel(); ++i) {
        game.Frames(1);
        std::this_thread::yield();
    }
    ModesWiring& modes = (*game.app->Parts().modes);
    ASSERT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::TimeTrial);
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq5_holes");
    EXPECT_TRUE(modes.TimeMode().RunActive());
    const float start = modes.TimeMode().RemainingSeconds();
    EXPECT_GT(start, 0.0f);
    game.Frames(60);
    // 60 frames are one second, and the tolerance of 0.05 s is three frames. That leaves room for
    // the frame in which the countdown starts or stops without hiding a second counted twice.
    EXPECT_NEAR(modes.TimeMode().RemainingSeconds(), start - 1.0f, 0.05f);

    // In the background the countdown stands still, and goes on after the return.
    game.engine.SetPaused(true);
    const float away = modes.TimeMode().RemainingSeconds();
    // Frames go on being stepped while the engine is paused, two seconds of them. The countdown
    // must be held by the pause itself and not merely by the lack of frames.
    game.Frames(120);
    EXPECT_FLOAT_EQ(modes.TimeMode().RemainingSeconds(), away);
    game.engine.SetPaused(false);
    // 61 steps make about 1.017 s, within the tolerance of one second whether or not the first
    // step after the return is counted.
    game.Frames(61);
    EXPECT_NEAR(modes.TimeMode().RemainingSeconds(), away - 1.0f, 0.05f);

    // A win stops it and counts the board; next opens the other board at full time.
    for (int i = 0; i < 4; ++i) game.app->Parts().session.Hint();
    game.Frames(60);
    ASSERT_EQ(game.app->Parts().scores->GetLevelScore("fx_sq5_holes"), PassedEnum::PassedPerfect);
    EXPECT_EQ(modes.TimeMode().BoardsWon(), 1);
    const float won = modes.TimeMode().RemainingSeconds();
    game.Frames(120);
    EXPECT_FLOAT_EQ(modes.TimeMode().RemainingSeconds(), won);
    ASSERT_TRUE(modes.WinLitePopup()->Showing());
    Press(*modes.WinLitePopup(), "Panel/Next");
    game.Frames(30);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq5_bridge");
    // A board gets 30 s. The 30 frames since Next are half a second, so more than 29 s must be
    // left; had the new board taken over the old remainder, it would start with less.
    EXPECT_GT(modes.TimeMode().RemainingSeconds(), 29.0f);

    // Time runs out: the game-over screen with the run's figures.
    game.Frames(31 * 60);
    EXPECT_FALSE(modes.TimeMode().RunActive());
    ASSERT_TRUE(modes.GameOverPopup()->Showing());
    EXPECT_EQ(modes.GameOverPopup()->DescriptionText(), "You won 1 boards with 30s a board");
    EXPECT_EQ(game.app->Parts().focus->Top(), modes.GameOverPopup());
}

}  // namespace
}  // namespace GameComponents

// ---- Pack and level selection -------------------------------------------------------------------

namespace GameComponents {
namespace {

// Helpers for the pack and level screens. Results are written straight into the score store
// instead of being won, so a case can set up any mix of them without playing. They have to be set
// before a screen is shown, as the tests do, since the screens are checked for what they take over
// on opening.
class SelectionTest : public GameAppTest {
  protected:
    // The fixture pack's levels by board: 1 {fx_sq4_a, fx_sq4_walls}, 2 {fx_sq5_holes, fx_sq5_bridge},
    // 3 {fx_hex4_a, fx_hex4_walls}.
    static void Score(Game& game, const std::string& id, PassedEnum result) {
        // Reads the levels already cached, which the Game constructor has waited for. An id the
        // pack does not have matches nothing and sets no result, so a misspelt id shows up only in
        // the checks of the calling test.
        LevelDataObject* pack = game.app->Parts().catalog->FindPack("fixture");
        for (const LevelData& level : pack->cachedAllLevelData()) {
            if (level.id == id) game.app->Parts().scores->SetLevelScore(level, result);
        }
    }
    // Shows the screen first, then fills it with the pack, and gives it 40 frames so that the
    // opening and the move to its target page are over. The reference returned is to the game's
    // one level screen; opening another pack refills that same object.
    static PopupSelectLevel& OpenLevels(Game& game, const char* packName = "fixture") {
        LevelDataObject* pack = game.app->Parts().catalog->FindPack(packName);
        game.app->Parts().popups.ShowPopup(&game.app->Parts().levelList->GetNode());
        game.app->Parts().levelList->Open(*pack, Packs::Color::White());
        game.Frames(40);
        return *game.app->Parts().levelList;
    }
    // The two helpers are not opposites. An empty list is never Shown, because all_of alone would
    // be true for it, but it does count as Hidden. A list with only some of its nodes active is
    // neither.
    static bool Shown(const std::vector<Packs::Node*>& nodes) {
        return !nodes.empty() &&
               std::all_of(nodes.begin(), nodes.end(), [](Packs::Node* n) { return n->ActiveSelf(); });
    }
    static bool Hidden(const std::vector<Packs::Node*>& nodes) {
        return std::none_of(nodes.begin(), nodes.end(), [](Packs::Node* n) { return n->ActiveSelf(); });
    }
};

// A level with any result counts towards the progress, but a badge needs all six. The worst result
// then decides which: five perfect and one merely passed give "6/6" with the passed badge, and six
// perfect give the perfect one. Five perfect alone give "5/6" and no badge.
TEST_F(SelectionTest, PackRowsShowTheirProgressAndOneBadgeByTheWorstResult) {
    struct Case {
        std::vector<std::pair<const char*, PassedEnum>> results;
        const char* progress;
        bool passedBadge, perfectBadge;
    };
    const std::vector<std::string> all = {"fx_sq4_a",      "fx_sq4_walls", "fx_sq5_holes",
                                          "fx_sq5_bridge", "fx_hex4_a",    "fx_hex4_walls"};
    std::vector<std::pair<const char*, PassedEnum>> allPerfect, fivePerfectOnePassed, fivePerfect;
    // The pairs hold plain pointers into the strings of the list above, so that list must stay
    // alive and unchanged while the cases are used.
    for (const std::string& id : all) allPerfect.emplace_back(id.c_str(), PassedEnum::PassedPerfect);
    fivePerfectOnePassed = allPerfect;
    fivePerfectOnePassed.back().second = PassedEnum::Passed;
    fivePerfect = allPerfect;
    fivePerfect.pop_back();
    const Case cases[] = {
        {{}, "0/6", false, false},
        {{{"fx_sq4_a", PassedEnum::Passed}, {"fx_hex4_a", PassedEnum::PassedPerfect}}, "2/6", false, false},
        {fivePerfect, "5/6", false, false},
        {fivePerfectOnePassed, "6/6", true, false},
        {allPerfect, "6/6", false, true},
    };
    for (const Case& c : cases) {
        // Each case opens a new game, and results are kept between games. Without this the results
        // of one case would add to the next. The Game of the round before is already gone at this
        // point, as it lives inside the loop.
        fs::remove_all(folder / "data");
        Game game({"--pack", "second"}, folder);
        game.Frames(3);
        for (const auto& [id, result] : c.results) Score(game, id, result);
        game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
        game.Frames(2);
        PackView* row = game.app->Parts().packList->RowOf(game.app->Parts().catalog->FindPack("fixture"));
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(row->ProgressText().GetText(), c.progress);
        EXPECT_EQ(row->PassedView().ActiveSelf(), c.passedBadge);
        EXPECT_EQ(row->PassedPerfectView().ActiveSelf(), c.perfectBadge);
        EXPECT_EQ(row->NameText().GetText(), "Fixtures");
    }
}

TEST_F(SelectionTest, PackBlocksTakeTheirGroupColourNameAndHeight) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
    game.Frames(2);
    const std::vector<PackGroupView*> blocks = game.app->Parts().packList->List().Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->TitleText().GetText(), "Fixtures");
    EXPECT_EQ(blocks[0]->TitleText().GetColor(), Packs::Color::FromHex(0x3FA9F5));
    // The group names two packs, and "tutorial" belongs to none, so there are two rows. The height
    // checked below follows from this number.
    ASSERT_EQ(blocks[0]->Rows().size(), 2u);
    // Two rows of 100 with a padding of 9: 209 + (2 x 2 - 4) + 93.
    EXPECT_FLOAT_EQ(blocks[0]->Height(), 302.0f);
}

// Sets results so that the two levels of the first board are done and the first of the second is
// open while the one after it is passed. The level to play next is the first gap, "fx_sq5_holes",
// and not the one after the last result.
TEST_F(SelectionTest, LevelButtonsShowEachResultAndThePlayNextLevel) {
    Game game({"--pack", "second"}, folder);
    game.Frames(3);
    Score(game, "fx_sq4_a", PassedEnum::PassedPerfect);
    Score(game, "fx_sq4_walls", PassedEnum::Passed);
    Score(game, "fx_sq5_bridge", PassedEnum::Passed);
    PopupSelectLevel& screen = OpenLevels(game);
    ASSERT_EQ(screen.Pages().size(), 3u);
    EXPECT_EQ(screen.IdLevelShouldPlay(), "fx_sq5_holes")
        << "the first level without a result, in page order";
    struct Case {
        const char* id;
        // The position within the level's own board, from 0, not within the pack. The button shows
        // one more: "fx_sq5_bridge" has index 1 and reads "2". The same index picks the button's
        // colour, so the colours start again on each page.
        int index;
        bool passed, perfect, playNext, hexa;
    };
    const Case cases[] = {
        {"fx_sq4_a", 0, false, true, false, false},     {"fx_sq4_walls", 1, true, false, false, false},
        {"fx_sq5_holes", 0, false, false, true, false}, {"fx_sq5_bridge", 1, true, false, false, false},
        {"fx_hex4_a", 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        LevelButton* button = screen.ButtonOf(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Shown(button->passedViews), c.passed);
        EXPECT_EQ(Shown(button->passedPerfectViews), c.perfect);
        EXPECT_EQ(Shown(button->shouldPlayViews), c.playNext);
        // The normal look gives way only on the level to play next; a passed or perfect button
        // keeps it beneath its mark. The second half of the condition covers a button that has no
        // such nodes, for which Hidden is true in any case.
        EXPECT_EQ(Hidden(button->normalViews), c.playNext || button->normalViews.empty());
        EXPECT_EQ(button->HexaView->ActiveSelf(), c.hexa);
        EXPECT_EQ(button->SquareView->ActiveSelf(), !c.hexa);
        EXPECT_EQ(button->levelTexts.front()->GetText(), std::to_string(c.index + 1));
        // Border in the index's colour, background the same colour, faint.
        const Packs::Color border = button->ButtonColor().GetColor(c.index);
        EXPECT_EQ(button->borderGraphics.front()->GetColor(), border);
        EXPECT_EQ(button->bgGraphics.front()->GetColor(), border.WithAlpha(0.25f));
    }
}

// Twelve colours that differ in their red part make each index recognisable. Index 12 wraps to 0
// and 13 to 1, while 11 is still the last itself. With no colours at all the result is white, so
// an empty list needs no care from the caller.
TEST(LevelButtonColorTest, ColoursGoRoundByIndex) {
    LevelButtonColor colours;
    for (int i = 0; i < 12; ++i)
        colours.colors.push_back(Packs::Color(static_cast<float>(i) / 12.0f, 0, 0, 1));
    EXPECT_EQ(colours.GetColor(12), colours.colors[0]) << "the 13th button takes colour 0";
    EXPECT_EQ(colours.GetColor(13), colours.colors[1]);
    EXPECT_EQ(colours.GetColor(11), colours.colors[11]);
    EXPECT_EQ(LevelButtonColor{}.GetColor(3), Packs::Color::White());
}

// The page is that of the level last played. It stays the target while any level on it is open, so
// one of two done still gives page 1; with both done the next page, 2, is taken. When the finished
// page is the last, the target is -1 and the screen stays on page 0. No level or an unknown one
// gives page 0.
TEST_F(SelectionTest, TheLevelScreenSnapsToThePageBeingPlayedOrTheNextWhenThatOneIsDone) {
    struct Case {
        const char* playing;  // the pack's last opened level ("" for none)
        std::vector<const char*> done;
        int target;  // -1: stays where it is
    };
    const Case cases[] = {
        {"", {}, 0},
        {"fx_sq5_holes", {}, 1},
        {"fx_sq5_holes", {"fx_sq5_holes"}, 1},
        {"fx_sq5_holes", {"fx_sq5_holes", "fx_sq5_bridge"}, 2},
        {"fx_hex4_a", {"fx_hex4_a", "fx_hex4_walls"}, -1},
        {"not_a_level", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " done " + std::to_string(c.done.size()));
        fs::remove_all(folder / "data");
        Game game({"--pack", "second"}, folder);
        game.Frames(3);
        for (const char* id : c.done) Score(game, id, PassedEnum::Passed);
        // Sets the last opened level of "fixture" by the pack's id. The game itself was started on
        // "second", so opening that level does not decide what is remembered for "fixture".
        game.app->Parts().scores->SetIdLevelPlayingOfPack(901, c.playing);
        PopupSelectLevel& screen = OpenLevels(game);
        EXPECT_EQ(screen.TargetPageIndex(), c.target);
        // A target of -1 means no move, and a newly opened screen is at page 0. Taking the larger
        // of 0 and the target turns both situations into the page to expect, and the text then
        // reads "Board 1 of 3".
        EXPECT_EQ(screen.LastPageIndex(), std::max(0, c.target)) << "after the snap";
        EXPECT_EQ(screen.PageCountText(), Packs::Format("Board {0} of {1}", std::max(0, c.target) + 1, 3));
    }
}

// Compares addresses before and after a refill. "second" is a copy of "fixture" and needs the same
// three pages and buttons, so every item can be used again, and any new one would show in the
// addresses or in the number of children.
TEST_F(SelectionTest, RefillingReusesThePooledPagesButtonsAndRows) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    PopupSelectLevel& screen = OpenLevels(game, "fixture");
    const std::vector<PageView*> pages = screen.Pages();
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<LevelButton*> buttons = pages[0]->Buttons();
    // The pages lie side by side under one parent, whose children are counted to catch copies that
    // were made but are not in the list of pages. A page without a parent is counted on itself,
    // only so that there is a node to refer to.
    Packs::Node& content = pages[0]->GetNode().Parent() ? *pages[0]->GetNode().Parent() : pages[0]->GetNode();
    const std::size_t children = content.ChildCount();
    screen.Close();
    game.Frames(30);
    OpenLevels(game, "second");
    EXPECT_EQ(screen.Pages(), pages) << "the same page items, in the same order";
    EXPECT_EQ(screen.Pages()[0]->Buttons(), buttons);
    EXPECT_EQ(content.ChildCount(), children) << "no new copies";
    EXPECT_EQ(screen.PackNameText(), "Second");

    game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
    game.Frames(2);
    PackView* row = game.app->Parts().packList->RowOf(game.app->Parts().catalog->FindPack("second"));
    game.app->Parts().packList->Close();
    game.Frames(30);
    game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
    game.Frames(2);
    EXPECT_EQ(game.app->Parts().packList->RowOf(game.app->Parts().catalog->FindPack("second")), row);
}

// Goes from the list to an opened level without a click. The start is on "second", the lower row,
// so Up must lead to "fixture". "fx_sq4_a" is given a result beforehand, which makes
// "fx_sq4_walls" the level to play next and so the one focused when the level screen opens.
TEST_F(SelectionTest, KeysAloneGoFromThePackListToALevelThatOpensInFreePlay) {
    Game game({"--pack", "second", "--level", "0"}, folder);
    game.Frames(3);
    Score(game, "fx_sq4_a", PassedEnum::Passed);
    Packs::KeyboardFocus& focus = *game.app->Parts().focus;
    game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
    game.Frames(30);
    game.Key("Down");
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused(),
              game.app->Parts().packList->RowOf(game.app->Parts().catalog->FindPack("second"))->GetButton())
        << "the focus starts on the pack being played";
    game.Key("Up");
    EXPECT_EQ(focus.Focused(),
              game.app->Parts().packList->RowOf(game.app->Parts().catalog->FindPack("fixture"))->GetButton())
        << "Up goes to the row above";
    game.Key("Return", 40);
    ASSERT_TRUE(game.app->Parts().levelList->Showing());
    EXPECT_FALSE(game.app->Parts().packList->Showing());
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused(), game.app->Parts().levelList->ButtonOf("fx_sq4_walls")->GetButton())
        << "the focus starts on the level to play next";
    {
        // The ring lies over the focused button whatever the canvas scale (the window is 540x960,
        // the canvas 1080x1920).
        const Packs::Rect button =
            focus.Focused()->GetNode().GetComponent<Packs::RectTransform>()->WorldRect();
        const Packs::Node* ring = focus.GetNode().Find("FocusRing");
        ASSERT_NE(ring, nullptr);
        ASSERT_TRUE(ring->ActiveSelf());
        const Packs::Rect around = ring->GetComponent<Packs::RectTransform>()->WorldRect();
        // The canvas is twice the window in each direction. A ring placed in window units would be
        // off by a factor of two, far beyond the half unit allowed here.
        EXPECT_NEAR(around.x, button.x, 0.5f);
        EXPECT_NEAR(around.y, button.y, 0.5f);
        EXPECT_NEAR(around.width, button.width, 0.5f);
        EXPECT_NEAR(around.height, button.height, 0.5f);
    }
    game.Key("Left");
    EXPECT_EQ(focus.Focused(), game.app->Parts().levelList->ButtonOf("fx_sq4_a")->GetButton())
        << "the button to the left";
    game.Key("Right");
    game.Key("Return", 30);
    EXPECT_FALSE(game.app->Parts().levelList->Showing());
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, "fx_sq4_walls");
    EXPECT_EQ(game.app->Parts().session.CurrentPack(), game.app->Parts().catalog->FindPack("fixture"));
    EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::FreePlay);
    EXPECT_EQ(game.app->Parts().session.CurrentGroupLevel().size(), 2u);
    // Back on the board, the arrows are the board's again.
    game.Key("Down");
    EXPECT_TRUE(game.app->Parts().keyDrawing->CursorShown());
}

TEST_F(SelectionTest, EscapeClosesTheLevelScreenAndATapWaitsForItsPackToParse) {
    // A third pack whose level text is missing at first: its levels cannot be there when tapped.
    fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs/fixture.txt",
                  folder / "fixture/packs/third.txt");
    // Replaces the catalogue from SetUp before the game reads it, adding "third", for which only
    // the .txt file exists so far. The constructor does not wait for this pack; with half of its
    // files missing it would never become available.
    std::ofstream(folder / "fixture/packs.json") << R"({
        "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"},
                  {"name": "second", "id": 902, "packName": "Second"},
                  {"name": "tutorial", "id": 903}, {"name": "third", "id": 904, "packName": "Third"}],
        "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture", "second", "third"]}],
        "difficulty": [{"difficult": "Easy", "text": "Easy"}, {"difficult": "Medium", "text": "Medium"},
                       {"difficult": "Hard", "text": "Hard"}]
    })";
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    OpenLevels(game);
    game.Key("Escape", 30);
    EXPECT_FALSE(game.app->Parts().levelList->Showing());

    LevelDataObject* third = game.app->Parts().catalog->FindPack("third");
    // Waits until the pack is neither being parsed nor awaited by anyone, whether the reading
    // worked or failed. Testing for available data instead would never end for the incomplete
    // pack. The two frames let the screens act on the outcome.
    auto settle = [&]() {
        while (third->isCalculatingDataLevels() || third->waiterCount() > 0) {
            game.engine.Dispatcher().Drain();
            std::this_thread::yield();
        }
        game.Frames(2);
    };
    // An attempt to read the pack may already be under way from the game's start. It is finished
    // first, so that the tap below begins an attempt of its own against the missing file.
    settle();
    game.app->Parts().popups.ShowPopup(&game.app->Parts().packList->GetNode());
    game.Frames(2);
    PopupSelectPackage& packs = *game.app->Parts().packList;
    ASSERT_FALSE(third->IsDataAvailable());
    packs.RowOf(third)->TriggerClick();
    EXPECT_TRUE(packs.Loading()->Shown()) << "the cover shows while the pack is read";
    EXPECT_FALSE(game.app->Parts().levelList->Showing()) << "the level screen waits for the levels";
    settle();
    EXPECT_FALSE(packs.Loading()->Shown()) << "a pack that cannot be read lets go of the screen";
    EXPECT_TRUE(packs.Showing());
    EXPECT_FALSE(game.app->Parts().levelList->Showing());

    // Readable now: the next tap waits for the parse and then opens the level screen.
    fs::copy_file(fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs/fixture.json",
                  folder / "fixture/packs/third.json");
    // Still not available although the file is there now: nothing reads the pack again by itself.
    // The second tap has to do that, so an earlier failure must not be remembered as final.
    ASSERT_FALSE(third->IsDataAvailable());
    packs.RowOf(third)->TriggerClick();
    EXPECT_TRUE(packs.Loading()->Shown());
    settle();
    game.Frames(40);
    EXPECT_FALSE(packs.Loading()->Shown());
    EXPECT_FALSE(packs.Showing());
    ASSERT_TRUE(game.app->Parts().levelList->Showing());
    EXPECT_EQ(game.app->Parts().levelList->TargetData(), third);
    EXPECT_EQ(game.app->Parts().levelList->Pages().size(), 3u);
}

// The steps form a chain, each starting on the page where the one before ended. The 40 frames
// after each let the page come to rest, so a step cannot be taken for part of the last movement.
TEST_F(SelectionTest, TheLevelPagesTurnByTheWheelAndByThePageKeys) {
    Game game({"--pack", "fixture"}, folder);
    game.Frames(3);
    PopupSelectLevel& screen = OpenLevels(game);
    ASSERT_EQ(screen.Pages().size(), 3u);
    screen.ShowPage(0, false);
    game.Frames(2);
    ASSERT_EQ(screen.LastPageIndex(), 0);
    // Wheel events carry a pointer position; the middle of the window lies over the pages.
    const Packs::Vector2 centre = game.engine.GetScreen().size * 0.5f;
    struct Step {
        const char* what;
        Packs::Vector2 wheel;  // or a key
        const char* key;
        int page;
    };
    // A turn needs one whole notch, and parts of one are added up: -0.5 leaves page 1, and the
    // next -0.5 makes -1 and turns to page 2. Downwards goes forward, a negative sideways amount
    // goes back, and a notch beyond the last page has no effect.
    const Step steps[] = {
        {"a notch down turns to the next page", {0, -1}, nullptr, 1},
        {"half a notch of a touchpad is not a page yet", {0, -0.5f}, nullptr, 1},
        {"the second half is", {0, -0.5f}, nullptr, 2},
        {"past the last page it stays", {0, -1}, nullptr, 2},
        {"a swipe to the left goes back", {-1, 0}, nullptr, 1},
        {"Home", {}, "Home", 0},
        {"Page Down", {}, "PageDown", 1},
        {"End", {}, "End", 2},
        {"Page Up", {}, "PageUp", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.key != nullptr) {
            game.Key(s.key, 40);
        } else {
            game.engine.GetInput().QueueWheel(s.wheel, centre);
            game.Frames(40);
        }
        EXPECT_EQ(screen.LastPageIndex(), s.page);
        EXPECT_FALSE(screen.Snap()->IsMoving()) << "settled";
    }
    EXPECT_TRUE(screen.Showing()) << "the keys only turned pages";
}

}  // namespace
}  // namespace GameComponents

namespace GameComponents {
namespace {

// The sounds of the game's moments, as the null sound back end records them.
class GameAppSoundTest : public GameAppTest {};

// Runs the same win with the two switches in three settings. A switched-off sound is still played,
// but at volume 0, so the same clips are counted in each setting and only their volumes differ.
TEST_F(GameAppSoundTest, MomentsSoundAtTheSwitchesVolumes) {
    struct Case {
        bool soundOn;
        bool musicOn;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.soundOn) + std::to_string(c.musicOn));
        // The switches are stored values and the win is a stored result. Each round starts without
        // either, so that self-play meets an unplayed level.
        fs::remove_all(folder / "data");
        Game game({"--pack", "fixture", "--level", "0", "--autoplay"}, folder);
        EffectsWiring& effects = *game.app->Parts().effects;
        effects.Values()->soundOn.SetValue(c.soundOn);
        effects.Values()->musicOn.SetValue(c.musicOn);
        game.Frames(200);
        ASSERT_TRUE(game.app->Won());
        game.Key("H");  // a hint after the win is refused: no hint sound
        const auto& played = game.platform.audio.PlayedClips();
        // Copies the matching entries out of the list of everything played, so that each clip can
        // be counted and its volume looked at separately.
        auto plays = [&](const std::string& clip) {
            std::vector<Packs::NullAudio::Played> out;
            for (const auto& p : played)
                if (p.clip == clip) out.push_back(p);
            return out;
        };
        const FeelSounds& clips = effects.Clips();
        ASSERT_FALSE(clips.music.empty());
        const auto music = plays(clips.music);
        ASSERT_EQ(music.size(), 1u) << "one looping source for the music";
        EXPECT_TRUE(music[0].loop);
        EXPECT_FLOAT_EQ(music[0].volume, c.musicOn ? 1.0f : 0.0f);
        // The fixture's first level has colours joined one by one; the last sounds as the win.
        const auto joined = plays(clips.lineJoined);
        EXPECT_GE(joined.size(), 1u);
        for (const auto& p : joined) EXPECT_FLOAT_EQ(p.volume, c.soundOn ? 1.0f : 0.0f);
        const auto perfect = plays(clips.perfect);
        ASSERT_EQ(perfect.size(), 1u) << "self-play wins perfect";
        EXPECT_FLOAT_EQ(perfect[0].volume, c.soundOn ? 1.0f : 0.0f);
        // A perfect win has a clip of its own in place of the ordinary one, so the two must not
        // sound together.
        EXPECT_TRUE(plays(clips.levelWon).empty());
        EXPECT_TRUE(plays(clips.hint).empty());
        // Vibration follows its own switch (on by default): a light tap per joined line, success on the win.
        const auto& felt = game.platform.haptics.Played();
        EXPECT_EQ(std::count(felt.begin(), felt.end(), Packs::HapticType::Success), 1);
        // Compared with the number of line sounds and not with a fixed number, which ties the two
        // kinds of feedback together: a joined line gives one of each.
        EXPECT_EQ(std::count(felt.begin(), felt.end(), Packs::HapticType::LightImpact),
                  static_cast<long>(joined.size()));
    }
}

TEST_F(GameAppSoundTest, ButtonsUndoNoticesAndTheCountdownSoundOnceAtTheSoundSwitchsVolume) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        fs::remove_all(folder / "data");
        Game game({"--pack", "fixture", "--level", "0", "--drag", "0,1"}, folder);
        EffectsWiring& effects = *game.app->Parts().effects;
        effects.Values()->soundOn.SetValue(soundOn);
        game.Frames(10);
        ASSERT_EQ(game.app->Parts().board->GetLineProcess()->GetLinesData().size(), 1u);
        const FeelSounds& clips = effects.Clips();
        // A reference to the recorder's own list, taken before anything happens. Each later look
        // through it therefore sees the sounds added since.
        const auto& played = game.platform.audio.PlayedClips();
        auto plays = [&](const std::string& clip) {
            std::vector<Packs::NullAudio::Played> out;
            for (const auto& p : played)
                if (p.clip == clip) out.push_back(p);
            return out;
        };
        // Counts from the start of the game, not from the last check. Calling it again after a
        // refused undo therefore proves that nothing was added. The loop below it shows first that
        // none of these clips had sounded before its moment, so the one found belongs to the
        // action just made.
        auto expectOnce = [&](const std::string& clip, const char* what) {
            SCOPED_TRACE(what);
            ASSERT_FALSE(clip.empty());
            const auto found = plays(clip);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_FALSE(found[0].loop);
            EXPECT_FLOAT_EQ(found[0].volume, soundOn ? 1.0f : 0.0f);
        };
        for (const std::string* clip : {&clips.button, &clips.undo, &clips.notice, &clips.timeRunningOut})
            EXPECT_TRUE(plays(*clip).empty()) << *clip << " before its moment";

        // The undo button: one press, one undo taken.
        game.app->Parts().inGame->UndoButton()->Click();
        game.Frames(1);
        EXPECT_TRUE(game.app->Parts().board->GetLineProcess()->GetLinesData().empty());
        expectOnce(clips.button, "button");
        expectOnce(clips.undo, "undo");
        // Nothing left to undo: no undo sound (and a key is not a button).
        game.Key("Ctrl+Z");
        expectOnce(clips.undo, "refused undo");
        expectOnce(clips.button, "key");

        // A notice on the in-game screen, the modes' banner, the services' in-app banner.
        game.app->Parts().inGame->ShowNotice("note");
        expectOnce(clips.notice, "in-game notice");
        // The counts run on: the in-game notice was the first, this banner makes two, and the one
        // from the services makes three. Three different sources share the one clip.
        game.app->Parts().modes->ShowAchievementNotice("title", "text");
        EXPECT_EQ(plays(clips.notice).size(), 2u);
        ASSERT_NE(game.app->Parts().services, nullptr);
        game.app->Parts().services->ShowAchievement("title", "text");
        EXPECT_EQ(plays(clips.notice).size(), 3u);
        for (const auto& p : plays(clips.notice)) EXPECT_FLOAT_EQ(p.volume, soundOn ? 1.0f : 0.0f);

        // The time-trial countdown entering its last seconds, once.
        TimerObject& timer = game.app->Parts().modes->Timer();
        // Driven by hand, without frames, so the seconds are exact. From 7 s the first step leaves
        // 5.5, which is still silent; the next two leave 4.5 and 3.5. The sound must have come by
        // then and only once, so it belongs to crossing the limit and not to each step below it.
        timer.SetMaxTime(7);
        timer.StartUpdate();
        timer.UpdateTime(1.5f);
        EXPECT_TRUE(plays(clips.timeRunningOut).empty()) << "5.5 s left";
        timer.UpdateTime(1.0f);
        timer.UpdateTime(1.0f);
        expectOnce(clips.timeRunningOut, "time running out");
        timer.SetMaxTime(0);
    }
}

// The hint joins a line, which with vibration on would give a light tap, as the test of the
// switches shows. An empty haptics list beside one hint sound therefore comes from the switch and
// not from a lack of anything to feel.
TEST_F(GameAppSoundTest, AHintSoundsAndVibrationStaysOffWhenSwitchedOff) {
    Game game({"--pack", "fixture", "--level", "0"}, folder);
    EffectsWiring& effects = *game.app->Parts().effects;
    effects.Values()->vibrateOn.SetValue(false);
    for (int i = 0; i < 300 && !game.app->Parts().session.CurrentLevel(); ++i) game.Frames(1);
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    game.Frames(10);  // the screens are laid out
    game.Key("H", 30);
    ASSERT_EQ(game.app->Parts().values->currentMoveDrawLine.Value(), 1) << "the hint drew a line";
    const auto& played = game.platform.audio.PlayedClips();
    EXPECT_EQ(
        std::count_if(played.begin(), played.end(),
                      [&](const Packs::NullAudio::Played& p) { return p.clip == effects.Clips().hint; }),
        1);
    EXPECT_TRUE(game.platform.haptics.Played().empty());
}

// The clips are held as file paths, so each can be checked as it stands. A new clip in the set has
// to be added to this list by hand to be covered.
TEST_F(GameAppSoundTest, ShippedSoundsExist) {
    Game game({"--pack", "fixture", "--level", "0"}, folder);
    const FeelSounds& c = game.app->Parts().effects->Clips();
    for (const std::string& clip : {c.button, c.lineJoined, c.levelWon, c.perfect, c.hint, c.undo, c.notice,
                                    c.timeRunningOut, c.music}) {
        EXPECT_TRUE(fs::is_regular_file(clip)) << clip;
    }
}

// Endless play. Self-play runs wait for the level being made, so these go the same way on any machine.
TEST_F(GameAppTest, EndlessPlayWinsBySelfPlayAndKeepsTheWinAndTheRun) {
    const fs::path out = folder / "endless.json";
    {
        Game game({"--endless", "square", "7", "--autoplay", "--quit-after-win"}, folder);
        // At most 25 s of game time for making the level, playing it and the win sequence; the
        // quit request normally ends it sooner.
        game.Frames(1500);
        EXPECT_TRUE(game.engine.QuitRequested());
        ASSERT_TRUE(game.app->Won());
        EXPECT_EQ(game.app->ExitCode(), GameApp::kExitWon);
        EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::Endless);
        // Valid only while this game and its level exist, so all checks through it stay inside the
        // block. What has to outlast the game goes through the state file.
        const LevelData* level = game.app->Parts().session.CurrentLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->col, 7);
        EXPECT_EQ(level->row, 7);
        // An endless level has no pack entry to name it: its code is also its id. Reading the code
        // back must give the kind and size asked for on the command line, here square and 7.
        const std::string code = game.app->Parts().endless->LevelCode();
        EXPECT_EQ(level->id, code);
        std::string error;
        const auto parsed = GameComponents::EndlessLevelCode::Parse(code, error);
        ASSERT_TRUE(parsed.has_value()) << error;
        EXPECT_EQ(parsed->kind, GameComponents::GridKind::Square);
        EXPECT_EQ(parsed->size, 7);
        ASSERT_TRUE(game.app->WriteState(out.string()));
        EXPECT_EQ(game.app->Parts().endless->Run(), 1);
    }
    std::ifstream in(out);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["mode"], "Endless");
    EXPECT_EQ(state["level_code"], state["level"]);
    EXPECT_EQ(state["values"]["EndlessWins"], 1);
    EXPECT_EQ(state["values"]["EndlessBestRun"], 1);

    Game again({"--pack", "fixture"}, folder);
    again.Frames(3);
    EXPECT_EQ(again.app->Parts().endless->LevelCode(), "") << "free play has no level code";
    EXPECT_EQ(again.app->State()["level_code"], nlohmann::json());
}

TEST_F(GameAppTest, ALevelCodeOpensExactlyItsLevelThenMoreOfItsKindAfterAWin) {
    // Makes the level directly, outside the game, from a kind, a size and a number. The same three
    // must give the same level again, so this copy serves as the pattern for what the game opens
    // from the code alone.
    const auto made = GameComponents::EndlessLevelMaker::MakeFrom({GameComponents::GridKind::Hexa, 6, 2024});
    ASSERT_TRUE(made.has_value());
    const std::string code = made->code.ToString();
    Game game({"--level-code", code, "--autoplay"}, folder);
    for (int i = 0; i < 1500 && !game.app->Won(); ++i) game.Frames(1);
    ASSERT_TRUE(game.app->Won());
    const LevelData* level = game.app->Parts().session.CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, code);
    EXPECT_EQ(level->idLineColors, made->level.idLineColors);
    // Stops the test when the sizes differ, because the loop below reads both lists with one
    // index.
    ASSERT_EQ(level->cells.size(), made->level.cells.size());
    for (std::size_t i = 0; i < level->cells.size(); ++i) {
        EXPECT_EQ(level->cells[i].idColor0, made->level.cells[i].idColor0) << "cell " << i;
    }

    EXPECT_TRUE(game.app->Parts().endless->CopyCode());
    EXPECT_EQ(game.platform.device.GetClipboardText(), code);
    // The endless screen offers the board of the code, not its own first choice (square 7).
    PopupEndless* screen = game.app->Parts().endless->Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Hexa());
    EXPECT_EQ(screen->Size(), 6);

    // The level after the win: made while this one was played, of the same kind and size.
    game.app->Parts().session.NextLevelByGameWin();
    for (int i = 0; i < 200 && game.app->Parts().endless->LevelCode() == code; ++i) game.Frames(1);
    game.Frames(kOpenFrames + 5);  // it opens behind the board transition
    const std::string next = game.app->Parts().endless->LevelCode();
    EXPECT_NE(next, code);
    // A code starts with a letter for the kind and the size, then a dash. "H6-" therefore shows
    // that the next level is again hexagonal and 6 wide, while the rest must differ.
    EXPECT_EQ(next.substr(0, 3), "H6-");
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, next);
    EXPECT_EQ(game.app->Parts().values->winCount.Value(), 1);
}

// The requests fail for different reasons: an unknown kind in a code or in words, a size out of
// range at either end, and a size that is not a number. Each must end as a bad request with no
// level opened, rather than fall back to some default board.
TEST_F(GameAppTest, ABadLevelCodeOrEndlessRequestIsRefused) {
    const std::vector<std::vector<std::string>> requests = {
        {"--level-code", "Q7-1"},  {"--level-code", "S99-1"},        {"--endless", "round", "7"},
        {"--endless", "hex", "4"}, {"--endless", "square", "seven"},
    };
    for (const auto& request : requests) {
        std::vector<std::string> args = request;
        args.push_back("--quit-after-win");
        Game game(args, folder);
        game.Frames(3);
        EXPECT_EQ(game.app->ExitCode(), GameApp::kExitBadRequest) << request[1];
        EXPECT_EQ(game.app->Parts().session.CurrentLevel(), nullptr) << request[1];
    }
}

TEST_F(GameAppTest, TheEndlessScreenChoosesKindAndSizeAndStartsPlay) {
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    game.app->OpenEndless();
    game.Frames(30);
    PopupEndless* screen = game.app->Parts().endless->Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Showing());
    ASSERT_EQ(game.app->Parts().focus->Top(), screen);
    // Sizes stay within the endless range whatever is pressed.
    screen->Choose(true, 40);
    EXPECT_EQ(screen->Size(), PopupEndless::kMaxSize);
    screen->StepSize(1);
    EXPECT_EQ(screen->Size(), PopupEndless::kMaxSize);
    screen->Choose(false, 2);
    EXPECT_EQ(screen->Size(), PopupEndless::kMinSize);
    screen->Choose(true, 6);
    // From 6 one step down gives 5, which shows again in the code's "H5-" and in the opened
    // level's 5 columns.
    screen->StepSize(-1);
    screen->Play();
    for (int i = 0; i < 600 && game.app->Parts().endless->LevelCode().empty(); ++i) game.Frames(1);
    EXPECT_FALSE(screen->Showing());
    EXPECT_EQ(game.app->Parts().endless->LevelCode().substr(0, 3), "H5-");
    EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::Endless);
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->col, 5);

    // Choosing a pack again ends endless play: no code is shown for free-play levels.
    LevelDataObject* pack = game.app->Parts().catalog->FindPack("fixture");
    // Opens the first board with a level left, the way a choice in the pack list would. The play
    // mode and the code must both change: a code left standing would belong to a level no longer
    // on the board.
    game.app->Parts().session.OpenBoard(
        *pack, game.app->Parts().session.FirstOpenBoard(pack->CachedGroupLevelInfo()));
    game.Frames(5);
    EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::FreePlay);
    EXPECT_EQ(game.app->Parts().endless->LevelCode(), "");
    EXPECT_EQ(game.app->State()["level_code"], nlohmann::json());
}

// The menu's endless entry at every window shape: inside the window, clear of the logo and of the
// other entries, reachable by keys; it leads to the endless screen, whose Play starts endless play
// of the kind and size chosen there, with the menu gone so the level (or the ring) shows.
TEST_F(GameAppTest, TheMenusEndlessEntryFitsIsReachedByKeysAndStartsTheChosenPlay) {
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    game.app->Parts().menus->OpenMenu();
    game.Frames(2);
    PopupMenu& menu = *game.app->Parts().menus->Menu();
    game.Key("Space", 2);  // skips the intro
    ASSERT_FALSE(menu.Intro()->Animating());
    Packs::Button* endless = menu.EntryButton("Endless");
    ASSERT_NE(endless, nullptr);

    const auto rectOf = [](Packs::Node& node) {
        return node.GetComponent<Packs::RectTransform>()->WorldRect();
    };
    // True when two rectangles share more than half a unit in both directions, so neighbours that
    // merely touch are allowed. With one ending at x = 100 and the next starting there, 100 < 99.5
    // is false and they do not overlap.
    const auto overlap = [](const Packs::Rect& a, const Packs::Rect& b) {
        return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
               b.y < a.y + a.height - 0.5f;
    };
    const char* names[] = {"FreePlay",    "Daily",        "Weekly", "TimeTrial", "Endless",
                           "Leaderboard", "Achievements", "Themes", "Settings"};
    for (const Packs::Vector2 window :
         {Packs::Vector2{540, 960}, Packs::Vector2{1280, 720}, Packs::Vector2{1920, 1080}}) {
        game.engine.SetScreen({window, {0, 0, window.x, window.y}, 1});
        game.Frames(2);
        const std::string shape = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        EXPECT_EQ(menu.Landscape(), window.x > window.y) << shape;
        const Packs::Rect bounds = rectOf(menu.GetNode());
        const Packs::Rect title = rectOf(*menu.GetNode().Find("Frame/Content/Logo"));
        EXPECT_GE(title.y, bounds.y) << shape;
        EXPECT_LE(title.y + title.height, bounds.y + bounds.height) << "the logo at " << shape;
        for (const char* name : names) {
            const Packs::Rect r = rectOf(menu.EntryButton(name)->GetNode());
            EXPECT_GE(r.x, bounds.x) << name << " " << shape;
            EXPECT_GE(r.y, bounds.y) << name << " " << shape;
            EXPECT_LE(r.x + r.width, bounds.x + bounds.width) << name << " " << shape;
            EXPECT_LE(r.y + r.height, bounds.y + bounds.height) << name << " " << shape;
            EXPECT_FALSE(overlap(r, title)) << name << " under the logo at " << shape;
            for (const char* other : names) {
                // Compares the pointers, which is enough because both loops run over the same
                // array: only the same element has the same address.
                if (other == name) continue;
                EXPECT_FALSE(overlap(r, rectOf(menu.EntryButton(other)->GetNode())))
                    << name << "/" << other << " " << shape;
            }
        }
    }
    // Back to the portrait window the test began with, so the key presses below meet the usual
    // arrangement.
    game.engine.SetScreen({{540, 960}, {0, 0, 540, 960}, 1});
    game.Frames(2);

    // By keys alone: Tab along the entries to endless levels, Return opens the endless screen.
    Packs::KeyboardFocus& focus = *game.app->Parts().focus;
    // There are nine entries, so twelve presses reach any of them even if a few go elsewhere. The
    // ASSERT below reports an entry that Tab does not reach.
    for (int i = 0; i < 12 && focus.Focused() != endless; ++i) game.Key("Tab");
    ASSERT_EQ(focus.Focused(), endless);
    game.Key("Return", 20);
    PopupEndless* screen = game.app->Parts().endless->Screen();
    ASSERT_TRUE(screen->Showing());
    EXPECT_EQ(Stack(*game.app), (std::vector<std::string>{"PopupInGame", "PopupMenu", "PopupEndless"}));

    // Hexagonal, one smaller than it starts, then Play.
    Press(*screen, "Panel/Hexa");
    // Taken from what the screen shows, not written as a number, so the test holds whichever size
    // the screen starts with, provided it can go one smaller.
    const int size = screen->Size() - 1;
    Press(*screen, "Panel/Smaller");
    ASSERT_EQ(screen->Size(), size);
    Press(*screen, "Panel/Play");
    // Checked before any frame runs: both the endless screen and the menu under it must go at the
    // press itself, not when the level is ready.
    EXPECT_EQ(Stack(*game.app), std::vector<std::string>{"PopupInGame"}) << "the level shows, not the menu";
    for (int i = 0; i < 100 && game.app->Parts().endless->LevelCode().empty(); ++i) game.Frames(1);
    const nlohmann::json state = game.app->State();
    EXPECT_EQ(state["mode"], "Endless");
    ASSERT_TRUE(state["level_code"].is_string());
    std::string error;
    const auto code = GameComponents::EndlessLevelCode::Parse(state["level_code"].get<std::string>(), error);
    ASSERT_TRUE(code.has_value()) << error;
    EXPECT_EQ(code->kind, GameComponents::GridKind::Hexa);
    EXPECT_EQ(code->size, size);
    ASSERT_NE(game.app->Parts().session.CurrentLevel(), nullptr);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, state["level_code"]);
    EXPECT_EQ(game.app->Parts().session.CurrentLevel()->col, size);
}

// The level code screen: what is not a code gets a message and keeps the screen, the text and the
// level being played; a pasted code (blanks and case as a chat may give it) opens exactly its level.
TEST_F(GameAppTest, ATypedOrPastedCodeOpensItsLevelAndABadOneKeepsTheScreenWithAMessage) {
    // A level made outside the game gives a real code and the cells to compare with. It is not a
    // fixture level, so its appearance on the board can only come from the code.
    const auto made = GameComponents::EndlessLevelMaker::MakeFrom({GameComponents::GridKind::Square, 6, 77});
    ASSERT_TRUE(made.has_value());
    const std::string code = made->code.ToString();
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    const LevelData* before = game.app->Parts().session.CurrentLevel();
    ASSERT_NE(before, nullptr);
    // Copied as text, because the pointer belongs to a level that may be replaced once another
    // opens.
    const std::string beforeId = before->id;
    game.app->OpenEndless();
    game.Frames(20);
    Press(*game.app->Parts().endless->Screen(), "Panel/EnterCode");
    game.Frames(20);
    PopupLevelCode* entry = game.app->Parts().endless->CodeScreen();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Showing());
    ASSERT_EQ(game.app->Parts().focus->Top(), entry);

    const Packs::ITextSource& texts = game.app->Parts().texts;
    struct Case {
        std::string typed;
        Packs::TextKey message;
    };
    // Covers the parts of a code in turn: an unknown kind, sizes above and below the range,
    // nothing after the dash, a character that is not allowed and an ending that is refused.
    // Blanks alone count as no code at all and get a message of their own.
    const Case cases[] = {
        {"Q7-1", Packs::TextKeys::LevelCodeInvalid},   {"S99-1", Packs::TextKeys::LevelCodeInvalid},
        {"S4-1", Packs::TextKeys::LevelCodeInvalid},   {"S7-", Packs::TextKeys::LevelCodeInvalid},
        {"S7-1K!", Packs::TextKeys::LevelCodeInvalid}, {"S7-ZZZZZZZZ", Packs::TextKeys::LevelCodeInvalid},
        {"   ", Packs::TextKeys::LevelCodeEmpty},
    };
    for (const Case& c : cases) {
        // The field is cleared directly, but the new text goes through the engine's input, so it
        // needs a frame to arrive. This also shows that the field takes typed text without being
        // clicked first.
        entry->Field().SetText("");
        game.engine.GetInput().QueueText(c.typed);
        game.Frames(1);
        ASSERT_EQ(entry->Field().GetText(), c.typed);
        game.Key("Return", 3);
        EXPECT_TRUE(entry->Showing()) << c.typed;
        EXPECT_EQ(entry->Message(), texts.Text(c.message)) << c.typed;
        EXPECT_EQ(entry->Field().GetText(), c.typed) << "the text stays to be mended";
        EXPECT_EQ(game.app->Parts().session.CurrentLevel()->id, beforeId) << c.typed;
        EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::FreePlay) << c.typed;
        EXPECT_EQ(game.app->Parts().endless->LevelCode(), "") << c.typed;
    }
    // Editing takes the message away.
    game.Key("Backspace");
    EXPECT_EQ(entry->Message(), "");

    // Paste with an empty clipboard says so and keeps the text.
    game.platform.device.SetClipboardText("");
    game.Key("Ctrl+V");
    EXPECT_EQ(entry->Message(), texts.Text(Packs::TextKeys::LevelCodeClipboardEmpty));
    EXPECT_TRUE(entry->Showing());

    std::string lower = code;
    // The characters go through unsigned char because tolower is not defined for negative values,
    // which a plain char can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    // The blanks and the line break must be gone after the paste, while the small letters stay as
    // they are in the field. The paste also replaces what was left from the last case instead of
    // adding to it. That case makes no difference shows later, when the level's code equals the
    // original in capitals.
    game.platform.device.SetClipboardText("  " + lower + "\n");
    game.Key("Ctrl+V");
    EXPECT_EQ(entry->Field().GetText(), lower);
    game.Key("Return");
    EXPECT_FALSE(entry->Showing());
    EXPECT_EQ(Stack(*game.app), std::vector<std::string>{"PopupInGame"});
    for (int i = 0; i < 100 && game.app->Parts().endless->LevelCode().empty(); ++i) game.Frames(1);
    EXPECT_EQ(game.app->Parts().endless->LevelCode(), code);
    const LevelData* level = game.app->Parts().session.CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, code);
    EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::Endless);
    ASSERT_EQ(level->cells.size(), made->level.cells.size());
    for (std::size_t i = 0; i < level->cells.size(); ++i) {
        EXPECT_EQ(level->cells[i].idColor0, made->level.cells[i].idColor0) << "cell " << i;
    }
}

// No frame runs after the press, so the level is still being made.
void GameAppTest::StartSquareEndless(Game& game, int size) {
    // Leaves the caller at the moment just after Play. Callers that check the waiting state must
    // do so before their next frame, since the level may open in it.
    game.app->OpenEndless();
    game.Frames(20);
    PopupEndless* screen = game.app->Parts().endless->Screen();
    ASSERT_NE(screen, nullptr);
    screen->Choose(false, size);
    Press(*screen, "Panel/Play");
}

// While a level is made the ring shows over the board, with no screen over it.
TEST_F(GameAppTest, TheRingShowsOverTheBoardWhileTheLevelIsMade) {
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    StartSquareEndless(game, 5);
    // Before any frame the worker may have finished: the ring is up and nothing covers it.
    EXPECT_TRUE(game.app->Parts().endless->Waiting());
    Packs::Node* ring = game.app->Parts().inGame->GetNode().Find("EndlessBar/Waiting/Card/ProgressRing");
    ASSERT_NE(ring, nullptr);
    // Asks for the whole chain of parents to be active, since the ring's own switch would say
    // nothing about a hidden card or layer above it.
    EXPECT_TRUE(ring->ActiveInHierarchy());
    // It lies over the board's area, between the bars.
    const auto rectOf = [](Packs::Node& node) {
        return node.GetComponent<Packs::RectTransform>()->WorldRect();
    };
    // The ring lies in the card and the card in the waiting layer, so two steps up give the layer.
    // It is compared with the whole bar node: lower in height and starting further down, which
    // leaves room for the bars, and the card must fit inside it.
    const Packs::Rect layer = rectOf(*ring->Parent()->Parent());
    const Packs::Rect all = rectOf(*game.app->Parts().inGame->GetNode().Find("EndlessBar"));
    EXPECT_LT(layer.height, all.height) << "the bars above and below the board stay clear";
    EXPECT_GT(layer.y, all.y);
    const Packs::Rect card = rectOf(*ring->Parent());
    EXPECT_GE(card.y, layer.y);
    EXPECT_LE(card.y + card.height, layer.y + layer.height);
    EXPECT_EQ(game.app->Parts().focus->Top(), game.app->Parts().inGame);
    for (int i = 0; i < 100 && game.app->Parts().endless->LevelCode().empty(); ++i) game.Frames(1);
    EXPECT_FALSE(game.app->Parts().endless->Waiting());
    EXPECT_FALSE(ring->ActiveInHierarchy()) << "the ring goes once the level is open";
}

// The board under the ring is on its way out: its keys (here the hint) do nothing to it.
TEST_F(GameAppTest, TheBoardUnderTheRingTakesNoKeys) {
    Game game({"--pack", "fixture", "--autoplay"}, folder);
    game.Frames(3);
    // Set to a known number above zero, so that a hint would be possible and its cost would show.
    // With none left, H would be refused anyway and the test would prove nothing.
    game.app->Parts().values->hintCount.SetValue(5);
    const LevelData* before = game.app->Parts().session.CurrentLevel();
    ASSERT_NE(before, nullptr);
    // The id is copied because the level it belongs to is replaced during the next frame.
    const std::string oldLevel = before->id;
    StartSquareEndless(game, 5);
    ASSERT_TRUE(game.app->Parts().endless->RingShowing());
    // Keys are read before the frame's work, so these come while the ring still shows.
    game.Key("h");
    EXPECT_EQ(game.app->Parts().values->hintCount.Value(), 5) << "no hint spent on the old board";
    // One frame has passed since the press and the new level is already current. The key was
    // therefore read in the very frame that ended the waiting, the last moment at which it could
    // still have reached the old board.
    EXPECT_NE(game.app->Parts().session.CurrentLevel()->id, oldLevel);
    EXPECT_EQ(game.app->Parts().session.CurrentPlayMode(), Packs::PlayMode::Endless);
}

}  // namespace
}  // namespace GameComponents
