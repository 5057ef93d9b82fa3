#include "level_gen/difficulty_rater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level_gen/level_generator.h"
#include "level_gen/text_puzzle.h"

namespace GameComponents {
namespace {

DifficultyReport RateText(const char* text) {
    TextPuzzle p;
    std::string error;
    EXPECT_TRUE(p.Parse(text, error)) << error;
    return DifficultyRater::Rate(p.Board());
}

TEST(DifficultyRaterTest, ForcedBoardsScoreZeroAndOpenOnesHigh) {
    EXPECT_EQ(RateText("a..a\n").Score(), 0);
    EXPECT_EQ(RateText("a.a\nb.b\n").Score(), 0);
    // Two snakes fit the corner-to-corner board: reasoning cannot decide between them.
    const DifficultyReport open = RateText("a..\n...\n..a\n");
    EXPECT_GT(open.openSteps, 0);
    EXPECT_GE(open.Score(), 1000);
}

// Reasoning only ever deduces: on unique levels every step it takes is a step of the solution, and
// when it leaves nothing open it has found the whole solution.
TEST(DifficultyRaterTest, TakesOnlyStepsOfTheUniqueSolution) {
    for (GridKind kind : {GridKind::Square, GridKind::Hexa}) {
        GeneratorOptions o;
        o.kind = kind;
        o.cols = 7;
        o.rows = 6;
        o.walls = kind == GridKind::Square ? 3 : 0;
        const auto made = LevelGenerator(o).GenerateMany(8, 3, 2);
        int scores = 0;
        std::set<int64_t> distinct;
        for (const auto& level : made) {
            ASSERT_TRUE(level);
            std::set<std::pair<int, int>> solution;
            for (const auto& line : level->paths) {
                for (size_t i = 1; i < line.size(); ++i) {
                    solution.insert({std::min(line[i - 1], line[i]), std::max(line[i - 1], line[i])});
                }
            }
            std::vector<std::pair<int, int>> taken;
            const DifficultyReport report = DifficultyRater::Rate(level->board, &taken);
            for (const auto& step : taken)
                EXPECT_TRUE(solution.count(step)) << step.first << "-" << step.second;
            if (report.openSteps == 0) {
                EXPECT_EQ(taken.size(), solution.size());
            }
            EXPECT_EQ(report.Score(), level->difficulty);
            distinct.insert(report.Score());
            ++scores;
        }
        EXPECT_EQ(scores, 8);
        EXPECT_GT(distinct.size(), 1u) << "the rating should tell levels apart";
    }
}

}  // namespace
}  // namespace GameComponents
