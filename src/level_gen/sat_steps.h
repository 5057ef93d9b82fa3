#pragma once
// What the SAT encodings of boards share (LevelSolver's and UniquenessSession's), inside the
// level_gen library: the board's open cells and the steps between them in the order both number
// their step variables, the smallest loops they cut up front, the reading of a model's steps
// into lines and loops, and a counter of the solver's conflicts.

#include <cadical.hpp>

#include <cstdint>
#include <utility>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

struct StepGraph {
    // Steps are numbered by cell, then direction, each once from its smaller cell.
    explicit StepGraph(const GridBoard& board);

    int Other(int edge, int cell) const {
        return edges[edge].first == cell ? edges[edge].second : edges[edge].first;
    }
    // The step between two neighbours, -1 when there is none.
    int EdgeBetween(const GridBoard& board, int a, int b) const;
    // The steps that leave `set` from its cells, in the order of the cells and their steps.
    std::vector<int> Leaving(const std::vector<int>& set) const;
    // The cell sets of the smallest loops (a 2×2 block of square cells, a hexagonal triangle), each
    // once, in cell order; a set may hold locked cells.
    std::vector<std::vector<int>> SmallLoops(const GridBoard& board) const;
    // The lines that the `used` steps draw from the start dots of `board` (per colour) and the cell
    // sets of the loops they close elsewhere.
    std::vector<std::vector<int>> Trace(const GridBoard& board, const std::vector<char>& used,
                                        SolutionPaths& paths) const;

    std::vector<int> compact;  // cell -> index among the open cells, -1 when locked
    std::vector<int> cells;    // the open cells
    std::vector<std::pair<int, int>> edges;
    std::vector<std::vector<int>> incident;  // per open cell: its steps
    std::vector<int> edgeIndex;              // cell * directions + direction -> step, -1 when none
    int directions = 0;
};

class ConflictCounter : public CaDiCaL::Learner {
  public:
    bool learning(int) override {
        ++count;
        return false;
    }
    void learn(int) override {}
    int64_t count = 0;
};

}  // namespace GameComponents
