/*
 * Checks how PackTextParser turns a comma-separated index text and a JSON list of levels into
 * entries, levels and cells. Most tests of level content hand a JSON literal to ParseOne, which
 * expects success and exactly one level, and then look at the fields of the copy it returns. Tests
 * of rejected text or of several levels call ParseLevels themselves and read ok, error and levels.
 * The two parsers treat bad input differently: ParseIndex drops the bad entry and keeps the rest,
 * while ParseLevels gives up the whole text. One test reads the index and level files of a fixture
 * pack and checks that they agree.
 */
#include "level_data/pack_text_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "level_data/text_file.h"

using namespace GameComponents;

namespace {
// Uses EXPECT because ASSERT returns without a value and so compiles only in void functions. After
// a failed parse the caller therefore goes on with an empty LevelData, which avoids calling
// front() on an empty vector; a later cells.at(0) then throws instead of reading out of bounds.
// The pack id 7 is fixed here, and EveryKeyIsRead relies on it.
LevelData ParseOne(const std::string& text) {
    auto result = PackTextParser::ParseLevels(text, 7);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.levels.size(), 1u);
    return result.levels.empty() ? LevelData{} : result.levels.front();
}

std::string FixturePath(const std::string& name) {
    return std::string(PIPEWORK_SOURCE_DIR) + "/tests/fixtures/packs/" + name;
}
}  // namespace

TEST(PackTextParserTest, IndexEntries) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<LevelDataInfo> expected;
        // Number of entries reported as malformed. Pieces without a bar, such as "junk" or the
        // blank after a trailing comma, are dropped without being counted.
        std::size_t problems;
    };
    // In the malformed row, "a|x" and "d||0" have no number for the group, "b|1|y" has none for
    // the kind, and 99999999999 does not fit a 32-bit int. That makes 4 problems, and only "c" is
    // left.
    const Case cases[] = {
        {"three parts", "a|1|0,b|2|1", {{"a", 1, 0}, {"b", 2, 1}}, 0},
        {"two parts give cell type 0", "a|4", {{"a", 4, 0}}, 0},
        {"trailing comma and pieces without a bar are skipped",
         "a|1|1,junk,,b|2,",
         {{"a", 1, 1}, {"b", 2, 0}},
         0},
        // The whole text is trimmed, so only the first entry loses its blank.
        {"blanks", "  a|1, b| 2 | 1 \n", {{"a", 1, 0}, {" b", 2, 1}}, 0},
        {"extra parts are ignored", "a|1|1|9", {{"a", 1, 1}}, 0},
        {"signed numbers", "a|-2|+1", {{"a", -2, 1}}, 0},
        {"malformed group or kind skips the entry", "a|x,b|1|y,c|3|1,d||0,e|99999999999", {{"c", 3, 1}}, 4},
        {"empty text", "", {}, 0},
    };
    for (const auto& c : cases) {
        auto result = PackTextParser::ParseIndex(c.text);
        // The sizes must match before the loop indexes both lists by the same i; a mismatch ends
        // the test, so later cases do not run.
        ASSERT_EQ(result.entries.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(result.entries[i].id, c.expected[i].id) << c.name;
            EXPECT_EQ(result.entries[i].idPage, c.expected[i].idPage) << c.name;
            EXPECT_EQ(result.entries[i].cellType, c.expected[i].cellType) << c.name;
        }
        EXPECT_EQ(result.problems.size(), c.problems) << c.name;
    }
}

TEST(PackTextParserTest, MissingKeysTakeTheirDefaults) {
    auto result = PackTextParser::ParseLevels(R"([{}, {"cls": [{}]}])", 42);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.levels.size(), 2u);
    const LevelData& empty = result.levels[0];
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.row, 0);
    EXPECT_EQ(empty.col, 0);
    EXPECT_EQ(empty.idPage, 0);
    EXPECT_TRUE(empty.idLineColors.empty());
    EXPECT_TRUE(empty.cells.empty());
    EXPECT_EQ(empty.packId, 42);
    EXPECT_EQ(result.levels[1].packId, 42);

    const LevelCell& cell = result.levels[1].cells.at(0);
    EXPECT_EQ(cell.id, 0);
    EXPECT_EQ(cell.rowIndex, 0);
    EXPECT_EQ(cell.colIndex, 0);
    EXPECT_EQ(cell.cellType, 0);
    EXPECT_TRUE(cell.edgesLock.empty());
    EXPECT_TRUE(cell.edgeLocksInner.empty());
    EXPECT_EQ(cell.activeDot, 0);
    EXPECT_EQ(cell.idColor0, 0);
    EXPECT_FALSE(cell.isBridge);
    EXPECT_EQ(cell.layer, 0);
    // The second colour and both black hole fields default to -1, not 0, so a parser that merely
    // zeroed its cells would fail here.
    EXPECT_EQ(cell.idColor1, -1);
    EXPECT_FALSE(cell.isBlackHole);
    EXPECT_EQ(cell.blackHoleIdCellLink, -1);
    EXPECT_EQ(cell.blackHoleIdColor, -1);
    EXPECT_FALSE(cell.isLocked);

    // A null value counts as left out.
    LevelData nulls = ParseOne(R"([{"id": null, "row": null, "cls": [{"iC1": null, "isBr": true}]}])");
    // The bridge flag is on so that "iC1" really is read. Without it the colour would be -1
    // whatever the parser did with null.
    EXPECT_EQ(nulls.id, "");
    EXPECT_EQ(nulls.cells.at(0).idColor1, -1);
}

TEST(PackTextParserTest, EveryKeyIsRead) {
    LevelData level = ParseOne(R"([{"id": "L1", "row": 3, "col": 4, "idP": 5, "iLC": [2, "3", " 7 "],
        "cls": [{"id": 7, "cT": 1, "ed": [1], "edI": [1, 4], "aD": 2, "iC0": 3, "isBr": true, "ler": 2,
                 "iC1": 7, "isBh": true, "bHICL": 11, "bHIC": 2, "isL": true}]}])");
    EXPECT_EQ(level.id, "L1");
    EXPECT_EQ(level.row, 3);
    EXPECT_EQ(level.col, 4);
    EXPECT_EQ(level.idPage, 5);
    // Colours may be given as numbers or as text, and blanks around the digits are dropped: " 7 "
    // becomes 7.
    EXPECT_EQ(level.idLineColors, (std::vector<int>{2, 3, 7}));
    // The pack id comes from the argument ParseOne passes, not from any key in the text.
    EXPECT_EQ(level.packId, 7);
    const LevelCell& cell = level.cells.at(0);
    EXPECT_EQ(cell.id, 7);
    // Cell id 7 on a board 4 columns wide: 7 / 4 = 1 and 7 % 4 = 3.
    EXPECT_EQ(cell.rowIndex, 1);  // row and column follow from the level's "col"
    EXPECT_EQ(cell.colIndex, 3);
    EXPECT_EQ(cell.rowLevel, 3);
    EXPECT_EQ(cell.colLevel, 4);
    EXPECT_EQ(cell.cellTypeMap(), CellTypeMap::Hexa);
    // "ed" lists edge numbers but is stored as one flag per edge, so [1] sets the second of six.
    // "edI" stays a list of numbers.
    EXPECT_EQ(cell.edgesLock, (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(cell.edgeLocksInner, (std::vector<int>{1, 4}));
    EXPECT_EQ(cell.dotType(), DotType::End);
    EXPECT_EQ(cell.idColor0, 3);
    EXPECT_TRUE(cell.isBridge);
    EXPECT_EQ(cell.layer, 2);
    EXPECT_EQ(cell.idColor1, 7);
    EXPECT_TRUE(cell.isBlackHole);
    EXPECT_EQ(cell.blackHoleIdCellLink, 11);
    EXPECT_EQ(cell.blackHoleIdColor, 2);
    EXPECT_TRUE(cell.isLocked);
}

TEST(PackTextParserTest, WallFlagsFollowTheCellKind) {
    struct Case {
        const char* cell;
        std::vector<bool> flags;
    };
    // Edge numbers outside the cell's range are dropped without an error: 7 on a six-edged cell, 4
    // and -1 on a four-edged one. An empty "ed" still gives a full set of false flags, whereas a
    // cell without the key keeps an empty vector.
    const Case cases[] = {
        {R"({"cT": 1, "ed": [0, 5, 7]})", {true, false, false, false, false, true}},
        {R"({"cT": 0, "ed": [3, 4, -1]})", {false, false, false, true}},
        {R"({"ed": []})", {false, false, false, false}},
        {R"({"cT": 3, "ed": [2]})", {false, false, true, false, false, false}},  // any kind but 0 gets 6
        {R"({})", {}},
    };
    for (const auto& c : cases) {
        LevelData level = ParseOne(std::string(R"([{"row": 2, "col": 2, "cls": [)") + c.cell + "]}]");
        EXPECT_EQ(level.cells.at(0).edgesLock, c.flags) << c.cell;
    }
    // A cell without "ed" reaches play with all-false flags.
    LevelData hex = ParseOne(R"([{"row": 2, "col": 2, "cls": [{"cT": 1}]}])");
    // Parsing leaves the vector empty, as in the {} case above; this call is what brings it to six
    // flags.
    hex.ReNormalize();
    EXPECT_EQ(hex.cells.at(0).edgesLock, std::vector<bool>(6, false));
}

TEST(PackTextParserTest, BridgeAndBlackHoleValuesNeedTheirFlag) {
    // The first cell turns both flags off, the second leaves them out; either way the values that
    // depend on them keep their defaults.
    LevelData level = ParseOne(R"([{"cls": [{"isBr": false, "iC1": 4, "ler": 3, "isBh": false, "bHICL": 2,
        "bHIC": 1}, {"iC1": 4, "bHIC": 1}]}])");
    for (const auto& cell : level.cells) {
        EXPECT_FALSE(cell.isBridge);
        EXPECT_EQ(cell.idColor1, -1);
        EXPECT_EQ(cell.layer, 0);
        EXPECT_EQ(cell.blackHoleIdCellLink, -1);
        EXPECT_EQ(cell.blackHoleIdColor, -1);
    }
}

TEST(PackTextParserTest, ColumnZeroPutsEveryCellInRowZero) {
    // Dividing the id by a column count of 0 is undefined, so this case needs its own rule: the
    // row is 0 and the column is the id itself.
    LevelData level = ParseOne(R"([{"row": 3, "col": 0, "cls": [{"id": 0}, {"id": 5}]}])");
    EXPECT_EQ(level.cells.at(1).rowIndex, 0);
    EXPECT_EQ(level.cells.at(1).colIndex, 5);
}

TEST(PackTextParserTest, FailuresRejectTheWholeText) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;  // a fragment of the error
    };
    // 3000000000 is above 2147483647, the largest 32-bit int, and a 100000 by 100000 grid would
    // have 10^10 cells, which no 32-bit id can number.
    const Case cases[] = {
        {"malformed JSON", R"([{"id": "a",)", "parse error"},
        {"empty text", "", "parse error"},
        {"top node is an object", R"({"id": "a"})", "not a JSON array"},
        {"level is not an object", R"([{}, 3])", "level 1"},
        {"non-integer colour", R"([{"id": "a", "iLC": [1, 1.5]}])", "\"iLC\" element 1"},
        {"non-numeric colour text", R"([{"iLC": ["x"]}])", "\"iLC\""},
        {"non-integer wall edge", R"([{"cls": [{"ed": ["top"]}]}])", "cell 0: \"ed\""},
        {"boolean inner wall edge", R"([{"cls": [{}, {"edI": [true]}]}])", "cell 1: \"edI\""},
        {"row is text", R"([{"row": "three"}])", "\"row\""},
        {"id is an object", R"([{"id": {}}])", "\"id\""},
        {"integer out of range", R"([{"cls": [{"iC0": 3000000000}]}])", "\"iC0\""},
        {"lock flag is a number", R"([{"cls": [{"isL": 1}]}])", "\"isL\""},
        {"cells are not an array", R"([{"cls": {"id": 0}}])", "\"cls\""},
        {"cell is not an object", R"([{"cls": [[]]}])", "cell 0"},
        {"negative column count", R"([{"row": 2, "col": -2}])", "negative"},
        {"grid too large", R"([{"row": 100000, "col": 100000}])", "too large"},
    };
    for (const auto& c : cases) {
        auto result = PackTextParser::ParseLevels(c.text, 1);
        EXPECT_FALSE(result.ok) << c.name;
        // Holds even when earlier levels were good, as with the {} before the 3 in "[{}, 3]".
        EXPECT_TRUE(result.levels.empty()) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(PackTextParserTest, ErrorsNameTheLevel) {
    // Levels are counted from 0, so the second one is level 1. A null inside a list is an error,
    // unlike a null as a key's value, which counts as left out.
    auto result = PackTextParser::ParseLevels(R"([{"id": "ok"}, {"id": "bad", "iLC": [null]}])", 1);
    ASSERT_FALSE(result.ok);
    EXPECT_NE(result.error.find("level 1 (\"bad\")"), std::string::npos) << result.error;
}

TEST(PackTextParserTest, ParsesTheFixturePack) {
    auto index = GameComponents::ReadTextFile(FixturePath("fixture.txt"));
    auto levels = GameComponents::ReadTextFile(FixturePath("fixture.json"));
    ASSERT_TRUE(index.ok && levels.ok);
    auto entries = PackTextParser::ParseIndex(index.text).entries;
    auto parsed = PackTextParser::ParseLevels(levels.text, 900);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Entries and levels are matched by position, so both files must list the levels in the same
    // order.
    ASSERT_EQ(entries.size(), parsed.levels.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LevelData& level = parsed.levels[i];
        EXPECT_EQ(entries[i].id, level.id);
        EXPECT_EQ(entries[i].idPage, level.idPage);
        EXPECT_EQ(entries[i].cellType, static_cast<int>(level.cellTypeMap())) << level.id;
    }
}

TEST(PackTextParserTest, KeysMayComeInAnyOrder) {
    // Cells before the grid size, the bridge flag after its colour, walls before the cell kind.
    LevelData level =
        ParseOne(R"([{"cls": [{"iC1": 2, "ler": "1", "ed": [4], "id": 5, "cT": 1, "isBr": true}],
        "col": 3, "row": 2, "id": "late"}])");
    const LevelCell& cell = level.cells.at(0);
    // Id 5 with 3 columns gives 5 / 3 = 1 and 5 % 3 = 2. "col" comes after the cells, so positions
    // can be worked out only once the whole level has been read.
    EXPECT_EQ(cell.rowIndex, 1);
    EXPECT_EQ(cell.colIndex, 2);
    EXPECT_EQ(cell.colLevel, 3);
    EXPECT_EQ(cell.idColor1, 2);
    EXPECT_EQ(cell.layer, 1);
    // Edge 4 exists only on a six-edged cell. Turning "ed" into flags before "cT" is known would
    // assume four edges and lose it.
    EXPECT_EQ(cell.edgesLock, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST(PackTextParserTest, UnknownKeysAreSkippedWhateverTheyHold) {
    // The skipped values reuse known key names with wrong types. If anything inside them were
    // taken for the level's or the cell's own keys, the parse would fail or the id would become
    // "no".
    LevelData level = ParseOne(R"([{"note": {"cls": [1, 2], "row": "x"}, "extra": [[{"id": "no"}], null, 1.5],
        "id": "kept", "row": 1, "col": 1, "cls": [{"id": 0, "meta": {"aD": "bad", "ed": [[]]}, "aD": 1}]}])");
    EXPECT_EQ(level.id, "kept");
    ASSERT_EQ(level.cells.size(), 1u);
    EXPECT_EQ(level.cells[0].activeDot, 1);
}

TEST(PackTextParserTest, ValuesReadOnlyForBridgesAndBlackHolesFailOnlyThen) {
    // Never read, so never checked ...
    LevelData plain = ParseOne(R"([{"cls": [{"ler": "top", "iC1": 1.5, "bHIC": true}]}])");
    EXPECT_EQ(plain.cells.at(0).idColor1, -1);
    // ... but a bridge's colour must be an integer.
    auto bridge = PackTextParser::ParseLevels(R"([{"cls": [{"iC1": 1.5, "isBr": true}]}])", 0);
    EXPECT_FALSE(bridge.ok);
    EXPECT_NE(bridge.error.find("cell 0: \"iC1\" is not an integer"), std::string::npos) << bridge.error;
    auto hole = PackTextParser::ParseLevels(R"([{"cls": [{"isBh": true, "bHICL": "x"}]}])", 0);
    EXPECT_FALSE(hole.ok);
    EXPECT_NE(hole.error.find("cell 0: \"bHICL\" is not an integer"), std::string::npos) << hole.error;
}

TEST(PackTextParserTest, TrailingTextAndTopLevelScalarsFail) {
    // "[] []", "[]x" and "[{}]]" start with a complete array, so they fail only if the parser also
    // checks that nothing follows it. The others are valid JSON but not arrays.
    for (const char* text : {"[] []", "[]x", "5", "\"levels\"", "null", "[{}]]"}) {
        auto result = PackTextParser::ParseLevels(text, 0);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
    // An array without levels is a valid pack, so an empty list alone does not mean failure;
    // callers must look at ok.
    auto empty = PackTextParser::ParseLevels("[]", 0);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.levels.empty());
}
