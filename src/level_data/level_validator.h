#pragma once
// LevelValidator: the checks a shipped level must pass.
//
// Per level:
//   - every cell is square (0) or hexagonal (1);
//   - every colour of idLineColors has exactly one Start and one End dot;
//   - every dot's colour is listed in idLineColors;
//   - no two cells share an id, and every id lies on the row × col grid;
//   - the two dots of each colour reach each other over unlocked cells, through edges without walls.
// Per pack, in addition: the index and the level text list the same levels with the same board and
// cell kind, and no level id is used twice.

#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "level_data/pack_files.h"

namespace GameComponents {

struct LevelProblem {
    std::string file;  // the text the problem is in
    std::string levelId;
    std::string reason;
};

class LevelValidator {
  public:
    // The reasons the level is broken, in a fixed order; empty for a sound level.
    static std::vector<std::string> Check(const LevelData& level);
    // Every problem of the pack's levels and of its index.
    static std::vector<LevelProblem> CheckPack(const PackFiles& pack);
};

}  // namespace GameComponents
