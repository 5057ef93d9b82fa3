/*
 * Solves a board by depth-first search, growing the lines from their dots one cell at a time. A
 * single position is changed in place: Apply makes a step and records it on a trail, Undo takes
 * back the latest one. After a step, Evaluate either finds the position dead or solved, or picks
 * the line end to extend next and orders its steps. Run keeps the open positions on a stack of its
 * own instead of recursing, and collects solutions until it has enough, the tree is exhausted, or
 * the node or time limit is reached.
 */
#include "level_gen/flow_search_solver.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

namespace GameComponents {

namespace {

// The slots per cell in adj_ and the size of the small arrays below; a cell with more neighbours
// would run into the slots of the next cell.
constexpr int kMaxDegree = 6;
// Both marks are negative, so they cannot be mistaken for a colour index in owner_.
constexpr int kEmpty = -1;
constexpr int kLocked = -2;

// Good for one Run: when the search stops early, the steps made so far stay applied.
class Search {
  public:
    Search(const GridBoard& board, int64_t nodeLimit, double seconds)
        : board_(board), nodeLimit_(nodeLimit), n_(board.CellCount()), colors_(board.ColorCount()) {
        // Zero or negative seconds mean no time limit.
        if (seconds > 0) {
            deadline_ = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
            timed_ = true;
        }
        adj_.assign(static_cast<size_t>(n_) * kMaxDegree, -1);
        deg_.assign(static_cast<size_t>(n_), 0);
        owner_.assign(static_cast<size_t>(n_), kEmpty);
        headOf_.assign(static_cast<size_t>(n_), -1);
        link_.assign(static_cast<size_t>(n_), -1);
        compId_.assign(static_cast<size_t>(n_), -1);
        compMark_.assign(static_cast<size_t>(n_), 0);
        forcedMark_.assign(static_cast<size_t>(n_), 0);
        forcedTo_.assign(static_cast<size_t>(n_), -1);
        head_.assign(static_cast<size_t>(colors_) * 2, -1);
        done_.assign(static_cast<size_t>(colors_), 0);
        colorSeen_.assign(static_cast<size_t>(colors_), 0);
        square_ = board.Kind() == GridKind::Square;
        for (int cell = 0; cell < n_; ++cell) {
            if (!board.IsOpen(cell)) {
                owner_[cell] = kLocked;
                continue;
            }
            for (int e = 0; e < board.EdgeCount(); ++e) {
                if (board.CanStep(cell, e)) adj_[cell * kMaxDegree + deg_[cell]++] = board.Neighbour(cell, e);
            }
            const int dot = board.DotColor(cell);
            if (dot == GridBoard::kNone) {
                ++empty_;
                continue;
            }
            owner_[cell] = dot;
            const int side = board.DotKind(cell) == GridBoard::kDotStart ? 0 : 1;
            // A line end is numbered 2 × colour + side, so h ^ 1 is the other end of the same line
            // and h >> 1 its colour: colour 3 has the ends 6 and 7.
            head_[dot * 2 + side] = cell;
            headOf_[cell] = dot * 2 + side;
        }
    }

    // A frame on the stack is a position that Evaluate found open, together with the steps to try
    // from it. The frame above it is the position after its latest step, so the stack and the
    // trail grow and shrink together.
    SolveResult Run(int maxSolutions) {
        SolveResult result;
        Frame root;
        const int first = Evaluate(root);
        if (first == kSolved) {
            result.solutions.push_back(Paths());
        } else if (first == kOpen) {
            stack_.push_back(root);
        }
        bool stopped = false;
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            // Being back at this frame means that its latest step led to a dead or solved position
            // or has been searched through, so it is taken back before the next one.
            if (f.applied) {
                Undo();
                f.applied = false;
            }
            if (f.next == f.count) {
                stack_.pop_back();
                continue;
            }
            Apply(f.head, f.moves[f.next++]);
            f.applied = true;
            ++nodes_;
            // A negative node limit means none. The node that goes over the limit is counted but
            // not evaluated.
            if ((nodeLimit_ >= 0 && nodes_ > nodeLimit_) || (timed_ && OverBudget())) {
                stopped = true;
                break;
            }
            Frame child;
            const int r = Evaluate(child);
            if (r == kSolved) {
                result.solutions.push_back(Paths());
                if (static_cast<int>(result.solutions.size()) >= maxSolutions) break;
            } else if (r == kOpen) {
                // This may move the frames in memory, so `f` must not be used after it; the loop
                // fetches the top frame again.
                stack_.push_back(child);
            }
        }
        // The steps tried are reported in the conflicts field.
        result.stats.conflicts = nodes_;
        const size_t found = result.solutions.size();
        // `stopped` is passed on because a search cut short has not shown that there are no
        // further solutions.
        result.verdict = VerdictOf(found, maxSolutions, stopped);
        return result;
    }

  private:
    enum { kDead = 0, kOpen = 1, kSolved = 2 };

    // One open position: the line end chosen to grow and the steps left for it. `applied` tells
    // whether moves[next - 1] is in force on the board.
    struct Frame {
        int head = -1;  // 2 * colour + side
        int count = 0;
        int next = 0;
        bool applied = false;
        int moves[kMaxDegree] = {};
    };

    // What Undo needs to take one step back; `joined` marks the step that closed a line.
    struct Step {
        int head;
        int from;
        int to;
        bool joined;
    };

    bool OverBudget() const { return std::chrono::steady_clock::now() > deadline_; }

    bool Adjacent(int a, int b) const {
        for (int i = 0; i < deg_[a]; ++i) {
            if (adj_[a * kMaxDegree + i] == b) return true;
        }
        return false;
    }

    // Moves line end h to the cell `to`. Stepping onto the other end joins the line: no cell is
    // filled, so empty_, head_ and link_ stay as they are, and both cells just stop being line
    // ends. Otherwise `to` must be an empty cell next to the end.
    void Apply(int h, int to) {
        const int from = head_[h];
        const int partner = h ^ 1;
        if (to == head_[partner]) {
            trail_.push_back({h, from, to, true});
            done_[h >> 1] = 1;
            headOf_[from] = -1;
            headOf_[to] = -1;
            return;
        }
        trail_.push_back({h, from, to, false});
        owner_[to] = h >> 1;
        link_[to] = from;
        headOf_[from] = -1;
        headOf_[to] = h;
        head_[h] = to;
        --empty_;
    }

    // Must mirror Apply exactly, latest step first. A join left head_ alone, so restoring the two
    // end marks and the done flag is enough there.
    void Undo() {
        const Step s = trail_.back();
        trail_.pop_back();
        if (s.joined) {
            done_[s.head >> 1] = 0;
            headOf_[s.from] = s.head;
            headOf_[s.to] = s.head ^ 1;
            return;
        }
        owner_[s.to] = kEmpty;
        link_[s.to] = -1;
        headOf_[s.to] = -1;
        headOf_[s.from] = s.head;
        head_[s.head] = s.from;
        ++empty_;
    }

    // The links lead from a line end back to its dot. The first half is therefore reversed and the
    // second appended as it is: with start dot 0 grown to 1 and end dot 3 grown to 2, the walk
    // gives 1, 0, then 0, 1 reversed, then 0, 1, 2, 3.
    SolutionPaths Paths() const {
        SolutionPaths paths(static_cast<size_t>(colors_));
        for (int k = 0; k < colors_; ++k) {
            std::vector<int>& p = paths[k];
            for (int at = head_[k * 2]; at != -1; at = link_[at]) p.push_back(at);
            std::reverse(p.begin(), p.end());
            for (int at = head_[k * 2 + 1]; at != -1; at = link_[at]) p.push_back(at);
        }
        return paths;
    }

    // Labels the regions of empty cells; returns their number.
    int LabelRegions() {
        // A new stamp makes the marks of earlier calls void without clearing the arrays. Evaluate
        // uses the same stamp for forcedMark_, so the labelling has to come before its forced
        // steps.
        ++stamp_;
        int regions = 0;
        balance_.clear();
        for (int cell = 0; cell < n_; ++cell) {
            if (owner_[cell] != kEmpty || compMark_[cell] == stamp_) continue;
            queue_.clear();
            queue_.push_back(cell);
            compMark_[cell] = stamp_;
            balance_.push_back(0);
            for (size_t q = 0; q < queue_.size(); ++q) {
                const int at = queue_[q];
                compId_[at] = regions;
                balance_.back() += Shade(at);
                for (int i = 0; i < deg_[at]; ++i) {
                    const int nb = adj_[at * kMaxDegree + i];
                    if (owner_[nb] == kEmpty && compMark_[nb] != stamp_) {
                        compMark_[nb] = stamp_;
                        queue_.push_back(nb);
                    }
                }
            }
            ++regions;
        }
        return regions;
    }

    // A line's inner cells are empty cells in a row, so they lie in one region: each region needs a
    // colour of its own among those whose both ends touch it (a matching that covers every region).
    bool EveryRegionHasItsOwnColor(int regions) {
        // Sorting groups the pairs by region, and the running sums turn the counts into start
        // positions: the pairs (0,2), (0,5), (1,2) give 0, 2, 3, so region 1 has the pairs from 2
        // up to 3.
        std::sort(regionColors_.begin(), regionColors_.end());
        regionStart_.assign(static_cast<size_t>(regions) + 1, 0);
        for (const auto& rc : regionColors_) ++regionStart_[rc.first + 1];
        for (int r = 0; r < regions; ++r) regionStart_[r + 1] += regionStart_[r];
        colorMatch_.assign(static_cast<size_t>(colors_), -1);
        for (int r = 0; r < regions; ++r) {
            // Colours seen while placing one region may be tried again for the next.
            ++matchStamp_;
            if (!Augment(r)) return false;
        }
        return true;
    }

    // Gives the region a free colour, or takes one from another region that can switch. If region
    // 0 holds colour 2 and region 1 can use nothing else, region 0 is moved to another of its
    // colours, say 5, and region 1 gets 2. The seen marks keep the recursion from going round in
    // circles.
    bool Augment(int region) {
        for (int i = regionStart_[region]; i < regionStart_[region + 1]; ++i) {
            const int k = regionColors_[i].second;
            if (colorSeen_[k] == matchStamp_) continue;
            colorSeen_[k] = matchStamp_;
            if (colorMatch_[k] < 0 || Augment(colorMatch_[k])) {
                colorMatch_[k] = region;
                return true;
            }
        }
        return false;
    }

    // On a square board neighbours always differ in shade, as on a chessboard: +1 or -1 by cell.
    int Shade(int cell) const { return ((board_.Row(cell) + board_.Col(cell)) & 1) ? -1 : 1; }

    // Empty neighbours of a cell.
    int Room(int cell) const {
        int count = 0;
        for (int i = 0; i < deg_[cell]; ++i) count += owner_[adj_[cell * kMaxDegree + i]] == kEmpty;
        return count;
    }

    // Regions touched by the empty neighbours of `cell`, without repeats.
    int Touched(int cell, int* out) const {
        // `out` needs room for kMaxDegree entries. The region ids are those of the latest
        // LabelRegions, so it must have run since the last step.
        int count = 0;
        for (int i = 0; i < deg_[cell]; ++i) {
            const int nb = adj_[cell * kMaxDegree + i];
            if (owner_[nb] != kEmpty) continue;
            const int r = compId_[nb];
            if (std::find(out, out + count, r) == out + count) out[count++] = r;
        }
        return count;
    }

    // Judges the current position and, when it is open, fills `out` with the next line end and its
    // steps. Each test asks for something that a full solution needs, so a dead position can be
    // dropped without losing one; an open position may still turn out to have none.
    int Evaluate(Frame& out) {
        bool allDone = true;
        for (int k = 0; k < colors_; ++k) allDone = allDone && done_[k];
        // Joined lines cannot grow, so a cell still empty at this point can no longer be filled.
        if (allDone) return empty_ == 0 ? kSolved : kDead;

        const int regions = LabelRegions();
        served_.assign(static_cast<size_t>(regions), 0);
        regionColors_.clear();
        if (square_) {
            lean_ = 0;
            roomUp_.assign(static_cast<size_t>(regions), 0);
            roomDown_.assign(static_cast<size_t>(regions), 0);
        }

        // Every empty cell needs two ways on.
        for (int cell = 0; cell < n_; ++cell) {
            if (owner_[cell] != kEmpty) continue;
            int empties = 0, heads = 0;
            int headCells[kMaxDegree];
            for (int i = 0; i < deg_[cell]; ++i) {
                const int nb = adj_[cell * kMaxDegree + i];
                if (owner_[nb] == kEmpty) {
                    ++empties;
                } else if (nb >= 0 && headOf_[nb] >= 0) {
                    headCells[heads++] = nb;
                }
            }
            // A line passes through an empty cell, coming in from one neighbour and leaving by
            // another; both must be empty cells or ends of unfinished lines.
            if (empties + heads < 2) return kDead;
            if (empties == 0) {
                // With no empty neighbour, the cell can only be the last gap of one line, so two
                // of the ends around it must have the same colour.
                bool pair = false;
                for (int i = 0; i < heads && !pair; ++i) {
                    for (int j = i + 1; j < heads && !pair; ++j)
                        pair = (headOf_[headCells[i]] >> 1) == (headOf_[headCells[j]] >> 1);
                }
                if (!pair) return kDead;
            }
            // With just two ways on, both are used, so a line end among them has to step into this
            // cell. An end forced into two different cells makes the position dead.
            if (empties + heads == 2) {
                for (int i = 0; i < heads; ++i) {
                    const int h = headCells[i];
                    if (forcedMark_[h] == stamp_) {
                        if (forcedTo_[h] != cell) return kDead;
                    } else {
                        forcedMark_[h] = stamp_;
                        forcedTo_[h] = cell;
                    }
                }
            }
        }

        int bestCount = INT_MAX;
        for (int k = 0; k < colors_; ++k) {
            if (done_[k]) continue;
            const int a = head_[k * 2];
            const int b = head_[k * 2 + 1];
            int ra[kMaxDegree], rb[kMaxDegree];
            const int na = Touched(a, ra);
            const int nb = Touched(b, rb);
            shared_.clear();
            // The rest of a line that does not join directly runs through one region, so that
            // region has to touch both ends. Regions that no unfinished line can enter this way
            // stay unserved and are caught after the loop.
            for (int i = 0; i < na; ++i) {
                if (std::find(rb, rb + nb, ra[i]) != rb + nb) {
                    shared_.push_back(ra[i]);
                    served_[ra[i]] = 1;
                }
            }
            const bool adjacent = Adjacent(a, b);
            if (!adjacent && shared_.empty()) return kDead;
            // With a single region the served_ test already says all that the matching could.
            if (regions > 1) {
                for (int r : shared_) regionColors_.push_back({r, k});
            }
            if (square_) {
                // A line whose ends have the same shade has inner cells of the other shade at both
                // ends: one more of that shade than of its own. Its inner cells lie in one region.
                const int lean = Shade(a) == Shade(b) ? -Shade(a) : 0;
                // With both ends of shade 1, the cells between them run -1, +1, -1 and so on,
                // starting and ending with -1, and add up to -1. Ends of different shade have
                // inner cells that add up to 0.
                lean_ += lean;
                for (int r : shared_) {
                    if (lean > 0) ++roomUp_[r];
                    if (lean < 0) ++roomDown_[r];
                }
            }
            for (int side = 0; side < 2; ++side) {
                const int h = side == 0 ? a : b;
                const int other = side == 0 ? b : a;
                int moves[kMaxDegree];
                int count = 0;
                auto usable = [&](int cell) {
                    return std::find(shared_.begin(), shared_.end(), compId_[cell]) != shared_.end() ||
                           Adjacent(cell, other);
                };
                // A forced end has no choice left, so its list is that one cell, which also makes
                // it a likely pick for the next step.
                if (forcedMark_[h] == stamp_) {
                    if (!usable(forcedTo_[h])) return kDead;
                    moves[count++] = forcedTo_[h];
                } else {
                    for (int i = 0; i < deg_[h]; ++i) {
                        const int cell = adj_[h * kMaxDegree + i];
                        // `other` in the list is the step that joins the line.
                        if (cell == other || (owner_[cell] == kEmpty && usable(cell))) moves[count++] = cell;
                    }
                }
                // An unfinished line must be able to grow from both of its ends, so one stuck end
                // is enough to give up.
                if (count == 0) return kDead;
                // The fewest steps first; among equals, the end with the least room around it.
                const int score = count * 16 + Room(h);
                // Room is at most 6, below the 16 that one more step costs, so it settles ties and
                // nothing else: 2 steps with room 3 score 35 and go before 3 steps with room 1,
                // which score 49.
                if (score < bestCount) {
                    bestCount = score;
                    out.head = k * 2 + side;
                    out.count = count;
                    std::copy(moves, moves + count, out.moves);
                }
            }
        }
        for (int r = 0; r < regions; ++r) {
            if (!served_[r]) return kDead;
        }
        if (square_) {
            // Empty cells are exactly the lines' inner cells, so their shades must balance the lines'.
            int total = 0;
            for (int r = 0; r < regions; ++r) {
                // A region of balance 2 needs at least two lines that add +1 there; with roomUp_
                // at 1 it cannot be filled.
                if (balance_[r] > roomUp_[r] || -balance_[r] > roomDown_[r]) return kDead;
                total += balance_[r];
            }
            if (total != lean_) return kDead;
        }
        // This comes last because it is the costliest test and the ones above need no search.
        if (regions > 1 && !EveryRegionHasItsOwnColor(regions)) return kDead;
        // Steps that hug walls and lines first: they leave no pockets behind, so the first solution
        // comes sooner. The order does not change which solutions exist.
        int room[kMaxDegree];
        for (int i = 0; i < out.count; ++i)
            room[i] = owner_[out.moves[i]] == kEmpty ? Room(out.moves[i]) : -1;
        // Insertion sort, with the joining step first through its room of -1: rooms 3, -1, 1
        // become -1, 1, 3. The steps move along with their rooms.
        for (int i = 1; i < out.count; ++i) {
            for (int j = i; j > 0 && room[j] < room[j - 1]; --j) {
                std::swap(room[j], room[j - 1]);
                std::swap(out.moves[j], out.moves[j - 1]);
            }
        }
        return kOpen;
    }

    // Held by reference, so the board must outlive the search and stay unchanged during it.
    const GridBoard& board_;
    int64_t nodeLimit_;
    bool timed_ = false;
    std::chrono::steady_clock::time_point deadline_;
    int n_;
    int colors_;
    // Cells still to be filled; Apply and Undo keep it in step with the kEmpty entries of owner_.
    int empty_ = 0;
    int64_t nodes_ = 0;
    // Raised before its first use, so the zeros that the mark arrays start with count as unmarked.
    unsigned stamp_ = 0;
    std::vector<int> adj_;
    std::vector<int> deg_;
    std::vector<int> owner_;   // colour, kEmpty or kLocked
    std::vector<int> headOf_;  // 2 * colour + side for a line end, else -1
    std::vector<int> link_;    // the previous cell of a line, towards its dot
    std::vector<int> compId_;
    std::vector<unsigned> compMark_;
    std::vector<unsigned> forcedMark_;
    std::vector<int> forcedTo_;
    // The current cell of each line end, indexed by 2 × colour + side; headOf_ is the way back
    // from cell to end while the line is unfinished.
    std::vector<int> head_;
    std::vector<char> done_;
    std::vector<char> served_;
    std::vector<int> shared_;
    std::vector<int> queue_;
    // The steps in force, oldest first.
    std::vector<Step> trail_;
    bool square_ = false;
    int lean_ = 0;
    std::vector<int> balance_;  // per region: the sum of its cells' shades
    std::vector<int> roomUp_;   // per region: lines that may fill it and add +1, or -1
    std::vector<int> roomDown_;
    std::vector<std::pair<int, int>> regionColors_;  // (region, colour) pairs that may fill it
    std::vector<int> regionStart_;
    std::vector<int> colorMatch_;
    std::vector<unsigned> colorSeen_;
    unsigned matchStamp_ = 0;
    std::vector<Frame> stack_;
};

}  // namespace

// Search expects two dots per colour: a missing one would leave -1 in head_, which is then used as
// an index. Such boards are answered here with no solution. At least one solution is asked for,
// whatever the caller passes.
SolveResult FlowSearchSolver::Solve(const GridBoard& board, int maxSolutions) const {
    if (!board.DotsArePaired()) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    return Search(board, nodeLimit_, seconds_).Run(std::max(1, maxSolutions));
}

SolveResult FlowSearchSolver::CheckOnly(const GridBoard& board, const SolutionPaths& intended) const {
    return CheckOnlyBy(*this, board, intended);
}

// The limit is also where the search stops, so no time goes into solutions beyond it.
int FlowSearchSolver::Count(const GridBoard& board, int limit) const {
    return CountOf(Solve(board, limit), limit);
}

}  // namespace GameComponents
