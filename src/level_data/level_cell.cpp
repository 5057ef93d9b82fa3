/*
 * Derives a cell's row and column from its id, works out the ids of its neighbours and answers
 * wall and step questions from them. Neighbour queries share one list, built on the first request
 * and kept until SetGridPosition runs again, so cellType has to be set before that first request.
 * CanStepBetween combines the neighbour lookup of one cell with the wall flags of both.
 */
#include "level_data/level_cell.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace GameComponents {

namespace {
struct Offset {
    int dr;
    int dc;
};
// Row and column steps in edge order: the position in a table is the edge index that edgesLock
// uses too.
constexpr Offset kSquare[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr Offset kHexOdd[6] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}};
constexpr Offset kHexEven[6] = {{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
}  // namespace

void LevelCell::SetGridPosition(int cellId, int levelRows, int levelCols) {
    id = cellId;
    rowLevel = levelRows;
    colLevel = levelCols;
    if (levelCols == 0) {
        rowIndex = 0;
        colIndex = cellId;
    } else {
        // In 64 bits: the id and counts come from level texts, and INT_MIN / -1 does not fit an int.
        const auto id64 = static_cast<std::int64_t>(cellId);
        // Ids count along the rows: id 7 with 3 columns gives row 2, column 1.
        rowIndex = static_cast<int>(id64 / levelCols);
        colIndex = static_cast<int>(id64 % levelCols);
    }
    nearCellIdsReady_ = false;
}

int LevelCell::EdgeCount() const {
    if (cellType == static_cast<int>(CellTypeMap::Square)) return 4;
    if (cellType == static_cast<int>(CellTypeMap::Hexa)) return 6;
    return 0;
}

const std::vector<int>& LevelCell::DictNearCellIds() const {
    if (nearCellIdsReady_) return nearCellIds_;
    nearCellIds_.clear();
    const Offset* table = nullptr;
    int n = 0;
    if (cellType == static_cast<int>(CellTypeMap::Square)) {
        table = kSquare;
        n = 4;
    } else if (cellType == static_cast<int>(CellTypeMap::Hexa)) {
        // The side neighbours of an odd column lie in the row above and its own row, those of an
        // even column in its own row and the row below. On a 3x3 board cell 4 (row 1, column 1)
        // gets 1, 2, 5, 7, 3, 0.
        table = (colIndex % 2 == 1) ? kHexOdd : kHexEven;
        n = 6;
    }
    for (int k = 0; k < n; ++k) {
        // 64-bit so that cells at the ends of int's range cannot overflow.
        const std::int64_t r = std::int64_t{rowIndex} + table[k].dr;
        const std::int64_t c = std::int64_t{colIndex} + table[k].dc;
        const bool onBoard =
            r >= 0 && r <= std::int64_t{rowLevel} - 1 && c >= 0 && c <= std::int64_t{colLevel} - 1;
        const std::int64_t near = r * colLevel + c;
        // An off-board edge still gets an entry, so that the list index stays equal to the edge
        // index.
        nearCellIds_.push_back(onBoard && near <= std::numeric_limits<int>::max() ? static_cast<int>(near)
                                                                                  : noneCellId);
    }
    nearCellIdsReady_ = true;
    return nearCellIds_;
}

int LevelCell::NearCellId(int edge) const {
    const auto& near = DictNearCellIds();
    if (edge < 0 || edge >= static_cast<int>(near.size())) return noneCellId;
    return near[static_cast<std::size_t>(edge)];
}

int LevelCell::EdgeTowards(int idCell) const {
    // noneCellId must be refused before the search, because off-board entries hold that same value
    // and would match.
    if (idCell == noneCellId || idCell == id) return -1;
    const auto& near = DictNearCellIds();
    for (std::size_t k = 0; k < near.size(); ++k)
        if (near[k] == idCell) return static_cast<int>(k);
    return -1;
}

bool LevelCell::IsNearWithCell(int idCell) const {
    return EdgeTowards(idCell) >= 0;
}

bool LevelCell::HasWallOnEdge(int indexEdge) const {
    return indexEdge >= 0 && indexEdge < static_cast<int>(edgesLock.size()) &&
           edgesLock[static_cast<std::size_t>(indexEdge)];
}

bool LevelCell::isInnerLockedEdge(int indexEdge) const {
    return HasWallOnEdge(indexEdge) &&
           std::find(edgeLocksInner.begin(), edgeLocksInner.end(), indexEdge) != edgeLocksInner.end();
}

void LevelCell::ReNormalize() {
    if (edgesLock.size() >= 2) return;
    edgesLock.assign(cellType == static_cast<int>(CellTypeMap::Hexa) ? 6 : 4, false);
}

bool CanStepBetween(const LevelCell& a, const LevelCell& b) {
    int edge = a.EdgeTowards(b.id);
    if (edge < 0) return false;
    if (a.HasWallOnEdge(edge)) return false;
    int n = a.EdgeCount();
    // On a hexagonal 3x3 board the step from cell 4 to cell 5 crosses edge 2 of cell 4, which is
    // edge 5 of cell 5.
    return !b.HasWallOnEdge(LevelCell::OppositeEdge(edge, n));
}

}  // namespace GameComponents
