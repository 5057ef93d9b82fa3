/*
 * Pins down the level pack text format in both directions. A small hex level is compared with the
 * exact text expected for it; generated boards and that level are then written, read back and
 * compared field by field. Malformed texts must be refused with a message.
 */
#include "level_gen/pack_writer.h"

#include <gtest/gtest.h>

#include "level_gen/level_generator.h"

namespace GameComponents {
namespace {

PackLevel SmallHexLevel() {
    // Two colours on a 3x2 hexagonal board with a hole and a wall.
    PackLevel l;
    l.id = "hex-0-001";
    l.page = 4;
    l.board = GridBoard(GridKind::Hexa, 3, 2);
    // Cell 5 lies on neither path, so locking it leaves the two paths covering every open cell.
    l.board.SetLocked(5, true);
    l.board.SetDot(0, 0, GridBoard::kDotStart);
    l.board.SetDot(3, 0, GridBoard::kDotEnd);
    l.board.SetDot(1, 1, GridBoard::kDotStart);
    l.board.SetDot(4, 1, GridBoard::kDotEnd);
    l.board.SetWallBetween(1, 1, true);  // between cell 1 (odd column) and cell 2 above-right... off board
    l.paths = {{0, 3}, {1, 2, 4}};
    return l;
}

TEST(PackWriterTest, WritesTheIndexAndLevelTextsWithoutDefaults) {
    const PackLevel l = SmallHexLevel();
    EXPECT_EQ(PackWriter::IndexText({l, l}), "hex-0-001|4|1,hex-0-001|4|1,\n");
    // Cells come out path by path, 0, 3, then 1, 2, 4, with the locked cell 5 last. A start dot
    // gives aD 1 and an end dot aD 2; cell 2 has no dot and gets no aD. Colour 1 is written as
    // iC0, colour 0 is left out.
    EXPECT_EQ(PackWriter::LevelObject(l),
              "{\"id\":\"hex-0-001\",\"row\":2,\"col\":3,\"idP\":4,\"iLC\":[0,1],\"cls\":["
              "{\"id\":0,\"cT\":1,\"aD\":1},{\"id\":3,\"cT\":1,\"aD\":2},"
              "{\"id\":1,\"cT\":1,\"ed\":[1],\"aD\":1,\"iC0\":1},{\"id\":2,\"cT\":1,\"iC0\":1},"
              "{\"id\":4,\"cT\":1,\"aD\":2,\"iC0\":1},{\"id\":5,\"cT\":1,\"isL\":true}]}");
    EXPECT_EQ(PackWriter::LevelText({l, l}),
              "[\n" + PackWriter::LevelObject(l) + ",\n" + PackWriter::LevelObject(l) + "\n]\n");
}

TEST(PackWriterTest, ReadsBackWhatItWrote) {
    GeneratorOptions o;
    o.cols = 6;
    o.rows = 5;
    o.walls = 3;
    o.holes = 2;
    const auto made = LevelGenerator(o).GenerateMany(3, 5, 1);
    std::vector<PackLevel> levels;
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_TRUE(made[i]);
        levels.push_back({"p-" + std::to_string(i), static_cast<int>(i), made[i]->board, made[i]->paths});
    }
    levels.push_back(SmallHexLevel());
    std::vector<PackLevel> back;
    std::string error;
    ASSERT_TRUE(PackReader::Read(PackWriter::LevelText(levels), back, error)) << error;
    ASSERT_EQ(back.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(back[i].id, levels[i].id);
        EXPECT_EQ(back[i].page, levels[i].page);
        EXPECT_EQ(back[i].board, levels[i].board);
        EXPECT_EQ(back[i].paths, levels[i].paths);
    }
    EXPECT_EQ(PackWriter::LevelText(back), PackWriter::LevelText(levels));
}

TEST(PackWriterTest, ReaderRefusesBadTextsWithoutThrowing) {
    // Past the first two, the faults sit deeper: a row given as a string, cell 7 on a board of two
    // cells, colour index 3 with one iLC entry, and a string among the edges.
    const char* bad[] = {
        "not json",
        "{\"id\":1}",
        "[{\"id\":\"a\",\"row\":\"two\",\"col\":2,\"cls\":[{\"id\":0}]}]",
        "[{\"id\":\"a\",\"row\":1,\"col\":2,\"iLC\":[0],\"cls\":[{\"id\":7}]}]",
        "[{\"id\":\"a\",\"row\":1,\"col\":2,\"iLC\":[0],\"cls\":[{\"id\":0,\"iC0\":3}]}]",
        "[{\"id\":\"a\",\"row\":1,\"col\":2,\"iLC\":[0],\"cls\":[{\"id\":0,\"ed\":[\"x\"]}]}]",
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for a non-empty error.
        std::vector<PackLevel> levels;
        std::string error;
        EXPECT_FALSE(PackReader::Read(text, levels, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace GameComponents
