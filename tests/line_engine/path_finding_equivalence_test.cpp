// The path search settles cells in the order of the plain quadratic form. This test runs that form
// (written out below as it reads: every step scans the whole list) side by side with PathFinding on
// many random cell lists, square and hexagonal, in shuffled order and with repeated cells, and
// compares the paths and every working table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "level_builder.h"
#include "line_engine/path_finding.h"

using namespace GameComponents;

namespace {

// Holds the same tables as PathFinding under the same names, so the test can compare them one by
// one.
struct PlainSearch {
    std::unordered_map<int, int> costNode;
    std::unordered_map<int, int> pathsNode;
    std::vector<int> passedNode;
    const LevelCell* currentNode = nullptr;
    std::vector<const LevelCell*> path;
};

// Settles the cheapest open cell again and again, then walks the links back from the target. If
// either end is not in the list, the result stays empty.
PlainSearch RunPlainSearch(const std::vector<const LevelCell*>& cells, int idFrom, int idTo) {
    PlainSearch out;
    std::unordered_set<int> passed;
    const LevelCell* start = nullptr;
    const LevelCell* target = nullptr;
    for (const LevelCell* c : cells) {
        if (!start && c->id == idFrom) start = c;
        if (!target && c->id == idTo) target = c;
    }
    if (!start || !target) return out;
    // A step costs 1 when both cells lie in the start's row or both in its column, otherwise 2.
    // With the start in row 0, a step along row 0 costs 1, but a step along row 1 costs 2 unless
    // it follows the start's column.
    auto cost = [&](const LevelCell& a, const LevelCell& b) {
        if (!a.IsNearWithCell(b.id)) return PathFinding::COST_INFINITY;
        const bool row = a.rowIndex == start->rowIndex && b.rowIndex == start->rowIndex;
        const bool col = a.colIndex == start->colIndex && b.colIndex == start->colIndex;
        return row || col ? 1 : 2;
    };
    for (const LevelCell* c : cells) {
        if (c->id == idFrom) {
            out.costNode[c->id] = 0;
            out.pathsNode[c->id] = -1;
        } else if (start->IsNearWithCell(c->id)) {
            // Each neighbour of the start is seeded with 1, even a hexagonal one sharing neither
            // its row nor its column. The loop would offer 2 for that one, which is not lower, so
            // the seed stays.
            out.costNode[c->id] = 1;
            out.pathsNode[c->id] = idFrom;
        } else {
            out.costNode[c->id] = PathFinding::COST_INFINITY;
            out.pathsNode[c->id] = -1;
        }
    }
    const LevelCell* current = start;
    if (cells.size() >= 2) {
        while (current) {
            const int currentCost = out.costNode[current->id];
            for (const LevelCell* c : cells) {
                if (!current->IsNearWithCell(c->id)) continue;
                // Unreached cells get settled too, so COST_INFINITY must leave room for adding 2
                // without overflow. Their offers are never below it and create no links.
                const int candidate = currentCost + cost(*current, *c);
                if (candidate < out.costNode[c->id]) {
                    out.costNode[c->id] = candidate;
                    out.pathsNode[c->id] = current->id;
                }
            }
            if (passed.insert(current->id).second) out.passedNode.push_back(current->id);
            const LevelCell* best = nullptr;
            for (const LevelCell* c : cells) {
                if (passed.count(c->id)) continue;
                // The strict comparison lets the earliest cell in the list win a tie. Accepting
                // equal costs would change the settling order under test.
                if (!best || out.costNode[c->id] < out.costNode[best->id]) best = c;
            }
            current = best;
            if (!current) break;
            // Five different cells stop after four are settled, with the fifth left as current. If
            // one of the five entries is a repeat, all four ids get settled and current is already
            // null.
            if (out.passedNode.size() >= cells.size() - 1) break;
        }
    }
    out.currentNode = current;
    std::unordered_map<int, const LevelCell*> first;
    for (const LevelCell* c : cells) first.emplace(c->id, c);
    std::vector<const LevelCell*> path{target};
    int id = idTo;
    std::size_t links = 0;
    // The bound ends the walk even if the links were to form a loop.
    while (links <= cells.size()) {
        auto it = out.pathsNode.find(id);
        if (it == out.pathsNode.end() || it->second == -1) break;
        id = it->second;
        path.push_back(first.at(id));
        ++links;
    }
    // With equal ends there are no links, so the path is empty rather than a single cell.
    if (links > 0 && id == idFrom) {
        std::reverse(path.begin(), path.end());
        out.path = path;
    }
    return out;
}

TEST(PathFindingEquivalenceTest, SameSettlingOrderTablesAndPathsAsThePlainForm) {
    std::mt19937 random(20261223);
    // Shared by all rounds, so anything left over from an earlier search would show up as a
    // difference.
    PathFinding finder;
    int found = 0;
    for (int cellType : {0, 1}) {
        const auto level = TestLevels::Grid(7, 8, cellType);
        for (int round = 0; round < 300; ++round) {
            std::vector<const LevelCell*> cells;
            // Gives 40 to 100 percent, from sparse lists with unreachable targets to the full
            // grid.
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
            // A null current becomes -2, so null matches only null and no cell is dereferenced.
            ASSERT_EQ(finder.currentNode ? finder.currentNode->id : -2,
                      expected.currentNode ? expected.currentNode->id : -2);
            if (!path.empty()) ++found;
        }
    }
    EXPECT_GT(found, 100);  // the random lists do exercise real searches
}

}  // namespace
