#pragma once
// PackTextParser: reads the two texts of a level pack.
//
// Index text: the whole text is trimmed and split at ","; every piece holding "|" is one entry
// "id|idPage[|cellType]" (id untrimmed; idPage and cellType trimmed decimal integers, cellType 0 when
// left out). Pieces without "|" are skipped, so a final comma is harmless.
//
// Level text: a JSON array of level objects
//   {"id": "...", "row": R, "col": C, "idP": page, "iLC": [colours], "cls": [cells]}
// and cell objects
//   {"id": n, "cT": 0|1, "ed": [wall edges], "edI": [inner wall edges], "aD": 0|1|2, "iC0": colour,
//    "isBr": bool, "ler": layer, "iC1": colour, "isBh": bool, "bHICL": cell, "bHIC": colour, "isL": bool}
// Every key may be left out (or be null) and then takes its default; "ler"/"iC1" are read only when
// "isBr" is true, "bHICL"/"bHIC" only when "isBh" is true. Integers may be JSON integers or decimal
// strings. Anything else (malformed JSON, a value of the wrong type, a number that is not an integer
// or does not fit) fails the whole text, with a reason naming the level and key.

#include <string>
#include <string_view>
#include <vector>

#include "level_data/level_data.h"

namespace GameComponents {

class PackTextParser {
  public:
    // An entry skipped because its idPage or cellType is not a decimal integer.
    struct IndexProblem {
        std::string id;      // the entry's level id
        std::string reason;  // names the whole entry
    };
    struct IndexResult {
        std::vector<LevelDataInfo> entries;
        std::vector<IndexProblem> problems;
    };
    static IndexResult ParseIndex(std::string_view text);

    struct LevelsResult {
        bool ok = false;
        std::vector<LevelData> levels;  // empty unless ok
        std::string error;              // why the text failed
    };
    // Builds one LevelData per element of the top array; every level gets `packId`.
    static LevelsResult ParseLevels(std::string_view text, int packId);

    // A decimal integer with optional sign and surrounding white space, within int's range.
    static bool ParseDecimal(std::string_view text, int& value);
};

}  // namespace GameComponents
