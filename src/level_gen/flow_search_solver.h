#pragma once
// Decides whether a board has no, exactly one, or several solutions by a direct search over the
// lines, under the same rule as LevelSolver (see level_solver.h): every open cell lies on exactly one
// line, each colour's line is a simple path from its start dot to its end dot stepping between
// neighbours not separated by a wall, a line may run alongside itself, and two solutions differ when
// any colour's line differs as a cell sequence.
//
// Every colour grows from both of its dots. A state is the set of partial lines; at each node the
// search picks the line end with the fewest possible next steps and tries each of them. Each
// solution is reached by exactly one branch (the choice of the end to grow depends on the state only
// and each step is one cell of that solution), so counting leaves counts solutions. Before a node is
// expanded it is checked, and dropped when it cannot be completed:
//   - every empty cell needs two ways on (empty neighbours or line ends); a cell with exactly two
//     ways forces the line ends among them to step into it;
//   - each region of empty cells must be touched by both ends of some unfinished colour (or nobody
//     could fill it), and both ends of each unfinished colour must touch a common region (or be
//     neighbours);
//   - a step is only tried when it keeps the line's two ends connected through empty cells.
// A node budget and a time budget give Unknown, never a guess. Memory is linear in the board size
// and the search keeps its own stack, so large boards do not exhaust the call stack.

#include <cstdint>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class FlowSearchSolver {
  public:
    // nodeLimit < 0 and seconds <= 0: no limit.
    explicit FlowSearchSolver(int64_t nodeLimit = -1, double seconds = 0)
        : nodeLimit_(nodeLimit), seconds_(seconds) {}

    // Finds up to `maxSolutions` solutions (at least 1); the verdict means what it does for
    // LevelSolver::Solve (with maxSolutions == 1 a found solution gives Unknown: nothing more was
    // looked for). stats.conflicts holds the number of search nodes.
    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;

    // Whether `intended` is the only solution: Unique, Multiple with another one in solutions[0],
    // Unknown on a limit, None when `intended` is not a solution of the board.
    SolveResult CheckOnly(const GridBoard& board, const SolutionPaths& intended) const;

    // Counts solutions up to `limit`; -1 when a budget ran out first.
    int Count(const GridBoard& board, int limit) const;

  private:
    int64_t nodeLimit_;
    double seconds_;
};

}  // namespace GameComponents
