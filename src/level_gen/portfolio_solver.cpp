#include "level_gen/portfolio_solver.h"

#include <algorithm>
#include <chrono>

#include "level_gen/frontier_solver.h"
#include "level_gen/step_solver.h"

namespace Packs {

namespace {

// The step search settles tight boards and hand-made ones with long lines in a few hundred
// decisions, or not soon: a few milliseconds of it, no more. The frontier sweep leads only on
// narrow boards (the frontier is the shorter side), with some tens of milliseconds.
constexpr int64_t kStepDecisions = 2000;
constexpr int64_t kFrontierStates = 100000;
constexpr int kNarrowSide = 8;
// The SAT encoding of a larger board would take gigabytes; such boards stay with the step search.
constexpr int kSatCells = 250 * 250;

bool Answered(const SolveResult& r, int maxSolutions) {
    return r.verdict != SolveVerdict::Unknown || static_cast<int>(r.solutions.size()) >= maxSolutions;
}

}  // namespace

SolveResult PortfolioSolver::Solve(const GridBoard& board, int maxSolutions) const {
    maxSolutions = std::max(1, maxSolutions);
    const auto start = std::chrono::steady_clock::now();
    auto left = [&] {
        if (seconds_ <= 0) return 0.0;
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return std::max(1e-3, seconds_ - spent);
    };
    SolveResult r = StepSolver(kStepDecisions, seconds_).Solve(board, maxSolutions);
    if (Answered(r, maxSolutions)) return r;
    if (std::min(board.Cols(), board.Rows()) <= kNarrowSide) {
        r = FrontierSolver(kFrontierStates, left()).Solve(board, maxSolutions);
        if (Answered(r, maxSolutions)) return r;
    }
    if (seconds_ > 0 && left() <= 1e-3) return r;
    if (board.CellCount() > kSatCells) return StepSolver(-1, left()).Solve(board, maxSolutions);
    LevelSolver sat;
    sat.SetTimeLimit(left());
    return sat.Solve(board, maxSolutions);
}

}  // namespace Packs
