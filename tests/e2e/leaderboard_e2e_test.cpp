// End to end: the game against a real score service the test starts on a free loopback port. Self-play
// wins four levels (each in its own run over one data folder); then the key L opens the leaderboard,
// which shows the player's rank as the service counts it, and the profile's new name reaches the
// service.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_processes.h"

namespace {

namespace fs = std::filesystem;

// The build must define the three PIPEWORK_ macros as string literals, or this file does not
// compile.
const std::string kSource = PIPEWORK_SOURCE_DIR;
const std::string kGame = PIPEWORK_GAME_BINARY;
const std::string kScores = PIPEWORK_SCORES_BIN;

// Makes one shell word of any text: inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again. For example, it's becomes
// 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Parsing runs with exceptions off, so a missing or malformed file gives a null value, which the
// tests catch with is_object or contains.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}

class LeaderboardEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs at the same time apart; the removal clears what an earlier
        // process with the same id left.
        folder = fs::path(testing::TempDir()) / ("pipework_lb_e2e_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        // Port 0 lets the system pick a free port, so the real one is known only from the
        // service's output, read below.
        ASSERT_TRUE(
            service.Start({kScores, "--store", "sqlite:" + (folder / "service.sqlite").string(), "--listen",
                           "127.0.0.1:0", "--settings", kSource + "/server/settings.json", "--rate", "0"}));
        std::string line;
        // The loop ends at the announcing line or when no more lines come; in the second case the
        // address stays empty and the assertion fails. The 13 is the length of "listening on ".
        while (service.ReadLine(line)) {
            const auto at = line.find("listening on ");
            if (at != std::string::npos) {
                address = line.substr(at + 13);
                break;
            }
        }
        ASSERT_FALSE(address.empty()) << "the score service did not start";
        // The port is what follows the last colon.
        port = std::stoi(address.substr(address.rfind(':') + 1));
    }
    void TearDown() override {
        // The service is stopped and waited for before the folder goes, because its database lies
        // in there.
        service.Signal(SIGTERM);
        service.Wait();
        // A failed run's folder stays for a look at its logs and files.
        if (!HasFailure()) fs::remove_all(folder);
    }

    // Runs the game to its end and returns its exit code, or -1 if the shell did not exit
    // normally. The name picks the log and the state file that State reads later, so two runs with
    // one name would overwrite each other's. All runs share the data folder, which is how progress
    // carries over.
    int Play(std::vector<std::string> args, int frames, const std::string& name) {
        std::vector<std::string> all = {"--offscreen",
                                        "--fixed-step",
                                        "0.0166666667",
                                        "--frames",
                                        std::to_string(frames),
                                        "--window",
                                        "540x960",
                                        "--data-dir",
                                        (folder / "data").string() + "/",
                                        "--leaderboard-service",
                                        "http://" + address,
                                        "--state-out",
                                        (folder / (name + ".json")).string()};
        all.insert(all.end(), args.begin(), args.end());
        // The && keeps the game from starting when the folder change fails; the shell's nonzero
        // code then comes back instead. The dummy audio driver spares SDL a sound device.
        std::string command = "cd " + Quote(kSource) + " && SDL_AUDIODRIVER=dummy " + Quote(kGame);
        for (const std::string& a : all) command += " " + Quote(a);
        command += " > " + Quote((folder / (name + ".log")).string()) + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json State(const std::string& name) { return ReadJson(folder / (name + ".json")); }
    std::string Script(const std::string& text) {
        const fs::path path = folder / "leaderboard.script";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game gets the path. A second call overwrites the first script.
        std::ofstream(path) << text;
        return path.string();
    }
    // The service's answer for this device (score 0 never raises the stored one).
    nlohmann::json Ask(const std::string& deviceId) {
        httplib::Client client("127.0.0.1", port);
        auto res = client.Get("/scores/top?device_id=" + deviceId + "&score=0");
        // No response or another status gives null, and an unreadable body gives a discarded
        // value; neither passes the callers' is_object check.
        if (!res || res->status != 200) return {};
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    // Sends the score first, then the name and country for the same id. It returns void because
    // the ASSERT macros leave with a plain return.
    void Register(const std::string& id, int score, const std::string& name) {
        httplib::Client client("127.0.0.1", port);
        ASSERT_TRUE(client.Get("/scores/top?device_id=" + id + "&score=" + std::to_string(score)));
        ASSERT_TRUE(client.Post("/scores/update-info",
                                httplib::Params{{"device_id", id}, {"name", name}, {"country_code", "DE"}}));
    }

    fs::path folder;
    GameComponents::Testing::ChildProcess service;
    std::string address;
    int port = 0;
};

TEST_F(LeaderboardEndToEnd, FourSelfPlayedWinsRankThePlayerAndTheProfileRenamesThemOnTheService) {
    // Two players far ahead and one far behind: the player ranks third.
    Register("other_player_1", 5000, "Ahead One");
    Register("other_player_2", 4000, "Ahead Two");
    Register("other_player_3", 0, "Behind");

    // Each win is a process of its own, so the total can only grow through the shared data folder.
    // The 1500 frames at the fixed step come to 25 seconds of game time.
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(
            Play({"--pack", "classic_1", "--level", std::to_string(level), "--autoplay", "--quit-after-win"},
                 1500, "win" + std::to_string(level)),
            0)
            << "level " << level;
    }
    const nlohmann::json won = State("win3");
    ASSERT_TRUE(won.is_object());
    // The defaults, an empty string here and 0 for the total, turn a missing key into a failed
    // check below.
    const std::string deviceId = won["values"].value("UniqueIdPlayerRank", "");
    ASSERT_EQ(deviceId.size(), 32u) << won["values"].dump();
    const int total = won["values"].value("PostScoreRank", 0);
    EXPECT_GT(total, 0);
    const nlohmann::json before = Ask(deviceId);
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before["data"]["user"]["score"], total) << "the fourth win sent the total";
    // Rank 3 needs a total below 4000, the lower of the two scores ahead, and above the 0 of the
    // player behind.
    EXPECT_EQ(before["data"]["user"]["rank"], 3);

    // L opens the board; then Edit (155, 865 in a 540×960 window), type, Update (165, 687).
    const std::string shot = (folder / "board.png").string();
    // The screenshot at 90 comes before the edit starts at 100, so it shows the board itself. The
    // eight Backspace presses clear a name of up to eight characters before the new one is typed.
    // The last step is at 152 of 220 frames, which leaves time for the update to go out.
    const std::string script = Script(
        "30 key L\n"
        "90 screenshot " +
        shot +
        "\n"
        "100 down 155 865\n102 up 155 865\n"
        "130 key Backspace\n131 key Backspace\n132 key Backspace\n133 key Backspace\n"
        "134 key Backspace\n135 key Backspace\n136 key Backspace\n137 key Backspace\n"
        "140 text Zoë 名\n"
        "150 down 165 687\n152 up 165 687\n");
    // This run has no --autoplay, so the score checked at the end is still the total from win3.
    ASSERT_EQ(Play({"--pack", "classic_1", "--level", "4", "--script", script}, 220, "board"), 0);
    const nlohmann::json state = State("board");
    ASSERT_TRUE(state.contains("leaderboard")) << state.dump();
    EXPECT_EQ(state["leaderboard"]["rank"], 3);
    EXPECT_EQ(state["leaderboard"]["shown"], true);
    EXPECT_TRUE(fs::exists(shot));

    // Asked anew after the game has exited, so the name comes from the service and not from the
    // game's own state. Its non-ASCII letters also check that the text survives the whole way.
    const nlohmann::json after = Ask(deviceId);
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["data"]["user"]["name"], "Zoë 名") << "the profile's name reached the service";
    EXPECT_EQ(after["data"]["user"]["score"], total);
    EXPECT_EQ(state["leaderboard"]["name"], "Zoë 名");
}

}  // namespace
