#pragma once
// Decides a board with the exact solvers in turn, each with a budget, from the quickest on tight
// boards to the steadiest on large ones: the step search (a few milliseconds: tight boards and
// hand-made ones with long lines), the frontier sweep on narrow boards, then the SAT solver with the
// rest of the time (boards too large for its encoding stay with the step search). Every solver is
// exact, so the first answer that is not Unknown is the answer.

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace Packs {

class PortfolioSolver {
  public:
    // seconds <= 0: no limit (the SAT solver then runs until it answers).
    explicit PortfolioSolver(double seconds = 0) : seconds_(seconds) {}

    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;

  private:
    double seconds_;
};

}  // namespace Packs
