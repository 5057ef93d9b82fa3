#pragma once
// DifficultHelper: turns a board size (the board title passes its column count) into a difficulty
// and its localised word.

#include <string>
#include <vector>

#include "core/text_localize_data.h"

namespace GameComponents {

enum class Difficult { Easy = 0, Medium = 1, Hard = 2 };

struct DifficultLocalizeData {
    Difficult difficult = Difficult::Easy;
    Packs::TextLocalizeData text;
};

class DifficultHelper {
  public:
    std::vector<DifficultLocalizeData> listDifficultLocalizeData;

    // Up to 5: Easy; 6 to 8: Medium; 9 or more: Hard.
    static Difficult GetDifficult(int gridSize);
    // The text of the first entry for that difficulty; the empty text when none matches.
    std::string GetTextDifficult(int gridSize) const;
};

}  // namespace GameComponents
