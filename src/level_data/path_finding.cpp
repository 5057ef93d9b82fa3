/*
 * Finds a cheapest route between two cells with a Dijkstra-style search. GetPath first gives each
 * distinct id a slot, so costs, back links and settled flags can live in plain vectors that share
 * one index. It then settles cells from a heap, recording for each improved cell the id it was
 * reached from, and FollowLinks walks those ids back from the target. Step costs depend on
 * startCell, so that member has to be set before any cell is relaxed. The id-keyed tables are
 * filled only after the search, and NewCurrentNode reads nothing else.
 */
#include "level_data/path_finding.h"

#include <algorithm>
#include <queue>

namespace GameComponents {

// Both cells must lie on the same line through the start; one in its row and the other in its
// column do not count. Without a start cell the answer is false.
bool PathFinding::isSameRowOrColWithStartCell(const LevelCell& cell1, const LevelCell& cell2) const {
    if (!startCell) return false;
    bool sameRow = cell1.rowIndex == startCell->rowIndex && cell2.rowIndex == startCell->rowIndex;
    bool sameCol = cell1.colIndex == startCell->colIndex && cell2.colIndex == startCell->colIndex;
    return sameRow || sameCol;
}

// With the start at row 2, column 3, the step (2,4) to (2,5) costs 1, while (2,4) to (3,4) leaves
// the row and costs 2.
int PathFinding::CostOf2Node(const LevelCell& cell1, const LevelCell& cell2) const {
    if (!cell1.IsNearWithCell(cell2.id)) return COST_INFINITY;
    return isSameRowOrColWithStartCell(cell1, cell2) ? COST_NEAR_CELL : COST_NEAR_CELL * 2;
}

const LevelCell* PathFinding::NewCurrentNode(const std::vector<const LevelCell*>& cells) const {
    const LevelCell* best = nullptr;
    int bestCost = 0;
    for (const LevelCell* cell : cells) {
        if (passedSet_.count(cell->id)) continue;
        auto it = costNode.find(cell->id);
        if (it == costNode.end()) continue;
        // The strict comparison keeps the earlier cell on a tie: costs 2, 1, 1 select the second
        // cell.
        if (!best || it->second < bestCost) {
            best = cell;
            bestCost = it->second;
        }
    }
    return best;
}

void PathFinding::AssignSlots(const std::vector<const LevelCell*>& cells) {
    slotOfId_.clear();
    slotCells_.clear();
    minId_ = 0;
    // A maximum below the minimum marks an empty range, so the first cell sets both bounds. An
    // empty list keeps dense_ false and every lookup then returns -1.
    maxId_ = -1;
    for (const LevelCell* cell : cells) {
        if (maxId_ < minId_) {
            minId_ = maxId_ = cell->id;
        } else {
            minId_ = std::min(minId_, cell->id);
            maxId_ = std::max(maxId_, cell->id);
        }
    }
    // Grid ids are dense: a plain table unless the ids are spread far wider than the list.
    dense_ = maxId_ >= minId_ &&
             static_cast<long long>(maxId_) - minId_ < 4 * static_cast<long long>(cells.size()) + 64;
    // Ten cells allow a spread below 4 * 10 + 64 = 104: ids 0 to 90 get a table of 91 entries, ids
    // 0 to 200 use the map.
    if (dense_) denseSlot_.assign(static_cast<std::size_t>(maxId_ - minId_ + 1), -1);
    for (const LevelCell* cell : cells) {
        // SlotOf already depends on dense_ and the filled table here, so both must be ready before
        // this loop.
        if (SlotOf(cell->id) >= 0) continue;
        const int slot = static_cast<int>(slotCells_.size());
        if (dense_) {
            denseSlot_[static_cast<std::size_t>(cell->id - minId_)] = slot;
        } else {
            slotOfId_.emplace(cell->id, slot);
        }
        slotCells_.push_back(cell);
    }
}

int PathFinding::SlotOf(int id) const {
    if (dense_) {
        if (id < minId_ || id > maxId_) return -1;
        return denseSlot_[static_cast<std::size_t>(id - minId_)];
    }
    auto it = slotOfId_.find(id);
    return it == slotOfId_.end() ? -1 : it->second;
}

// The search settles cells one by one, always the unsettled cell of lowest cost, the first in list
// order on equal cost, and relaxes the neighbours of each settled cell; it stops when all but one
// cell are settled. Working on slots (the first list index of each id) with a heap ordered by
// (cost, slot) settles the cells in exactly that order without rescanning the list at every step.
std::vector<const LevelCell*> PathFinding::GetPath(const std::vector<const LevelCell*>& cells, int idFrom,
                                                   int idTo) {
    costNode.clear();
    pathsNode.clear();
    passedNode.clear();
    passedSet_.clear();
    idNodeFrom = idFrom;
    startCell = nullptr;
    currentNode = nullptr;

    AssignSlots(cells);
    const int fromSlot = SlotOf(idFrom);
    const int toSlot = SlotOf(idTo);
    // The tables were cleared above, so a missing id leaves no results of an earlier search
    // behind.
    if (fromSlot < 0 || toSlot < 0) return {};
    // This points at the caller's cell and stays set after the search, so the cell must outlive
    // later cost queries.
    startCell = slotCells_[static_cast<std::size_t>(fromSlot)];

    const std::size_t n = slotCells_.size();
    cost_.assign(n, COST_INFINITY);
    prev_.assign(n, noneCellId);
    settled_.assign(n, 0);
    using Key = std::pair<int, int>;  // (cost, slot)
    std::priority_queue<Key, std::vector<Key>, std::greater<Key>> open;
    for (std::size_t s = 0; s < n; ++s) {
        const LevelCell* cell = slotCells_[s];
        if (cell->id == idFrom) {
            cost_[s] = 0;
            open.push({0, static_cast<int>(s)});
        } else if (startCell->IsNearWithCell(cell->id)) {
            cost_[s] = COST_NEAR_CELL;
            prev_[s] = idFrom;
            open.push({COST_NEAR_CELL, static_cast<int>(s)});
        }
    }

    // The next cell to settle: the lowest (cost, slot) among unsettled cells; cells never reached keep
    // COST_INFINITY and come last, in slot order.
    std::size_t unreachedScan = 0;
    auto next = [&]() -> int {
        while (!open.empty()) {
            const Key top = open.top();
            open.pop();
            const auto s = static_cast<std::size_t>(top.second);
            // An improved cell is pushed again instead of updated in the heap. If its cost fell
            // from 4 to 3, the entry with 3 settles it and the one with 4 is dropped here.
            if (settled_[s] || top.first != cost_[s]) continue;
            return top.second;
        }
        while (unreachedScan < n && settled_[unreachedScan]) ++unreachedScan;
        return unreachedScan < n ? static_cast<int>(unreachedScan) : -1;
    };

    int current = fromSlot;
    // A single entry leaves nothing to settle, and the loop's stop test subtracts one from the
    // size.
    if (cells.size() >= 2) {
        while (current >= 0) {
            const LevelCell* cur = slotCells_[static_cast<std::size_t>(current)];
            const int currentCost = cost_[static_cast<std::size_t>(current)];
            for (int nearId : cur->DictNearCellIds()) {
                if (nearId == noneCellId || nearId == cur->id) continue;
                const int s = SlotOf(nearId);
                if (s < 0) continue;
                const auto us = static_cast<std::size_t>(s);
                const int candidate = currentCost + CostOf2Node(*cur, *slotCells_[us]);
                // Strictly lower, so on equal cost the earlier link stays. A pair that CostOf2Node
                // rejects gives at least COST_INFINITY and never passes.
                if (candidate < cost_[us]) {
                    cost_[us] = candidate;
                    prev_[us] = cur->id;
                    if (!settled_[us]) open.push({candidate, s});
                }
            }
            settled_[static_cast<std::size_t>(current)] = 1;
            if (!keepWorkingTables && current == toSlot) break;
            passedNode.push_back(cur->id);
            current = next();
            if (current < 0) break;
            // With five distinct cells this stops after four; the fifth becomes currentNode
            // without being relaxed. Duplicates make the slots fewer than the entries, and then
            // next() ends the loop with -1.
            if (passedNode.size() >= cells.size() - 1) break;
        }
    }
    currentNode = current >= 0 ? slotCells_[static_cast<std::size_t>(current)] : nullptr;

    if (!keepWorkingTables) {
        passedNode.clear();
        currentNode = nullptr;
    } else {
        PublishTables();
    }
    return FollowLinks(cells.size(), idFrom, idTo, toSlot);
}

// Unreached cells are published too, with COST_INFINITY and noneCellId.
void PathFinding::PublishTables() {
    const std::size_t n = slotCells_.size();
    costNode.reserve(n);
    pathsNode.reserve(n);
    for (std::size_t s = 0; s < n; ++s) {
        costNode.emplace(slotCells_[s]->id, cost_[s]);
        pathsNode.emplace(slotCells_[s]->id, prev_[s]);
    }
    passedSet_.insert(passedNode.begin(), passedNode.end());
}

std::vector<const LevelCell*> PathFinding::FollowLinks(std::size_t cellCount, int idFrom, int idTo,
                                                       int toSlot) const {
    // Built backwards: links 9 to 8 to 7 give 9, 8, 7, which is reversed at the end.
    std::vector<const LevelCell*> path{slotCells_[static_cast<std::size_t>(toSlot)]};
    int id = idTo;
    std::size_t links = 0;
    // Following links can never take more steps than there are cells; the bound guards bad tables.
    while (links <= cellCount) {
        const int s = SlotOf(id);
        if (s < 0) break;
        const int previous = prev_[static_cast<std::size_t>(s)];
        if (previous == noneCellId) break;
        id = previous;
        const int ps = SlotOf(id);
        if (ps < 0) break;
        path.push_back(slotCells_[static_cast<std::size_t>(ps)]);
        ++links;
    }
    // No links means the target was never reached or is the start itself; a chain ending elsewhere
    // is no path either.
    if (links == 0 || id != idFrom) return {};
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace GameComponents
