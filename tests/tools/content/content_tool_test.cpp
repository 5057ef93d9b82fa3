// pipework-levels solve / generate / content-check: output, exit codes, determinism, the shipped set.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An exitCode of -1 means the tool gave no exit status at all: the pipe did not open, or the
// process did not exit normally. The tests expect codes from 0 to 2, so such a run fails its check
// instead of passing by accident.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Arguments are fixed strings of the tests and temporary paths (no user input reaches the shell).
ToolRun Tool(const std::string& args) {
    ToolRun run;
    // The tool's path is quoted here, but args goes to the shell as it stands, so a caller has to
    // quote its own paths, as Path() does. popen with "r" captures stdout only; 2>&1 is what
    // brings the error messages into output.
    const std::string command = std::string("'") + PIPEWORK_LEVELS_TOOL + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // The loop below reads to the end of the stream before pclose, so a tool with much to print is
    // not left waiting on a full pipe. Appending by length also keeps any zero bytes.
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Binary mode keeps the bytes as they are, which the PNG signature and the file comparisons need.
// A missing file reads as an empty string, so two missing files would compare equal; a test that
// compares files should also look for some known content.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next Tool call. An existing file is replaced, which lets a loop reuse one name.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ContentToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // directories. Process ids come round again, so leftovers under the same name are removed
        // before the directory is made.
        dir_ = fs::temp_directory_path() / ("pipework_content_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The result is quoted for the shell and fits only into Tool arguments. Calls that open the
    // file from C++ take dir_ / name, because there the quotes would become part of the name.
    std::string Path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
    fs::path dir_;
};

TEST_F(ContentToolTest, SolveTextPrintsTheGridAndTheVerdict) {
    struct Case {
        const char* puzzle;
        int exitCode;
        const char* output;
    };
    // In the first board each row has its ends at both sides, so the middle cell can only join
    // them. In the last one the two a cells touch only at a corner and no free cell is left to
    // link them, hence none. Several solutions still count as solved and give 0; only none gives
    // 1.
    const Case cases[] = {
        {"a.a\nb.b\n", 0, "aaa\nbbb\nunique\n"},
        {"a..\n...\n..a\n", 0, "multiple\n"},
        {"ab\nba\n", 1, "none\n"},
    };
    for (const auto& c : cases) {
        WriteFile(dir_ / "p.txt", c.puzzle);
        const ToolRun run = Tool("solve --text " + Path("p.txt"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.puzzle << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << c.puzzle << run.output;
    }
    // Three cells of one colour cannot be the two ends of a line, so this is unusable input (2)
    // and not a board without a solution (1).
    WriteFile(dir_ / "p.txt", "a.a.a\n");
    EXPECT_EQ(Tool("solve --text " + Path("p.txt")).exitCode, 2);
    EXPECT_EQ(Tool("solve --text " + Path("missing.txt")).exitCode, 2);
    EXPECT_EQ(Tool("solve").exitCode, 2);
}

TEST_F(ContentToolTest, GenerateIsTheSameWhateverTheThreadCountAndAppendsPages) {
    // The two runs may differ only in thread count and output directory, so everything else, the
    // seed above all, is shared here.
    const std::string common = " --kind square --size 6x6 --walls 2 --count 8 --seed 42 --pack p";
    ASSERT_EQ(Tool("generate" + common + " --threads 1 --out " + Path("one")).exitCode, 0);
    ASSERT_EQ(Tool("generate" + common + " --threads 4 --out " + Path("four")).exitCode, 0);
    EXPECT_EQ(ReadFile(dir_ / "one" / "p.json"), ReadFile(dir_ / "four" / "p.json"));
    EXPECT_EQ(ReadFile(dir_ / "one" / "p.txt"), ReadFile(dir_ / "four" / "p.txt"));
    // Ids are built from pack, page and a three-digit number. With no --page given the page is 0,
    // and --count 8 makes 008 the last id. This also proves that the files compared above were not
    // empty.
    EXPECT_NE(ReadFile(dir_ / "one" / "p.txt").find("p-0-008|0|0,"), std::string::npos);

    // The append goes into "one" only after it has been compared with "four", since it changes the
    // files there.
    const ToolRun hex = Tool(
        "generate --kind hex --size 5x5 --count 3 --seed 1 --pack p --page 1 --append --out " + Path("one"));
    ASSERT_EQ(hex.exitCode, 0) << hex.output;
    const std::string index = ReadFile(dir_ / "one" / "p.txt");
    // The first page must survive the append, and the new page starts its own numbering: three
    // levels on page 1 end at p-1-003.
    EXPECT_NE(index.find("p-0-001|0|0,"), std::string::npos);
    EXPECT_NE(index.find("p-1-003|1|1,"), std::string::npos);
    // The same page twice is refused; bad options are refused.
    EXPECT_EQ(Tool("generate --kind hex --size 5x5 --count 3 --seed 1 --pack p --page 1 --append --out " +
                   Path("one"))
                  .exitCode,
              2);
    // Each of these calls has one fault: an unknown kind, a size without its second side, and a
    // pack name with a comma, the character that follows the entries in the index text.
    EXPECT_EQ(Tool("generate --kind round --size 5x5 --count 3 --seed 1 --out " + Path("x")).exitCode, 2);
    EXPECT_EQ(Tool("generate --kind square --size 5 --count 3 --seed 1 --out " + Path("x")).exitCode, 2);
    EXPECT_EQ(
        Tool("generate --kind square --size 5x5 --count 3 --seed 1 --pack a,b --out " + Path("x")).exitCode,
        2);

    // What was generated passes the content check.
    const ToolRun check = Tool("content-check " + Path("one"));
    // Eight square levels on page 0 and three hex levels on page 1 make the 11 levels, and both
    // pages count as one pack.
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("1 packs, 11 levels, 11 solved unique"), std::string::npos) << check.output;
}

TEST_F(ContentToolTest, GenerateAndContentCheckRefuseNumbersOutsideTheirRanges) {
    struct Case {
        const char* options;
        const char* message;
    };
    // Values past an int once wrapped around (4294967297 made one level, 4294967298 a side of 2),
    // and a count or thread count beyond what the machine can hold aborted the tool.
    const Case cases[] = {
        {"--size 10x10 --count 1000000000",
         "--count must be a whole number from 1 to 10000, not '1000000000'"},
        {"--size 10x10 --count 4294967297", "--count must be a whole number from 1 to 10000"},
        {"--size 10x10 --count 1 --threads 100000", "--threads must be a whole number from 0 to 256"},
        {"--size 10x10 --count 1 --page 99999999999", "--page must be a whole number from 0 to 9999"},
        {"--size 10x10 --count 1 --shifts 4294967297", "--shifts must be a whole number from 0 to 100000"},
        {"--size 10x10 --count 1 --walls 10001", "--walls must be a whole number from 0 to 10000"},
        {"--size 10x10 --count 1 --seed -1", "--seed must be a whole number from 0 to"},
        {"--size 10x10 --count many", "--count must be a whole number from 1 to 10000, not 'many'"},
        {"--size 4294967298x10 --count 1", "--size must be WxH with sides from 2 to 30"},
        {"--size 10x10 --count 1 --colors 4294967297-4294967298", "--colors must be MIN-MAX"},
        {"--size 10x10 --count 1 --colors 51-60", "--colors: at most 50 colours fit a 10x10 board"},
        {"--size 10x10 --count 1 --frobnicate 3", "unknown option --frobnicate"},
    };
    // The options are added to a valid base command, so the refusal comes from the value under
    // test. The --seed case therefore passes the option twice, and the second value must still be
    // checked. The colour limit follows from the board: 10x10 has 100 cells and a line needs two
    // ends, so at most 50 colours fit.
    for (const auto& c : cases) {
        const ToolRun run =
            Tool(std::string("generate --kind square --seed 1 ") + c.options + " --out " + Path("out"));
        EXPECT_EQ(run.exitCode, 2) << c.options << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("generate: ") + c.message), std::string::npos)
            << c.options << "\n"
            << run.output;
        // A refused command must not have created its output directory. The cases share the name
        // "out", so one that leaves it behind makes the later ones fail here too.
        EXPECT_FALSE(fs::exists(dir_ / "out")) << c.options;
    }
    // content-check took "3x" for 3 and aborted when it could not start that many threads.
    WriteFile(dir_ / "p.txt", "x|0|0,");
    // A valid level of one row: the ends are cells 0 and 2, and cell 1 joins them. The content has
    // to pass, or the accepted run further down could not return 0.
    WriteFile(dir_ / "p.json",
              R"([{"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2,"aD":2}]}])");
    const Case checks[] = {
        {"--threads 100000", "--threads needs a whole number from 1 to 256, not '100000'"},
        {"--threads 0", "--threads needs a whole number from 1 to 256"},
        {"--sample 3x", "--sample needs a whole number from 1 to 1000000, not '3x'"},
        {"--sample 99999999999", "--sample needs a whole number from 1 to 1000000"},
    };
    // The lower thread bound differs between the commands: generate takes 0, content-check starts
    // at 1.
    for (const auto& c : checks) {
        const ToolRun run = Tool(std::string("content-check ") + c.options + " " + dir_.string());
        EXPECT_EQ(run.exitCode, 2) << c.options << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("content-check: ") + c.message), std::string::npos)
            << c.options << "\n"
            << run.output;
    }
    // The highest thread count and the lowest sample size are accepted, so the refusals above do
    // not cut off the ends of the ranges.
    const ToolRun check = Tool("content-check --threads 256 --sample 1 " + dir_.string());
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // The bounds themselves are allowed.
    const ToolRun edge = Tool(
        "generate --kind square --size 5x5 --count 1 --seed 0 --page 9999 --threads 256 "
        "--shifts 100000 --walls 0 --pack e --out " +
        Path("edge"));
    EXPECT_EQ(edge.exitCode, 0) << edge.output;
    // The page number is not cut to a fixed width: 9999 appears whole in the id and again in the
    // field after it.
    EXPECT_NE(ReadFile(dir_ / "edge" / "e.txt").find("e-9999-001|9999|"), std::string::npos)
        << ReadFile(dir_ / "edge" / "e.txt");
}

TEST_F(ContentToolTest, ContentCheckReportsAnAmbiguousLevelAndARepeatedId) {
    // Corner to corner on 3x3: two solutions.
    WriteFile(dir_ / "bad.txt", "x|0|0,");
    WriteFile(
        dir_ / "bad.json",
        R"([{"id":"x","row":3,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2},{"id":3},{"id":4},)"
        R"({"id":5},{"id":6},{"id":7},{"id":8,"aD":2}]}])");
    // This level is solvable in one way, so the only thing to report about it is the id x it
    // shares with the level in bad.
    WriteFile(dir_ / "twin.txt", "x|0|0,");
    WriteFile(dir_ / "twin.json",
              R"([{"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2,"aD":2}]}])");
    const ToolRun run = Tool("content-check " + dir_.string());
    // Problems found in the content give 1, while refused options give 2.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("bad: level x: solver verdict multiple"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("twin: level x: id also used in bad"), std::string::npos) << run.output;
}

TEST_F(ContentToolTest, RenderDrawsSvgAndPngPictures) {
    // The string opens a shell quote and leaves it open; each use closes it after adding the
    // extension, giving '…/hex_1.txt' and '…/hex_1.json'.
    const std::string pack = std::string("'") + PIPEWORK_SOURCE_DIR + "/assets/packs/hex_1";
    const std::string level = pack + ".txt' " + pack + ".json' hex_1-1-001";
    const ToolRun run =
        Tool("render --svg " + Path("l.svg") + " --png " + Path("l.png") + " --solution " + level);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // rfind with position 0 can match only at the very start, so 0 means the file begins with the
    // tag and not merely contains it.
    EXPECT_EQ(ReadFile(dir_ / "l.svg").rfind("<svg ", 0), 0u);
    EXPECT_NE(ReadFile(dir_ / "l.svg").find("<polyline"), std::string::npos);  // the solution lines
    EXPECT_EQ(ReadFile(dir_ / "l.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    // Without --solution there are no line strokes wider than a wall.
    ASSERT_EQ(Tool("render --svg " + Path("p.svg") + " " + level).exitCode, 0);
    EXPECT_EQ(ReadFile(dir_ / "p.svg").find("stroke-width=\"15.4\""), std::string::npos);
    // Three ways to get 2: an option without its value, a render with no output file named, and an
    // output path whose directory does not exist.
    EXPECT_EQ(Tool("render --svg").exitCode, 2);
    EXPECT_EQ(Tool("render --solution " + level).exitCode, 2);
    EXPECT_EQ(Tool("render --png " + Path("missing/dir/x.png") + " " + level).exitCode, 2);
}

TEST(ShippedContentTest, EverySampledShippedLevelIsUniqueAndInOrder) {
    const ToolRun run =
        Tool(std::string("content-check --sample 3 '") + PIPEWORK_SOURCE_DIR + "/assets/packs'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The leading space matters: without it "10 problems" would match as well.
    EXPECT_NE(run.output.find(" 0 problems"), std::string::npos) << run.output;
}

TEST(ShippedContentTest, SolveNamesTheVerdictOfAShippedLevel) {
    const std::string pack = std::string("'") + PIPEWORK_SOURCE_DIR + "/assets/packs/tutorial";
    const ToolRun run = Tool("solve " + pack + ".txt' " + pack + ".json' tutorial-0-001");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The newlines on both sides make the verdict a line of its own, printed after other output.
    EXPECT_NE(run.output.find("\nunique\n"), std::string::npos) << run.output;
    EXPECT_EQ(Tool("solve " + pack + ".txt' " + pack + ".json' no-such-level").exitCode, 2);
}

}  // namespace
