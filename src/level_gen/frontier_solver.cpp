#include "level_gen/frontier_solver.h"

#include "level_gen/flow_search_solver.h"

namespace Packs {

SolveResult FrontierSolver::Solve(const GridBoard& board, int maxSolutions) const {
    return FlowSearchSolver(stateLimit_, seconds_).Solve(board, maxSolutions);
}

SolveResult FrontierSolver::CheckOnly(const GridBoard& board, const SolutionPaths& intended) const {
    return FlowSearchSolver(stateLimit_, seconds_).CheckOnly(board, intended);
}

int FrontierSolver::Count(const GridBoard& board, int limit) const {
    return FlowSearchSolver(stateLimit_, seconds_).Count(board, limit);
}

}  // namespace Packs
