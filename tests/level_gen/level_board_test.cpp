/*
 * Ties the generator's board to the game's own level model and text format. Boards are compared
 * edge by edge with the model's neighbours, generated levels go through PackWriter, PackTextParser
 * and LevelBoard::FromLevel and must come back equal, and small hand-written levels show what
 * FromLevel refuses or turns into holes. A converted hand-written board is also solved, to show
 * that it is playable and not merely accepted.
 */
#include "level_gen/level_board.h"

#include <gtest/gtest.h>

#include "level_data/pack_text_parser.h"
#include "level_gen/level_generator.h"
#include "level_gen/pack_writer.h"

namespace GameComponents {
namespace {

using GameComponents::LevelCell;
using GameComponents::LevelData;
using GameComponents::PackTextParser;

TEST(LevelBoardTest, NeighboursAgreeWithTheLevelModel) {
    for (GridKind kind : {GridKind::Square, GridKind::Hexa}) {
        const GridBoard b(kind, 5, 4);
        for (int id = 0; id < b.CellCount(); ++id) {
            LevelCell cell;
            cell.cellType = static_cast<int>(kind);
            cell.SetGridPosition(id, b.Rows(), b.Cols());
            const auto& model = cell.DictNearCellIds();
            ASSERT_EQ(static_cast<int>(model.size()), b.EdgeCount());
            for (int e = 0; e < b.EdgeCount(); ++e) {
                // Edges that leave the board are compared too, so both sides must use the same
                // edge order and the same value for "no neighbour".
                EXPECT_EQ(b.Neighbour(id, e), model[e])
                    << "kind " << static_cast<int>(kind) << " cell " << id;
            }
        }
    }
}

// Generated levels go through the writer and the game's own reader and come back as the same board,
// and the level model derives the generator's lines from the cell order.
TEST(LevelBoardTest, WrittenLevelsReadBackThroughTheGameReader) {
    struct Case {
        GridKind kind;
        int walls, holes;
    };
    for (const Case c :
         {Case{GridKind::Square, 4, 3}, Case{GridKind::Hexa, 0, 2}, Case{GridKind::Square, 0, 0}}) {
        GeneratorOptions o;
        o.kind = c.kind;
        o.cols = 6;
        o.rows = 5;
        o.walls = c.walls;
        o.holes = c.holes;
        const auto made = LevelGenerator(o).GenerateMany(3, 11, 1);
        std::vector<PackLevel> written;
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_TRUE(made[i]);
            written.push_back({"t-" + std::to_string(i), 2, made[i]->board, made[i]->paths});
        }
        // The second argument is 7 while the levels were written with page 2, so the idPage
        // checked below has to come from the text itself.
        const auto parsed = PackTextParser::ParseLevels(PackWriter::LevelText(written), 7);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        ASSERT_EQ(parsed.levels.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            LevelData level = parsed.levels[i];
            level.ReNormalize();
            EXPECT_EQ(level.id, written[i].id);
            EXPECT_EQ(level.idPage, 2);
            GridBoard board;
            std::string error;
            ASSERT_TRUE(LevelBoard::FromLevel(level, board, error)) << error;
            EXPECT_EQ(board, written[i].board);
            // Equality of the paths also fixes the order of the colours and the direction of each
            // line, not just which cells it covers.
            EXPECT_EQ(LevelBoard::DerivedLines(level), written[i].paths);
        }
    }
}

// The base level is one row of three cells with colour 0 dotted at both ends. Each case changes
// one thing in it, and the error must name that thing, so a refusal for some unrelated reason
// fails the test.
TEST(LevelBoardTest, RefusesLevelsTheSolverCannotTake) {
    const char* base =
        R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2,"aD":2}]})";
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1,"isBr":true,"iC1":0},{"id":2,"aD":2}]})",
         "bridge"},
        {R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2,"aD":2,"iC0":4}]})",
         "unlisted"},
        {R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2}]})", "colour 0"},
        {R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":7,"aD":2}]})",
         "outside"},
        {R"({"id":"x","row":1,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1,"cT":1},{"id":2,"aD":2}]})",
         "kind"},
    };
    GridBoard board;
    std::string error;
    auto parse = [](const char* text) {
        // at(0) throws when the parser yields no level, so a text that fails to parse cannot pass
        // for a refusal by FromLevel.
        return PackTextParser::ParseLevels(std::string("[") + text + "]", 0).levels.at(0);
    };
    ASSERT_TRUE(LevelBoard::FromLevel(parse(base), board, error)) << error;
    EXPECT_EQ(LevelSolver().Solve(board).verdict, SolveVerdict::Unique);
    for (const auto& c : cases) {
        // Without this, a reason left by the previous case could satisfy the search below.
        error.clear();
        EXPECT_FALSE(LevelBoard::FromLevel(parse(c.text), board, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LevelBoardTest, LockedAndMissingCellsAreHoles) {
    const char* text =
        R"([{"id":"x","row":2,"col":3,"iLC":[0],"cls":[{"id":0,"aD":1},{"id":1},{"id":2,"aD":2},{"id":4,"isL":true}]}])";
    const auto level = PackTextParser::ParseLevels(text, 0).levels.at(0);
    GridBoard board;
    std::string error;
    ASSERT_TRUE(LevelBoard::FromLevel(level, board, error)) << error;
    EXPECT_TRUE(board.IsOpen(1));
    // Cell 4 is listed but locked, while 3 and 5 are not listed at all.
    for (int hole : {3, 4, 5}) EXPECT_FALSE(board.IsOpen(hole)) << hole;
    EXPECT_EQ(LevelSolver().Solve(board).verdict, SolveVerdict::Unique);
}

}  // namespace
}  // namespace GameComponents
