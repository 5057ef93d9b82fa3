// pipework-levels play and autoplay, run as a user would.
#include <gtest/gtest.h>

#include <string>

#include "tools/run_command.h"

namespace {

using ToolTests::RunCommand;
using ToolTests::ToolRun;

// Single quotes keep a path with spaces as one shell word. The macro has to expand to a string
// literal.
std::string Tool() {
    return std::string("'") + PIPEWORK_LEVELS_TOOL + "'";
}
std::string Source(const std::string& relative) {
    return std::string("'") + PIPEWORK_SOURCE_DIR + "/" + relative + "'";
}
// A pack is two arguments, the text file and then the JSON file; the tests paste this pair
// straight into a command line.
const std::string kPack =
    Source("tests/fixtures/packs/fixture.txt") + " " + Source("tests/fixtures/packs/fixture.json");
const std::string kFailing = Source("tests/line_engine/fixtures/autoplay_fail.txt") + " " +
                             Source("tests/line_engine/fixtures/autoplay_fail.json");

bool Has(const ToolRun& run, const std::string& fragment) {
    return run.output.find(fragment) != std::string::npos;
}

// The skipped bridge level does not count as a failure, so the exit code stays 0. The win
// fragments end in a line break, so nothing may follow the status, while the skip fragment stops
// at the colon and leaves the reason open.
TEST(LineToolsTest, AutoplayWinsEveryFixtureLevelPerfectAndSkipsTheBridge) {
    const ToolRun run = RunCommand(Tool() + " autoplay " + kPack + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line :
         {"fx_sq4_a PassedPerfect\n", "fx_sq4_walls PassedPerfect\n", "fx_sq5_holes PassedPerfect\n",
          "fx_hex4_a PassedPerfect\n", "fx_hex4_walls PassedPerfect\n", "fx_sq5_bridge skipped: "})
        EXPECT_TRUE(Has(run, line)) << line << "\n" << run.output;
}

TEST(LineToolsTest, AutoplayReportsEachFailureAndExitsOne) {
    // The sound pack given first still passes in the same run.
    const ToolRun run = RunCommand(Tool() + " autoplay " + kPack + " " + kFailing + " 2>&1");
    // One failing level is enough for exit code 1, even though other levels in the run passed.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run, "fx_sq4_a PassedPerfect\n")) << run.output;
    EXPECT_TRUE(Has(run, "af_wall FAILED: colour 0: the stroke drew 0 1 instead of 0 1 2\n")) << run.output;
    EXPECT_TRUE(Has(run, "af_gap FAILED: not won: the lines hold 2 positions for 4 open cells\n"))
        << run.output;
    // The fragment stops before the file name, which depends on where the sources lie.
    EXPECT_TRUE(Has(run, "af_missing FAILED: listed in ")) << run.output;
}

TEST(LineToolsTest, AutoplayUsageAndUnreadablePack) {
    // Half a pack is a usage error. Code 2 means the command could not run as asked, as opposed to
    // 1 for levels that failed.
    EXPECT_EQ(
        RunCommand(Tool() + " autoplay " + Source("tests/fixtures/packs/fixture.txt") + " 2>&1").exitCode, 2);
    const ToolRun missing = RunCommand(Tool() + " autoplay /nonexistent/a.txt /nonexistent/a.json 2>&1");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_TRUE(Has(missing, "/nonexistent/a")) << missing.output;
}

// The shell's printf turns each \n into a line break, so messages number the script's own lines:
// "fly" is the sixth and "move 99" the seventh. Moving from 1 straight to 3 also fills in cell 2.
// The point (1.02, -1.3) is about 0.3 from the centre of cell 5, inside the 0.5 limit. The second
// stroke stops there, next to the dot at 6, so completion adds the last cell and counts the second
// move.
TEST(LineToolsTest, PlayPrintsEventsBoardAndSummarySkippingBadCommands) {
    // fx_sq4_a: colour 0 runs 0 1 2 3 7; colour 1 from 4 to 6 through 5.
    const std::string script =
        "printf 'down 0\\nmove 1\\nmove 3\\nmove 7\\nup\\nfly 3\\nmove 99\\n# a comment\\n"
        "down 4\\nmove 1.02,-1.3\\nup\\n'";
    const ToolRun run = RunCommand(script + " | " + Tool() + " play " + kPack + " fx_sq4_a 2>&1");
    // Bad commands are reported and passed over; they do not change the exit code.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* fragment : {
             "> down 0\nOnVibrateCell(cell 0 at (0, 0), colour 0)\nOnVibrateCell(cell 7 at (3, -1), colour "
             "0)\n"
             "OnLinesDataChanged()\nOnStartChangeLineOfColor(colour 0)\nboard:\n  A . . .\n",
             "> move 3\nOnLinesDataChanged()\nboard:\n  A a a a\n",
             "> up\nOnUpdateCurrentMoves()\nOnConnectedLine(colour 0)\nOnFinishChangeLineOfColor(colour 0)\n",
             "  line a (colour 0): 0 1 2 3 7\n",
             "line 6: unknown command \"fly\"",
             "line 7: the board has no open cell 99; skipped",
             // x,y is hit-tested to the nearest cell centre within 0.5: cell 5.
             "  line b (colour 1, drawing): 4 5\n",
             "OnShowMiniDot(colour 1, cell 5 at (1, -1))\nAutoCompleteLine(colour 1, cell 6 at (2, -1))\n"
             "OnFinishChangeLineOfColor(colour 1)\nautomatic completion of colour "
             "1:\nOnUpdateCurrentMoves()\n",
             "  line b (colour 1): 4 5 6\n",
             "win status: None\nmoves: 2\n",
         })
        EXPECT_TRUE(Has(run, fragment)) << fragment << "\n---\n" << run.output;
}

TEST(LineToolsTest, PlayIgnoresPenCallsOnceWon) {
    // fx_hex4_a: one line per column, colour c in column c from row 0 down to row 3.
    const std::string script =
        "printf 'down 0\\nmove 4\\nmove 8\\nmove 12\\nup\\ndown 1\\nmove 5\\nmove 9\\nmove 13\\nup\\n"
        "down 2\\nmove 6\\nmove 10\\nmove 14\\nup\\ndown 3\\nmove 7\\nmove 11\\nmove 15\\nup\\ndown 0\\n'";
    const ToolRun run = RunCommand(script + " | " + Tool() + " play " + kPack + " fx_hex4_a 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "OnWin(PassedPerfect)\n")) << run.output;
    EXPECT_TRUE(Has(run, "line 21: the level is won; pen calls are ignored; skipped")) << run.output;
    EXPECT_TRUE(Has(run, "win status: PassedPerfect\nmoves: 4\n")) << run.output;
}

TEST(LineToolsTest, PlayUsageAndUnknownLevel) {
    // The level name is left out here. Input comes from /dev/null so that the tool cannot sit
    // waiting for commands.
    EXPECT_EQ(RunCommand(Tool() + " play " + kPack + " < /dev/null 2>&1").exitCode, 2);
    const ToolRun run = RunCommand(Tool() + " play " + kPack + " no_such_level < /dev/null 2>&1");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Has(run, "has no level \"no_such_level\"")) << run.output;
}

}  // namespace
