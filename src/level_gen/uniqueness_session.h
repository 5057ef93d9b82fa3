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
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace CaDiCaL {
class Solver;
}

namespace Packs {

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

  private:
    bool SameShape(const GridBoard& board) const;
    int EdgeVar(int edge) const { return edge + 1; }
    int DotVar(int compact) const;
    int ColorVar(int compact, int bit) const;
    void Build();
    void AddCut(const std::vector<int>& set);
    // 1: the model is a solution (in `paths`); 0: loops were cut, solve again.
    int ReadModel(const GridBoard& board, SolutionPaths& paths);

    GridBoard shape_;
    int64_t conflictLimit_;
    int bits_ = 1;
    std::unique_ptr<StepGraph> g_;  // the shape's open cells and steps
    std::unique_ptr<CaDiCaL::Solver> sat_;
    int nextVar_ = 0;
};

}  // namespace Packs
