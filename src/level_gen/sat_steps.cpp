/*
 * Turns a board into a graph of its open cells and the steps between them, and reads a set of used
 * steps back as lines and leftover loops. The constructor fills the tables and the other methods
 * only read them, so a graph fits its board only while walls and locks stay as they were. Results
 * and step ends use board ids, while the per-cell step lists are indexed through `compact`.
 */
#include "level_gen/sat_steps.h"

#include <algorithm>

namespace GameComponents {

StepGraph::StepGraph(const GridBoard& board) : directions(board.EdgeCount()) {
    const int n = board.CellCount();
    compact.assign(static_cast<size_t>(n), -1);
    // This pass must finish before any step is made, because a step is also filed under its larger
    // cell. With cell 1 of four locked, cells is {0,2,3} and compact is {0,-1,1,2}.
    for (int cell = 0; cell < n; ++cell) {
        if (!board.IsOpen(cell)) continue;
        compact[cell] = static_cast<int>(cells.size());
        cells.push_back(cell);
    }
    incident.resize(cells.size());
    edgeIndex.assign(static_cast<size_t>(n) * static_cast<size_t>(directions), -1);
    for (int cell : cells) {
        for (int e = 0; e < directions; ++e) {
            const int other = board.Neighbour(cell, e);
            // Both ends meet the same pair, and only the smaller one records it. CanStep has to
            // refuse locked neighbours, since compact[other] serves as an index below.
            if (other == GridBoard::kNone || other < cell || !board.CanStep(cell, e)) continue;
            const int index = static_cast<int>(edges.size());
            edges.push_back({cell, other});
            incident[compact[cell]].push_back(index);
            incident[compact[other]].push_back(index);
            edgeIndex[cell * directions + e] = index;
            edgeIndex[other * directions + GridBoard::Opposite(e, directions)] = index;
        }
    }
}

// Gives -1 both for cells that do not touch and for neighbours with no step between them.
int StepGraph::EdgeBetween(const GridBoard& board, int a, int b) const {
    const int e = board.EdgeTowards(a, b);
    return e == GridBoard::kNone ? -1 : edgeIndex[a * directions + e];
}

// The set may hold open cells only. A step with both ends inside is skipped, so each result
// crosses the border.
std::vector<int> StepGraph::Leaving(const std::vector<int>& set) const {
    std::vector<int> out;
    for (int c : set) {
        for (int e : incident[compact[c]]) {
            if (std::find(set.begin(), set.end(), Other(e, c)) == set.end()) out.push_back(e);
        }
    }
    return out;
}

std::vector<std::vector<int>> StepGraph::SmallLoops(const GridBoard& board) const {
    std::vector<std::vector<int>> out;
    for (int cell : cells) {
        if (board.Kind() == GridKind::Square) {
            // The cell is the block's upper left corner, so each block turns up once; a diagonal
            // cell implies that the one below exists.
            const int right = board.Neighbour(cell, 1);
            const int down = board.Neighbour(cell, 2);
            const int diag = down == GridBoard::kNone ? GridBoard::kNone : board.Neighbour(down, 1);
            if (right != GridBoard::kNone && diag != GridBoard::kNone)
                out.push_back({cell, right, down, diag});
            continue;
        }
        // Each hexagonal triangle is found once from its cell with the smallest id.
        for (int e = 0; e < directions; ++e) {
            const int a = board.Neighbour(cell, e);
            const int b = board.Neighbour(cell, (e + 1) % directions);
            if (a == GridBoard::kNone || b == GridBoard::kNone || a < cell || b < cell) continue;
            out.push_back({cell, a, b});
        }
    }
    return out;
}

// Expects at most two used steps at a cell and one at a dot, as the walk follows the first it
// finds.
std::vector<std::vector<int>> StepGraph::Trace(const GridBoard& board, const std::vector<char>& used,
                                               SolutionPaths& paths) const {
    std::vector<char> seen(cells.size(), 0);
    paths.assign(static_cast<size_t>(board.ColorCount()), {});
    for (int cell : cells) {
        if (board.DotKind(cell) != GridBoard::kDotStart) continue;
        std::vector<int>& path = paths[board.DotColor(cell)];
        int prev = -1;
        int at = cell;
        while (true) {
            path.push_back(at);
            seen[compact[at]] = 1;
            int next = -1;
            for (int e : incident[compact[at]]) {
                if (used[e] && Other(e, at) != prev) {
                    next = Other(e, at);
                    break;
                }
            }
            // Stopping at a seen cell ends the walk even if the steps lead back into the line.
            if (next == -1 || seen[compact[next]]) break;
            prev = at;
            at = next;
        }
    }
    // Cells no walk reached are gathered by flood fill, in visiting order rather than around the
    // loop. An open cell without used steps forms a set of its own.
    std::vector<std::vector<int>> loops;
    for (size_t ci = 0; ci < cells.size(); ++ci) {
        if (seen[ci]) continue;
        std::vector<int>& loop = loops.emplace_back();
        std::vector<int> stack = {cells[ci]};
        seen[ci] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            loop.push_back(at);
            for (int e : incident[compact[at]]) {
                if (!used[e]) continue;
                const int other = Other(e, at);
                if (!seen[compact[other]]) {
                    seen[compact[other]] = 1;
                    stack.push_back(other);
                }
            }
        }
    }
    return loops;
}

}  // namespace GameComponents
