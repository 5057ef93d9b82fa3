#pragma once
// Decides whether a board has no, exactly one, or several solutions, under the same rule as
// LevelSolver (see level_solver.h), by a sweep over the cells with merged states.
//
// The open cells are taken one by one in a fixed order (row by row along the board's shorter side).
// Taking a cell decides which of its steps towards later cells the lines use; its earlier steps were
// decided when those cells were taken, and the cell must end with exactly two used steps (one for a
// dot). What the cells taken so far leave to the rest of the board is the frontier: for each cell
// not yet taken that some line already reaches, whether it is full, or where the piece of line
// ending there leads (to a dot of a colour, or to another such cell). Two different pasts with the
// same frontier have the same futures, so each frontier is searched once and remembers how many
// solutions lie beyond it (counted up to the number asked for). A piece of line may not close on
// itself, a colour may only meet its own dot, every frontier cell must still be able to get its
// steps, on a square board the cells left must balance their ends' chessboard shades, and when
// every piece leads to a dot, the two pieces of each colour reached at both dots meet below the
// frontier directly, so two such meetings may not cross (the frontier is the edge of the cells not
// taken yet). A state budget and a time budget give Unknown, never a guess.

#include <atomic>
#include <cstdint>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class FrontierSolver {
  public:
    // stateLimit < 0 and seconds <= 0: no limit.
    explicit FrontierSolver(int64_t stateLimit = -1, double seconds = 0)
        : stateLimit_(stateLimit), seconds_(seconds) {}

    // Finds up to `maxSolutions` solutions (at least 1); the verdict means what it does for
    // LevelSolver::Solve (with maxSolutions == 1 a found solution gives Unknown: nothing more was
    // looked for). stats.conflicts holds the number of frontier states searched.
    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;

    // While *stop is true (set by another thread) a running solve gives up with Unknown soon.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }

    // Whether `intended` is the only solution: Unique, Multiple with another one in solutions[0],
    // Unknown on a limit, None when `intended` is not a solution of the board.
    SolveResult CheckOnly(const GridBoard& board, const SolutionPaths& intended) const;

    // Counts solutions up to `limit`; -1 when a budget ran out first.
    int Count(const GridBoard& board, int limit) const;

  private:
    int64_t stateLimit_;
    double seconds_;
    const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace GameComponents
