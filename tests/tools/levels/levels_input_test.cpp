// pipework-levels solve options and the limits every command puts on its input files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/run_command.h"

namespace {

using ToolTests::ToolRun;

ToolRun Tool(const std::string& args) {
    // `timeout` turns a command that blocks or runs away into exit code 124 instead of a hung test.
    return ToolTests::RunCommand(std::string("timeout 60 '") + PIPEWORK_LEVELS_TOOL + "' " + args + " 2>&1");
}

// A plain substring search. Where a verdict has to be a line of its own, the caller puts the
// newlines into the fragment.
bool Has(const ToolRun& run, const std::string& fragment) {
    return run.output.find(fragment) != std::string::npos;
}

// Each test gets its own directory. The helpers that make files return the path already quoted for
// the shell, while dir_ itself is unquoted, so a path built from it needs quotes in a command and
// none in a C++ call.
class LevelsInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/pipework-levels-input-XXXXXX";
        // If this fails, SetUp ends with dir_ still empty and the test body does not run. TearDown
        // does run, and removing an empty path does nothing.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path + "'";
    }
    // A file of `bytes` bytes without writing them (a sparse file).
    std::string Sparse(const std::string& name, off_t bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << "a";
        // truncate lengthens the one-byte file to the wanted size and the added part reads as
        // zeros. This makes a file of 100 << 20 bytes (104857600) at almost no cost in time or
        // disk space.
        EXPECT_EQ(::truncate(path.c_str(), bytes), 0);
        return "'" + path + "'";
    }
    std::string Fifo(const std::string& name) {
        const std::string path = dir_ + "/" + name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return "'" + path + "'";
    }
    // An open square board with one colour from its top left corner to column endCol of the top row.
    static std::string OpenPuzzle(int cols, int rows, int endCol = 1) {
        // endCol must be from 1 to cols - 1: 0 would leave a single end, and a larger value would
        // write past the line. OpenPuzzle(3, 2) gives "aa." over "...", so with the default the
        // two ends are neighbours.
        std::string text;
        for (int r = 0; r < rows; ++r) {
            std::string line(static_cast<size_t>(cols), '.');
            if (r == 0) line[0] = line[static_cast<size_t>(endCol)] = 'a';
            text += line + "\n";
        }
        return text;
    }

    std::string dir_;
};

TEST_F(LevelsInputTest, SolveOptionsChooseWhatIsLookedFor) {
    const std::string several = Write("several.txt", "a..\n...\n..a\n");
    const std::string one = Write("one.txt", "a.a\nb.b\n");
    const std::string none = Write("none.txt", "ab\nba\n");
    struct Case {
        std::string args;
        int exitCode;
        const char* verdict;
    };
    // A count is an upper limit on the search, and the verdict depends on whether it was reached.
    // The 3x3 board has two solutions: --count 5 finds both and can say multiple, while --count 1
    // stops at the first and can only say solved, as --first does. On the board with one solution
    // --count 3 ends below its limit, which proves unique. The engines must agree on the answers.
    const Case cases[] = {
        {"--text " + several, 0, "\nmultiple\n"},
        {"--engine sat --text " + several, 0, "\nmultiple\n"},
        {"--engine search --text " + several, 0, "\nmultiple\n"},
        {"--engine frontier --text " + several, 0, "\nmultiple\n"},
        {"--engine frontier --count 3 --text " + one, 0, "aaa\nbbb\nunique\nsolutions: 1\n"},
        {"--first --engine frontier --text " + none, 1, "none\n"},
        {"--first --text " + several, 0, "\nsolved\n"},
        {"--count 5 --text " + several, 0, "\nmultiple\nsolutions: 2\n"},
        {"--count 1 --text " + several, 0, "\nsolved\nsolutions: 1\n"},
        {"--text " + one, 0, "aaa\nbbb\nunique\n"},
        {"--engine sat --count 3 --text " + one, 0, "aaa\nbbb\nunique\nsolutions: 1\n"},
        {"--text " + none, 1, "none\n"},
        {"--first --engine search --text " + none, 1, "none\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool("solve " + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_TRUE(Has(run, c.verdict)) << c.args << "\n" << run.output;
    }
}

TEST_F(LevelsInputTest, SolveRefusesBadOptions) {
    const std::string one = Write("one.txt", "a.a\nb.b\n");
    // The puzzle itself is valid, so only the options can cause the refusal. The last entry is an
    // option whose value is missing, and --first with --count 2 asks for two different limits at
    // once.
    for (const std::string& args :
         std::vector<std::string>{"--count 0 --text " + one, "--count x --text " + one,
                                  "--timeout -1 --text " + one, "--engine fast --text " + one,
                                  "--first --count 2 --text " + one, "--bogus --text " + one, "--timeout"}) {
        const ToolRun run = Tool("solve " + args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        EXPECT_TRUE(Has(run, "solve: ")) << args << "\n" << run.output;
    }
    const ToolRun help = Tool("solve --help");
    EXPECT_EQ(help.exitCode, 0);
    // The help text has to explain exit code 3, which the timeout tests below rely on.
    EXPECT_TRUE(Has(help, "3 a board undecided")) << help.output;
}

TEST_F(LevelsInputTest, ATimeoutAnswersUnknownWithItsOwnExitCode) {
    // One line over an open 300x300 board: deciding it takes at least one search step per cell, each
    // looking at the whole board, far more than the time given on any machine.
    const ToolRun run =
        Tool("solve --engine search --timeout 0.2 --text " + Write("hard.txt", OpenPuzzle(300, 300)));
    // Code 3 comes from the tool's own time limit. If that did not work, the outer timeout would
    // stop the run and give 124. The output is cut in the message because a printed board would
    // have 300 lines.
    EXPECT_EQ(run.exitCode, 3) << run.output.substr(0, 200);
    EXPECT_TRUE(Has(run, "unknown\n"));
    // With a single colour a solved grid would consist of the letter a alone, so "aaa" would have
    // to appear in it.
    EXPECT_FALSE(Has(run, "aaa")) << "no solution was found, so none is printed";
}

TEST_F(LevelsInputTest, SolveOnAThousandSidedBoardStopsAtTheTimeout) {
    // 1000 is the largest side accepted, so this is the biggest square board that gets as far as
    // the solver. Its text has 1001000 bytes, well below the file limit of 4194304. No engine is
    // named, so the tool's default has to keep to the time limit too.
    const ToolRun run = Tool("solve --timeout 0.5 --text " + Write("huge.txt", OpenPuzzle(1000, 1000)));
    EXPECT_EQ(run.exitCode, 3) << run.output.substr(0, 200);
    EXPECT_TRUE(Has(run, "unknown\n"));
}

TEST_F(LevelsInputTest, OversizedFilesAndBoardsAreRefused) {
    struct Case {
        std::string args;
        const char* message;
    };
    const std::string pack = Write("p.txt", "big|1|0,\n");
    // A side of 300 lies between two limits: too large to draw (200) but allowed for reading
    // (1000). The level therefore separates the check made by render from the general one.
    std::string bigLevel =
        "[{\"id\": \"big\", \"row\": 300, \"col\": 300, \"idP\": 1, \"iLC\": [0], \"cls\": [";
    // The 90000 cells are numbered from 0 without gaps. Cells 0 and 1 carry the two end marks, so
    // the ends are neighbours in the top row, as in OpenPuzzle.
    for (int i = 0; i < 300 * 300; ++i) {
        bigLevel += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(i) + ", \"iC0\": 0" +
                    (i == 0   ? ", \"aD\": 1"
                     : i == 1 ? ", \"aD\": 2"
                              : "") +
                    "}";
    }
    bigLevel += "]}]";
    const std::string levels = Write("p.json", bigLevel);
    // Each case crosses one limit. The 1001x2 board is a file of only 2004 bytes, so the side
    // limit must catch it and not the file size. Puzzle text has a smaller size limit than index
    // and level files, and the sparse files exceed both.
    const Case cases[] = {
        {"solve --text " + Sparse("large.txt", 100 << 20), "more than the limit of 4194304"},
        {"solve --text " + Write("wide.txt", OpenPuzzle(1001, 2)), "more than the limit of 1000 a side"},
        {"validate " + Sparse("index.txt", 100 << 20) + " " + levels, "more than the limit of 16777216"},
        {"solve " + pack + " " + Sparse("levels.json", 100 << 20), "more than the limit of 16777216"},
        {"render --png '" + dir_ + "/out.png' " + pack + " " + levels + " big",
         "more than the limit of 200 a side"},
        {"render --svg '" + dir_ + "/out.svg' " + pack + " " + levels + " big",
         "more than the limit of 200 a side"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.output.substr(0, 300);
        EXPECT_TRUE(Has(run, c.message)) << c.args << "\n" << run.output.substr(0, 300);
    }
    // The refusal comes before the picture file is created, so no empty or partial output is left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/out.png"));
    // The same level is within the limit of commands that do not draw it.
    const ToolRun validate = Tool("validate " + pack + " " + levels);
    // Only code 2, a refusal of the input, is ruled out. Whatever validate thinks of the level,
    // the count in its output shows that the file was read.
    EXPECT_NE(validate.exitCode, 2) << validate.output.substr(0, 300);
    EXPECT_TRUE(Has(validate, "levels: 1")) << validate.output.substr(0, 300);
}

TEST_F(LevelsInputTest, FifosAndDevicesAreRefusedWithoutBlocking) {
    // Nobody ever writes to the FIFO: a command that opened it for reading would wait for ever (the
    // timeout around the tool would then give 124).
    const std::string fifo = Fifo("pipe");
    const std::string pack = Write("p.txt", "x|1|0,\n");
    // The special file takes each input position in turn, as puzzle, index and level file, so a
    // check on the first argument alone would not be enough. /dev/zero is the opposite of the
    // FIFO: it opens at once but has no end, so reading it whole would not finish.
    for (const std::string& args :
         std::vector<std::string>{"solve --text " + fifo, "solve --text /dev/zero",
                                  "validate " + fifo + " " + fifo, "validate " + pack + " " + fifo,
                                  "render " + fifo + " /dev/null x", "solve " + pack + " /dev/zero"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        // The message matters as well as the code, since 2 is also the answer to bad options and
        // oversized files.
        EXPECT_TRUE(Has(run, "not a regular file")) << args << "\n" << run.output;
    }
}

}  // namespace
