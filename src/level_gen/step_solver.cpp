#include "level_gen/step_solver.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace GameComponents {

namespace {

constexpr int kMaxDegree = 6;
constexpr int8_t kUnknown = -1;
// Each search node looks at every cell (choosing the next step, checking the groups), so the clock
// is read after about this many cells' worth of nodes: every few hundred nodes on a small board,
// every node on a very large one, where a fixed number of nodes would take seconds.
constexpr int64_t kCellsPerClockLook = 1 << 16;

class StepSearch {
  public:
    StepSearch(const GridBoard& board, int cap, int64_t nodeLimit, double seconds,
               const std::atomic<bool>* stop)
        : board_(board), cap_(cap), nodeLimit_(nodeLimit), deadline_(seconds, stop), n_(board.CellCount()) {
        const size_t n = static_cast<size_t>(n_);
        target_.assign(n, 0);
        used_.assign(n, 0);
        open_.assign(n, 0);
        inc_.assign(n * kMaxDegree, -1);
        parent_.resize(n);
        rank_.assign(n, 0);
        endA_.resize(n);
        endB_.resize(n);
        color_.assign(n, -1);
        for (int v = 0; v < n_; ++v) {
            parent_[v] = endA_[v] = endB_[v] = v;
            if (!board.IsOpen(v)) continue;
            target_[v] = board.DotColor(v) == GridBoard::kNone ? 2 : 1;
            color_[v] = board.DotColor(v);
            for (int e = 0; e < board.EdgeCount(); ++e) {
                if (!board.CanStep(v, e)) continue;
                const int w = board.Neighbour(v, e);
                if (w < v) continue;
                const int id = static_cast<int>(a_.size());
                a_.push_back(v);
                b_.push_back(w);
                inc_[static_cast<size_t>(v) * kMaxDegree + open_[v]++] = id;
                inc_[static_cast<size_t>(w) * kMaxDegree + open_[w]++] = id;
            }
        }
        degree_ = open_;
        square_ = board.Kind() == GridKind::Square;
        shade_.assign(n, 0);
        seen_.assign(n, 0);
        group_.assign(n, -1);
        dotA_.assign(static_cast<size_t>(board.ColorCount()), -1);
        dotB_.assign(static_cast<size_t>(board.ColorCount()), -1);
        for (int v = 0; v < n_; ++v) {
            shade_[v] = ((board.Row(v) + board.Col(v)) & 1) ? -1 : 1;
            if (!board.IsOpen(v) || board.DotColor(v) == GridBoard::kNone) continue;
            (board.DotKind(v) == GridBoard::kDotStart ? dotA_ : dotB_)[board.DotColor(v)] = v;
        }
        state_.assign(a_.size(), kUnknown);
        unknown_ = static_cast<int>(a_.size());
    }

    SolveResult Run() {
        SolveResult result;
        bool ok = true;
        for (int v = 0; v < n_ && ok; ++v) {
            if (target_[v] > 0) {
                queue_.push_back(v);
                ok = EndCheck(v);
            }
        }
        ok = ok && Propagate();
        bool stopped = false;
        if (ok) {
            // Each level of the stack is a step tried used (phase 0) and then unused (phase 1).
            struct Choice {
                int edge;
                size_t mark;
                int phase;
            };
            std::vector<Choice> stack;
            bool descend = true;
            while (true) {
                if (descend) {
                    if (unknown_ == 0) {
                        result.solutions.push_back(Paths());
                        if (static_cast<int>(result.solutions.size()) >= cap_) break;
                        descend = false;
                        continue;
                    }
                    if (nodeLimit_ >= 0 && nodes_ >= nodeLimit_) {
                        stopped = true;
                        break;
                    }
                    if (deadline_.Watched() && (cellsSinceLook_ += n_) >= kCellsPerClockLook) {
                        cellsSinceLook_ = 0;
                        if (deadline_.Expired()) {
                            stopped = true;
                            break;
                        }
                    }
                    ++nodes_;
                    const int e = Branch();
                    stack.push_back({e, trail_.size(), 0});
                    descend = Assign(e, 1) && Propagate();
                    continue;
                }
                // Back to the latest choice with an untried side.
                while (!stack.empty() && stack.back().phase == 1) {
                    UndoTo(stack.back().mark);
                    stack.pop_back();
                }
                if (stack.empty()) break;
                Choice& c = stack.back();
                UndoTo(c.mark);
                c.phase = 1;
                descend = Assign(c.edge, 0) && Propagate();
            }
        }
        result.stats.conflicts = nodes_;
        const size_t found = result.solutions.size();
        result.verdict = VerdictOf(found, static_cast<int>(cap_), stopped);
        return result;
    }

  private:
    enum Kind : int { kEdge = 0, kUnion = 1 };
    struct Change {
        Kind kind;
        int a;                        // the edge, or the root that was attached
        int b;                        // the root it was attached to
        int rank, endA, endB, color;  // the old fields of b
    };

    int Find(int v) const {
        while (parent_[v] != v) v = parent_[v];
        return v;
    }

    int Other(int e, int v) const { return a_[e] == v ? b_[e] : a_[e]; }

    // Decides a step; false when that breaks a rule at once.
    bool Assign(int e, int8_t value) {
        if (state_[e] != kUnknown) return state_[e] == value;
        state_[e] = value;
        --unknown_;
        trail_.push_back({kEdge, e, 0, 0, 0, 0, 0});
        const int a = a_[e];
        const int b = b_[e];
        --open_[a];
        --open_[b];
        queue_.push_back(a);
        queue_.push_back(b);
        if (value == 0) return true;
        ++used_[a];
        ++used_[b];
        if (used_[a] > target_[a] || used_[b] > target_[b]) return false;
        const int ra = Find(a);
        const int rb = Find(b);
        if (ra == rb) return false;  // a closed loop
        if (color_[ra] >= 0 && color_[rb] >= 0 && color_[ra] != color_[rb]) return false;
        // a and b were ends of their pieces; the joined piece ends at their other ends.
        const int farA = endA_[ra] == a ? endB_[ra] : endA_[ra];
        const int farB = endA_[rb] == b ? endB_[rb] : endA_[rb];
        int root = ra, child = rb;
        if (rank_[root] < rank_[child]) std::swap(root, child);
        trail_.push_back({kUnion, child, root, rank_[root], endA_[root], endB_[root], color_[root]});
        parent_[child] = root;
        if (rank_[root] == rank_[child]) ++rank_[root];
        endA_[root] = farA;
        endB_[root] = farB;
        color_[root] = std::max(color_[ra], color_[rb]);
        return EndCheck(farA) && EndCheck(farB);
    }

    // The open steps at a piece's end may neither close the piece nor join another colour.
    bool EndCheck(int x) {
        const int r = Find(x);
        for (int i = 0; i < degree_[x]; ++i) {
            const int e = inc_[static_cast<size_t>(x) * kMaxDegree + i];
            if (state_[e] != kUnknown) continue;
            const int rw = Find(Other(e, x));
            if (rw == r || (color_[r] >= 0 && color_[rw] >= 0 && color_[r] != color_[rw])) {
                if (!Assign(e, 0)) return false;
            }
        }
        return true;
    }

    // Every line lies inside one group of cells joined by steps still usable (used or open): both
    // dots of a colour must be in the same group, and on a square board each group's cells must
    // balance its dots' shades, as on a chessboard (a line's cells add up to half its dots' shades).
    bool GroupsHold() {
        ++stamp_;
        for (int v = 0; v < n_; ++v) {
            if (target_[v] == 0 || seen_[v] == stamp_) continue;
            int cells = 0, dots = 0;
            stack_.clear();
            stack_.push_back(v);
            seen_[v] = stamp_;
            while (!stack_.empty()) {
                const int at = stack_.back();
                stack_.pop_back();
                group_[at] = v;
                cells += shade_[at];
                if (target_[at] == 1) dots += shade_[at];
                for (int i = 0; i < degree_[at]; ++i) {
                    const int e = inc_[static_cast<size_t>(at) * kMaxDegree + i];
                    if (state_[e] == 0) continue;
                    const int w = Other(e, at);
                    if (seen_[w] != stamp_) {
                        seen_[w] = stamp_;
                        stack_.push_back(w);
                    }
                }
            }
            if (square_ && 2 * cells != dots) return false;
        }
        for (size_t c = 0; c < dotA_.size(); ++c) {
            if (group_[dotA_[c]] != group_[dotB_[c]]) return false;
        }
        return true;
    }

    // Applies the counting rule to every cell whose steps changed, until nothing changes.
    bool Propagate() {
        if (!PropagateCounts()) return false;
        return GroupsHold();
    }

    bool PropagateCounts() {
        while (!queue_.empty()) {
            const int v = queue_.back();
            queue_.pop_back();
            const int u = used_[v];
            const int k = open_[v];
            const int t = target_[v];
            if (u > t || u + k < t) {
                queue_.clear();
                return false;
            }
            if (k == 0 || (u != t && u + k != t)) continue;
            const int8_t value = u == t ? 0 : 1;
            for (int i = 0; i < degree_[v]; ++i) {
                const int e = inc_[static_cast<size_t>(v) * kMaxDegree + i];
                if (state_[e] == kUnknown && !Assign(e, value)) {
                    queue_.clear();
                    return false;
                }
            }
        }
        return true;
    }

    void UndoTo(size_t mark) {
        queue_.clear();
        while (trail_.size() > mark) {
            const Change c = trail_.back();
            trail_.pop_back();
            if (c.kind == kUnion) {
                parent_[c.a] = c.a;
                rank_[c.b] = c.rank;
                endA_[c.b] = c.endA;
                endB_[c.b] = c.endB;
                color_[c.b] = c.color;
                continue;
            }
            const int e = c.a;
            const int a = a_[e];
            const int b = b_[e];
            if (state_[e] == 1) {
                --used_[a];
                --used_[b];
            }
            state_[e] = kUnknown;
            ++open_[a];
            ++open_[b];
            ++unknown_;
        }
    }

    // The step to decide next: at the unfinished cell with the fewest open steps, a line's end first.
    int Branch() const {
        int best = -1, bestScore = 1 << 30;
        for (int v = 0; v < n_; ++v) {
            const int need = target_[v] - used_[v];
            if (need <= 0 || open_[v] == 0) continue;
            // Line ends (dots and cells one step short) before empty cells: growing the lines keeps
            // the search where its last decisions were.
            const int score = open_[v] * 4 + (need == 1 ? 0 : 64);
            if (score < bestScore) {
                bestScore = score;
                best = v;
            }
        }
        for (int i = 0; i < degree_[best]; ++i) {
            const int e = inc_[static_cast<size_t>(best) * kMaxDegree + i];
            if (state_[e] == kUnknown) return e;
        }
        return -1;
    }

    SolutionPaths Paths() const {
        SolutionPaths paths(static_cast<size_t>(board_.ColorCount()));
        for (int v = 0; v < n_; ++v) {
            if (target_[v] != 1 || board_.DotKind(v) != GridBoard::kDotStart) continue;
            std::vector<int>& p = paths[board_.DotColor(v)];
            int prev = -1;
            for (int at = v; at >= 0;) {
                p.push_back(at);
                int next = -1;
                for (int i = 0; i < degree_[at] && next < 0; ++i) {
                    const int e = inc_[static_cast<size_t>(at) * kMaxDegree + i];
                    if (state_[e] == 1 && Other(e, at) != prev) next = Other(e, at);
                }
                prev = at;
                at = next;
            }
        }
        return paths;
    }

    const GridBoard& board_;
    int cap_;
    int64_t nodeLimit_;
    SolveDeadline deadline_;
    int n_;
    int64_t nodes_ = 0;
    int64_t cellsSinceLook_ = kCellsPerClockLook;  // the first node looks
    int unknown_ = 0;
    std::vector<int> a_, b_;  // each step's two cells
    std::vector<int8_t> state_;
    std::vector<int> target_, used_, open_, degree_;
    std::vector<int> inc_;                                  // per cell: its steps
    std::vector<int> parent_, rank_, endA_, endB_, color_;  // pieces of line, by their root cell
    std::vector<Change> trail_;
    std::vector<int> queue_;
    bool square_ = false;
    std::vector<int> shade_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    std::vector<int> group_;
    std::vector<int> stack_;
    std::vector<int> dotA_, dotB_;
};

}  // namespace

SolveResult StepSolver::Solve(const GridBoard& board, int maxSolutions) const {
    if (!board.DotsArePaired()) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    return StepSearch(board, std::max(1, maxSolutions), nodeLimit_, seconds_, stop_).Run();
}

SolveResult StepSolver::CheckOnly(const GridBoard& board, const SolutionPaths& intended) const {
    return CheckOnlyBy(*this, board, intended);
}

int StepSolver::Count(const GridBoard& board, int limit) const {
    return CountOf(Solve(board, limit), limit);
}

}  // namespace GameComponents
