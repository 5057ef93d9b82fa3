/*
 * Sorts a board size into a difficulty and looks up its word; sizes of zero or less count as Easy.
 * The size limits live in GetDifficult alone.
 */
#include "level_data/difficult_helper.h"

namespace GameComponents {

Difficult DifficultHelper::GetDifficult(int gridSize) {
    if (gridSize <= 5) return Difficult::Easy;
    if (gridSize <= 8) return Difficult::Medium;
    return Difficult::Hard;
}

std::string DifficultHelper::GetTextDifficult(int gridSize) const {
    const Difficult difficult = GetDifficult(gridSize);
    for (const auto& entry : listDifficultLocalizeData)
        if (entry.difficult == difficult) return entry.text.GetText();
    return std::string();
}

}  // namespace GameComponents
