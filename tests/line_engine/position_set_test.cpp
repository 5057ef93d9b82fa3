/*
 * Checks PositionSet against a plain search over the same positions. The first test fills random
 * lines, leaves one colour out and expects set and search to agree on 300 points a round. The
 * second pins down the empty set, the left-out colour and the tolerance with hand-picked points.
 */
#include "line_engine/position_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/board_position.h"

using namespace GameComponents;
using Packs::Vector2;

namespace {

bool Walk(const LineMap& lines, int except, Vector2 point) {
    for (const auto& e : lines) {
        if (e.colorIndex == except) continue;
        for (Vector2 p : e.line)
            if (Packs::IsSamePosition(p, point)) return true;
    }
    return false;
}

TEST(PositionSetTest, AnswersWhatAWalkOfEveryPositionAnswers) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coord(-12.0f, 12.0f);
    std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
    // One set serves all the rounds, so a build must drop what the round before left in it.
    PositionSet set;
    for (int round = 0; round < 40; ++round) {
        LineMap lines;
        for (int colour = 0; colour < 4; ++colour) {
            Line line;
            for (int i = 0; i < 30; ++i) {
                // Cell centres on a half-unit grid, so that queries land near bucket edges too.
                line.push_back(
                    {std::round(coord(random) * 2.0f) / 2.0f, std::round(coord(random) * 2.0f) / 2.0f});
            }
            if (round % 4 == 1) line.push_back({1.0e7f, -1.0e7f});  // far away: no grid, a walk
            if (round % 4 == 2) line.push_back({std::numeric_limits<float>::quiet_NaN(), 0.0f});
            lines.Set(colour, line);
        }
        // Runs through -1, 0, 1, 2, 3 and starts again, so each of the four colours gets left out
        // in turn.
        const int except = round % 5 - 1;  // -1 keeps every colour
        set.BuildFromLinesExcept(lines, except);
        for (int q = 0; q < 300; ++q) {
            // Picks from the left-out colour too; its positions must not be found unless another
            // line has them.
            const Line& source = lines[static_cast<std::size_t>(q % 4)].line;
            Vector2 point = source[static_cast<std::size_t>(q) % source.size()];
            // Shifts of up to 0.03 an axis can land on either side of the tolerance, which the
            // next test places between 0.015 and 0.025.
            if (q % 2 == 0) point = point + Vector2{jitter(random), jitter(random)};
            if (q % 7 == 0) point = {coord(random), coord(random)};
            ASSERT_EQ(set.ContainsSamePosition(point), Walk(lines, except, point))
                << "round " << round << " point " << point;
        }
    }
}

TEST(PositionSetTest, EmptyAndLeftOutColour) {
    PositionSet set;
    LineMap lines;
    set.BuildFromLinesExcept(lines, -1);
    EXPECT_FALSE(set.ContainsSamePosition({0.0f, 0.0f}));
    lines.Set(3, Line{{1.0f, -2.0f}});
    set.BuildFromLinesExcept(lines, 3);
    EXPECT_FALSE(set.ContainsSamePosition({1.0f, -2.0f}));
    set.BuildFromLinesExcept(lines, 0);
    EXPECT_TRUE(set.ContainsSamePosition({1.015f, -2.0f}));
    EXPECT_FALSE(set.ContainsSamePosition({1.025f, -2.0f}));
}

}  // namespace
