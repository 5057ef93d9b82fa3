// End to end: the game binary in offscreen mode with a fixed time step, driven by self-play and by
// a scripted drag through the real input path. Checks exit statuses, what the game keeps in its
// data folder across runs, and screenshots against the reference pictures under tests/golden/.
//
// PIPEWORK_UPDATE_GOLDEN=1 (make update-golden) writes the screenshots as the new references.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data_manager/json_data_storage.h"
#include "line_engine/best_move_store.h"
#include "png_image.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = PIPEWORK_SOURCE_DIR;
const std::string kGame = PIPEWORK_GAME_BINARY;
// Stands for the pack list of the fixture pack that every test writes into its folder.
const std::string kFixturePacks = "<fixture pack list>";

// Per channel, and how many pixels may be further off (edge antialiasing).
constexpr int kTolerance = 10;
constexpr double kAllowedPixelShare = 0.002;

struct GameResult {
    int exitCode = -1;
    std::string log;
};

std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per test and per process: runs from several build trees may share the temp folder.
        folder = fs::path(testing::TempDir()) /
                 ("pipework_e2e_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "fixture" / "packs");
        for (const char* file : {"fixture.txt", "fixture.json"}) {
            fs::copy_file(fs::path(kSource) / "tests/fixtures/packs" / file, folder / "fixture/packs" / file);
        }
        std::ofstream(folder / "fixture/packs.json") << R"({
            "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"}],
            "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture"]}],
            "difficulty": [{"difficult": "Easy", "text": "Easy"}, {"difficult": "Medium", "text": "Medium"},
                           {"difficult": "Hard", "text": "Hard"}]
        })";
    }

    // Runs the game offscreen at 60 fixed frames a second for at most `frames` frames.
    GameResult Play(std::vector<std::string> args, int frames, const std::string& name) {
        std::vector<std::string> all = {"--offscreen",
                                        "--fixed-step",
                                        "0.0166666667",
                                        "--frames",
                                        std::to_string(frames),
                                        "--data-dir",
                                        (folder / "data").string() + "/"};
        for (std::string& a : args) {
            if (a == kFixturePacks) a = (folder / "fixture/packs.json").string();
        }
        all.insert(all.end(), args.begin(), args.end());
        const std::string logPath = (folder / (name + ".log")).string();
        std::string command = "cd " + Quote(kSource) + " && SDL_AUDIODRIVER=dummy " + Quote(kGame);
        for (const std::string& a : all) command += " " + Quote(a);
        command += " > " + Quote(logPath) + " 2>&1";
        GameResult run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.log = ReadFile(logPath);
        return run;
    }

    std::string Shot(const std::string& name) const { return (folder / (name + ".png")).string(); }
    std::string StatePath(const std::string& name) const { return (folder / (name + ".json")).string(); }
    // The state the game wrote at exit with --state-out.
    nlohmann::json State(const std::string& name) const {
        std::ifstream in(StatePath(name));
        nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        return state.is_discarded() ? nlohmann::json() : state;
    }
    std::string Script(const std::string& name, const std::string& text) const {
        const std::string path = (folder / (name + ".script")).string();
        std::ofstream(path) << text;
        return path;
    }

    // The game's kept data, read through the same storage and store the game uses.
    int StoredBestMove(const std::string& levelId) {
        Packs::JsonDataStorage storage((folder / "data").string() + "/", "GameData.json");
        GameComponents::BestMoveStore best(&storage);
        return best.GetBestMove(levelId);
    }
    int StoredResult(const std::string& levelId) {
        Packs::JsonDataStorage storage((folder / "data").string() + "/", "GameData.json");
        auto scores = storage.GetCollection<Packs::StringIntMap>("ScoreDictionary");
        auto it = scores->find(levelId);
        return it == scores->end() ? 0 : it->second;
    }

    // Compares a screenshot with its reference picture, or makes it the reference on request.
    void ExpectGolden(const std::string& shot, const std::string& goldenName) {
        const std::string golden = kSource + "/tests/golden/" + goldenName + ".png";
        if (const char* update = std::getenv("PIPEWORK_UPDATE_GOLDEN");
            update && std::string(update) == "1") {
            fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
            return;
        }
        E2e::PngImage actual, expected;
        std::string error;
        ASSERT_TRUE(E2e::PngImage::Read(shot, actual, error)) << shot << ": " << error;
        ASSERT_TRUE(E2e::PngImage::Read(golden, expected, error))
            << golden << ": " << error << " (run `make update-golden` to make it)";
        const E2e::PngDiff diff = E2e::Compare(actual, expected, kTolerance);
        ASSERT_TRUE(diff.sameSize) << actual.width << "x" << actual.height << " vs " << expected.width << "x"
                                   << expected.height;
        const double share = static_cast<double>(diff.pixelsOverTolerance) / (actual.width * actual.height);
        EXPECT_LE(share, kAllowedPixelShare) << goldenName << ": " << diff.pixelsOverTolerance
                                             << " pixels differ by up to " << diff.largestChannelDifference;
    }

    fs::path folder;
};

struct SelfPlayCase {
    std::string name;                // also the name of its reference pictures
    std::vector<std::string> packs;  // extra options choosing the pack list
    std::string pack;
    int level;
    std::string levelId;
    int colours;
};

void PrintTo(const SelfPlayCase& c, std::ostream* out) {
    *out << c.name;
}

class SelfPlay : public GameRun, public ::testing::WithParamInterface<SelfPlayCase> {};

TEST_P(SelfPlay, WinsPerfectQuitsAndKeepsTheResultForTheNextRun) {
    const SelfPlayCase& c = GetParam();
    std::vector<std::string> args = c.packs;
    args.insert(args.end(), {"--pack", c.pack, "--level", std::to_string(c.level), "--autoplay",
                             "--quit-after-win", "--screenshot", Shot("win")});
    const GameResult first = Play(args, 900, "first");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.log.find("Level Won: " + c.levelId + " Result: 2 Moves: " + std::to_string(c.colours)),
              std::string::npos)
        << first.log;
    ASSERT_TRUE(fs::exists(Shot("win")));
    ExpectGolden(Shot("win"), c.name + "_win");

    EXPECT_EQ(StoredResult(c.levelId), 2);
    EXPECT_EQ(StoredBestMove(c.levelId), c.colours);

    // The same data folder: the level opens as passed, with its best move.
    std::vector<std::string> again = c.packs;
    again.insert(again.end(),
                 {"--pack", c.pack, "--level", std::to_string(c.level), "--screenshot", Shot("again")});
    const GameResult second = Play(again, 20, "second");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_NE(second.log.find("Level Opened: " + c.levelId + " Result: 2 Best: " + std::to_string(c.colours)),
              std::string::npos)
        << second.log;
    ExpectGolden(Shot("again"), c.name + "_again");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SelfPlay,
    ::testing::Values(
        SelfPlayCase{"shipped_square_5x5", {}, "classic_1", 0, "classic_1-0-001", 5},
        SelfPlayCase{"shipped_hexa_5x5", {}, "hex_1", 0, "hex_1-0-001", 5},
        SelfPlayCase{"square_walls", {"--packs", kFixturePacks}, "fixture", 1, "fx_sq4_walls", 3},
        SelfPlayCase{"square_holes", {"--packs", kFixturePacks}, "fixture", 2, "fx_sq5_holes", 4},
        SelfPlayCase{"hexa_walls", {"--packs", kFixturePacks}, "fixture", 5, "fx_hex4_walls", 3}),
    [](const ::testing::TestParamInfo<SelfPlayCase>& info) { return info.param.name; });

// Every kind of shipped free-play board wins by self-play: the last (largest) level of every pack.
struct ShippedCase {
    std::string pack;
    int level;
    std::string levelId;
};

void PrintTo(const ShippedCase& c, std::ostream* out) {
    *out << c.pack;
}

class ShippedPack : public GameRun, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedPack, LastLevelWinsBySelfPlay) {
    const ShippedCase& c = GetParam();
    const GameResult run =
        Play({"--pack", c.pack, "--level", std::to_string(c.level), "--autoplay", "--quit-after-win"}, 1200,
             "run");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Level Won: " + c.levelId + " Result: 2"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(FreePlay, ShippedPack,
                         ::testing::Values(ShippedCase{"classic_1", 149, "classic_1-4-030"},
                                           ShippedCase{"classic_2", 149, "classic_2-4-030"},
                                           ShippedCase{"classic_3", 149, "classic_3-4-030"},
                                           ShippedCase{"large_1", 119, "large_1-5-020"},
                                           ShippedCase{"large_2", 119, "large_2-5-020"},
                                           ShippedCase{"hex_1", 119, "hex_1-3-030"},
                                           ShippedCase{"hex_2", 59, "hex_2-2-020"},
                                           ShippedCase{"walls_1", 149, "walls_1-4-030"},
                                           ShippedCase{"holes_1", 149, "holes_1-4-030"}),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.pack; });

TEST_F(GameRun, ADragThatLeavesAColourUnjoinedDoesNotWin) {
    // Level 0 of the fixture pack: colour 0 starts at cell 0; two cells of it are not its whole line.
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0", "--drag",
                                 "0,1", "--quit-after-win", "--screenshot", Shot("drag")},
                                240, "drag");
    EXPECT_EQ(run.exitCode, 1) << run.log;
    EXPECT_EQ(run.log.find("Level Won:"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Level Opened: fx_sq4_a"), std::string::npos) << run.log;
    EXPECT_EQ(StoredResult("fx_sq4_a"), 0);
    EXPECT_EQ(StoredBestMove("fx_sq4_a"), -1);
}

TEST_F(GameRun, EndlessPlayAndALevelCodeWinBySelfPlay) {
    // A fresh endless level, then the same level again by its code from the state of the first run.
    const GameResult endless = Play({"--endless", "square", "7", "--autoplay", "--quit-after-win", "--state-out",
                                     StatePath("endless")},
                                    1500, "endless");
    ASSERT_EQ(endless.exitCode, 0) << endless.log;
    const nlohmann::json first = State("endless");
    ASSERT_TRUE(first["level_code"].is_string()) << endless.log;
    const std::string code = first["level_code"];
    EXPECT_EQ(code.substr(0, 3), "S7-");
    EXPECT_EQ(first["level"], code);
    EXPECT_EQ(first["mode"], "Endless");
    EXPECT_EQ(first["won"], true);
    EXPECT_EQ(first["values"]["EndlessWins"], 1);
    EXPECT_NE(endless.log.find("Level Won: " + code), std::string::npos) << endless.log;

    const GameResult again = Play({"--level-code", code, "--autoplay", "--quit-after-win", "--state-out",
                                   StatePath("again")},
                                  1500, "again");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const nlohmann::json second = State("again");
    EXPECT_EQ(second["level_code"], code);
    EXPECT_EQ(second["moves"], first["moves"]) << "the same level, solved the same way";
    EXPECT_EQ(second["values"]["EndlessWins"], 2);
    EXPECT_EQ(second["values"]["EndlessBestRun"], 1);

    const GameResult bad = Play({"--level-code", "S7-!", "--autoplay", "--quit-after-win"}, 60, "bad");
    EXPECT_EQ(bad.exitCode, 2) << bad.log;
    EXPECT_NE(bad.log.find("Cannot Open The Level Code"), std::string::npos) << bad.log;
}

TEST_F(GameRun, ALargePackOpensItsLevelOnTheSameFrameHoweverLongItsParseTakes) {
    // The level text is read and parsed off the main thread; with a fixed step the frame loop waits
    // for that work, so the level is open on the third frame on a fast machine and on a loaded one.
    const GameResult run = Play({"--pack", "large_2", "--level", "0"}, 3, "early");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Level Opened: large_2-0-001"), std::string::npos) << run.log;
}

TEST_F(GameRun, AnUnknownPackIsRefusedWithoutTouchingFiles) {
    const GameResult run = Play(
        {"--packs", kFixturePacks, "--pack", "../fixture", "--autoplay", "--quit-after-win"}, 60, "unknown");
    EXPECT_EQ(run.exitCode, 2) << run.log;
    EXPECT_NE(run.log.find("Cannot Find Pack: ../fixture"), std::string::npos) << run.log;
}

TEST_F(GameRun, ALevelIndexBeyondThePackIsRefused) {
    const GameResult run =
        Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "6", "--autoplay"}, 60, "beyond");
    EXPECT_EQ(run.exitCode, 2) << run.log;
    EXPECT_NE(run.log.find("Pack fixture Has No Level 6 (It Has 6)"), std::string::npos) << run.log;
}

// The board and both bars fit any window shape: self-play wins the largest free-play board in
// landscape, portrait and nearly square windows, and after the window is resized mid-level.
struct WindowCase {
    std::string name;
    std::string window;
    std::string script;  // commands run during the level, if any
    std::vector<int> size;  // the window at exit
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowShape : public GameRun, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowShape, SelfPlayWinsALargeBoard) {
    const WindowCase& c = GetParam();
    std::vector<std::string> args = {"--pack", "large_2", "--level", "119", "--autoplay", "--quit-after-win",
                                     "--window", c.window, "--state-out", StatePath("state")};
    if (!c.script.empty()) {
        args.push_back("--script");
        args.push_back(Script("resize", c.script));
    }
    const GameResult run = Play(args, 1500, "run");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json state = State("state");
    ASSERT_TRUE(state.is_object()) << run.log;
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["level"], "large_2-5-020");
    EXPECT_EQ(state["won"], true);
    EXPECT_EQ(state["moves"], state["values"]["CurrentMoveDrawLine"]);
    EXPECT_EQ(state["window"], nlohmann::json(c.size));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowShape,
    ::testing::Values(WindowCase{"landscape_1280x720", "1280x720", "", {1280, 720}},
                      WindowCase{"portrait_720x1280", "720x1280", "", {720, 1280}},
                      WindowCase{"squarish_540x600", "540x600", "", {540, 600}},
                      // Turned from portrait to landscape as the level opens, before self-play starts.
                      WindowCase{"resized_to_landscape", "540x960", "2 resize 1000 600\n", {1000, 600}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(GameRun, EscapeClosesTheTopScreenThenOpensThePausePrompt) {
    // Escape on the bare board opens the pause prompt; Escape on the prompt closes it again.
    const GameResult once = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                  Script("one", "5 key Escape\n"), "--state-out", StatePath("after")},
                                 60, "once");
    ASSERT_EQ(once.exitCode, 0) << once.log;
    EXPECT_EQ(State("after")["popups"], nlohmann::json::array({"PopupInGame", "PopupPause"}))
        << "after one Escape";

    const GameResult twice = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                   Script("two", "5 key Escape\n40 key Escape\n"), "--state-out",
                                   StatePath("after2")},
                                  70, "twice");
    ASSERT_EQ(twice.exitCode, 0) << twice.log;
    EXPECT_EQ(State("after2")["popups"], nlohmann::json::array({"PopupInGame"}));
}

TEST_F(GameRun, APauseQuitEndsTheGameFromTheScreen) {
    // Escape, then the keyboard reaches Quit (the prompt's last button) and presses it.
    const std::string script = Script("quit", "5 key Escape\n40 key Up\n42 key Return\n");
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script", script,
                                 "--state-out", StatePath("quit")},
                                600, "quit");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Frame loop ended"), std::string::npos) << run.log;
    EXPECT_EQ(State("quit")["scene"], "Game");
}

TEST_F(GameRun, ANoticeGoesAwayByItself) {
    // No hints left: the notice shows, then goes after its few seconds; the state shows no hint spent.
    std::ofstream(folder / "hints.script") << "5 key H\n";
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["HintCount","int",0],["PassedTutorial","bool",true]]})";
    const GameResult early = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                   (folder / "hints.script").string(), "--screenshot", Shot("notice")},
                                  30, "early");
    ASSERT_EQ(early.exitCode, 0) << early.log;
    const GameResult late = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                  (folder / "hints.script").string(), "--screenshot", Shot("gone"),
                                  "--state-out", StatePath("late")},
                                 400, "late");
    ASSERT_EQ(late.exitCode, 0) << late.log;
    EXPECT_EQ(State("late")["hints"], 0);
    E2e::PngImage shown, gone;
    std::string error;
    ASSERT_TRUE(E2e::PngImage::Read(Shot("notice"), shown, error)) << error;
    ASSERT_TRUE(E2e::PngImage::Read(Shot("gone"), gone, error)) << error;
    const E2e::PngDiff diff = E2e::Compare(shown, gone, kTolerance);
    EXPECT_GT(diff.pixelsOverTolerance, 500) << "the notice was on screen at first";
    ExpectGolden(Shot("gone"), "notice_gone");
}

TEST_F(GameRun, AFastMouseDragDrawsAsASlowOne) {
    // Level 0 of the fixture (4x4): colour 0 (red) runs from cell 0 along the top row to cell 3 and
    // down to its dot in cell 7. Two long pointer moves (0 to 3, then 3 to 7) draw the whole line, as
    // dragging through each cell would. Cell centres at 540x960: columns x 100, 213, 326, 438; rows
    // y 338, 450.
    const std::string script =
        Script("fast", "10 down 100 338\n11 move 438 338\n12 move 438 450\n13 up 438 450\n");
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0", "--script",
                                 script, "--state-out", StatePath("fast"), "--screenshot", Shot("fast")},
                                30, "fast");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("fast")["moves"], 1) << run.log;
    E2e::PngImage shot;
    std::string error;
    ASSERT_TRUE(E2e::PngImage::Read(Shot("fast"), shot, error)) << error;
    // The cells the pointer jumped over carry the red line (red well above green and blue).
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{213, 338}, {326, 338}, {438, 394}}) {
        const std::uint8_t* p = shot.At(x, y);
        EXPECT_GT(p[0], 150) << x << "," << y;
        EXPECT_LT(p[1], 120) << x << "," << y;
        EXPECT_LT(p[2], 120) << x << "," << y;
    }
}

}  // namespace

