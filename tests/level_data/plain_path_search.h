/*
 * Searches for a path between two cells and returns its working tables with it, so that
 * PathFinding can be compared on each of them. Costs and predecessors are first seeded from the
 * start cell, then cells are settled one by one, and last the predecessors are walked back from
 * the target. Ties go by list order, so the order of the input is part of the result.
 */
#pragma once
// The path search in its plain quadratic form, as the rule reads: every settling step scans the whole
// list for the unsettled cell of lowest cost. Kept as the yardstick for PathFinding in tests and
// benchmarks.

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "level_data/level_cell.h"
#include "level_data/path_finding.h"

namespace PlainPathSearch {

using GameComponents::LevelCell;
using GameComponents::PathFinding;

struct PlainSearch {
    std::unordered_map<int, int> costNode;
    std::unordered_map<int, int> pathsNode;
    std::vector<int> passedNode;
    // The cell picked next but not settled when the search stopped. Null when none was left, or
    // when the start or target is not in the list.
    const LevelCell* currentNode = nullptr;
    std::vector<const LevelCell*> path;
};

inline PlainSearch RunPlainSearch(const std::vector<const LevelCell*>& cells, int idFrom, int idTo) {
    PlainSearch out;
    std::unordered_set<int> passed;
    const LevelCell* start = nullptr;
    const LevelCell* target = nullptr;
    for (const LevelCell* c : cells) {
        if (!start && c->id == idFrom) start = c;
        if (!target && c->id == idTo) target = c;
    }
    if (!start || !target) return out;
    // With the start at (0, 0), the step (0, 1) to (0, 2) stays in its row and costs 1, while (0,
    // 2) to (1, 2) costs 2.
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
            // Seeded without asking cost, which would give 2 for a hexagonal neighbour off the
            // start's row and column.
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
                const int candidate = currentCost + cost(*current, *c);
                // Strictly less, so on equal cost the predecessor found first stays.
                if (candidate < out.costNode[c->id]) {
                    out.costNode[c->id] = candidate;
                    out.pathsNode[c->id] = current->id;
                }
            }
            if (passed.insert(current->id).second) out.passedNode.push_back(current->id);
            const LevelCell* best = nullptr;
            for (const LevelCell* c : cells) {
                if (passed.count(c->id)) continue;
                // Strictly less again: the earliest in the list wins a tie. Cells still at
                // COST_INFINITY are picked too once nothing cheaper is left.
                if (!best || out.costNode[c->id] < out.costNode[best->id]) best = c;
            }
            current = best;
            if (!current) break;
            // One cell stays unsettled: nine distinct cells give eight entries in passedNode.
            if (out.passedNode.size() >= cells.size() - 1) break;
        }
    }
    out.currentNode = current;
    std::unordered_map<int, const LevelCell*> first;
    for (const LevelCell* c : cells) first.emplace(c->id, c);
    std::vector<const LevelCell*> path{target};
    int id = idTo;
    std::size_t links = 0;
    while (links <= cells.size()) {
        auto it = out.pathsNode.find(id);
        if (it == out.pathsNode.end() || it->second == -1) break;
        id = it->second;
        path.push_back(first.at(id));
        ++links;
    }
    // No links means that source and target are the same or that the target was not reached; the
    // path then stays empty.
    if (links > 0 && id == idFrom) {
        std::reverse(path.begin(), path.end());
        out.path = path;
    }
    return out;
}

}  // namespace PlainPathSearch
