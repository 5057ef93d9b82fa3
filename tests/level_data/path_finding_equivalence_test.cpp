// The path search settles cells in the order of the plain quadratic form. This test runs that form
// (plain_path_search.h: every step scans the whole list) side by side with PathFinding on
// many random cell lists, square and hexagonal, in shuffled order and with repeated cells, and
// compares the paths and every working table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "level_builder.h"
#include "level_data/path_finding.h"
#include "plain_path_search.h"

using namespace GameComponents;

namespace {

using PlainPathSearch::PlainSearch;
using PlainPathSearch::RunPlainSearch;

TEST(PathFindingEquivalenceTest, SameSettlingOrderTablesAndPathsAsThePlainForm) {
    std::mt19937 random(20261223);
    PathFinding finder;
    PathFinding pathOnly;
    pathOnly.keepWorkingTables = false;
    int found = 0;
    for (int cellType : {0, 1}) {
        const auto level = TestLevels::Grid(7, 8, cellType);
        for (int round = 0; round < 300; ++round) {
            std::vector<const LevelCell*> cells;
            const int keepPercent = 40 + static_cast<int>(random() % 61);
            for (const auto& c : level.cells)
                if (static_cast<int>(random() % 100) < keepPercent) cells.push_back(&c);
            if (cells.empty()) continue;
            if (round % 3 == 0) std::shuffle(cells.begin(), cells.end(), random);
            if (round % 5 == 0) cells.push_back(cells[random() % cells.size()]);  // a repeated cell
            const int from = cells[random() % cells.size()]->id;
            const int to = round % 7 == 0 ? from : cells[random() % cells.size()]->id;

            const PlainSearch expected = RunPlainSearch(cells, from, to);
            const auto path = finder.GetPath(cells, from, to);
            SCOPED_TRACE("type " + std::to_string(cellType) + " round " + std::to_string(round));
            ASSERT_EQ(TestLevels::Ids(path), TestLevels::Ids(expected.path));
            ASSERT_EQ(finder.passedNode, expected.passedNode);
            ASSERT_EQ(finder.costNode, expected.costNode);
            ASSERT_EQ(finder.pathsNode, expected.pathsNode);
            ASSERT_EQ(finder.currentNode ? finder.currentNode->id : -2,
                      expected.currentNode ? expected.currentNode->id : -2);
            // Without the tables the search may stop early; the path is the same.
            ASSERT_EQ(TestLevels::Ids(pathOnly.GetPath(cells, from, to)), TestLevels::Ids(expected.path));
            EXPECT_TRUE(pathOnly.costNode.empty());
            if (!path.empty()) ++found;
        }
    }
    EXPECT_GT(found, 100);  // the random lists do exercise real searches
}

}  // namespace
