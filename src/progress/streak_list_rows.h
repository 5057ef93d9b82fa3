#pragma once
// StreakListRows: what the daily and weekly list screens show for the current period's entries:
// per entry its number text, result and kind of board, the one should-play entry (the first never
// won), and the count of entries not yet won (countLevelInTimeRange).

#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "line_engine/passed_enum.h"

namespace GameComponents {

class LevelScoreStore;

class StreakListRows {
  public:
    struct Row {
        int levelIndex = 0;
        std::string levelText;  // levelIndex + 1
        bool shouldPlay = false;
        PassedEnum result = PassedEnum::None;
        bool square = true;  // cellType 0
        LevelDataInfo entry;
    };

    static std::vector<Row> Build(const std::vector<LevelDataInfo>& entries, LevelScoreStore& scores);
    static int CountNotWon(const std::vector<Row>& rows);
};

}  // namespace GameComponents
