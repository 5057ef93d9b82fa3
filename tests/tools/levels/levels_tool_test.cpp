// pipework-levels validate / render on the fixture packs: output, exit codes, bad input.

#include <gtest/gtest.h>

#include <string>

#include "tools/run_command.h"

namespace {

using ToolTests::ToolRun;

// stdout and stderr of the tool with the arguments.
ToolRun Tool(const std::string& args) {
    // Quotes keep a tool path with spaces as one shell word. The arguments are pasted in as they
    // stand, so file paths in them must come quoted from Fixture. 2>&1 joins error text to the
    // stdout that RunCommand reads, so usage and error messages can be looked for in run.output.
    return ToolTests::RunCommand(std::string("'") + PIPEWORK_LEVELS_TOOL + "' " + args + " 2>&1");
}

// The result is a quoted shell word, ready to be joined to others with spaces. It is no use for
// comparing with tool output, where the shell has already removed the quotes.
std::string Fixture(const std::string& relative) {
    return std::string("'") + PIPEWORK_SOURCE_DIR + "/tests/fixtures/" + relative + "'";
}
// Index text first, level text second: the commands take their files in such pairs.
const std::string kPack = Fixture("packs/fixture.txt") + " " + Fixture("packs/fixture.json");
const std::string kBroken = Fixture("broken/broken.txt") + " " + Fixture("broken/broken.json");

// Matches anywhere in the output, so order is not checked. A newline at the end of a fragment pins
// the end of a printed line; without one, the rest of the line may vary.
bool Has(const ToolRun& run, const std::string& fragment) {
    return run.output.find(fragment) != std::string::npos;
}

}  // namespace

TEST(LevelsToolTest, ValidateSummarisesASoundPack) {
    ToolRun run = Tool("validate " + kPack);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line :
         {"  levels: 6\n", "  boards: 3\n", "    board 1: 2 levels, 4x4 square\n",
          "    board 3: 2 levels, 4x4 hexagonal\n", "  colours: 3 to 6 per level",
          "  levels with walls: 2, with holes: 2, with bridges: 1\n", "  all levels sound\n"})
        EXPECT_TRUE(Has(run, line)) << line << "\n" << run.output;
}

TEST(LevelsToolTest, ValidateListsBrokenLevelsAndExitsOne) {
    ToolRun run = Tool("validate " + kPack + " " + kBroken);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Built without Fixture because the expected messages hold the bare path, not the quoted shell
    // word.
    const std::string levels = std::string(PIPEWORK_SOURCE_DIR) + "/tests/fixtures/broken/broken.json";
    EXPECT_TRUE(Has(run, levels + ": level bk_kind: cell 1: unknown cell type 2\n")) << run.output;
    EXPECT_TRUE(Has(run, levels + ": level bk_walled_off: colour 0: its dots")) << run.output;
    // The colon limits the match to a problem reported for that level.
    EXPECT_FALSE(Has(run, "level bk_sound:")) << run.output;
    EXPECT_TRUE(Has(run, "  all levels sound\n"));  // the fixture pack, validated in the same run
}

TEST(LevelsToolTest, ValidateFindsIdsUsedInTwoPacks) {
    // Naming one pack twice makes its ids clash without a separate fixture.
    ToolRun run = Tool("validate " + kPack + " " + kPack);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run, "level fx_hex4_a: the level id is also used in")) << run.output;
}

TEST(LevelsToolTest, BadInputExitsTwoWithAClearError) {
    struct Case {
        // Printed only when an expectation fails, to tell which row of the table it was.
        const char* name;
        std::string args;
        // A fragment of the expected output, so rows can leave out paths or system wording that
        // varies.
        const char* message;
    };
    const Case cases[] = {
        {"no packs", "validate", "usage: pipework-levels validate"},
        {"odd arguments", "validate " + Fixture("packs/fixture.txt"), "usage: pipework-levels validate"},
        {"missing file", "validate " + Fixture("packs/fixture.txt") + " " + Fixture("packs/none.json"),
         "none.json: cannot read: No such file or directory"},
        {"malformed level text",
         "validate " + Fixture("broken/broken.txt") + " " + Fixture("broken/malformed.json"),
         "malformed.json: not a valid level text: "},
        {"directory as level text", "validate " + Fixture("packs/fixture.txt") + " " + Fixture("packs"),
         "packs: cannot read"},
        {"render usage", "render " + kPack, "usage: pipework-levels render"},
        {"render unknown option", "render --frobnicate " + kPack + " fx_hex4_a",
         "unknown option --frobnicate"},
        {"render unknown level", "render " + kPack + " no_such_level", "has no level \"no_such_level\""},
        {"render malformed",
         "render " + Fixture("broken/broken.txt") + " " + Fixture("broken/malformed.json") + " x",
         "not a valid level text"},
    };
    for (const auto& c : cases) {
        ToolRun run = Tool(c.args);
        // The row's name and the whole output are added because a failure here would otherwise
        // show only two numbers.
        EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.output;
        EXPECT_TRUE(Has(run, c.message)) << c.name << "\n" << run.output;
    }
    // A malformed pack among sound ones still gives 2, after the sound ones are reported.
    ToolRun mixed = Tool("validate " + kPack + " " + Fixture("broken/broken.txt") + " " +
                         Fixture("broken/malformed.json"));
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_TRUE(Has(mixed, "  all levels sound\n"));
}

TEST(LevelsToolTest, RenderPrintsSquareAndHexagonalLevels) {
    ToolRun square = Tool("render " + kPack + " fx_sq5_bridge");
    EXPECT_EQ(square.exitCode, 0) << square.output;
    EXPECT_TRUE(Has(square, "level fx_sq5_bridge: 5x5 square, board 2, 6 colours\n"));
    // Spacing is part of the expectation: a change of column width in the drawing breaks this
    // test.
    EXPECT_TRUE(Has(square, "| B   b  a+b  b   B |\n")) << square.output;

    ToolRun hex = Tool("render " + kPack + " fx_hex4_walls");
    EXPECT_EQ(hex.exitCode, 0) << hex.output;
    // Each doubled backslash in the literal is one backslash in the drawing.
    EXPECT_TRUE(Has(hex, "\\___/ C \\===/ c \\\n")) << hex.output;
    // The length and the listed cells belong together: ids 0 1 2 3 make the line of 4 cells.
    EXPECT_TRUE(Has(hex, "  A a  colour 0: line of 4 cells: 0 1 2 3\n")) << hex.output;
}
