#include "level_gen/level_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>

#include "level_data/pack_files.h"
#include "level_gen/level_board.h"

namespace GameComponents {
namespace {

int CountWalledSteps(const GridBoard& b) {
    int walls = 0;
    for (int c = 0; c < b.CellCount(); ++c) {
        for (int e = 0; e < b.EdgeCount(); ++e) {
            const int n = b.Neighbour(c, e);
            if (n > c && b.IsOpen(c) && b.IsOpen(n) && !b.CanStep(c, e)) ++walls;
        }
    }
    return walls;
}

struct PropertyCase {
    const char* name;
    GeneratorOptions options;
    int count;
};

class LevelGeneratorProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(LevelGeneratorProperties, EveryLevelIsUniqueFullAndWellFormed) {
    const PropertyCase& c = GetParam();
    const LevelGenerator gen(c.options);
    const auto made = gen.GenerateMany(c.count, 17, 2);
    const int minLine = gen.Options().minLineCells;
    for (int i = 0; i < c.count; ++i) {
        ASSERT_TRUE(made[i].has_value()) << "level " << i;
        const GeneratedLevel& level = *made[i];
        const GridBoard& b = level.board;
        EXPECT_EQ(b.Kind(), c.options.kind);
        EXPECT_EQ(b.Cols(), c.options.cols);
        EXPECT_EQ(b.Rows(), c.options.rows);
        EXPECT_EQ(b.CellCount() - b.OpenCellCount(), c.options.holes);
        EXPECT_EQ(CountWalledSteps(b), c.options.walls);
        // A fresh solve proves the level unique and finds the generator's own lines.
        const SolveResult r = LevelSolver().Solve(b, 2);
        ASSERT_EQ(r.verdict, SolveVerdict::Unique) << "level " << i;
        EXPECT_EQ(r.solutions[0], level.paths);
        EXPECT_TRUE(LevelSolver::IsSolution(b, level.paths));
        const int colors = static_cast<int>(level.paths.size());
        EXPECT_GE(colors, gen.Options().minColors);
        EXPECT_LE(colors, gen.Options().maxColors);
        int previousStart = -1;
        for (int k = 0; k < colors; ++k) {
            const auto& line = level.paths[k];
            EXPECT_GE(static_cast<int>(line.size()), minLine);
            // Colours are numbered by the reading order of their start dots.
            EXPECT_GT(line.front(), previousStart);
            previousStart = line.front();
            EXPECT_EQ(b.DotKind(line.front()), GridBoard::kDotStart);
            EXPECT_EQ(b.DotKind(line.back()), GridBoard::kDotEnd);
        }
    }
}

GeneratorOptions Options(GridKind kind, int size, int walls = 0, int holes = 0) {
    GeneratorOptions o;
    o.kind = kind;
    o.cols = size;
    o.rows = size;
    o.walls = walls;
    o.holes = holes;
    return o;
}

// Taking the other solutions to rule out from redraws of a few cells must keep every level unique.
GeneratorOptions WithLocalRedraws(GeneratorOptions o) {
    o.redraws = Redraws::All;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LevelGeneratorProperties,
    ::testing::Values(PropertyCase{"square4", Options(GridKind::Square, 4), 6},
                      PropertyCase{"square9redraws", WithLocalRedraws(Options(GridKind::Square, 9)), 6},
                      PropertyCase{"hex8redraws", WithLocalRedraws(Options(GridKind::Hexa, 8)), 4},
                      PropertyCase{"walls10redraws", WithLocalRedraws(Options(GridKind::Square, 10, 6)), 3},
                      PropertyCase{"square7", Options(GridKind::Square, 7), 6},
                      PropertyCase{"hex5", Options(GridKind::Hexa, 5), 4},
                      PropertyCase{"walls7", Options(GridKind::Square, 7, 5), 4},
                      PropertyCase{"holes7", Options(GridKind::Square, 7, 0, 4), 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelGeneratorTest, SameSeedSameLevelWhateverTheThreadCount) {
    const LevelGenerator gen(Options(GridKind::Square, 6, 2, 1));
    const auto one = gen.GenerateMany(6, 99, 1);
    const auto three = gen.GenerateMany(6, 99, 3);
    std::set<SolutionPaths> distinct;
    for (size_t i = 0; i < one.size(); ++i) {
        ASSERT_TRUE(one[i] && three[i]);
        EXPECT_EQ(one[i]->board, three[i]->board);
        EXPECT_EQ(one[i]->paths, three[i]->paths);
        EXPECT_EQ(one[i]->difficulty, three[i]->difficulty);
        distinct.insert(one[i]->paths);
    }
    EXPECT_EQ(distinct.size(), one.size()) << "different seeds should give different levels";
}

TEST(LevelGeneratorTest, ACancelFlagGivesUpOnlyOnceRaised) {
    const LevelGenerator gen(Options(GridKind::Square, 8, 0, 0));
    std::atomic<bool> cancel{false};
    for (uint64_t seed : {3u, 4u}) {
        const auto plain = gen.Generate(seed);
        const auto watched = gen.Generate(seed, &cancel);
        ASSERT_TRUE(plain && watched) << seed;
        EXPECT_EQ(plain->board, watched->board) << "a lowered flag changes nothing: " << seed;
        EXPECT_EQ(plain->paths, watched->paths) << seed;
    }
    cancel = true;
    EXPECT_FALSE(gen.Generate(3, &cancel).has_value());
}

// A join is refused when the fresh solver's conflict budget runs out, and the levels depend on it.
// The joins' own solver, which learns from one question to the next, must not accept what the
// budget refused. A small budget makes the fresh solver run out on these seeds.
TEST(LevelGeneratorTest, TheJoinsSolverKeepsTheLevelsOfTheConflictBudget) {
    GeneratorOptions o;
    o.cols = o.rows = 9;
    o.shiftBudget = 20;
    bool budgetMatters = false;
    for (uint64_t seed : {2u, 7u}) {
        SCOPED_TRACE(seed);
        o.redraws = Redraws::None;
        o.conflictLimit = -1;
        const auto unlimited = LevelGenerator(o).Generate(seed);
        o.conflictLimit = 300;
        const auto plain = LevelGenerator(o).Generate(seed);
        o.redraws = Redraws::Joins;
        const auto joined = LevelGenerator(o).Generate(seed);
        ASSERT_TRUE(unlimited && plain && joined);
        budgetMatters = budgetMatters || unlimited->paths != plain->paths;
        EXPECT_EQ(joined->board, plain->board);
        EXPECT_EQ(joined->paths, plain->paths);
    }
    EXPECT_TRUE(budgetMatters) << "the budget no longer changes these levels: the test shows nothing";
}

TEST(LevelGeneratorTest, ShippedBoardsComeBackFromTheirSeeds) {
    // The content script makes each shipped board from a fixed seed (pack id * 100 + page) with 20
    // line-end moves; the generator must still make exactly those levels, or the packs would change
    // under the players' results when the content is made again.
    struct Case {
        const char* pack;
        int page;
        GridKind kind;
        int size;
        int walls;
        uint64_t seed;
        bool solverAlone;  // also made asking the solver alone (slow on large boards)
    };
    const Case cases[] = {{"classic_1", 0, GridKind::Square, 5, 0, 10100, true},
                          {"hex_1", 1, GridKind::Hexa, 6, 0, 12101, true},
                          {"large_1", 1, GridKind::Square, 11, 3, 11101, false}};
    for (const auto& c : cases) {
        const std::string root = std::string(PIPEWORK_SOURCE_DIR) + "/assets/packs/" + c.pack;
        GameComponents::PackFiles pack;
        std::string error;
        ASSERT_TRUE(GameComponents::PackFiles::Load(root + ".txt", root + ".json", 0, pack, error)) << error;
        std::multiset<std::vector<SolutionPaths::value_type>> shipped;
        const std::string prefix = std::string(c.pack) + "-" + std::to_string(c.page) + "-";
        for (const auto& level : pack.levels) {
            if (level.id.rfind(prefix, 0) != 0) continue;
            SolutionPaths lines = LevelBoard::DerivedLines(level);
            for (auto& line : lines) {
                if (line.front() > line.back()) std::reverse(line.begin(), line.end());
            }
            std::sort(lines.begin(), lines.end());
            shipped.insert(lines);
        }
        ASSERT_FALSE(shipped.empty()) << prefix;
        // Refusing joins by redraws must not change a level; asking the solver alone is the check.
        for (const Redraws redraws : {Redraws::Joins, Redraws::None}) {
            if (redraws == Redraws::None && !c.solverAlone) continue;
            GeneratorOptions o = Options(c.kind, c.size, c.walls);
            o.shiftBudget = 20;
            o.redraws = redraws;
            const auto made = LevelGenerator(o).GenerateMany(static_cast<int>(shipped.size()), c.seed, 4);
            std::multiset<std::vector<SolutionPaths::value_type>> regenerated;
            for (const auto& level : made) {
                ASSERT_TRUE(level.has_value());
                SolutionPaths lines = level->paths;
                std::sort(lines.begin(), lines.end());
                regenerated.insert(lines);
            }
            EXPECT_EQ(regenerated, shipped) << prefix << " redraws " << static_cast<int>(redraws);
        }
    }
}

}  // namespace
}  // namespace GameComponents
