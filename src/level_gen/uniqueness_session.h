#pragma once
// Answers "is this the only solution?" for a series of boards that share their cells and walls but
// place their dots differently, as the generator asks while it joins lines and moves line ends.
// One CaDiCaL solver serves the whole series and keeps what it learned from one question to the
// next: whether a cell is a dot, and the colour code of each dot, are assumptions of each call,
// and each call's "not the intended lines" clause is switched on by an assumption of its own and
// retired afterwards. The answers are exact, so they are those of LevelSolver::CheckOnly; only the
// other solution returned with Multiple may differ.
//
// The encoding is LevelSolver's with the dots left open: per cell a variable "is a dot", which
// makes it use exactly one step instead of two, and per cell its colour's binary code. Loop cuts
// ("some step leaves the set, or a cell of the set is a dot") hold for every placement of dots, so
// they stay for the whole series.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace CaDiCaL {
class Solver;
}

namespace GameComponents {

struct StepGraph;

class UniquenessSession {
  public:
    // `shape`: the cells and walls of every board asked about; `maxColors`: the most colours a
    // board of the series has. conflictLimit < 0: none, else per SAT call, as LevelSolver's.
    UniquenessSession(const GridBoard& shape, int maxColors, int64_t conflictLimit = -1);
    ~UniquenessSession();
    UniquenessSession(const UniquenessSession&) = delete;
    UniquenessSession& operator=(const UniquenessSession&) = delete;

    // LevelSolver::CheckOnly's answer. A board whose cells or walls differ from the shape, or with
    // more colours than the session codes, is answered by a fresh LevelSolver.
    SolveResult CheckOnly(const GridBoard& board, const SolutionPaths& intended);

    // The same question about a board made from a unique one by one move, asked more narrowly:
    // true when `lines` are the board's only solution, false when it has another, nullopt when the
    // budget ran out first (or the board does not fit the session). Only for a `before` board whose
    // intended lines are its only solution.
    //
    // A join: `joined` is `before` with its lines ending at the neighbours `ea` and `eb` joined
    // into one (the step between them added, the two dots gone).
    std::optional<bool> UniqueAfterJoin(const GridBoard& before, const GridBoard& joined,
                                        const SolutionPaths& lines, int ea, int eb);
    // A line-end move: `moved` is the unique board with the end cell `cell` of one line handed to
    // the touching end `end` of another (which `cell` now ends).
    std::optional<bool> UniqueAfterEndMove(const GridBoard& moved, const SolutionPaths& lines, int end,
                                           int cell);

  private:
    bool SameShape(const GridBoard& board) const;
    int EdgeVar(int edge) const { return edge + 1; }
    int DotVar(int compact) const;
    int ColorVar(int compact, int bit) const;
    void Build();
    void AddCut(const std::vector<int>& set);
    // 1: the model is a solution (in `paths`); 0: loops were cut, solve again.
    int ReadModel(const GridBoard& board, SolutionPaths& paths);
    // Starts the next search from these lines.
    void SetPhases(const GridBoard& board, const SolutionPaths& lines);
    // Assumes the board's dots: which cells are dots, and each dot's colour code.
    void AssumeDots(const GridBoard& board);
    // Whether the board has a solution in which no line of colour `color` steps between `from` and
    // `to` (any solution when from < 0): nullopt when the call's budget ran out first or the board
    // does not fit the session. The search starts from `near` (lines of a board of the series).
    std::optional<bool> Solvable(const GridBoard& board, int from, int to, int color,
                                 const SolutionPaths& near);

    GridBoard shape_;
    int64_t conflictLimit_;
    int bits_ = 1;
    std::unique_ptr<StepGraph> g_;  // the shape's open cells and steps
    std::unique_ptr<CaDiCaL::Solver> sat_;
    int nextVar_ = 0;
};

}  // namespace GameComponents
