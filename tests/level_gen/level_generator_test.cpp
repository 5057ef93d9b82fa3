#include "level_gen/level_generator.h"

#include <gtest/gtest.h>

#include <set>

namespace Packs {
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

INSTANTIATE_TEST_SUITE_P(Boards, LevelGeneratorProperties,
                         ::testing::Values(PropertyCase{"square4", Options(GridKind::Square, 4), 6},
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

}  // namespace
}  // namespace Packs
