#pragma once
// Rates how hard a level is by how far simple reasoning gets, independent of the SAT solver's
// internals (so improving the solver never reorders the shipped levels).
//
// Forced moves: a cell needs 1 step (a dot) or 2 (any other cell); when the steps still possible
// equal what it needs, it takes them all; when it has what it needs, it drops the rest; a taken step
// carries a colour across; a step between cells of different known colours is dropped. When forced
// moves stall, one step at a time is tried both ways: a choice that leads forced moves into a
// contradiction is ruled out (one-step look-ahead). Steps neither decides need real search.
//
//   score = 1000 × steps left open + 10 × look-ahead deductions + look-ahead rounds

#include <cstdint>
#include <utility>
#include <vector>

#include "level_gen/grid_board.h"

namespace GameComponents {

struct DifficultyReport {
    int openSteps = 0;       // steps undecided after look-ahead
    int lookAheadSteps = 0;  // steps decided by look-ahead
    int rounds = 0;          // look-ahead rounds that decided something
    int64_t Score() const { return 1000LL * openSteps + 10LL * lookAheadSteps + rounds; }
};

class DifficultyRater {
  public:
    // `taken` (optional) receives the steps the reasoning took, as cell pairs (smaller id first).
    static DifficultyReport Rate(const GridBoard& board, std::vector<std::pair<int, int>>* taken = nullptr);
};

}  // namespace GameComponents
