#pragma once
// LevelData: one level (puzzle board) and its derived solution lines.
// LevelDataInfo: the light index entry of a level.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "level_data/level_cell.h"

namespace GameComponents {

struct LevelDataInfo {
    std::string id;
    int idPage = 0;
    int cellType = 0;
};

class LevelData {
  public:
    // Keys of a level object in the level text.
    static constexpr const char* idKey = "id";
    static constexpr const char* rowKey = "row";
    static constexpr const char* colKey = "col";
    static constexpr const char* idPageKey = "idP";
    static constexpr const char* idLineColorsKey = "iLC";
    static constexpr const char* cellsKey = "cls";

    std::string id;
    int row = 0;
    int col = 0;
    int idPage = 0;
    std::vector<int> idLineColors;
    std::vector<LevelCell> cells;
    int packId = 0;

    // The kind of the first cell (a level is all of one kind); Square for a level without cells.
    CellTypeMap cellTypeMap() const;

    // Normalises every cell's wall flags, in order.
    void ReNormalize();

    // Cell ids of the colour's solution line, start dot first. Lines of all colours are computed on the
    // first request and kept. Empty for a colour without a Start or End cell.
    const std::vector<int>& GetLineCellIdsByColorIndex(int colorIndex) const;
    const std::map<int, std::vector<int>>& mapLinesByColorIndex() const { return mapLinesByColorIndex_; }

    // First cell with this id, or nullptr.
    const LevelCell* FindCell(int cellId) const;
    LevelCell* FindCell(int cellId);

  private:
    void ComputeSolutionLines() const;
    mutable std::map<int, std::vector<int>> mapLinesByColorIndex_;
    mutable bool linesComputed_ = false;
};

}  // namespace GameComponents
