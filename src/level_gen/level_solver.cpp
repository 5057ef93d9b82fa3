/*
 * Answers whether a board has zero, one or more line solutions by running CaDiCaL in a loop. Run
 * builds an Encoding of the board, then solves, reads the model, and either cuts the closed loops
 * found in it or records a solution and blocks it before solving again. Solve and Count start that
 * loop from an empty record, while CheckOnly first validates a known solution and has Run block
 * it, so that whatever is found must be a different one. The solver object lives through the whole
 * loop, so clauses only accumulate and each later solve builds on the earlier ones. OtherThan,
 * VerdictOf and CountOf turn results of a bounded search into the same verdicts and counts without
 * solving anything.
 */
#include "level_gen/level_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>

#include "level_gen/sat_steps.h"

namespace GameComponents {

const char* ToString(SolveVerdict verdict) {
    switch (verdict) {
        case SolveVerdict::None:
            return "none";
        case SolveVerdict::Unique:
            return "unique";
        case SolveVerdict::Multiple:
            return "multiple";
        case SolveVerdict::Unknown:
            return "unknown";
    }
    // Reached only by a value outside the enum. With no default label above, compilers can warn
    // when a new verdict is not handled.
    return "unknown";
}

namespace {

// CaDiCaL polls terminate() during solve(). Once it returns true, solve() ends with status 0,
// which Run reports as Unknown.
class Deadline : public CaDiCaL::Terminator {
  public:
    explicit Deadline(const SolveDeadline& deadline) : deadline_(deadline) {}
    bool terminate() override { return deadline_.Expired(); }

  private:
    // Held by reference, so the SolveDeadline must outlive the solve calls that poll it.
    const SolveDeadline& deadline_;
};

// The SAT encoding of one board.
class Encoding {
  public:
    Encoding(const GridBoard& board, ColorEncoding mode) : board_(board), g_(board), mode_(mode) {
        colors_ = board.ColorCount();
        // Binary needs enough bits to number the colours, and at least one: 5 colours try 2, then
        // 4, then 8 codes and get 3 bits. Codes 5 to 7 need no clauses to forbid them, because a
        // line takes its code from its dots and dot-free loops are cut anyway.
        if (mode_ == ColorEncoding::Binary) {
            slots_ = 1;
            while ((1 << slots_) < colors_) ++slots_;
        } else {
            slots_ = colors_;
        }
    }

    // Variables start at 1 because CaDiCaL uses 0 to end a clause and the sign to negate a
    // literal.
    int EdgeVar(int edge) const { return edge + 1; }
    // Colour variables follow the step variables, slots_ of them per cell. With 40 steps and 3
    // slots, the cell with compact index 2 and slot 1 gets 40 + 1 + 6 + 1 = 48. In Binary mode
    // `color` is a bit number, not a colour.
    int ColorVar(int cell, int color) const {
        return static_cast<int>(g_.edges.size()) + 1 + g_.compact[cell] * slots_ + color;
    }
    int EdgeBetween(int a, int b) const { return g_.EdgeBetween(board_, a, b); }

    enum class Built { kDone, kUnsolvable, kStopped };

    // Adds every clause. A large board's clauses take milliseconds, so a watched deadline is looked
    // at every so often on the way (kStopped once it has passed).
    Built Build(CaDiCaL::Solver& s, const SolveDeadline& clock) const {
        constexpr size_t kLookEvery = 128;
        const bool watched = clock.Watched();
        for (size_t ci = 0; ci < g_.cells.size(); ++ci) {
            // Index 0 passes the modulo test too, so a deadline that has already expired stops the
            // build before the first clause.
            if (watched && ci % kLookEvery == 0 && clock.Expired()) return Built::kStopped;
            const int cell = g_.cells[ci];
            const int dot = board_.DotColor(cell);
            if (mode_ == ColorEncoding::Binary) {
                if (colors_ == 0) return Built::kUnsolvable;
                // A dot's colour is fixed bit by bit: colour 5 in 3 slots sets bits 0 and 2 true
                // and bit 1 false. Other cells get no colour clause here; the used steps pass the
                // code along to them.
                if (dot != GridBoard::kNone) {
                    for (int i = 0; i < slots_; ++i)
                        Unit(s, (dot >> i) & 1 ? ColorVar(cell, i) : -ColorVar(cell, i));
                }
            } else if (dot != GridBoard::kNone) {
                for (int k = 0; k < colors_; ++k) Unit(s, k == dot ? ColorVar(cell, k) : -ColorVar(cell, k));
            } else {
                if (colors_ == 0) return Built::kUnsolvable;
                // A cell without a dot has at least one colour. The pairwise clauses below, added
                // for OneHot alone, also limit it to one.
                for (int k = 0; k < colors_; ++k) s.add(ColorVar(cell, k));
                s.add(0);
                for (int a = 0; a < colors_ && mode_ == ColorEncoding::OneHot; ++a) {
                    for (int b = a + 1; b < colors_; ++b) {
                        s.add(-ColorVar(cell, a));
                        s.add(-ColorVar(cell, b));
                        s.add(0);
                    }
                }
            }
            std::vector<int> lits;
            for (int e : g_.incident[ci]) lits.push_back(EdgeVar(e));
            // A dot is a line's end and has one step; any other cell is passed through and has
            // two. A cell with too few steps makes the board unsolvable, and the formula is then
            // left half built, so it must not be solved.
            if (!Exactly(s, lits, dot != GridBoard::kNone ? 1 : 2)) return Built::kUnsolvable;
        }
        for (size_t e = 0; e < g_.edges.size(); ++e) {
            if (watched && e % kLookEvery == 0 && clock.Expired()) return Built::kStopped;
            const auto [u, v] = g_.edges[e];
            // If the step is used, both cells agree in this slot. That takes one clause for each
            // direction, so 3 slots give 6 clauses per step.
            for (int k = 0; k < slots_; ++k) {
                s.add(-EdgeVar(static_cast<int>(e)));
                s.add(-ColorVar(u, k));
                s.add(ColorVar(v, k));
                s.add(0);
                s.add(-EdgeVar(static_cast<int>(e)));
                s.add(ColorVar(u, k));
                s.add(-ColorVar(v, k));
                s.add(0);
            }
        }
        // The loops look at the clock only every 128 items, so this catches a deadline that passed
        // since the last look.
        if (watched && clock.Expired()) return Built::kStopped;
        return AddSmallLoopCuts(s) ? Built::kDone : Built::kUnsolvable;
    }

    // Loops of 4 cells (a 2×2 square block) or 3 cells (a hexagonal triangle) without dots are cut
    // up front; longer loops are cut when a model shows them.
    bool AddSmallLoopCuts(CaDiCaL::Solver& s) const {
        for (const std::vector<int>& set : g_.SmallLoops(board_)) {
            if (!TryCut(s, set)) return false;
        }
        return true;
    }

    bool TryCut(CaDiCaL::Solver& s, const std::vector<int>& set) const {
        // A dot inside the set ends a line there, so no line need leave the set and the cut would
        // not hold. A closed cell means there is no such loop. In both cases there is nothing to
        // add, which counts as success.
        for (int c : set) {
            if (!board_.IsOpen(c) || board_.DotColor(c) != GridBoard::kNone) return true;
        }
        // Only a closed loop if all its steps exist; otherwise the cut is still valid but useless.
        return AddCut(s, set);
    }

    // "Some step leaves the dot-free set": false when no step leaves it at all.
    bool AddCut(CaDiCaL::Solver& s, const std::vector<int>& set) const {
        // A line that enters a dot-free set must leave it to reach its dots. If no step leads out,
        // those cells can lie on no line and the board has no solution.
        const std::vector<int> leaving = g_.Leaving(set);
        if (leaving.empty()) return false;
        for (int e : leaving) s.add(EdgeVar(e));
        s.add(0);
        return true;
    }

    // Reads a model: the lines (per colour) when it is free of loops, else adds loop cuts.
    // Returns 1 for a solution, 0 when cuts were added, -1 when a cut showed there is none.
    int ReadModel(CaDiCaL::Solver& s, SolutionPaths& paths, int& cuts) const {
        std::vector<char> used(g_.edges.size(), 0);
        // The step values are copied out before any cut is added, because adding a clause ends the
        // state in which CaDiCaL lets the model be read.
        for (size_t e = 0; e < g_.edges.size(); ++e) used[e] = s.val(EdgeVar(static_cast<int>(e))) > 0;
        const std::vector<std::vector<int>> loops = g_.Trace(board_, used, paths);
        for (const std::vector<int>& loop : loops) {
            if (!AddCut(s, loop)) return -1;
            ++cuts;
        }
        return loops.empty() ? 1 : 0;
    }

    // Hints the solver to try this solution's values first, for every step and every colour slot
    // of its cells. These are preferences, not clauses, so they change the search order and never
    // the answers. The paths must be indexed by colour and join neighbouring cells, since each
    // pair of consecutive cells is looked up as a step.
    void SetPhases(CaDiCaL::Solver& s, const SolutionPaths& paths) const {
        std::vector<char> used(g_.edges.size(), 0);
        for (size_t k = 0; k < paths.size(); ++k) {
            for (size_t i = 0; i < paths[k].size(); ++i) {
                const int cell = paths[k][i];
                if (i > 0) used[EdgeBetween(paths[k][i - 1], cell)] = 1;
                for (int slot = 0; slot < slots_; ++slot) {
                    const bool on =
                        mode_ == ColorEncoding::Binary ? ((k >> slot) & 1) : slot == static_cast<int>(k);
                    s.phase(on ? ColorVar(cell, slot) : -ColorVar(cell, slot));
                }
            }
        }
        for (size_t e = 0; e < g_.edges.size(); ++e)
            s.phase(used[e] ? EdgeVar(static_cast<int>(e)) : -EdgeVar(static_cast<int>(e)));
    }

    // Forbids using all of these steps together. This rules out just this solution: every solution
    // has as many steps as open cells minus colours (25 cells and 5 colours give 20), so a
    // different one must leave out at least one of them.
    void Block(CaDiCaL::Solver& s, const SolutionPaths& paths) const {
        for (const auto& path : paths) {
            for (size_t i = 1; i < path.size(); ++i) s.add(-EdgeVar(EdgeBetween(path[i - 1], path[i])));
        }
        s.add(0);
    }

  private:
    static void Unit(CaDiCaL::Solver& s, int lit) {
        s.add(lit);
        s.add(0);
    }

    // Exactly `d` of the literals are true, by subsets (at most 6 literals).
    static bool Exactly(CaDiCaL::Solver& s, const std::vector<int>& lits, int d) {
        const int n = static_cast<int>(lits.size());
        if (d > n) return false;
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            const int bits = __builtin_popcount(mask);
            if (bits == d + 1) {  // at most d
                for (int i = 0; i < n; ++i) {
                    if (mask & (1u << i)) s.add(-lits[i]);
                }
                s.add(0);
            }
            if (bits == n - d + 1) {  // at least d
                for (int i = 0; i < n; ++i) {
                    if (mask & (1u << i)) s.add(lits[i]);
                }
                s.add(0);
            }
        }
        return true;
    }

    // The board is not copied, so it must outlive the encoding.
    const GridBoard& board_;
    const StepGraph g_;
    ColorEncoding mode_;
    int colors_ = 0;
    // Colour variables per cell: the number of bits in Binary mode, else the number of colours.
    int slots_ = 0;
};

}  // namespace

SolveResult LevelSolver::Solve(const GridBoard& board, int maxSolutions) const {
    return Run(board, std::max(1, maxSolutions), nullptr);
}

SolveResult LevelSolver::CheckOnly(const GridBoard& board, const SolutionPaths& intended) const {
    // Blocking and phase hints look up a step for each pair of neighbours in the paths, so a wrong
    // `intended` has to be turned away before Run sees it.
    if (!IsSolution(board, intended)) {
        SolveResult r;
        r.verdict = SolveVerdict::None;
        return r;
    }
    SolveResult r = Run(board, 1, &intended);
    // Run counts the excluded solution as the first one.
    if (r.verdict == SolveVerdict::None)
        r.verdict = SolveVerdict::Unique;
    else if (r.verdict == SolveVerdict::Unique)
        r.verdict = SolveVerdict::Multiple;
    return r;
}

SolveResult OtherThan(const SolveResult& upToTwo, const SolutionPaths& intended) {
    SolveResult r;
    r.stats = upToTwo.stats;
    for (const auto& s : upToTwo.solutions) {
        // Paths are compared cell by cell, so both sides must list each line from its start dot. A
        // different solution settles the answer even if the search ended Unknown.
        if (s != intended) {
            // One found solution that is not the intended one already proves a second.
            r.verdict = SolveVerdict::Multiple;
            r.solutions.push_back(s);
            return r;
        }
    }
    r.verdict = upToTwo.verdict == SolveVerdict::Unknown ? SolveVerdict::Unknown : SolveVerdict::Unique;
    return r;
}

SolveVerdict VerdictOf(size_t found, int wanted, bool stopped) {
    // Tested before `stopped`: two solutions prove Multiple even when the budget ran out
    // afterwards.
    if (found >= 2) return SolveVerdict::Multiple;
    if (stopped || (found == 1 && wanted == 1)) return SolveVerdict::Unknown;
    return found == 1 ? SolveVerdict::Unique : SolveVerdict::None;
}

int CountOf(const SolveResult& r, int limit) {
    // A search for one solution ends Unknown even when it finds it, so the verdict alone does not
    // mean failure. With limit 1 and one solution found, 1 < 1 is false and the count 1 is
    // returned.
    if (r.verdict == SolveVerdict::Unknown && static_cast<int>(r.solutions.size()) < std::max(1, limit))
        return -1;
    return static_cast<int>(r.solutions.size());
}

int LevelSolver::Count(const GridBoard& board, int limit) const {
    const SolveResult r = Run(board, limit, nullptr);
    return static_cast<int>(r.solutions.size());
}

SolveResult LevelSolver::Run(const GridBoard& board, int maxSolutions, const SolutionPaths* exclude) const {
    SolveResult result;
    result.verdict = SolveVerdict::None;
    // Unpaired dots rule out any solution, so the answer is None without creating a solver.
    if (!board.DotsArePaired()) return result;

    const SolveDeadline clock(seconds_, stop_);
    const bool watched = clock.Watched();
    const Encoding enc(board, encoding_);
    auto solver = std::make_unique<CaDiCaL::Solver>();
    // Options are set before the first clause, as CaDiCaL requires.
    solver->set("quiet", 1);
    if (!firstGuess_) solver->set("phase", 0);
    ConflictCounter counter;
    solver->connect_learner(&counter);
    Deadline deadline(clock);
    if (watched) solver->connect_terminator(&deadline);
    // Every exit from here on goes through finish. The counter and deadline are declared after the
    // solver and so destroyed before it; disconnecting them keeps the solver from holding pointers
    // to dead objects. Solutions already found stay in the result, even with Unknown.
    auto finish = [&](SolveVerdict verdict) {
        solver->disconnect_learner();
        if (watched) solver->disconnect_terminator();
        result.verdict = verdict;
        result.stats.conflicts = counter.count;
        return result;
    };
    // The terminator is not asked while the clauses are added: a solver stopped meanwhile (another
    // answered first) would otherwise finish a large board's formula before it noticed.
    switch (enc.Build(*solver, clock)) {
        case Encoding::Built::kUnsolvable:
            return finish(SolveVerdict::None);
        case Encoding::Built::kStopped:
            return finish(SolveVerdict::Unknown);
        case Encoding::Built::kDone:
            break;
    }
    if (exclude) {
        enc.Block(*solver, *exclude);
        if (phaseHints_) enc.SetPhases(*solver, *exclude);
    }

    while (true) {
        // CaDiCaL drops a limit after each solve() call, so it is set again on every round and
        // applies per call, not to the whole run. It takes an int, hence the clamp.
        if (conflictLimit_ >= 0) {
            solver->limit("conflicts", static_cast<int>(std::min<int64_t>(conflictLimit_, INT_MAX)));
        }
        ++result.stats.satCalls;
        const int status = solver->solve();
        // 20 means unsatisfiable: nothing is left beyond the solutions already blocked. 10 means a
        // model was found, and any other status means the solve was cut short.
        if (status == 20) break;
        if (status != 10) return finish(SolveVerdict::Unknown);
        SolutionPaths paths;
        const int read = enc.ReadModel(*solver, paths, result.stats.loopCuts);
        if (read < 0) break;
        // The model held closed loops, which are now cut. It was no solution, so nothing is
        // recorded and the solve is repeated.
        if (read == 0) continue;
        result.solutions.push_back(paths);
        if (static_cast<int>(result.solutions.size()) >= maxSolutions) break;
        enc.Block(*solver, paths);
        if (phaseHints_) enc.SetPhases(*solver, paths);
    }
    const size_t found = result.solutions.size();
    // Stopping at maxSolutions >= 2 proves "several"; with maxSolutions == 1 we looked no further.
    if (found == 0) return finish(SolveVerdict::None);
    if (found >= 2) return finish(SolveVerdict::Multiple);
    if (maxSolutions == 1 && exclude == nullptr) return finish(SolveVerdict::Unknown);
    // With maxSolutions of 2 or more, one solution is left here only after the solver proved there
    // is no other. With `exclude` it means one solution besides the excluded one, which CheckOnly
    // translates to Multiple.
    return finish(SolveVerdict::Unique);
}

// Checks the rules directly on the board, without the solver, and accepts paths with arbitrary
// cell ids: each id is range-checked before it is used to query the board or index `covered`.
bool LevelSolver::IsSolution(const GridBoard& board, const SolutionPaths& paths) {
    if (!board.DotsArePaired()) return false;
    if (static_cast<int>(paths.size()) != board.ColorCount()) return false;
    std::vector<char> covered(static_cast<size_t>(board.CellCount()), 0);
    for (int color = 0; color < static_cast<int>(paths.size()); ++color) {
        const auto& path = paths[color];
        if (path.size() < 2) return false;
        const int first = path.front();
        const int last = path.back();
        if (first < 0 || first >= board.CellCount() || last < 0 || last >= board.CellCount()) return false;
        if (board.DotColor(first) != color || board.DotKind(first) != GridBoard::kDotStart) return false;
        if (board.DotColor(last) != color || board.DotKind(last) != GridBoard::kDotEnd) return false;
        for (size_t i = 0; i < path.size(); ++i) {
            const int cell = path[i];
            // `covered` is shared by all colours, so it refuses both a line that revisits a cell
            // and two lines that cross.
            if (cell < 0 || cell >= board.CellCount() || !board.IsOpen(cell) || covered[cell]) return false;
            covered[cell] = 1;
            if (i > 0 && !board.CanStepTo(path[i - 1], cell)) return false;
            const int dot = board.DotColor(cell);
            // The two ends were matched to this colour's dots above, so a dot anywhere between
            // them means the line runs through a dot.
            if (i > 0 && i + 1 < path.size() && dot != GridBoard::kNone) return false;
        }
    }
    // Lines that are valid one by one still fail if they leave an open cell empty.
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (board.IsOpen(cell) && !covered[cell]) return false;
    }
    return true;
}

}  // namespace GameComponents
