#include "level_gen/uniqueness_session.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>

namespace Packs {

namespace {

class ConflictCounter : public CaDiCaL::Learner {
  public:
    bool learning(int) override {
        ++count;
        return false;
    }
    void learn(int) override {}
    int64_t count = 0;
};

}  // namespace

UniquenessSession::UniquenessSession(const GridBoard& shape, int maxColors, int64_t conflictLimit)
    : shape_(shape), conflictLimit_(conflictLimit) {
    while ((1 << bits_) < maxColors) ++bits_;
    const int n = shape.CellCount();
    const int directions = shape.EdgeCount();
    compact_.assign(static_cast<size_t>(n), -1);
    for (int cell = 0; cell < n; ++cell) {
        if (!shape.IsOpen(cell)) continue;
        compact_[cell] = static_cast<int>(cells_.size());
        cells_.push_back(cell);
    }
    incident_.resize(cells_.size());
    edgeIndex_.assign(static_cast<size_t>(n) * static_cast<size_t>(directions), -1);
    for (int cell : cells_) {
        for (int e = 0; e < directions; ++e) {
            const int other = shape.Neighbour(cell, e);
            if (other == GridBoard::kNone || other < cell || !shape.CanStep(cell, e)) continue;
            const int index = static_cast<int>(edges_.size());
            edges_.push_back({cell, other});
            incident_[compact_[cell]].push_back(index);
            incident_[compact_[other]].push_back(index);
            edgeIndex_[cell * directions + e] = index;
            edgeIndex_[other * directions + GridBoard::Opposite(e, directions)] = index;
        }
    }
    Build();
}

UniquenessSession::~UniquenessSession() = default;

int UniquenessSession::EdgeBetween(const GridBoard& board, int a, int b) const {
    const int e = board.EdgeTowards(a, b);
    return e == GridBoard::kNone ? -1 : edgeIndex_[a * board.EdgeCount() + e];
}

void UniquenessSession::Build() {
    sat_ = std::make_unique<CaDiCaL::Solver>();
    sat_->set("quiet", 1);
    CaDiCaL::Solver& s = *sat_;
    auto clause = [&s](std::initializer_list<int> lits, const std::vector<int>& more = {}) {
        for (int l : lits) s.add(l);
        for (int l : more) s.add(l);
        s.add(0);
    };
    for (size_t ci = 0; ci < cells_.size(); ++ci) {
        std::vector<int> lits;
        for (int e : incident_[ci]) lits.push_back(EdgeVar(e));
        const int n = static_cast<int>(lits.size());
        const int dot = DotVar(static_cast<int>(ci));
        if (n == 0) continue;  // such a board has no solution, which CheckOnly sees before solving
        clause({}, lits);      // every cell uses a step
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                clause({-dot, -lits[a], -lits[b]});  // a dot uses at most one
                for (int c = b + 1; c < n; ++c) clause({-lits[a], -lits[b], -lits[c]});  // any cell two
            }
        }
        for (int skip = 0; skip < n; ++skip) {  // a cell that is no dot uses at least two
            s.add(dot);
            for (int i = 0; i < n; ++i) {
                if (i != skip) s.add(lits[i]);
            }
            s.add(0);
        }
    }
    for (size_t e = 0; e < edges_.size(); ++e) {
        const int u = compact_[edges_[e].first];
        const int v = compact_[edges_[e].second];
        const int step = EdgeVar(static_cast<int>(e));
        for (int k = 0; k < bits_; ++k) {
            clause({-step, -ColorVar(u, k), ColorVar(v, k)});
            clause({-step, ColorVar(u, k), -ColorVar(v, k)});
        }
    }
    // The smallest loops (a 2×2 block of square cells, a hexagonal triangle) are cut up front.
    const int directions = shape_.EdgeCount();
    for (int cell : cells_) {
        for (int e = 0; e < directions; ++e) {
            std::vector<int> set = {cell};
            if (shape_.Kind() == GridKind::Square) {
                if (e > 0) break;
                const int right = shape_.Neighbour(cell, 1);
                const int down = shape_.Neighbour(cell, 2);
                const int diag = down == GridBoard::kNone ? GridBoard::kNone : shape_.Neighbour(down, 1);
                if (right == GridBoard::kNone || diag == GridBoard::kNone) break;
                set = {cell, right, down, diag};
            } else {
                const int a = shape_.Neighbour(cell, e);
                const int b = shape_.Neighbour(cell, (e + 1) % directions);
                if (a == GridBoard::kNone || b == GridBoard::kNone || a < cell || b < cell) continue;
                set = {cell, a, b};
            }
            if (std::all_of(set.begin(), set.end(), [&](int c) { return shape_.IsOpen(c); })) AddCut(set);
        }
    }
    nextVar_ = ColorVar(static_cast<int>(cells_.size()), 0);
}

void UniquenessSession::AddCut(const std::vector<int>& set) {
    for (int c : set) {
        sat_->add(DotVar(compact_[c]));
        for (int e : incident_[compact_[c]]) {
            const int other = edges_[e].first == c ? edges_[e].second : edges_[e].first;
            if (std::find(set.begin(), set.end(), other) == set.end()) sat_->add(EdgeVar(e));
        }
    }
    sat_->add(0);
}

bool UniquenessSession::SameShape(const GridBoard& board) const {
    if (board.Kind() != shape_.Kind() || board.Cols() != shape_.Cols() || board.Rows() != shape_.Rows()) {
        return false;
    }
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (board.IsOpen(cell) != shape_.IsOpen(cell)) return false;
        for (int e = 0; e < board.EdgeCount(); ++e) {
            if (board.CanStep(cell, e) != shape_.CanStep(cell, e)) return false;
        }
    }
    return true;
}

int UniquenessSession::ReadModel(const GridBoard& board, SolutionPaths& paths) {
    CaDiCaL::Solver& s = *sat_;
    std::vector<char> used(edges_.size(), 0);
    for (size_t e = 0; e < edges_.size(); ++e) used[e] = s.val(EdgeVar(static_cast<int>(e))) > 0;
    std::vector<char> seen(cells_.size(), 0);
    paths.assign(static_cast<size_t>(board.ColorCount()), {});
    auto next = [&](int at, int prev) {
        for (int e : incident_[compact_[at]]) {
            if (!used[e]) continue;
            const int other = edges_[e].first == at ? edges_[e].second : edges_[e].first;
            if (other != prev) return other;
        }
        return -1;
    };
    for (int cell : cells_) {
        if (board.DotKind(cell) != GridBoard::kDotStart) continue;
        std::vector<int>& path = paths[board.DotColor(cell)];
        for (int prev = -1, at = cell; at != -1 && !seen[compact_[at]];) {
            path.push_back(at);
            seen[compact_[at]] = 1;
            const int to = next(at, prev);
            prev = at;
            at = to;
        }
    }
    bool cut = false;
    for (size_t ci = 0; ci < cells_.size(); ++ci) {
        if (seen[ci]) continue;
        std::vector<int> loop;
        std::vector<int> stack = {cells_[ci]};
        seen[ci] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            loop.push_back(at);
            for (int e : incident_[compact_[at]]) {
                if (!used[e]) continue;
                const int other = edges_[e].first == at ? edges_[e].second : edges_[e].first;
                if (!seen[compact_[other]]) {
                    seen[compact_[other]] = 1;
                    stack.push_back(other);
                }
            }
        }
        AddCut(loop);
        cut = true;
    }
    return cut ? 0 : 1;
}

SolveResult UniquenessSession::CheckOnly(const GridBoard& board, const SolutionPaths& intended) {
    if (!LevelSolver::IsSolution(board, intended)) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    if (board.ColorCount() > (1 << bits_) || !SameShape(board)) {
        return LevelSolver(conflictLimit_).CheckOnly(board, intended);
    }
    CaDiCaL::Solver& s = *sat_;
    SolveResult result;
    ConflictCounter counter;
    s.connect_learner(&counter);

    // "Not the intended lines", for this call only.
    const int active = nextVar_++;
    s.add(-active);
    std::vector<char> step(edges_.size(), 0);
    for (const auto& path : intended) {
        for (size_t i = 1; i < path.size(); ++i) {
            const int e = EdgeBetween(board, path[i - 1], path[i]);
            step[e] = 1;
            s.add(-EdgeVar(e));
        }
    }
    s.add(0);
    // The search starts from the intended lines: other solutions mostly differ only locally.
    for (size_t e = 0; e < edges_.size(); ++e) {
        s.phase(step[e] ? EdgeVar(static_cast<int>(e)) : -EdgeVar(static_cast<int>(e)));
    }
    for (size_t k = 0; k < intended.size(); ++k) {
        for (int cell : intended[k]) {
            for (int bit = 0; bit < bits_; ++bit) {
                const int var = ColorVar(compact_[cell], bit);
                s.phase(((k >> bit) & 1) ? var : -var);
            }
        }
    }

    result.verdict = SolveVerdict::Unknown;
    while (true) {
        s.assume(active);
        for (size_t ci = 0; ci < cells_.size(); ++ci) {
            const int cell = cells_[ci];
            const int color = board.DotColor(cell);
            const int at = static_cast<int>(ci);
            if (color == GridBoard::kNone) {
                s.assume(-DotVar(at));
                continue;
            }
            s.assume(DotVar(at));
            for (int bit = 0; bit < bits_; ++bit) s.assume(((color >> bit) & 1) ? ColorVar(at, bit) : -ColorVar(at, bit));
        }
        if (conflictLimit_ >= 0) s.limit("conflicts", static_cast<int>(std::min<int64_t>(conflictLimit_, INT_MAX)));
        ++result.stats.satCalls;
        const int status = s.solve();
        if (status == 20) {
            result.verdict = SolveVerdict::Unique;
            break;
        }
        if (status != 10) break;
        SolutionPaths paths;
        if (ReadModel(board, paths) == 0) {
            ++result.stats.loopCuts;
            continue;
        }
        result.verdict = SolveVerdict::Multiple;
        result.solutions.push_back(std::move(paths));
        break;
    }
    s.disconnect_learner();
    s.add(-active);  // retire this call's clause for good
    s.add(0);
    result.stats.conflicts = counter.count;
    return result;
}

}  // namespace Packs
