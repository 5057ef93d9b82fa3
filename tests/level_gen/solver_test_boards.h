/*
 * Gives solver tests repeatable boards and reference answers to compare with. RandomBoard draws
 * everything from one seeded generator, so equal arguments give equal boards. BruteForce finds
 * solutions by backtracking: Color opens a line at its start dot, Walk extends it, and reaching
 * the end dot calls Color for the next colour. Both share used_, and each undoes its own marks
 * before returning. A result smaller than the limit is the complete set.
 */
#pragma once
// Boards and an exhaustive solution counter shared by the solver tests.

#include <cstdint>
#include <set>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents::TestBoards {

// Exhaustive reference: every way to draw each colour's line as a simple path, colour by colour,
// keeping the tuples that cover every open cell.
class BruteForce {
  public:
    BruteForce(const GridBoard& board, size_t limit) : board_(board), limit_(limit) {
        const int k = board.ColorCount();
        start_.assign(k, -1);
        end_.assign(k, -1);
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            const int c = board.DotColor(cell);
            if (c == GridBoard::kNone) continue;
            (board.DotKind(cell) == GridBoard::kDotStart ? start_ : end_)[c] = cell;
        }
        used_.assign(board.CellCount(), 0);
        paths_.assign(k, {});
    }

    std::set<SolutionPaths> Run() {
        // This check must come first, because Color indexes used_ with start_, where a colour
        // without a start dot still holds -1. Unpaired dots give an empty set, just as an
        // unsolvable board does.
        if (board_.DotsArePaired()) Color(0);
        return found_;
    }

  private:
    void Color(int k) {
        // The limit is tested only here, so once it is reached Walk still tries its remaining
        // steps, but no new line is opened.
        if (found_.size() >= limit_) return;
        if (k == static_cast<int>(start_.size())) {
            for (int cell = 0; cell < board_.CellCount(); ++cell) {
                if (board_.IsOpen(cell) && !used_[cell]) return;
            }
            found_.insert(paths_);
            return;
        }
        used_[start_[k]] = 1;
        paths_[k] = {start_[k]};
        Walk(k, start_[k]);
        used_[start_[k]] = 0;
    }

    void Walk(int k, int at) {
        for (int e = 0; e < board_.EdgeCount(); ++e) {
            if (!board_.CanStep(at, e)) continue;
            const int next = board_.Neighbour(at, e);
            if (used_[next]) continue;
            // Must precede the dot test below, which would otherwise reject the line's own end.
            // That later test also keeps the line off dots of colours not yet drawn, which used_
            // does not mark.
            if (next == end_[k]) {
                used_[next] = 1;
                paths_[k].push_back(next);
                Color(k + 1);
                paths_[k].pop_back();
                used_[next] = 0;
                continue;
            }
            if (board_.DotColor(next) != GridBoard::kNone) continue;
            used_[next] = 1;
            paths_[k].push_back(next);
            Walk(k, next);
            paths_[k].pop_back();
            used_[next] = 0;
        }
    }

    const GridBoard& board_;
    size_t limit_;
    std::vector<int> start_, end_;
    std::vector<char> used_;
    SolutionPaths paths_;
    std::set<SolutionPaths> found_;
};

class TestRandom {
  public:
    explicit TestRandom(uint64_t seed) : state_(seed * 2654435761u + 1) {}
    int Below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the upper 31 bits, since the low bits of such a generator repeat quickly. n must
        // be above zero; the result is 0 to n - 1.
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
    }

  private:
    uint64_t state_;
};

// A board made from a random cover of short random walks (so it has at least one solution), then
// roughened with walls and holes (which may remove every solution).
inline GridBoard RandomBoard(GridKind kind, int size, uint64_t seed, int longestWalk = 7) {
    TestRandom rnd(seed);
    for (int attempt = 0;; ++attempt) {
        GridBoard b(kind, size, size);
        std::vector<char> used(b.CellCount(), 0);
        const int holes = rnd.Below(3);
        for (int h = 0; h < holes; ++h) {
            const int cell = rnd.Below(b.CellCount());
            b.SetLocked(cell, true);
            used[cell] = 1;
        }
        int color = 0;
        bool ok = true;
        for (int cell = 0; cell < b.CellCount() && ok; ++cell) {
            if (used[cell]) continue;
            std::vector<int> path = {cell};
            used[cell] = 1;
            // With longestWalk 7 this asks for 2 to 7 cells. longestWalk must be at least 2, or
            // Below would get zero.
            const int want = 2 + rnd.Below(longestWalk - 1);
            while (static_cast<int>(path.size()) < want) {
                std::vector<int> options;
                for (int e = 0; e < b.EdgeCount(); ++e) {
                    const int n = b.Neighbour(path.back(), e);
                    if (n != GridBoard::kNone && !used[n] && b.IsOpen(n)) options.push_back(n);
                }
                if (options.empty()) break;
                path.push_back(options[rnd.Below(static_cast<int>(options.size()))]);
                used[path.back()] = 1;
            }
            // One cell cannot hold both a start and an end dot, so the whole board is dropped and
            // the next attempt continues the same random sequence.
            if (path.size() < 2) {
                ok = false;
                break;
            }
            b.SetDot(path.front(), color, GridBoard::kDotStart);
            b.SetDot(path.back(), color, GridBoard::kDotEnd);
            ++color;
        }
        if (!ok) continue;
        const int walls = rnd.Below(4);
        for (int w = 0; w < walls; ++w) b.SetWall(rnd.Below(b.CellCount()), rnd.Below(b.EdgeCount()), true);
        return b;
    }
}

}  // namespace GameComponents::TestBoards
