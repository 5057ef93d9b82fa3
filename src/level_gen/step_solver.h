#pragma once
// Decides whether a board has no, exactly one, or several solutions, under the same rule as
// LevelSolver (see level_solver.h), by deciding the steps between neighbouring cells one at a time.
//
// Each step between two open neighbours is used, unused or not decided yet. After every decision
// the rules a player would apply run until nothing changes: a cell whose used steps reach its count
// (one at a dot, two elsewhere) gives up its other steps, a cell with just enough steps left takes
// them all, a step may not close a piece of line on itself, and a step may not join two different
// colours. When nothing is forced, the search takes the cell with the fewest steps left and tries
// one of its steps used, then unused, so every solution is reached exactly once.

#include <atomic>
#include <cstdint>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class StepSolver {
  public:
    // nodeLimit < 0 and seconds <= 0: no limit.
    explicit StepSolver(int64_t nodeLimit = -1, double seconds = 0)
        : nodeLimit_(nodeLimit), seconds_(seconds) {}

    // Finds up to `maxSolutions` solutions (at least 1); the verdict means what it does for
    // LevelSolver::Solve. stats.conflicts holds the number of search decisions.
    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;
    // While *stop is true (set by another thread) a running solve gives up with Unknown soon.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
    SolveResult CheckOnly(const GridBoard& board, const SolutionPaths& intended) const;
    int Count(const GridBoard& board, int limit) const;

  private:
    int64_t nodeLimit_;
    double seconds_;
    const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace GameComponents
