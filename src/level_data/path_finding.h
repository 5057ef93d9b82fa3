#pragma once
// PathFinding: the shortest path between two cells over a given list of cells, using the grid
// neighbour relation. A step along the start cell's own row or column costs 1, any other step 2,
// so paths prefer to run straight from the start first. Equal-cost alternatives lose to the cell
// settled first (the one earlier in the list). Walls play no part here.
//
// Cells are settled in the order of the simple quadratic form (lowest cost first, list order on equal
// cost), kept in a heap so that a search over a whole board stays cheap enough for every pen move.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "level_data/level_cell.h"

namespace GameComponents {

class PathFinding {
  public:
    static constexpr int COST_NEAR_CELL = 1;
    static constexpr int COST_INFINITY = 9999;
    static constexpr int noneCellId = -1;

    // Cells from idFrom to idTo, both included, or empty when there is no path (or idFrom == idTo).
    // `cells` must contain both; with duplicate ids the first cell of an id stands for it.
    std::vector<const LevelCell*> GetPath(const std::vector<const LevelCell*>& cells, int idFrom, int idTo);

    int CostOf2Node(const LevelCell& cell1, const LevelCell& cell2) const;
    bool isSameRowOrColWithStartCell(const LevelCell& cell1, const LevelCell& cell2) const;
    const LevelCell* NewCurrentNode(const std::vector<const LevelCell*>& cells) const;

    // When false, a search leaves the working tables below empty and stops as soon as the target is
    // settled (its path is final then): the same path, for callers that only want the path.
    bool keepWorkingTables = true;

    // Working tables of the latest search.
    std::unordered_map<int, int> costNode;
    std::unordered_map<int, int> pathsNode;
    std::vector<int> passedNode;
    const LevelCell* startCell = nullptr;
    const LevelCell* currentNode = nullptr;
    int idNodeFrom = noneCellId;

  private:
    void AssignSlots(const std::vector<const LevelCell*>& cells);
    int SlotOf(int id) const;
    void PublishTables();
    std::vector<const LevelCell*> FollowLinks(std::size_t cellCount, int idFrom, int idTo, int toSlot) const;

    std::unordered_set<int> passedSet_;
    // Per-search scratch, kept between searches to avoid allocations.
    std::unordered_map<int, int> slotOfId_;
    std::vector<int> denseSlot_;
    std::vector<const LevelCell*> slotCells_;
    std::vector<int> cost_;
    std::vector<int> prev_;
    std::vector<unsigned char> settled_;
    int minId_ = 0;
    int maxId_ = -1;
    bool dense_ = false;
};

}  // namespace GameComponents
