// End to end: the game binary in offscreen mode with a fixed time step, driven by self-play and by
// a scripted drag through the real input path. Checks exit statuses, what the game keeps in its
// data folder across runs, and screenshots against the reference pictures under tests/golden/.
//
// PIPEWORK_UPDATE_GOLDEN=1 (make update-golden) writes the screenshots as the new references.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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
        // A parameterised test's name holds a '/', which must not make the folder a nested one.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::path(testing::TempDir()) / ("pipework_e2e_" + std::to_string(::getpid()) + "_" + name);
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
    // A failed run's folder stays for a look at its logs and files.
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }

    // Runs the game offscreen at 60 fixed frames a second for at most `frames` frames.
    // `env`: extra environment settings for the run ("NAME=value ...", quoted by the caller).
    GameResult Play(std::vector<std::string> args, int frames, const std::string& name,
                    const std::string& env = "") {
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
        std::string command =
            "cd " + Quote(kSource) + " && SDL_AUDIODRIVER=dummy " + env + " " + Quote(kGame);
        for (const std::string& a : all) command += " " + Quote(a);
        command += " > " + Quote(logPath) + " 2>&1";
        GameResult run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.log = ReadFile(logPath);
        return run;
    }

    // Starts the game as Play does, with no frame limit, and leaves it running; its log goes to
    // NAME.log. Returns its process id.
    pid_t Launch(const std::vector<std::string>& args, const std::string& name) {
        std::vector<std::string> all = {
            kGame,      "--offscreen", "--fixed-step", "0.0166666667",
            "--frames", "2000000000",  "--data-dir",   (folder / "data").string() + "/"};
        all.insert(all.end(), args.begin(), args.end());
        const std::string logPath = LogPath(name);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || ::chdir(kSource.c_str()) != 0) ::_exit(127);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(kGame.c_str(), argv.data());
            ::_exit(127);
        }
        return pid;
    }
    std::string LogPath(const std::string& name) const { return (folder / (name + ".log")).string(); }
    // Polls the log of a running game until `found` holds for it; false when the game ends first or
    // the (generous) bound passes.
    bool WaitForLog(pid_t pid, const std::string& name,
                    const std::function<bool(const std::string&)>& found) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < bound) {
            if (found(ReadFile(LogPath(name)))) return true;
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return found(ReadFile(LogPath(name)));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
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
        GameComponents::BestMoveStore best(storage);
        return best.GetBestMove(levelId);
    }
    int StoredResult(const std::string& levelId) {
        Packs::JsonDataStorage storage((folder / "data").string() + "/", "GameData.json");
        auto scores = storage.GetCollection<Packs::StringIntMap>("ScoreDictionary");
        auto it = scores->find(levelId);
        return it == scores->end() ? 0 : it->second;
    }

    // Compares a screenshot with its reference picture, or makes it the reference on request. When they
    // differ, <name>.actual.png (the screenshot) and <name>.diff.png (the differing pixels in red over
    // the dimmed reference) are left in the test's folder, and their paths printed.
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
        const double share = diff.sameSize ? static_cast<double>(diff.pixelsOverTolerance) /
                                                 (static_cast<double>(actual.width) * actual.height)
                                           : 1.0;
        if (diff.sameSize && share <= kAllowedPixelShare) return;
        const std::string pictures = KeepDifference(actual, expected, goldenName);
        ASSERT_TRUE(diff.sameSize) << goldenName << ": " << actual.width << "x" << actual.height << " vs "
                                   << expected.width << "x" << expected.height << pictures;
        EXPECT_LE(share, kAllowedPixelShare)
            << goldenName << ": " << diff.pixelsOverTolerance << " pixels differ by up to "
            << diff.largestChannelDifference << pictures;
    }
    // Writes the screenshot and the picture of its difference beside each other; their paths, to print.
    std::string KeepDifference(const E2e::PngImage& actual, const E2e::PngImage& expected,
                               const std::string& goldenName) const {
        const std::string actualPath = (folder / (goldenName + ".actual.png")).string();
        const std::string diffPath = (folder / (goldenName + ".diff.png")).string();
        std::string error;
        std::string out;
        out += actual.Write(actualPath, error) ? "\n  actual: " + actualPath : "\n  cannot write " + error;
        out += E2e::DifferencePicture(actual, expected, kTolerance).Write(diffPath, error)
                   ? "\n  difference: " + diffPath
                   : "\n  cannot write " + error;
        return out;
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
    const GameResult endless = Play(
        {"--endless", "square", "7", "--autoplay", "--quit-after-win", "--state-out", StatePath("endless")},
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

    const GameResult again =
        Play({"--level-code", code, "--autoplay", "--quit-after-win", "--state-out", StatePath("again")},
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

TEST_F(GameRun, AWinSurvivesAKillSoonAfterIt) {
    // Self-play wins the level and the game stays on the win screen, saving the win in the
    // background storages.saveDelaySeconds of game time later (the fixed-step frames wait for the
    // write). Once the win's save is logged and in the file, the game is killed without a chance to
    // save again; the next run finds everything the win earned.
    const std::string levelId = "classic_1-0-006";
    const pid_t game = Launch({"--pack", "classic_1", "--level", "5", "--autoplay"}, "killed");
    ASSERT_GT(game, 0);
    const bool saved = WaitForLog(game, "killed", [&](const std::string& log) {
        const std::size_t wonAt = log.find("Level Won: " + levelId + " Result: 2");
        // A write that was on its way at the win may be logged after it: the file tells.
        return wonAt != std::string::npos && log.find("Saved Data:", wonAt) != std::string::npos &&
               StoredResult(levelId) == 2;
    });
    ::kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    const std::string log = ReadFile(LogPath("killed"));
    ASSERT_TRUE(saved) << log;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was still running\n" << log;
    EXPECT_EQ(log.find("Frame loop ended"), std::string::npos) << "no save on quit: " << log;

    EXPECT_EQ(StoredResult(levelId), 2);
    EXPECT_EQ(StoredBestMove(levelId), 5) << "one line per colour";
    const GameResult again =
        Play({"--pack", "classic_1", "--level", "5", "--state-out", StatePath("again")}, 20, "again");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_NE(again.log.find("Level Opened: " + levelId + " Result: 2"), std::string::npos) << again.log;
    const nlohmann::json state = State("again");
    EXPECT_EQ(state["values"]["WinCount"], 1) << again.log;
    EXPECT_EQ(state["values"]["WinCountPerfect"], 1) << again.log;
    EXPECT_EQ(state["values"]["PostScoreRank"], 3) << "a first perfect win of a 5x5 level: 1 + 1 + 1";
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
    std::string script;     // commands run during the level, if any
    std::vector<int> size;  // the window at exit
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowShape : public GameRun, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowShape, SelfPlayWinsALargeBoard) {
    const WindowCase& c = GetParam();
    std::vector<std::string> args = {"--pack",      "large_2",          "--level",  "119",
                                     "--autoplay",  "--quit-after-win", "--window", c.window,
                                     "--state-out", StatePath("state")};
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

// From the fifth win on the house banner is due; it loads some time into the level. Its band is
// held from the level's first frame and a refit never comes during a stroke, so self-play (which
// aims at the board as it was fitted) still wins in a tall window.
struct BannerDueCase {
    std::string name;
    std::vector<std::string> level;  // the options choosing the level
};

void PrintTo(const BannerDueCase& c, std::ostream* out) {
    *out << c.name;
}

class BannerDue : public GameRun, public ::testing::WithParamInterface<BannerDueCase> {};

TEST_P(BannerDue, SelfPlayWinsWithTheBannerShowing) {
    const BannerDueCase& c = GetParam();
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["WinCount","int",5],)"
           R"(["PassedTutorial","bool",true]]})";
    std::vector<std::string> args = c.level;
    args.insert(args.end(),
                {"--autoplay", "--quit-after-win", "--window", "540x960", "--state-out", StatePath("state")});
    const GameResult run = Play(args, 1500, "run");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json state = State("state");
    ASSERT_TRUE(state.is_object()) << run.log;
    EXPECT_EQ(state["won"], true) << run.log;
    EXPECT_EQ(state["ads"]["banner"], true) << "the banner has loaded during the level";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BannerDue,
    ::testing::Values(BannerDueCase{"hex_2_level_3", {"--pack", "hex_2", "--level", "3"}},
                      BannerDueCase{"weekly_level_4", {"--weekly", "4", "--date", "2024-01-03T10:30"}}),
    [](const ::testing::TestParamInfo<BannerDueCase>& info) { return info.param.name; });

TEST_F(GameRun, EscapeClosesTheTopScreenThenOpensThePausePrompt) {
    // Escape on the bare board opens the pause prompt; Escape on the prompt closes it again.
    const GameResult once = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                  Script("one", "5 key Escape\n"), "--state-out", StatePath("after")},
                                 60, "once");
    ASSERT_EQ(once.exitCode, 0) << once.log;
    EXPECT_EQ(State("after")["popups"], nlohmann::json::array({"PopupInGame", "PopupPause"}))
        << "after one Escape";

    const GameResult twice =
        Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
              Script("two", "5 key Escape\n40 key Escape\n"), "--state-out", StatePath("after2")},
             70, "twice");
    ASSERT_EQ(twice.exitCode, 0) << twice.log;
    EXPECT_EQ(State("after2")["popups"], nlohmann::json::array({"PopupInGame"}));
}

TEST_F(GameRun, APauseQuitEndsTheGameFromTheScreen) {
    // Escape, then the keyboard reaches Quit (the prompt's last button) and presses it.
    const std::string script = Script("quit", "5 key Escape\n40 key Up\n42 key Return\n");
    const GameResult run = Play(
        {"--packs", kFixturePacks, "--pack", "fixture", "--script", script, "--state-out", StatePath("quit")},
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
    const GameResult late =
        Play({"--packs", kFixturePacks, "--pack", "fixture", "--script", (folder / "hints.script").string(),
              "--screenshot", Shot("gone"), "--state-out", StatePath("late")},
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
    // dragging through each cell would. Cell centres at 540x960 (between the bars, the bottom one
    // lifted off the edge): columns x 100, 213, 326, 438; rows y 297, 410.
    const std::string script =
        Script("fast", "10 down 100 297\n11 move 438 297\n12 move 438 410\n13 up 438 410\n");
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0", "--script",
                                 script, "--state-out", StatePath("fast"), "--screenshot", Shot("fast")},
                                30, "fast");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("fast")["moves"], 1) << run.log;
    E2e::PngImage shot;
    std::string error;
    ASSERT_TRUE(E2e::PngImage::Read(Shot("fast"), shot, error)) << error;
    // The cells the pointer jumped over carry the red line (red well above green and blue).
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{213, 297}, {326, 297}, {438, 353}}) {
        const std::uint8_t* p = shot.At(x, y);
        EXPECT_GT(p[0], 150) << x << "," << y;
        EXPECT_LT(p[1], 120) << x << "," << y;
        EXPECT_LT(p[2], 120) << x << "," << y;
    }
}

TEST_F(GameRun, MovesThatComeWithTheLiftInOneFrameStillJoinTheLine) {
    // Level 0 of the fixture, colour 0 (red) from its dot in cell 0 along the top row to cell 3 and
    // down to its dot in cell 7 (centres as above). A fast drag brings its last moves and the lift in
    // one frame; every one of them counts, so the line joins (one move).
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"lift_with_moves",
         "10 down 100 297\n11 move 213 297\n11 move 326 297\n11 move 438 297\n"
         "11 move 438 410\n11 up 438 410\n"},
        {"lift_away_from_the_moves", "10 down 100 297\n11 move 213 297\n11 move 438 297\n11 up 438 410\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0",
                                     "--script", Script(c.name, c.script), "--state-out", StatePath(c.name)},
                                    30, c.name);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(State(c.name)["moves"], 1) << run.log;
    }
}

// Starts of the game without a level asked for: the tutorial is behind the player, so the game
// scene opens at the main menu.
class MenuRun : public GameRun {
  protected:
    void SetUp() override {
        GameRun::SetUp();
        fs::create_directories(folder / "data");
        // Past the tutorial, and with as many hints as the daily gift allows, so no gift prompt
        // opens over the menu on later launches.
        std::ofstream(folder / "data/GameData.json")
            << R"({"format":"pipework-data","version":1,"entries":[["PassedTutorial","bool",true],)"
               R"(["HintCount","int",9]]})";
    }
    // A key at each of the frames, in order.
    static std::string Keys(std::vector<std::pair<int, std::string>> keys) {
        std::string text;
        for (const auto& [frame, key] : keys) text += std::to_string(frame) + " key " + key + "\n";
        return text;
    }
};

TEST_F(GameRun, ALevelIsSolvedByTheKeyboardAlone) {
    // Level 0 of the fixture (4x4, cell id = row x 4 + column): colour 0 runs 0-1-2-3-7, colour 1
    // 4-5-6, colour 2 8-9-10-11-15, colour 3 12-13-14. The first arrow shows the cursor on colour
    // 0's start dot; Space picks up and lets go; arrows with the pen up only move the cursor.
    const char* keys[] = {"Right", "Space", "Right", "Right", "Right", "Down",  "Space",  // colour 0
                          "Left",  "Left",  "Left",  "Space", "Right", "Right", "Space",  // colour 1
                          "Down",  "Left",  "Left",  "Space", "Right", "Right", "Right",
                          "Down",  "Space",                                                // 2
                          "Left",  "Left",  "Left",  "Space", "Right", "Right", "Space"};  // colour 3
    std::string text;
    int frame = 10;
    for (const char* key : keys) text += std::to_string(frame++) + " key " + key + "\n";
    const GameResult run =
        Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0", "--script", Script("keys", text),
              "--state-out", StatePath("keys"), "--screenshot", Shot("keys")},
             frame + 5, "keys");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json state = State("keys");
    EXPECT_EQ(state["won"], true) << run.log;
    EXPECT_EQ(state["level"], "fx_sq4_a");
    EXPECT_EQ(state["moves"], 4) << "one move per colour: perfect";
}

struct SelectionCase {
    std::string window;
    int packsX, packsY;  // the bar's Packs button, in window pixels
};

class SelectionScreens : public GameRun, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionScreens, PackAndLevelScreensByMouseAndKeys) {
    // The Packs button opens the pack screen (focus on the pack being played); two Returns (the first
    // shows the ring) open that pack's level screen, on its first board, with the focus on level 1.
    const SelectionCase& c = GetParam();
    const std::string name = "select_" + c.window;
    const std::string packs = Shot(name + "_packs");
    const std::string levels = Shot(name + "_levels");
    const std::string at = std::to_string(c.packsX) + " " + std::to_string(c.packsY);
    const std::string script =
        Script(name, "10 down " + at + "\n11 up " + at + "\n40 screenshot " + packs +
                         "\n45 key Return\n46 key Return\n100 screenshot " + levels + "\n");
    const GameResult run = Play({"--pack", "classic_1", "--level", "0", "--window", c.window, "--script",
                                 script, "--state-out", StatePath(name)},
                                105, name);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State(name)["popups"], nlohmann::json::array({"PopupInGame", "PopupSelectLevel"})) << run.log;
    ExpectGolden(packs, name + "_packs");
    ExpectGolden(levels, name + "_levels");
}

INSTANTIATE_TEST_SUITE_P(Windows, SelectionScreens,
                         ::testing::Values(SelectionCase{"540x960", 58, 823},
                                           SelectionCase{"1280x720", 1160, 160}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             return info.param.window == "540x960" ? std::string("portrait")
                                                                   : std::string("landscape");
                         });

TEST_F(MenuRun, FromTheStartTheKeyboardGoesFromTheMenuToThePackList) {
    // The intro plays to its end; the focus is then on free play, and Return opens the pack list.
    const GameResult run = Play({"--packs", kFixturePacks, "--script",
                                 Script("menu", Keys({{275, "Return"}})), "--state-out", StatePath("menu")},
                                300, "menu");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("menu")["scene"], "Game");
    EXPECT_EQ(State("menu")["popups"],
              nlohmann::json::array({"PopupInGame", "PopupMenu", "PopupSelectPackage"}))
        << run.log;

    // A key during the intro only skips it; the next one presses free play.
    const GameResult skipped =
        Play({"--packs", kFixturePacks, "--script", Script("skip", Keys({{20, "Return"}, {24, "Return"}})),
              "--state-out", StatePath("skip")},
             60, "skip");
    ASSERT_EQ(skipped.exitCode, 0) << skipped.log;
    EXPECT_EQ(State("skip")["popups"],
              nlohmann::json::array({"PopupInGame", "PopupMenu", "PopupSelectPackage"}));

    const GameResult once = Play({"--packs", kFixturePacks, "--script",
                                  Script("once", Keys({{20, "Return"}})), "--state-out", StatePath("once")},
                                 60, "once");
    ASSERT_EQ(once.exitCode, 0) << once.log;
    EXPECT_EQ(State("once")["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"}));
}

TEST_F(MenuRun, TheDailyEntryOpensTheDailyPuzzleScreen) {
    // Skip, then Down to the daily puzzle and press it.
    const GameResult run = Play({"--packs", kFixturePacks, "--script",
                                 Script("daily", Keys({{20, "Return"}, {24, "Down"}, {26, "Return"}})),
                                 "--state-out", StatePath("daily")},
                                50, "daily");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("daily")["popups"],
              nlohmann::json::array({"PopupInGame", "PopupMenu", "PopupDailyPuzzle"}));
}

TEST_F(MenuRun, SettingsResetAskedCancelledThenConfirmedLeavesNoResult) {
    const GameResult won = Play(
        {"--packs", kFixturePacks, "--pack", "fixture", "--level", "1", "--autoplay", "--quit-after-win"},
        400, "won");
    ASSERT_EQ(won.exitCode, 0) << won.log;
    ASSERT_EQ(StoredResult("fx_sq4_walls"), 2) << "won perfect";

    // Skip the intro, Shift+Tab wraps from free play to settings (the last button in reading order),
    // Return opens them; Shift+Tab twice reaches the reset button (Close is the last); Return asks;
    // Return focuses the dialog's first button.
    const std::vector<std::pair<int, std::string>> toDialog = {
        {20, "Return"},    {24, "Shift+Tab"}, {26, "Return"}, {50, "Shift+Tab"},
        {52, "Shift+Tab"}, {54, "Return"},    {80, "Return"}};
    std::vector<std::pair<int, std::string>> cancel = toDialog;
    cancel.push_back({82, "Return"});  // Cancel
    const GameResult cancelled = Play({"--packs", kFixturePacks, "--script", Script("cancel", Keys(cancel)),
                                       "--state-out", StatePath("cancel")},
                                      130, "cancel");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.log;
    EXPECT_EQ(StoredResult("fx_sq4_walls"), 2) << "cancel keeps the result";
    EXPECT_EQ(State("cancel")["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu", "PopupSetting"}));

    std::vector<std::pair<int, std::string>> confirm = toDialog;
    confirm.push_back({82, "Tab"});  // Reset
    confirm.push_back({84, "Return"});
    const GameResult reset = Play({"--packs", kFixturePacks, "--script", Script("reset", Keys(confirm)),
                                   "--state-out", StatePath("reset")},
                                  160, "reset");
    ASSERT_EQ(reset.exitCode, 0) << reset.log;
    EXPECT_NE(reset.log.find("Progress Reset"), std::string::npos) << reset.log;
    EXPECT_EQ(StoredResult("fx_sq4_walls"), 0) << "the reset leaves no result";
    // The game scene was loaded again: it starts at the menu.
    const nlohmann::json state = State("reset");
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"}));
}

struct ScreensCase {
    std::string size;
    std::string window;
};

void PrintTo(const ScreensCase& c, std::ostream* out) {
    *out << c.size << " " << c.window;
}

class MenuScreens : public MenuRun, public ::testing::WithParamInterface<ScreensCase> {};

TEST_P(MenuScreens, LookAsTheReferencePictures) {
    // The menu after its intro, the settings, then (after Escape, with the focus back on the settings
    // button) the themes' dot page.
    const ScreensCase& c = GetParam();
    const std::string script = "280 screenshot " + Shot("menu") + "\n" +
                               Keys({{282, "Shift+Tab"}, {284, "Return"}}) + "320 screenshot " +
                               Shot("settings") + "\n" +
                               Keys({{322, "Escape"}, {350, "Shift+Tab"}, {352, "Return"}}) +
                               "390 screenshot " + Shot("themes") + "\n";
    const GameResult run =
        Play({"--packs", kFixturePacks, "--window", c.window, "--script", Script("screens", script)}, 392,
             "screens");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ExpectGolden(Shot("menu"), "menu_" + c.size);
    ExpectGolden(Shot("settings"), "settings_" + c.size);
    ExpectGolden(Shot("themes"), "themes_" + c.size);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreens,
                         ::testing::Values(ScreensCase{"portrait", "540x960"},
                                           ScreensCase{"landscape", "1280x720"}),
                         [](const ::testing::TestParamInfo<ScreensCase>& info) { return info.param.size; });

// House promotions. Window pixels at 540x960: the card's close button at (270, 722), the hint
// prompt's watch button at (270, 532).
TEST_F(GameRun, AfterTheGatedWinsTheNextLevelOpensAnInterstitialCardThatCloses) {
    // The fifth win: the next level opened (the light win screen's Next, by Tab and Return) brings
    // the interstitial card; its close button comes
    // after the configured wait and closes it; the banner shows from then on.
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["WinCount","int",4],)"
           R"(["DeltaTimeShowInterstitial","int",0],["PassedTutorial","bool",true]]})";
    const std::string open = Script("open", "200 key Tab\n202 key Return\n");
    const GameResult shown = Play({"--packs", kFixturePacks, "--pack", "fixture", "--autoplay", "--script",
                                   open, "--state-out", StatePath("shown"), "--screenshot", Shot("card")},
                                  300, "shown");
    ASSERT_EQ(shown.exitCode, 0) << shown.log;
    const nlohmann::json ads = State("shown")["ads"];
    EXPECT_EQ(ads["open"], "Interstitial") << shown.log;
    EXPECT_EQ(ads["opened"]["Interstitial"], 1);
    EXPECT_EQ(ads["banner"], true);
    EXPECT_EQ(State("shown")["values"]["WinCount"], 5);

    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["WinCount","int",4],)"
           R"(["DeltaTimeShowInterstitial","int",0],["PassedTutorial","bool",true]]})";
    // A press before the close button is there does nothing; the one after closes the card.
    const std::string close = Script("close",
                                     "200 key Tab\n202 key Return\n240 down 270 722\n241 up 270 722\n"
                                     "420 down 270 722\n421 up 270 722\n");
    const GameResult closed = Play({"--packs", kFixturePacks, "--pack", "fixture", "--autoplay", "--script",
                                    close, "--state-out", StatePath("closed")},
                                   460, "closed");
    ASSERT_EQ(closed.exitCode, 0) << closed.log;
    const nlohmann::json after = State("closed")["ads"];
    EXPECT_TRUE(after["open"].is_null()) << closed.log;
    EXPECT_EQ(after["closed"]["Interstitial"], 1);
    EXPECT_EQ(State("closed")["popups"], nlohmann::json::array({"PopupInGame"}));
}

TEST_F(GameRun, FewerWinsThanTheGateOpenNoCard) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["WinCount","int",2],)"
           R"(["DeltaTimeShowInterstitial","int",0],["PassedTutorial","bool",true]]})";
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--autoplay", "--script",
                                 Script("next", "200 key N\n"), "--state-out", StatePath("few")},
                                300, "few");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("few")["ads"]["opened"]["Interstitial"], 0);
    EXPECT_EQ(State("few")["ads"]["banner"], false);
}

TEST_F(GameRun, APlayerWithoutHintsEarnsOneWithARewardedCard) {
    // H with no hints opens the prompt; Watch shows the rewarded card; after its countdown the
    // hint is granted and the close button ends the card.
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["HintCount","int",0],["PassedTutorial","bool",true]]})";
    const std::string ask = Script("ask", "240 key H\n");
    const GameResult prompt = Play(
        {"--packs", kFixturePacks, "--pack", "fixture", "--script", ask, "--state-out", StatePath("prompt")},
        250, "prompt");
    ASSERT_EQ(prompt.exitCode, 0) << prompt.log;
    EXPECT_EQ(State("prompt")["popups"], nlohmann::json::array({"PopupInGame", "PopupAskWatchAdTakeHint"}));

    const std::string watch = Script("watch", "240 key H\n270 down 270 532\n271 up 270 532\n");
    const GameResult counting = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script", watch,
                                      "--state-out", StatePath("counting")},
                                     500, "counting");
    ASSERT_EQ(counting.exitCode, 0) << counting.log;
    EXPECT_EQ(State("counting")["ads"]["open"], "Rewarded");
    EXPECT_EQ(State("counting")["hints"], 0) << "nothing before the countdown ends";

    const std::string full = Script("full",
                                    "240 key H\n270 down 270 532\n271 up 270 532\n"
                                    "620 down 270 722\n621 up 270 722\n");
    const GameResult earned = Play(
        {"--packs", kFixturePacks, "--pack", "fixture", "--script", full, "--state-out", StatePath("earned")},
        640, "earned");
    ASSERT_EQ(earned.exitCode, 0) << earned.log;
    EXPECT_EQ(State("earned")["hints"], 1) << earned.log;
    EXPECT_EQ(State("earned")["ads"]["rewardsGranted"], 1);
    EXPECT_TRUE(State("earned")["ads"]["open"].is_null());
}

TEST_F(GameRun, ShareWritesAReadableScreenshotToThePicturesFolder) {
    const fs::path pictures = folder / "pictures";
    const GameResult run = Play({"--packs", kFixturePacks, "--pack", "fixture", "--script",
                                 Script("share", "20 key Ctrl+S\n"), "--state-out", StatePath("share")},
                                40, "share", "XDG_PICTURES_DIR=" + Quote(pictures.string()));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string path = State("share")["ads"]["screenshot"];
    ASSERT_FALSE(path.empty()) << run.log;
    EXPECT_EQ(fs::path(path).parent_path(), pictures);
    E2e::PngImage shot;
    std::string error;
    ASSERT_TRUE(E2e::PngImage::Read(path, shot, error)) << error;
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
}

// --- Play modes --------------------------------------------------------------------------------

class ModesRun : public GameRun {
  protected:
    // One launch that plays the I-th level of the day's list by self-play.
    GameResult PlayDaily(int index, const std::string& date, const std::string& name) {
        return Play({"--daily", std::to_string(index), "--date", date, "--autoplay", "--quit-after-win",
                     "--state-out", StatePath(name)},
                    900, name);
    }
    // Wins the whole list of `date` (four levels) and returns the daily streak counters after it.
    nlohmann::json WinDay(const std::string& date) {
        for (int i = 0; i < 4; ++i) {
            const std::string name = "day_" + date + "_" + std::to_string(i);
            const GameResult run = PlayDaily(i, date, name);
            EXPECT_EQ(run.exitCode, 0) << run.log;
            const nlohmann::json state = State(name);
            EXPECT_EQ(state["mode"], "DailyPuzzle") << name;
            EXPECT_EQ(state["won"], true) << name;
        }
        return State("day_" + date + "_3")["streaks"]["daily"];
    }
};

// The whole streak scenario (a day half played, a skipped day, the longest kept, each day's own pick,
// the fifth level refused) runs in process (tests/main/daily_streak_scene_test.cpp); the binary shows
// here that it keeps a streak across its launches and counts the next day's.
TEST_F(ModesRun, TheGameBinaryCountsADailyStreakOverTwoConsecutiveDays) {
    EXPECT_EQ(WinDay("2024-03-05"), (nlohmann::json{{"completed", 1}, {"current", 1}, {"longest", 1}}));
    EXPECT_EQ(WinDay("2024-03-06"), (nlohmann::json{{"completed", 2}, {"current", 2}, {"longest", 2}}));
    EXPECT_NE(State("day_2024-03-05_0")["level"], State("day_2024-03-06_0")["level"])
        << "each day its own pick";
}

TEST_F(ModesRun, AWeeklyLevelIsPlayedInTheWeeklyMode) {
    const GameResult run = Play({"--weekly", "6", "--date", "2024-01-03T10:30", "--autoplay",
                                 "--quit-after-win", "--state-out", StatePath("week")},
                                1500, "week");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(State("week")["mode"], "WeeklyPuzzle");
    EXPECT_EQ(State("week")["won"], true);
    EXPECT_EQ(Play({"--weekly", "7", "--date", "2024-01-03"}, 60, "beyond").exitCode, 2);
}

TEST_F(ModesRun, ATimeTrialThatRunsOutOfTimeShowsTheGameOverScreen) {
    // 30 s a board at 60 frames a second: running after 10 s, over after 31 s.
    const GameResult early =
        Play({"--time-trial", "short", "5", "--state-out", StatePath("early")}, 600, "early");
    ASSERT_EQ(early.exitCode, 0) << early.log;
    const nlohmann::json running = State("early");
    EXPECT_EQ(running["mode"], "TimeTrial");
    EXPECT_EQ(running["time_trial"]["running"], true);
    EXPECT_GT(running["time_trial"]["remaining"].get<double>(), 15.0);
    EXPECT_LT(running["time_trial"]["remaining"].get<double>(), 25.0);
    EXPECT_EQ(running["popups"], nlohmann::json::array({"PopupInGame"}));

    const GameResult late =
        Play({"--time-trial", "short", "5", "--state-out", StatePath("late"), "--screenshot", Shot("over")},
             1860, "late");
    ASSERT_EQ(late.exitCode, 0) << late.log;
    const nlohmann::json over = State("late");
    EXPECT_EQ(over["popups"], nlohmann::json::array({"PopupInGame", "PopupGameOver"}));
    EXPECT_EQ(over["time_trial"]["remaining"], 0.0);
    EXPECT_EQ(over["time_trial"]["boards_won"], 0);
    EXPECT_EQ(over["time_trial"]["running"], false);
    EXPECT_EQ(over["values"]["GamePassed"], 0);
    EXPECT_EQ(over["values"]["MaxTime"], 30);
}

TEST_F(ModesRun, ATimeTrialWinPausesTheCountdownAndCountsTheBoard) {
    const GameResult run = Play(
        {"--time-trial", "medium", "6", "--autoplay", "--quit-after-win", "--state-out", StatePath("won")},
        900, "won");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json state = State("won");
    EXPECT_EQ(state["time_trial"]["boards_won"], 1);
    EXPECT_EQ(state["time_trial"]["running"], true);
    // Paused at the win: the seconds left stay above what the frames after the win would have taken.
    const double remaining = state["time_trial"]["remaining"].get<double>();
    EXPECT_GT(remaining, 0.0);
    EXPECT_LT(remaining, 60.0);
    EXPECT_EQ(state["popups"], nlohmann::json::array({"PopupInGame", "PopupWinGameLite"}));
    EXPECT_EQ(state["values"]["TimerModeBoardSize"], 6);
}

TEST_F(ModesRun, TheLightWinScreensNextOpensTheNextLevelThenTheBoardDoneScreenOffersTheNextBoard) {
    // Level 0 of board 1 (two levels): next opens the other level of the board.
    const std::string next = Script("next", "150 key Tab\n152 key Return\n");
    const GameResult first = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "0",
                                   "--autoplay", "--script", next, "--state-out", StatePath("next")},
                                  220, "first");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(State("next")["level"], "fx_sq4_walls");
    EXPECT_EQ(State("next")["popups"], nlohmann::json::array({"PopupInGame"}));

    // The board's last level: the board-done screen; its first button plays the next board.
    const std::string done = Script("done", "150 key Tab\n152 key Return\n");
    const GameResult second = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "1",
                                    "--autoplay", "--script", done, "--state-out", StatePath("done")},
                                   200, "second");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(State("done")["popups"], nlohmann::json::array({"PopupInGame", "PopupCongratulations"}));
    const std::string play = Script("play", "150 key Tab\n152 key Return\n200 key Tab\n202 key Return\n");
    const GameResult third = Play({"--packs", kFixturePacks, "--pack", "fixture", "--level", "1",
                                   "--autoplay", "--script", play, "--state-out", StatePath("play")},
                                  260, "third");
    ASSERT_EQ(third.exitCode, 0) << third.log;
    EXPECT_EQ(State("play")["level"], "fx_sq5_holes");
    EXPECT_EQ(State("play")["popups"], nlohmann::json::array({"PopupInGame"}));
}

TEST_F(ModesRun, TheHintGiftComesOncePerDayFromTheSecondLaunch) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "GameData.json")
        << R"({"format":"pipework-data","version":1,"entries":[["PassedTutorial","bool",true]]})";
    // Without a level asked for, each launch starts at the main menu; the gift opens over it.
    auto launch = [&](const std::string& date, const std::string& name, const std::string& script = "") {
        std::vector<std::string> args = {"--date", date, "--state-out", StatePath(name)};
        if (!script.empty()) args.insert(args.end(), {"--script", Script(name, script)});
        const GameResult run = Play(args, 60, name);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        return State(name);
    };
    EXPECT_EQ(launch("2024-03-05", "first")["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"}));
    // The second launch offers it; Tab and Return take it.
    const nlohmann::json second = launch("2024-03-05", "second", "20 key Tab\n22 key Return\n");
    EXPECT_EQ(second["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"}));
    EXPECT_EQ(second["hints"], 8);
    const nlohmann::json shown = launch("2024-03-05T23:59", "shown");
    EXPECT_EQ(shown["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"})) << "once a day";
    // After midnight, the new day's gift; 8 hints are still fewer than 9.
    EXPECT_EQ(launch("2024-03-06T00:01", "next day")["popups"],
              nlohmann::json::array({"PopupInGame", "PopupMenu", "PopupGiftHintDaily"}));
    const nlohmann::json taken = launch("2024-03-07", "take", "20 key Tab\n22 key Return\n");
    EXPECT_EQ(taken["hints"], 11);
    // 11 hints: no gift on the next day.
    EXPECT_EQ(launch("2024-03-08", "full")["popups"], nlohmann::json::array({"PopupInGame", "PopupMenu"}));
}

}  // namespace
