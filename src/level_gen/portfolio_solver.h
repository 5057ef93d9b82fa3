#pragma once
// Decides a board with the exact solvers at once, each on a thread of its own, and takes the first
// answer: the step search (tight boards and hand-made ones with long lines), the frontier sweep
// (boards whose shorter side is small, with a budget of states), and the SAT solver twice, trying
// true and false first (the steadiest on large boards; boards too large for its encoding are left
// to the others). The others are stopped as soon as one answers. Before any thread starts, the step
// search alone applies what the rules force, which settles some boards at once. Every solver is
// exact, so the verdict is the same whichever answers first; only which of several solutions come
// back may differ from run to run.

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class PortfolioSolver {
  public:
    // seconds <= 0: no limit (the solvers then run until one answers).
    explicit PortfolioSolver(double seconds = 0) : seconds_(seconds) {}

    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;

  private:
    double seconds_;
};

}  // namespace GameComponents
