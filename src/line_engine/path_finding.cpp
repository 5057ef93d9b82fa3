/*
 * Finds the cheapest route between two cells of a given list with Dijkstra's algorithm, where
 * steps along the start cell's own row or column cost half as much as others. GetPath resets the
 * tables held as members, seeds them from the start, settles cells one by one, then walks the
 * predecessor links back from the target. The cost helpers read those members, so they depend on
 * the search in progress.
 */
#include "line_engine/path_finding.h"

#include <algorithm>

namespace GameComponents {

bool PathFinding::isSameRowOrColWithStartCell(const LevelCell& cell1, const LevelCell& cell2) const {
    if (!startCell) return false;
    bool sameRow = cell1.rowIndex == startCell->rowIndex && cell2.rowIndex == startCell->rowIndex;
    bool sameCol = cell1.colIndex == startCell->colIndex && cell2.colIndex == startCell->colIndex;
    return sameRow || sameCol;
}

// Both ends must lie on the start's row or the start's column for the single cost. From row 0,
// column 0 to row 2, column 1, going down, down, right costs 1+1+2=4 units, while right, down,
// down costs 1+2+2=5, so the route turns late.
int PathFinding::CostOf2Node(const LevelCell& cell1, const LevelCell& cell2) const {
    if (!cell1.IsNearWithCell(cell2.id)) return COST_INFINITY;
    return isSameRowOrColWithStartCell(cell1, cell2) ? COST_NEAR_CELL : COST_NEAR_CELL * 2;
}

const LevelCell* PathFinding::NewCurrentNode(const std::vector<const LevelCell*>& cells) const {
    const LevelCell* best = nullptr;
    int bestCost = 0;
    for (const LevelCell* cell : cells) {
        if (passedSet_.count(cell->id)) continue;
        int cost = costNode.at(cell->id);
        // The strict comparison leaves ties to the cell that comes first in the list, so list
        // order affects the chosen route.
        if (!best || cost < bestCost) {
            best = cell;
            bestCost = cost;
        }
    }
    return best;
}

std::vector<const LevelCell*> PathFinding::GetPath(const std::vector<const LevelCell*>& cells, int idFrom,
                                                   int idTo) {
    costNode.clear();
    pathsNode.clear();
    passedNode.clear();
    passedSet_.clear();
    idNodeFrom = idFrom;
    startCell = nullptr;
    currentNode = nullptr;

    std::unordered_map<int, const LevelCell*> firstById;
    // emplace keeps the first cell for a repeated id.
    for (const LevelCell* cell : cells) firstById.emplace(cell->id, cell);
    auto from = firstById.find(idFrom);
    auto to = firstById.find(idTo);
    if (from == firstById.end() || to == firstById.end()) return {};
    startCell = from->second;

    for (const LevelCell* cell : cells) {
        if (cell->id == idFrom) {
            costNode[cell->id] = 0;
            pathsNode[cell->id] = noneCellId;
        } else if (startCell->IsNearWithCell(cell->id)) {
            costNode[cell->id] = COST_NEAR_CELL;
            pathsNode[cell->id] = idFrom;
        } else {
            costNode[cell->id] = COST_INFINITY;
            pathsNode[cell->id] = noneCellId;
        }
    }

    currentNode = startCell;
    if (cells.size() >= 2) {
        while (currentNode) {
            const int currentCost = costNode[currentNode->id];
            for (const LevelCell* cell : cells) {
                if (!currentNode->IsNearWithCell(cell->id)) continue;
                int candidate = currentCost + CostOf2Node(*currentNode, *cell);
                if (candidate < costNode[cell->id]) {
                    costNode[cell->id] = candidate;
                    pathsNode[cell->id] = currentNode->id;
                }
            }
            if (passedSet_.insert(currentNode->id).second) passedNode.push_back(currentNode->id);
            currentNode = NewCurrentNode(cells);
            if (!currentNode) break;
            // The one cell left unsettled needs no expansion, since it could not shorten a route
            // to cells already settled.
            if (passedNode.size() >= cells.size() - 1) break;
        }
    }

    std::vector<const LevelCell*> path{to->second};
    int id = idTo;
    std::size_t links = 0;
    // Following links can never take more steps than there are cells; the bound guards bad tables.
    while (links <= cells.size()) {
        auto prev = pathsNode.find(id);
        if (prev == pathsNode.end() || prev->second == noneCellId) break;
        id = prev->second;
        path.push_back(firstById.at(id));
        ++links;
    }
    // An unreachable target has no link, and neither does a start equal to the target; both give
    // an empty path.
    if (links == 0 || id != idFrom) return {};
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace GameComponents
