#pragma once
// LevelTextRenderer: a level drawn as plain text, square or hexagonal, for the tools and for reading
// levels in tests and reviews.
//
// Each colour has a letter (colour 0 is "a", 1 is "b", ...; "?" past "z"): a dot shows its colour in
// upper case, a cell of a solution line in lower case, a bridge cell both colours ("a+b"). "." is an
// open cell on no solution line, "%%%" a hole. Square boards draw walls as "|" and "---" and inner
// walls as ":" and "..."; hexagonal boards (odd columns half a cell higher) draw their edges with
// "_", "/" and "\", walls as "===" and "#", inner walls as "..." and ":".

#include <string>

#include "level_data/level_data.h"

namespace GameComponents {

class LevelTextRenderer {
  public:
    // The header line, the board and a legend of the colours with their solution lines.
    static std::string Render(const LevelData& level);
    // The board alone.
    static std::string RenderBoard(const LevelData& level);
    static char ColorLetter(int colorIndex);
    // Larger grids are not drawn (a level text may claim any size).
    static constexpr int kMaxSide = 500;
};

}  // namespace GameComponents
