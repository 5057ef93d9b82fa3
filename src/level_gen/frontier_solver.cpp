#include "level_gen/frontier_solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace GameComponents {

namespace {

// A cell of the frontier: not reached yet, full (needs no more steps), or the end of a piece of line
// that leads to a colour's dot or to another end.
enum : uint8_t { kUntouched = 0, kFull = 1, kEnd = 2 };

// Where the far side of a piece of line is: another end (its position) or a dot (-1 - colour).
using Label = int32_t;
inline bool IsColor(Label l) {
    return l < 0;
}
inline int ColorOf(Label l) {
    return -1 - l;
}
inline Label OfColor(int c) {
    return -1 - c;
}

class Sweep {
  public:
    Sweep(const GridBoard& board, int cap, int64_t stateLimit, double seconds, const std::atomic<bool>* stop)
        : board_(board), cap_(static_cast<uint32_t>(cap)), stateLimit_(stateLimit), deadline_(seconds, stop) {
        ChooseOrder();
        colors_ = board.ColorCount();
        dot_.assign(order_.size(), -1);
        for (size_t p = 0; p < order_.size(); ++p) dot_[p] = board.DotColor(order_[p]);
        // A slot holds 0, 1, 2 + offset of a mate end, or 2 + width + colour.
        wide_ = 2 + width_ + colors_ > 255;
        keyBytes_ = static_cast<size_t>(width_) * (wide_ ? 2 : 1);
        square_ = board.Kind() == GridKind::Square;
        const size_t n = order_.size();
        shade_.assign(n, 0);
        restShade_.assign(n + 2, 0);
        restDotShade_.assign(n + 2, 0);
        for (size_t p = n; p-- > 0;) {
            shade_[p] = ((board.Row(order_[p]) + board.Col(order_[p])) & 1) ? -1 : 1;
            restShade_[p] = restShade_[p + 1] + shade_[p];
            restDotShade_[p] = restDotShade_[p + 1] + (dot_[p] >= 0 ? shade_[p] : 0);
        }
        kind_.assign(static_cast<size_t>(width_), kUntouched);
        seen_.assign(static_cast<size_t>(colors_), 0);
        pairs_.assign(static_cast<size_t>(colors_), 0);
        label_.assign(static_cast<size_t>(width_), 0);
        key_.assign(keyBytes_, 0);
        tables_.resize(order_.size() + 1);
        used_.assign(order_.size() + 1, 0);
    }

    SolveResult Run() {
        SolveResult result;
        const int n = static_cast<int>(order_.size());
        std::fill(key_.begin(), key_.end(), 0);
        const uint32_t root = Insert(0);
        if (n == 0) {
            count_[root] = 1;
        } else {
            stack_.push_back({root, 0, 0});
        }
        bool stopped = false;
        int64_t sinceCheck = 0;
        while (!stack_.empty() && count_[root] < cap_) {
            Frame& f = stack_.back();
            Decode(f.entry, f.layer);
            Targets(f.layer);
            const int choices = ChoiceCount();
            if (f.next >= choices) {
                stack_.pop_back();
                continue;
            }
            const int choice = f.next++;
            const int layer = f.layer;
            if (!Apply(layer, choice)) continue;
            Encode(layer + 1);
            uint32_t child = Find(layer + 1);
            if (child != kMissing) {
                if (count_[child] > 0) Credit(count_[child]);
                continue;
            }
            if ((stateLimit_ >= 0 && static_cast<int64_t>(count_.size()) >= stateLimit_) ||
                (deadline_.Watched() && ++sinceCheck >= 256 && (sinceCheck = 0, deadline_.Expired()))) {
                stopped = true;
                break;
            }
            child = Insert(layer + 1);
            if (layer + 1 == n) {
                count_[child] = 1;
                Credit(1);
            } else {
                stack_.push_back({child, layer + 1, 0});
            }
        }
        result.stats.conflicts = static_cast<int64_t>(count_.size());
        const uint32_t found = std::min(count_[root], cap_);
        if (found > 0) Enumerate(root, static_cast<int>(found), result.solutions);
        result.verdict = VerdictOf(found, static_cast<int>(cap_), stopped);
        return result;
    }

  private:
    static constexpr uint32_t kMissing = 0xffffffffu;

    struct Frame {
        uint32_t entry;
        int layer;
        int next;
    };

    // Row by row along the shorter side, or column by column: whichever keeps the frontier narrower.
    void ChooseOrder() {
        std::vector<int> best;
        int bestWidth = 0;
        for (int byColumn = 0; byColumn < 2; ++byColumn) {
            std::vector<int> order;
            const int outer = byColumn ? board_.Cols() : board_.Rows();
            const int inner = byColumn ? board_.Rows() : board_.Cols();
            for (int a = 0; a < outer; ++a) {
                for (int b = 0; b < inner; ++b) {
                    const int cell = byColumn ? board_.Id(b, a) : board_.Id(a, b);
                    if (board_.IsOpen(cell)) order.push_back(cell);
                }
            }
            std::vector<int> pos(static_cast<size_t>(board_.CellCount()), -1);
            for (size_t p = 0; p < order.size(); ++p) pos[order[p]] = static_cast<int>(p);
            int width = 1;
            for (size_t p = 0; p < order.size(); ++p) {
                for (int e = 0; e < board_.EdgeCount(); ++e) {
                    if (board_.CanStep(order[p], e)) {
                        width = std::max(width, pos[board_.Neighbour(order[p], e)] - static_cast<int>(p));
                    }
                }
            }
            if (byColumn == 0 || width < bestWidth) {
                best = std::move(order);
                bestWidth = width;
                pos_ = std::move(pos);
            }
        }
        order_ = std::move(best);
        width_ = bestWidth + 1;  // the cell being taken and its farthest later neighbour
        const size_t n = order_.size();
        forward_.assign(n * 6, -1);
        forwardCount_.assign(n, 0);
        around_.assign(n * 6, -1);
        aroundCount_.assign(n, 0);
        for (size_t p = 0; p < n; ++p) {
            for (int e = 0; e < board_.EdgeCount(); ++e) {
                if (!board_.CanStep(order_[p], e)) continue;
                const int q = pos_[board_.Neighbour(order_[p], e)];
                around_[p * 6 + aroundCount_[p]++] = q;
                if (q > static_cast<int>(p)) forward_[p * 6 + forwardCount_[p]++] = q;
            }
            std::sort(forward_.begin() + static_cast<long>(p * 6),
                      forward_.begin() + static_cast<long>(p * 6) + forwardCount_[p]);
        }
    }

    // The working frontier is kind_/label_ for positions base .. base + width - 1 (slot = pos - base).
    void Decode(uint32_t entry, int base) {
        const uint8_t* k = &keys_[static_cast<size_t>(entry) * keyBytes_];
        for (int s = 0; s < width_; ++s) {
            const int v = wide_ ? (k[2 * s] | (k[2 * s + 1] << 8)) : k[s];
            if (v < 2) {
                kind_[s] = static_cast<uint8_t>(v);
            } else if (v < 2 + width_) {
                kind_[s] = kEnd;
                label_[s] = base + (v - 2);
            } else {
                kind_[s] = kEnd;
                label_[s] = OfColor(v - 2 - width_);
            }
        }
    }

    // Writes the frontier after taking `base - 1`, shifted so that slot 0 is position `base`.
    void Encode(int base) {
        for (int s = 0; s < width_; ++s) {
            const int from = s + 1;  // the working slots are still relative to base - 1
            int v = 0;
            if (from < width_) {
                v = kind_[from];
                if (v == kEnd)
                    v = IsColor(label_[from]) ? 2 + width_ + ColorOf(label_[from])
                                              : 2 + (label_[from] - base);
            }
            if (wide_) {
                key_[2 * s] = static_cast<uint8_t>(v & 0xff);
                key_[2 * s + 1] = static_cast<uint8_t>(v >> 8);
            } else {
                key_[s] = static_cast<uint8_t>(v);
            }
        }
    }

    int Need(int slot, int pos) const {
        const int target = dot_[pos] >= 0 ? 1 : 2;
        return kind_[slot] == kFull ? 0 : kind_[slot] == kEnd ? 1 : target;
    }

    // The later neighbours the cell at `base` may step to.
    void Targets(int base) {
        targetCount_ = 0;
        need_ = Need(0, base);
        for (int i = 0; i < forwardCount_[base]; ++i) {
            const int q = forward_[static_cast<size_t>(base) * 6 + i];
            if (kind_[q - base] != kFull) targets_[targetCount_++] = q;
        }
    }

    int ChoiceCount() const {
        if (need_ == 0) return 1;
        if (need_ == 1) return targetCount_;
        return targetCount_ * (targetCount_ - 1) / 2;
    }

    void ChoiceTargets(int choice, int* out) const {
        if (need_ == 1) {
            out[0] = targets_[choice];
            return;
        }
        for (int a = 0; a < targetCount_; ++a) {
            for (int b = a + 1; b < targetCount_; ++b) {
                if (choice-- == 0) {
                    out[0] = targets_[a];
                    out[1] = targets_[b];
                    return;
                }
            }
        }
    }

    // Steps into `q` (slot relative to base): returns where the piece through q leads on its far side.
    Label Attach(int base, int q) {
        const int s = q - base;
        if (kind_[s] == kUntouched) {
            if (dot_[q] >= 0) {
                kind_[s] = kFull;
                return OfColor(dot_[q]);
            }
            kind_[s] = kEnd;
            return q;
        }
        kind_[s] = kFull;  // an end: the piece goes on through it
        return label_[s];
    }

    // Joins two far sides into one piece: false when it joins two different colours.
    bool Join(int base, Label a, Label b) {
        if (IsColor(a) && IsColor(b)) return a == b;
        if (IsColor(a)) std::swap(a, b);
        label_[a - base] = b;
        if (!IsColor(b)) label_[b - base] = a;
        return true;
    }

    // Takes the cell at `base` with the given choice of steps; false when the result cannot be
    // completed.
    bool Apply(int base, int choice) {
        if (need_ > 0) {
            int to[2] = {-1, -1};
            ChoiceTargets(choice, to);
            Label near;
            Label far;
            if (need_ == 2) {
                // A new piece through this cell.
                if (kind_[to[0] - base] == kEnd && label_[to[0] - base] == to[1]) return false;  // a loop
                near = Attach(base, to[0]);
                far = Attach(base, to[1]);
            } else {
                if (kind_[0] == kEnd) {
                    if (label_[0] == to[0]) return false;  // closes the piece on itself
                    near = label_[0];
                } else {
                    near = OfColor(dot_[base]);
                }
                far = Attach(base, to[0]);
            }
            if (!Join(base, near, far)) return false;
        }
        kind_[0] = kFull;
        // Every cell of the frontier must still be able to get its steps.
        const int last = std::min(width_, static_cast<int>(order_.size()) - base);
        for (int s = 1; s < last; ++s) {
            if (kind_[s] != kFull && !Reachable(base, base + s)) return false;
        }
        if (square_ && !Balanced(base)) return false;
        return Nested(base);
    }

    // Pieces that lead to the two dots of one colour must meet below the frontier; with no other
    // pieces to route through, they meet directly, and two such meetings may not cross.
    bool Nested(int base) {
        const int last = std::min(width_, static_cast<int>(order_.size()) - base);
        open_.clear();
        ++stamp_;
        for (int s = 1; s < last; ++s) {
            if (kind_[s] != kEnd) continue;
            if (!IsColor(label_[s])) return true;  // a piece between two ends: not checked
        }
        for (int s = 1; s < last; ++s) {
            if (kind_[s] != kEnd) continue;
            const int c = ColorOf(label_[s]);
            if (seen_[c] != stamp_) {
                seen_[c] = stamp_;
                pairs_[c] = 0;
            }
            ++pairs_[c];
        }
        for (int s = 1; s < last; ++s) {
            if (kind_[s] != kEnd) continue;
            const int c = ColorOf(label_[s]);
            if (pairs_[c] < 2) continue;
            if (!open_.empty() && open_.back() == c) {
                open_.pop_back();
            } else {
                if (std::find(open_.begin(), open_.end(), c) != open_.end()) return false;
                open_.push_back(c);
            }
        }
        return true;
    }

    // On a square board neighbours differ in shade, as on a chessboard (+1 or -1). The cells not
    // taken yet and not full are covered by pieces of line that run between two of the frontier's
    // ends and dots not reached yet; such a piece's shades sum to half its two ends' shades, so the
    // cells' shades must sum to half the ends' and dots' shades, however they pair up.
    bool Balanced(int base) const {
        int cells = restShade_[base + 1];
        int ends = restDotShade_[base + 1];
        for (int s = 1; s < width_ && base + s < static_cast<int>(order_.size()); ++s) {
            const int q = base + s;
            if (kind_[s] == kFull) {
                cells -= shade_[q];
                if (dot_[q] >= 0) ends -= shade_[q];
            } else if (kind_[s] == kEnd) {
                ends += shade_[q];
            }
        }
        return 2 * cells == ends;
    }

    // Whether the cell at `q` (not taken yet) still has enough neighbours that may step to it.
    bool Reachable(int base, int q) const {
        const int need = Need(q - base, q);
        if (need == 0) return true;
        int room = 0;
        for (int i = 0; i < aroundCount_[q]; ++i) {
            const int r = around_[static_cast<size_t>(q) * 6 + i];
            if (r <= base) continue;
            if (r - base >= width_ || kind_[r - base] != kFull) {
                if (++room >= need) return true;
            }
        }
        return false;
    }

    void Credit(uint32_t amount) {
        for (const Frame& f : stack_) count_[f.entry] = std::min(cap_, count_[f.entry] + amount);
    }

    uint64_t Hash(int layer) const {
        uint64_t h = 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(layer);
        size_t i = 0;
        for (; i + 8 <= keyBytes_; i += 8) {
            uint64_t w;
            std::memcpy(&w, &key_[i], 8);
            h = (h ^ w) * 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        }
        uint64_t w = 0;
        for (size_t j = 0; i < keyBytes_; ++i, ++j) w |= static_cast<uint64_t>(key_[i]) << (8 * j);
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 29;
        return h;
    }

    // Each layer has a table of its own: the sweep looks up the frontiers of the next layer, and a
    // layer's table is small enough to stay in the cache where one table of all would not.
    uint32_t Find(int layer) {
        lastHash_ = Hash(layer);
        const std::vector<uint32_t>& slots = tables_[static_cast<size_t>(layer)];
        if (slots.empty()) return kMissing;
        const size_t mask = slots.size() - 1;
        for (size_t i = lastHash_ & mask;; i = (i + 1) & mask) {
            const uint32_t id = slots[i];
            if (id == 0) return kMissing;
            const uint32_t e = id - 1;
            if (hashes_[e] == lastHash_ &&
                std::memcmp(&keys_[static_cast<size_t>(e) * keyBytes_], key_.data(), keyBytes_) == 0)
                return e;
        }
    }

    // Adds the frontier in key_ (Find must have been called for it, or layer 0).
    uint32_t Insert(int layer) {
        if (layer == 0) lastHash_ = Hash(0);
        const uint32_t e = static_cast<uint32_t>(count_.size());
        keys_.insert(keys_.end(), key_.begin(), key_.end());
        hashes_.push_back(lastHash_);
        count_.push_back(0);
        std::vector<uint32_t>& slots = tables_[static_cast<size_t>(layer)];
        uint32_t& used = used_[static_cast<size_t>(layer)];
        if (++used * 2 > slots.size()) {
            std::vector<uint32_t> grown(std::max<size_t>(16, slots.size() * 2), 0);
            const size_t mask = grown.size() - 1;
            for (const uint32_t id : slots) {
                if (id == 0) continue;
                size_t i = hashes_[id - 1] & mask;
                while (grown[i] != 0) i = (i + 1) & mask;
                grown[i] = id;
            }
            slots.swap(grown);
        }
        const size_t mask = slots.size() - 1;
        size_t i = lastHash_ & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = e + 1;
        return e;
    }

    // Follows frontiers with solutions beyond them from `root`, collecting up to `wanted` solutions.
    void Enumerate(uint32_t root, int wanted, std::vector<SolutionPaths>& out) {
        const int n = static_cast<int>(order_.size());
        struct Step {
            uint32_t entry;
            int next;
            int to[2];
            int steps;
        };
        std::vector<Step> path;
        path.push_back({root, 0, {-1, -1}, 0});
        while (!path.empty() && static_cast<int>(out.size()) < wanted) {
            Step& s = path.back();
            const int layer = static_cast<int>(path.size()) - 1;
            if (layer == n) {
                out.push_back(Paths(path));
                path.pop_back();
                continue;
            }
            Decode(s.entry, layer);
            Targets(layer);
            if (s.next >= ChoiceCount()) {
                path.pop_back();
                continue;
            }
            const int choice = s.next++;
            int to[2] = {-1, -1};
            const int steps = need_;
            if (steps > 0) ChoiceTargets(choice, to);
            if (!Apply(layer, choice)) continue;
            Encode(layer + 1);
            const uint32_t child = Find(layer + 1);
            if (child == kMissing || count_[child] == 0) continue;
            s.to[0] = to[0];
            s.to[1] = to[1];
            s.steps = steps;
            path.push_back({child, 0, {-1, -1}, 0});
        }
    }

    template <typename StepList>
    SolutionPaths Paths(const StepList& path) const {
        const int cells = board_.CellCount();
        std::vector<int> link(static_cast<size_t>(cells) * 2, -1);
        auto add = [&](int a, int b) { (link[a * 2] < 0 ? link[a * 2] : link[a * 2 + 1]) = b; };
        for (size_t layer = 0; layer + 1 < path.size(); ++layer) {
            for (int i = 0; i < path[layer].steps; ++i) {
                const int a = order_[layer];
                const int b = order_[path[layer].to[i]];
                add(a, b);
                add(b, a);
            }
        }
        SolutionPaths paths(static_cast<size_t>(colors_));
        for (int cell = 0; cell < cells; ++cell) {
            if (!board_.IsOpen(cell) || board_.DotColor(cell) < 0 ||
                board_.DotKind(cell) != GridBoard::kDotStart)
                continue;
            std::vector<int>& p = paths[board_.DotColor(cell)];
            int prev = -1;
            for (int at = cell; at >= 0;) {
                p.push_back(at);
                const int next = link[at * 2] != prev ? link[at * 2] : link[at * 2 + 1];
                prev = at;
                at = next;
                if (at >= 0 && board_.DotColor(at) >= 0) {
                    p.push_back(at);
                    break;
                }
            }
        }
        return paths;
    }

    const GridBoard& board_;
    uint32_t cap_;
    int64_t stateLimit_;
    SolveDeadline deadline_;
    int colors_ = 0;
    int width_ = 1;
    bool wide_ = false;
    size_t keyBytes_ = 0;
    std::vector<int> order_;  // position -> cell
    std::vector<int> pos_;    // cell -> position, -1 for holes
    std::vector<int> dot_;    // position -> dot colour or -1
    bool square_ = false;
    std::vector<int> shade_;         // position -> +1 or -1
    std::vector<int> restShade_;     // the shades of positions p and later
    std::vector<int> restDotShade_;  // the same for their dots
    std::vector<int> forward_;
    std::vector<int> forwardCount_;
    std::vector<int> around_;
    std::vector<int> aroundCount_;
    std::vector<int> open_;
    std::vector<unsigned> seen_;
    std::vector<int> pairs_;
    unsigned stamp_ = 0;
    std::vector<uint8_t> kind_;
    std::vector<Label> label_;
    std::vector<uint8_t> key_;
    int targets_[6] = {};
    int targetCount_ = 0;
    int need_ = 0;
    // The frontiers seen: key bytes, hash and the solutions found beyond each (up to cap_).
    std::vector<uint8_t> keys_;
    std::vector<uint64_t> hashes_;
    std::vector<uint32_t> count_;
    std::vector<std::vector<uint32_t>> tables_;  // per layer: frontier number + 1, or 0
    std::vector<uint32_t> used_;                 // per layer: frontiers in its table
    uint64_t lastHash_ = 0;
    std::vector<Frame> stack_;
};

}  // namespace

SolveResult FrontierSolver::Solve(const GridBoard& board, int maxSolutions) const {
    if (!board.DotsArePaired()) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    return Sweep(board, std::max(1, maxSolutions), stateLimit_, seconds_, stop_).Run();
}

SolveResult FrontierSolver::CheckOnly(const GridBoard& board, const SolutionPaths& intended) const {
    return CheckOnlyBy(*this, board, intended);
}

int FrontierSolver::Count(const GridBoard& board, int limit) const {
    return CountOf(Solve(board, limit), limit);
}

}  // namespace GameComponents
