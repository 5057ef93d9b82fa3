#include "level_gen/uniqueness_session.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>

#include "level_gen/sat_steps.h"

namespace GameComponents {

UniquenessSession::UniquenessSession(const GridBoard& shape, int maxColors, int64_t conflictLimit)
    : shape_(shape), conflictLimit_(conflictLimit), g_(std::make_unique<StepGraph>(shape)) {
    while ((1 << bits_) < maxColors) ++bits_;
    Build();
}

UniquenessSession::~UniquenessSession() = default;

void UniquenessSession::Build() {
    sat_ = std::make_unique<CaDiCaL::Solver>();
    sat_->set("quiet", 1);
    CaDiCaL::Solver& s = *sat_;
    auto clause = [&s](std::initializer_list<int> lits, const std::vector<int>& more = {}) {
        for (int l : lits) s.add(l);
        for (int l : more) s.add(l);
        s.add(0);
    };
    for (size_t ci = 0; ci < g_->cells.size(); ++ci) {
        std::vector<int> lits;
        for (int e : g_->incident[ci]) lits.push_back(EdgeVar(e));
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
    for (size_t e = 0; e < g_->edges.size(); ++e) {
        const int u = g_->compact[g_->edges[e].first];
        const int v = g_->compact[g_->edges[e].second];
        const int step = EdgeVar(static_cast<int>(e));
        for (int k = 0; k < bits_; ++k) {
            clause({-step, -ColorVar(u, k), ColorVar(v, k)});
            clause({-step, ColorVar(u, k), -ColorVar(v, k)});
        }
    }
    // The smallest loops (a 2×2 block of square cells, a hexagonal triangle) are cut up front.
    for (const std::vector<int>& set : g_->SmallLoops(shape_)) {
        if (std::all_of(set.begin(), set.end(), [&](int c) { return shape_.IsOpen(c); })) AddCut(set);
    }
    nextVar_ = ColorVar(static_cast<int>(g_->cells.size()), 0);
}

int UniquenessSession::DotVar(int compact) const {
    return static_cast<int>(g_->edges.size()) + 1 + compact;
}

int UniquenessSession::ColorVar(int compact, int bit) const {
    return static_cast<int>(g_->edges.size() + g_->cells.size()) + 1 + compact * bits_ + bit;
}

void UniquenessSession::AddCut(const std::vector<int>& set) {
    for (int c : set) {
        sat_->add(DotVar(g_->compact[c]));
        for (int e : g_->incident[g_->compact[c]]) {
            if (std::find(set.begin(), set.end(), g_->Other(e, c)) == set.end()) sat_->add(EdgeVar(e));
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
    std::vector<char> used(g_->edges.size(), 0);
    for (size_t e = 0; e < g_->edges.size(); ++e) used[e] = sat_->val(EdgeVar(static_cast<int>(e))) > 0;
    const std::vector<std::vector<int>> loops = g_->Trace(board, used, paths);
    for (const std::vector<int>& loop : loops) AddCut(loop);
    return loops.empty() ? 1 : 0;
}

void UniquenessSession::SetPhases(const GridBoard& board, const SolutionPaths& lines) {
    CaDiCaL::Solver& s = *sat_;
    std::vector<char> step(g_->edges.size(), 0);
    for (const auto& path : lines) {
        for (size_t i = 1; i < path.size(); ++i) {
            const int e = g_->EdgeBetween(board, path[i - 1], path[i]);
            if (e >= 0) step[e] = 1;  // a hint only: a pair that is no step here is passed over
        }
    }
    for (size_t e = 0; e < g_->edges.size(); ++e) {
        s.phase(step[e] ? EdgeVar(static_cast<int>(e)) : -EdgeVar(static_cast<int>(e)));
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        for (int cell : lines[k]) {
            for (int bit = 0; bit < bits_; ++bit) {
                const int var = ColorVar(g_->compact[cell], bit);
                s.phase(((k >> bit) & 1) ? var : -var);
            }
        }
    }
}

void UniquenessSession::AssumeDots(const GridBoard& board) {
    CaDiCaL::Solver& s = *sat_;
    for (size_t ci = 0; ci < g_->cells.size(); ++ci) {
        const int cell = g_->cells[ci];
        const int color = board.DotColor(cell);
        const int at = static_cast<int>(ci);
        if (color == GridBoard::kNone) {
            s.assume(-DotVar(at));
            continue;
        }
        s.assume(DotVar(at));
        for (int bit = 0; bit < bits_; ++bit)
            s.assume(((color >> bit) & 1) ? ColorVar(at, bit) : -ColorVar(at, bit));
    }
}

std::optional<bool> UniquenessSession::Solvable(const GridBoard& board, int from, int to, int color,
                                                const SolutionPaths& near) {
    if (!board.DotsArePaired() || board.ColorCount() > (1 << bits_) || !SameShape(board)) return std::nullopt;
    const int avoid = from < 0 ? -1 : g_->EdgeBetween(board, from, to);
    if (from >= 0 && (avoid < 0 || color < 0 || color >= (1 << bits_))) return std::nullopt;
    CaDiCaL::Solver& s = *sat_;
    // "That step is not used, or by another colour", for this call only.
    const int active = avoid < 0 ? 0 : nextVar_++;
    if (active) {
        s.add(-active);
        s.add(-EdgeVar(avoid));
        const int at = g_->compact[from];
        for (int bit = 0; bit < bits_; ++bit)
            s.add(((color >> bit) & 1) ? -ColorVar(at, bit) : ColorVar(at, bit));
        s.add(0);
    }
    SetPhases(board, near);
    std::optional<bool> answer;
    while (true) {
        if (active) s.assume(active);
        AssumeDots(board);
        if (conflictLimit_ >= 0)
            s.limit("conflicts", static_cast<int>(std::min<int64_t>(conflictLimit_, INT_MAX)));
        const int status = s.solve();
        if (status == 20) {
            answer = false;
            break;
        }
        if (status != 10) break;
        SolutionPaths paths;
        if (ReadModel(board, paths) == 0) continue;
        answer = true;
        break;
    }
    if (active) {
        s.add(-active);  // retire this call's clause for good
        s.add(0);
    }
    return answer;
}

// A line-end move hands the end cell x of one line to the touching end e of another. A solution of
// the new board that steps from e to x (only x's own line can: x is a dot) turns into one of the old
// board when x goes back, so it is the intended one; every other solution leaves that step out.
std::optional<bool> UniquenessSession::UniqueAfterEndMove(const GridBoard& moved, const SolutionPaths& lines,
                                                          int end, int cell) {
    const std::optional<bool> other = Solvable(moved, end, cell, moved.DotColor(cell), lines);
    if (!other) return std::nullopt;
    return !*other;
}

// A join of the ends ea and eb into one line. A solution of the new board whose joined line steps
// between them, walked from that line's dot on ea's side, meets ea first: then it splits at the step
// into a solution of the old board, the intended one. Or it meets eb first: then it splits into a
// solution of the old board with the dots on ea and eb swapped, and every solution of that board
// joins into one of the new board. So the intended lines are the only ones exactly when the new
// board has no solution whose joined line leaves that step out, and the swapped board none at all.
std::optional<bool> UniquenessSession::UniqueAfterJoin(const GridBoard& before, const GridBoard& joined,
                                                       const SolutionPaths& lines, int ea, int eb) {
    int color = GridBoard::kNone;
    for (const auto& line : lines) {
        if (std::find(line.begin(), line.end(), ea) != line.end()) color = joined.DotColor(line.front());
    }
    if (color == GridBoard::kNone || before.DotColor(ea) == GridBoard::kNone ||
        before.DotColor(eb) == GridBoard::kNone)
        return std::nullopt;
    const std::optional<bool> without = Solvable(joined, ea, eb, color, lines);
    if (!without) return std::nullopt;
    if (*without) return false;
    GridBoard swapped = before;
    swapped.SetDot(ea, before.DotColor(eb), before.DotKind(eb));
    swapped.SetDot(eb, before.DotColor(ea), before.DotKind(ea));
    const std::optional<bool> any = Solvable(swapped, -1, -1, GridBoard::kNone, lines);
    if (!any) return std::nullopt;
    return !*any;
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
    for (const auto& path : intended) {
        for (size_t i = 1; i < path.size(); ++i)
            s.add(-EdgeVar(g_->EdgeBetween(board, path[i - 1], path[i])));
    }
    s.add(0);
    // The search starts from the intended lines: other solutions mostly differ only locally.
    SetPhases(board, intended);

    result.verdict = SolveVerdict::Unknown;
    while (true) {
        s.assume(active);
        AssumeDots(board);
        if (conflictLimit_ >= 0)
            s.limit("conflicts", static_cast<int>(std::min<int64_t>(conflictLimit_, INT_MAX)));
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

}  // namespace GameComponents
