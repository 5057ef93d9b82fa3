/*
 * Builds one row per entry, in the same order, with results read at the time of the call, so a
 * later win shows only after another Build.
 */
#include "progress/streak_list_rows.h"

#include "progress/level_score_store.h"

namespace GameComponents {

std::vector<StreakListRows::Row> StreakListRows::Build(const std::vector<LevelDataInfo>& entries,
                                                       LevelScoreStore& scores) {
    std::vector<Row> rows;
    bool shouldPlayTaken = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Row row;
        row.levelIndex = static_cast<int>(i);
        row.levelText = std::to_string(i + 1);
        row.result = scores.GetLevelScore(entries[i].id);
        // Only the first unwon entry is marked: Passed, None, None marks the second row alone.
        // With everything won, no row is marked.
        if (row.result == PassedEnum::None && !shouldPlayTaken) {
            row.shouldPlay = true;
            shouldPlayTaken = true;
        }
        row.square = entries[i].cellType == 0;
        row.entry = entries[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

int StreakListRows::CountNotWon(const std::vector<Row>& rows) {
    int count = 0;
    for (const auto& row : rows) count += row.result == PassedEnum::None ? 1 : 0;
    return count;
}

}  // namespace GameComponents
