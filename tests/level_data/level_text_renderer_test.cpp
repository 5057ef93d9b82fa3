/*
 * Draws fixture levels as text boards and compares them with exact pictures, or with fragments
 * where the rest does not matter. The fixture levels come through FixtureLevel, which loads the
 * pack afresh on each call, so the tests share no state. The last test also builds levels by hand
 * to reach boards without dots, without a grid and with a grid too large to draw.
 */
#include "level_data/level_text_renderer.h"

#include <gtest/gtest.h>

#include "level_data/pack_files.h"
#include "level_data/pack_text_parser.h"
#include "pack_test_support.h"

using namespace GameComponents;

namespace {
// Returns the level by value because the pack is local and gone after the call. An unknown id is
// recorded as a failure and gives an empty level, so callers never dereference null.
LevelData FixtureLevel(const std::string& id) {
    PackFiles pack;
    std::string error;
    EXPECT_TRUE(PackFiles::Load(TestPacks::FixturePath("fixture.txt"), TestPacks::FixturePath("fixture.json"),
                                0, pack, error))
        << error;
    const LevelData* level = pack.FindLevel(id);
    EXPECT_NE(level, nullptr) << id;
    return level ? *level : LevelData{};
}
}  // namespace

TEST(LevelTextRendererTest, SquareBoardWithWallsInnerWallAndSolution) {
    // Capitals are the dots and small letters the cells between them: colour A runs from the top
    // left corner down the first column and along the bottom row. The dotted edge is the inner
    // wall.
    EXPECT_EQ(LevelTextRenderer::RenderBoard(FixtureLevel("fx_sq4_walls")),
              "+---+---+---+---+\n"
              "| A   B   b   B |\n"
              "+   +---+   +   +\n"
              "| a   C   c   c |\n"
              "+   +---+...+   +\n"
              "| a   C   c   c |\n"
              "+   +   +   +   +\n"
              "| a   a   a   A |\n"
              "+---+---+---+---+\n");
}

TEST(LevelTextRendererTest, SquareBoardWithHolesAndBridge) {
    // Five cells take 5 * 4 + 1 = 21 characters, so with line breaks 44 characters are exactly two
    // lines.
    EXPECT_EQ(LevelTextRenderer::RenderBoard(FixtureLevel("fx_sq5_holes")).substr(0, 44),
              "+---+---+---+---+---+\n"
              "| A   a   a   A  %%%|\n");
    const std::string bridge = LevelTextRenderer::RenderBoard(FixtureLevel("fx_sq5_bridge"));
    // A bridge shows both of its colours, which fills the cell's three characters and leaves no
    // blanks around them.
    EXPECT_NE(bridge.find("| B   b  a+b  b   B |\n"), std::string::npos) << bridge;
}

TEST(LevelTextRendererTest, HexagonalBoardRaisesOddColumnsAndDrawsWalls) {
    // Odd columns sit half a cell higher; the wall between 6 and 10 is set on both sides ("==="), the
    // one between 8 and 13 only on 8 ("#"), and 10's inner wall towards 11 shows as ":".
    EXPECT_EQ(LevelTextRenderer::RenderBoard(FixtureLevel("fx_hex4_walls")),
              "     ___     ___\n"
              " ___/ a \\___/ A \\\n"
              "/ A \\___/ a \\___/\n"
              "\\___/%%%\\___/ c \\\n"
              "/ B \\___/ C \\___/\n"
              "\\___/ C \\===/ c \\\n"
              "/ b \\___/ c :___/\n"
              "\\___# B \\___/ c \\\n"
              "/ b \\___/ c \\___/\n"
              "\\___/   \\___/\n");
}

TEST(LevelTextRendererTest, HeaderAndLegend) {
    const std::string text = LevelTextRenderer::Render(FixtureLevel("fx_hex4_walls"));
    EXPECT_EQ(text.substr(0, text.find('\n')), "level fx_hex4_walls: 4x4 hexagonal, board 3, 3 colours");
    // The ids follow the line from the dot in cell 9 to the dot in cell 6, not numeric order.
    EXPECT_NE(text.find("  C c  colour 2: line of 7 cells: 9 10 14 15 11 7 6\n"), std::string::npos) << text;

    auto parsed = PackTextParser::ParseLevels(R"([{"id": "x", "row": 1, "col": 2, "iLC": [30],
        "cls": [{"id": 0, "iC0": 30}, {"id": 1, "iC0": 30}]}])",
                                              0);
    ASSERT_TRUE(parsed.ok);
    const std::string noDots = LevelTextRenderer::Render(parsed.levels[0]);
    EXPECT_NE(noDots.find("| .   . |"), std::string::npos) << noDots;
    EXPECT_NE(noDots.find("colour 30: no solution line"), std::string::npos) << noDots;
    // Letters count from 0, so 25 is the last one and 26 the first index without a letter.
    EXPECT_EQ(LevelTextRenderer::ColorLetter(25), 'z');
    EXPECT_EQ(LevelTextRenderer::ColorLetter(26), '?');
    EXPECT_EQ(LevelTextRenderer::RenderBoard(LevelData{}), "(no grid)\n");
    // The size alone must be enough to refuse: this level has no cells, yet its grid would need
    // 1.6 billion.
    LevelData huge;
    huge.row = 40000;
    huge.col = 40000;
    EXPECT_EQ(LevelTextRenderer::RenderBoard(huge), "(a 40000x40000 grid is too large to draw)\n");
}
