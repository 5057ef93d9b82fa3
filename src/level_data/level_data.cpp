/*
 * Finds cells by id and derives, for the listed colours, the cell ids of their solution lines. The
 * first line request computes all listed colours in one pass and stores the results, so cells and
 * idLineColors must be complete before it; later edits do not change the stored lines.
 */
#include "level_data/level_data.h"

#include "level_data/path_finding.h"

namespace GameComponents {

CellTypeMap LevelData::cellTypeMap() const {
    return cells.empty() ? CellTypeMap::Square : cells.front().cellTypeMap();
}

void LevelData::ReNormalize() {
    for (auto& cell : cells) cell.ReNormalize();
}

const LevelCell* LevelData::FindCell(int cellId) const {
    for (const auto& cell : cells)
        if (cell.id == cellId) return &cell;
    return nullptr;
}

LevelCell* LevelData::FindCell(int cellId) {
    for (auto& cell : cells)
        if (cell.id == cellId) return &cell;
    return nullptr;
}

const std::vector<int>& LevelData::GetLineCellIdsByColorIndex(int colorIndex) const {
    static const std::vector<int> kEmpty;
    // All lines are computed once; asking for an unlisted colour must not rebuild (and so move) the
    // lines already handed out.
    if (!linesComputed_) ComputeSolutionLines();
    auto it = mapLinesByColorIndex_.find(colorIndex);
    return it == mapLinesByColorIndex_.end() ? kEmpty : it->second;
}

void LevelData::ComputeSolutionLines() const {
    PathFinding pathFinding;
    for (int color : idLineColors) {
        // Cells of the colour in level order; a hole never belongs to a line, whatever colour it carries.
        std::vector<const LevelCell*> collected;
        for (const auto& cell : cells) {
            if (cell.isLocked) continue;
            // A bridge carries two colours and can be part of both lines; idColor1 of any other
            // cell is ignored.
            if (cell.idColor0 == color || (cell.isBridge && cell.idColor1 == color))
                collected.push_back(&cell);
        }
        std::vector<int> line;
        // Cells that already run from Start to End, each a neighbour of the one before, are taken
        // in level order without a search. Walls are not looked at in this test.
        bool chain = !collected.empty() && collected.front()->dotType() == DotType::Start &&
                     collected.back()->dotType() == DotType::End;
        for (std::size_t i = 1; chain && i < collected.size(); ++i)
            chain = collected[i]->IsNearWithCell(collected[i - 1]->id);
        if (chain) {
            for (const auto* cell : collected) line.push_back(cell->id);
        } else {
            const LevelCell* start = nullptr;
            const LevelCell* end = nullptr;
            for (const auto* cell : collected) {
                if (!start && cell->dotType() == DotType::Start) start = cell;
                if (!end && cell->dotType() == DotType::End) end = cell;
            }
            // Otherwise the path is searched among the cells of this colour, between its first
            // Start and first End. Without both dots the line stays empty but is still stored.
            if (start && end) {
                for (const auto* cell : pathFinding.GetPath(collected, start->id, end->id))
                    line.push_back(cell->id);
            }
        }
        mapLinesByColorIndex_[color] = std::move(line);
    }
    linesComputed_ = true;
}

}  // namespace GameComponents
