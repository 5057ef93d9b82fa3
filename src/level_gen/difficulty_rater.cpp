/*
 * Decides the steps of a board by deduction and counts what that took. The board becomes a graph
 * with one edge per possible step, and a State holds the verdict on each edge and the colour known
 * for each cell. Rate first runs the forced moves to a fixed point, then tries the undecided edges
 * both ways on copies of the state and keeps the opposite of a choice that breaks down. The graph
 * does not change after construction, so all States of one rating share a single Reasoner and stay
 * cheap to copy.
 */
#include "level_gen/difficulty_rater.h"

#include <vector>

namespace GameComponents {

namespace {

class Reasoner {
  public:
    explicit Reasoner(const GridBoard& board) : board_(board) {
        incident_.resize(static_cast<size_t>(board.CellCount()));
        for (int c = 0; c < board.CellCount(); ++c) {
            if (!board.IsOpen(c)) continue;
            for (int e = 0; e < board.EdgeCount(); ++e) {
                const int n = board.Neighbour(c, e);
                // n > c keeps a pair from being entered once from each side, and puts the smaller
                // cell first in Ends, as the callers of Rate expect.
                if (n > c && board.CanStep(c, e)) {
                    incident_[c].push_back(static_cast<int>(ends_.size()));
                    incident_[n].push_back(static_cast<int>(ends_.size()));
                    ends_.push_back({c, n});
                }
            }
        }
    }

    struct State {
        std::vector<int8_t> step;  // 0 open, 1 taken, -1 dropped
        std::vector<int> color;
    };

    State Start() const {
        State s;
        s.step.assign(ends_.size(), 0);
        s.color.resize(static_cast<size_t>(board_.CellCount()));
        for (int c = 0; c < board_.CellCount(); ++c) s.color[c] = board_.DotColor(c);
        return s;
    }

    // Forced moves to a fixed point from the cells in `queue` (all cells when empty); false on a
    // contradiction. Only cells next to a change are looked at again.
    bool Propagate(State& s, std::vector<int> queue = {}) const {
        // Marks the cells waiting in `queue`, so that a cell touched by several changes waits
        // there once.
        std::vector<char> queued(static_cast<size_t>(board_.CellCount()), 0);
        if (queue.empty()) {
            for (int c = 0; c < board_.CellCount(); ++c) {
                if (board_.IsOpen(c)) queue.push_back(c);
            }
        }
        for (int c : queue) queued[c] = 1;
        auto push = [&](int c) {
            if (!queued[c]) {
                queued[c] = 1;
                queue.push_back(c);
            }
        };
        while (!queue.empty()) {
            const int c = queue.back();
            queue.pop_back();
            queued[c] = 0;
            const int need = board_.DotColor(c) != GridBoard::kNone ? 1 : 2;
            int taken = 0, open = 0;
            for (int e : incident_[c]) {
                taken += s.step[e] == 1;
                open += s.step[e] == 0;
            }
            // A plain cell (need 2) with 1 taken and 1 open gets set = 1 and takes the open step;
            // a dot (need 1) with 1 taken and 2 open gets -1 and drops both; a plain cell with 0
            // taken and 1 open is a contradiction.
            if (taken > need || taken + open < need) return false;
            const int8_t set = open == 0 ? 0 : taken == need ? -1 : (taken + open == need ? 1 : 0);
            for (int e : incident_[c]) {
                const int other = ends_[e].first == c ? ends_[e].second : ends_[e].first;
                if (s.step[e] == 0 && set != 0) {
                    s.step[e] = set;
                    push(other);
                }
                const int cc = s.color[c], co = s.color[other];
                if (s.step[e] == 1) {
                    if (cc != GridBoard::kNone && co != GridBoard::kNone && cc != co) return false;
                    if (cc != GridBoard::kNone && co == GridBoard::kNone) {
                        s.color[other] = cc;
                        push(other);
                    } else if (co != GridBoard::kNone && cc == GridBoard::kNone) {
                        // The steps earlier in this loop were compared while the cell had no
                        // colour yet, so the cell and its neighbours go back in the queue.
                        s.color[c] = co;
                        push(c);
                        for (int e2 : incident_[c])
                            push(ends_[e2].first == c ? ends_[e2].second : ends_[e2].first);
                    }
                } else if (s.step[e] == 0 && cc != GridBoard::kNone && co != GridBoard::kNone && cc != co) {
                    // The counts above are stale for both ends now, so both are looked at again.
                    s.step[e] = -1;
                    push(other);
                    push(c);
                }
            }
        }
        return true;
    }

    int OpenSteps(const State& s) const {
        int n = 0;
        for (int8_t v : s.step) n += v == 0;
        return n;
    }

    size_t StepCount() const { return ends_.size(); }
    std::pair<int, int> Ends(size_t e) const { return ends_[e]; }

  private:
    const GridBoard& board_;
    std::vector<std::pair<int, int>> ends_;
    std::vector<std::vector<int>> incident_;
};

}  // namespace

DifficultyReport DifficultyRater::Rate(const GridBoard& board, std::vector<std::pair<int, int>>* taken) {
    const Reasoner r(board);
    Reasoner::State s = r.Start();
    DifficultyReport report;
    // On a contradiction here the report is all zeros and `taken` is left as it was.
    if (!r.Propagate(s)) return report;
    bool progress = true;
    while (progress && r.OpenSteps(s) > 0) {
        progress = false;
        for (size_t e = 0; e < r.StepCount(); ++e) {
            if (s.step[e] != 0) continue;
            for (int8_t guess : {int8_t{1}, int8_t{-1}}) {
                // The trial needs its own copy because Propagate leaves its changes in place even
                // when it fails.
                Reasoner::State trial = s;
                trial.step[e] = guess;
                const auto [u, v] = r.Ends(e);
                // `s` is already at a fixed point, so the two ends of the changed step are enough
                // to start from. If neither guess fails, the step stays open and may be settled in
                // a later round.
                if (r.Propagate(trial, {u, v})) continue;
                s.step[e] = static_cast<int8_t>(-guess);
                ++report.lookAheadSteps;
                progress = true;
                if (!r.Propagate(s, {u, v})) return report;
                break;
            }
        }
        // A further round is worth while because a step ruled out late in this one can make an
        // earlier trial fail.
        if (progress) ++report.rounds;
    }
    report.openSteps = r.OpenSteps(s);
    if (taken) {
        taken->clear();
        for (size_t e = 0; e < r.StepCount(); ++e) {
            if (s.step[e] == 1) taken->push_back(r.Ends(e));
        }
    }
    return report;
}

}  // namespace GameComponents
