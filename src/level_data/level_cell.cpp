#include "level_data/level_cell.h"

#include <algorithm>

namespace GameComponents {

namespace {
struct Offset {
    int dr;
    int dc;
};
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
        rowIndex = cellId / levelCols;
        colIndex = cellId % levelCols;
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
        table = (colIndex % 2 == 1) ? kHexOdd : kHexEven;
        n = 6;
    }
    for (int k = 0; k < n; ++k) {
        int r = rowIndex + table[k].dr;
        int c = colIndex + table[k].dc;
        bool onBoard = r >= 0 && r <= rowLevel - 1 && c >= 0 && c <= colLevel - 1;
        nearCellIds_.push_back(onBoard ? r * colLevel + c : noneCellId);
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
    return !b.HasWallOnEdge(LevelCell::OppositeEdge(edge, n));
}

}  // namespace GameComponents
