#pragma once
// Small helpers to build levels in tests.

#include <initializer_list>
#include <string>
#include <vector>

#include "level_data/level_data.h"

namespace TestLevels {

// A rows × cols level of plain cells of one kind (all unlocked, colour 0, no dots, normalised walls).
inline GameComponents::LevelData Grid(int rows, int cols, int cellType = 0) {
    GameComponents::LevelData level;
    level.id = "test";
    level.row = rows;
    level.col = cols;
    for (int id = 0; id < rows * cols; ++id) {
        GameComponents::LevelCell cell;
        cell.SetGridPosition(id, rows, cols);
        cell.cellType = cellType;
        level.cells.push_back(cell);
    }
    level.ReNormalize();
    return level;
}

inline std::vector<const GameComponents::LevelCell*> AllCells(const GameComponents::LevelData& level) {
    std::vector<const GameComponents::LevelCell*> out;
    for (const auto& c : level.cells) out.push_back(&c);
    return out;
}

inline std::vector<int> Ids(const std::vector<const GameComponents::LevelCell*>& cells) {
    std::vector<int> out;
    for (const auto* c : cells) out.push_back(c->id);
    return out;
}

}  // namespace TestLevels
