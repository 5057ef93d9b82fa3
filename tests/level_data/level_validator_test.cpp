/*
 * Runs the level validator over two fixture packs and over single levels written inline as JSON.
 * The first pack must give no problems and the second a fixed list in a fixed order. Inline levels
 * pass through the parser before they are checked, and an empty list of reasons means the level is
 * sound.
 */
#include "level_data/level_validator.h"

#include <gtest/gtest.h>

#include <set>

#include "level_data/pack_text_parser.h"
#include "pack_test_support.h"

using namespace GameComponents;

namespace {
// The path starts at the fixtures folder, not its packs folder, so that the broken pack can be
// reached as well.
std::string FixtureFile(const std::string& relative) {
    return std::string(PIPEWORK_SOURCE_DIR) + "/tests/fixtures/" + relative;
}
// Wraps the object in an array because the parser accepts nothing else at the top. A failed parse
// is recorded with its error, so a typo in a case is not mistaken for a wrong verdict.
LevelData Level(const std::string& json) {
    auto parsed = PackTextParser::ParseLevels("[" + json + "]", 0);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.ok ? parsed.levels.at(0) : LevelData{};
}
}  // namespace

TEST(LevelValidatorTest, TheFixturePackIsSound) {
    PackFiles pack;
    std::string error;
    ASSERT_TRUE(
        PackFiles::Load(FixtureFile("packs/fixture.txt"), FixtureFile("packs/fixture.json"), 0, pack, error))
        << error;
    // Each problem becomes a failure of its own without ending the test, so one run lists them
    // all.
    for (const auto& p : LevelValidator::CheckPack(pack)) ADD_FAILURE() << p.levelId << ": " << p.reason;
}

TEST(LevelValidatorTest, EveryKindOfBrokenLevelIsReported) {
    PackFiles pack;
    std::string error;
    // Loading has to succeed even for this pack: a bad number in the index or a level present in
    // only one file is left for CheckPack to report.
    ASSERT_TRUE(
        PackFiles::Load(FixtureFile("broken/broken.txt"), FixtureFile("broken/broken.json"), 0, pack, error))
        << error;
    const std::string index = FixtureFile("broken/broken.txt");
    const std::string levels = FixtureFile("broken/broken.json");
    struct Expected {
        std::string file, levelId, fragment;
    };
    // The order counts, since entries are compared by position: unreadable index entries, then
    // faults inside levels, then disagreements between the two files. A level may appear more than
    // once, as bk_unlisted_dot does with one entry for each stray dot.
    const std::vector<Expected> expected = {
        {index, "bk_bad", "not a decimal integer"},
        {levels, "bk_kind", "cell 1: unknown cell type 2"},
        {levels, "bk_two_starts", "colour 0 has 2 Start and 1 End dots"},
        {levels, "bk_unlisted_dot", "cell 2: a dot of colour 5"},
        {levels, "bk_unlisted_dot", "cell 3: a dot of colour 5"},
        {levels, "bk_same_id", "cell id 1 is used by 2 cells"},
        {levels, "bk_outside", "cell 2 lies outside the 1x2 grid"},
        {levels, "bk_walled_off", "cannot reach each other"},
        {levels, "bk_through_hole", "cannot reach each other"},
        {index, "bk_kind", "the index gives board 2, the level text board 1"},
        {index, "bk_ghost", "missing from the level text"},
        {levels, "bk_not_indexed", "missing from the index"},
    };
    auto problems = LevelValidator::CheckPack(pack);
    // Has to be fatal, because the loop would otherwise index past the end of a shorter list.
    ASSERT_EQ(problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(problems[i].file, expected[i].file) << i;
        EXPECT_EQ(problems[i].levelId, expected[i].levelId) << i;
        EXPECT_NE(problems[i].reason.find(expected[i].fragment), std::string::npos) << problems[i].reason;
    }
}

TEST(LevelValidatorTest, ReachabilityHonoursWallsFromEitherSideOnBothKinds) {
    struct Case {
        const char* name;
        const char* level;
        bool sound;
    };
    // In "ed", edge 1 of square cell 0 and edge 3 of cell 1 are the same border, so a wall on
    // either side closes it. In the 2×2 case the way round is 0, 2, 3, 1; cells 2 and 3 have
    // colour 1, which does not stop colour 0 from passing.
    const Case cases[] = {
        {"square, open",
         R"({"row": 1, "col": 2, "iLC": [0], "cls": [{"id": 0, "aD": 1}, {"id": 1, "aD": 2}]})", true},
        {"square, wall on the far side", R"({"row": 1, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "aD": 1}, {"id": 1, "aD": 2, "ed": [3]}]})",
         false},
        {"square, a way round the wall", R"({"row": 2, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "aD": 1, "ed": [1]}, {"id": 1, "aD": 2}, {"id": 2, "iC0": 1}, {"id": 3, "iC0": 1}]})",
         true},
        // Hexagonal 1×2: cell 0 (even column) meets cell 1 across its edge 1, cell 1 across its edge 4.
        {"hexagonal, open", R"({"row": 1, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "cT": 1, "aD": 1}, {"id": 1, "cT": 1, "aD": 2}]})",
         true},
        {"hexagonal, wall on the far side", R"({"row": 1, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "cT": 1, "aD": 1}, {"id": 1, "cT": 1, "aD": 2, "ed": [4]}]})",
         false},
        {"hexagonal, wall elsewhere", R"({"row": 1, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "cT": 1, "aD": 1, "ed": [0, 2, 3]}, {"id": 1, "cT": 1, "aD": 2, "ed": [1, 5]}]})",
         true},
        {"dot on a hole", R"({"row": 1, "col": 2, "iLC": [0],
            "cls": [{"id": 0, "aD": 1}, {"id": 1, "aD": 2, "isL": true}]})",
         false},
    };
    for (const auto& c : cases) {
        auto reasons = LevelValidator::Check(Level(c.level));
        // The conditional keeps front() from being called on an empty list, which would be
        // undefined.
        EXPECT_EQ(reasons.empty(), c.sound) << c.name << (reasons.empty() ? "" : ": " + reasons.front());
    }
}

TEST(LevelValidatorTest, ColoursAreCheckedOnceAndMissingDotsAreReported) {
    // Colour 0 listed twice with no dots at all: one reason, not two.
    auto reasons = LevelValidator::Check(Level(R"({"row": 1, "col": 1, "iLC": [0, 0], "cls": [{"id": 0}]})"));
    // Fatal because the next line reads the first reason.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("0 Start and 0 End"), std::string::npos);
}
