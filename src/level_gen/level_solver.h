#pragma once
// Decides whether a board has no, exactly one, or several solutions.
//
// A solution gives every colour one line: a simple path of open cells from its start dot to its end
// dot, stepping only between neighbours not separated by a wall, such that the lines together hold
// every open cell exactly once. A line may run alongside itself. Two solutions are the same exactly
// when every colour's line visits the same cells in the same order; since a line's cells and its
// steps determine each other, this is the same as saying both use the same set of steps.
//
// The board is encoded for the CaDiCaL SAT solver: one variable per possible step (an edge between
// two open neighbours) and one per (cell, colour); a dot uses exactly one of its steps, any other
// cell exactly two; a used step joins cells of the same colour. Such an assignment is a set of
// lines joining the dot pairs plus, possibly, closed loops of dot-free cells. Loops are cut lazily:
// when a model holds a loop over a cell set S, the clause "some step leaves S" is added, which every
// real solution satisfies (the cells of S lie on lines that end at dots outside S). Found solutions
// are blocked by a clause over their steps, so the search goes on to the next one.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "level_gen/grid_board.h"

namespace GameComponents {

// How a cell's colour is encoded: one variable per colour with at most one true, the same without
// the at-most-one clauses (the steps imply them on every real line), or the colour's binary code.
enum class ColorEncoding { OneHot = 0, OneHotLight = 1, Binary = 2 };

enum class SolveVerdict { None = 0, Unique = 1, Multiple = 2, Unknown = 3 };

const char* ToString(SolveVerdict verdict);

using SolutionPaths = std::vector<std::vector<int>>;  // per colour: cell ids from start to end dot

struct SolveStats {
    int64_t conflicts = 0;  // learned clauses over all SAT calls
    int satCalls = 0;
    int loopCuts = 0;  // loop-cutting clauses added
};

struct SolveResult {
    SolveVerdict verdict = SolveVerdict::Unknown;
    std::vector<SolutionPaths> solutions;  // found solutions, at most the requested number
    SolveStats stats;
};

// The answer to "is `intended` the only solution?" from a search for up to two solutions of a board
// `intended` solves: Unique, Multiple with another solution in solutions[0], or Unknown.
SolveResult OtherThan(const SolveResult& upToTwo, const SolutionPaths& intended);

// The verdict of a search that found `found` solutions while looking for up to `wanted` of them;
// `stopped`: a budget ran out first. Looking for one, a found one proves nothing more (Unknown).
SolveVerdict VerdictOf(size_t found, int wanted, bool stopped);

// What the dedicated solvers' Count answers from a search for up to `limit` solutions: their
// number, or -1 when a budget ran out before it reached the limit.
int CountOf(const SolveResult& r, int limit);

// CheckOnly from a solver's Solve: None when `intended` does not solve the board, else the answer
// of OtherThan.
template <typename Solver>
SolveResult CheckOnlyBy(const Solver& solver, const GridBoard& board, const SolutionPaths& intended);

// A solve's wall-clock budget (seconds <= 0: none) and a stop flag another thread may set
// (optional): Expired() once either says so.
class SolveDeadline {
  public:
    SolveDeadline(double seconds, const std::atomic<bool>* stop)
        : stop_(stop), watched_(seconds > 0 || stop) {
        if (seconds > 0) {
            end_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
        }
    }
    // Whether there is anything to watch: without it Expired() is always false.
    bool Watched() const { return watched_; }
    bool Expired() const {
        // Without a time limit (only a stop flag, as the endless levels' cancel) no clock is read.
        return (stop_ && stop_->load(std::memory_order_relaxed)) ||
               (end_ != std::chrono::steady_clock::time_point::max() &&
                std::chrono::steady_clock::now() > end_);
    }

  private:
    const std::atomic<bool>* stop_;
    bool watched_;
    std::chrono::steady_clock::time_point end_ = std::chrono::steady_clock::time_point::max();
};

class LevelSolver {
  public:
    // conflictLimit < 0: no limit. With a limit the answer may be Unknown (never a guess).
    // phaseHints: after a solution is found (or given to CheckOnly), the search for the next one
    // starts from it; other solutions usually differ only locally.
    explicit LevelSolver(int64_t conflictLimit = -1, ColorEncoding encoding = ColorEncoding::Binary,
                         bool phaseHints = true)
        : conflictLimit_(conflictLimit), encoding_(encoding), phaseHints_(phaseHints) {}

    // Finds up to `maxSolutions` solutions (at least 1). The verdict is None, Unique (exactly one
    // exists), Multiple (at least two exist), or Unknown (a limit was reached first).
    SolveResult Solve(const GridBoard& board, int maxSolutions = 2) const;

    // Whether `intended` (a solution of the board) is the only one: Unique when no other exists,
    // Multiple with the other one in solutions[0], Unknown on a limit, None when `intended` is not
    // a solution of the board.
    SolveResult CheckOnly(const GridBoard& board, const SolutionPaths& intended) const;

    // Counts solutions up to `limit` (exact when the result is below the limit).
    int Count(const GridBoard& board, int limit) const;

    // Wall-clock budget per Solve/CheckOnly/Count call (seconds <= 0: none); reaching it gives Unknown.
    void SetTimeLimit(double seconds) { seconds_ = seconds; }
    // While *stop is true (set by another thread) a running solve gives up with Unknown soon.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
    // The value the search tries first for a step or colour bit it has not decided yet: true (the
    // default) or false. Either finds the same answers, each sooner on other boards.
    void SetFirstGuess(bool value) { firstGuess_ = value; }

    // Whether `paths` is a solution of the board under the rule above.
    static bool IsSolution(const GridBoard& board, const SolutionPaths& paths);

  private:
    SolveResult Run(const GridBoard& board, int maxSolutions, const SolutionPaths* exclude) const;
    int64_t conflictLimit_;
    ColorEncoding encoding_;
    bool phaseHints_;
    double seconds_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    bool firstGuess_ = true;
};

template <typename Solver>
SolveResult CheckOnlyBy(const Solver& solver, const GridBoard& board, const SolutionPaths& intended) {
    if (!LevelSolver::IsSolution(board, intended)) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    return OtherThan(solver.Solve(board, 2), intended);
}

}  // namespace GameComponents
