#include "level_gen/portfolio_solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "level_gen/frontier_solver.h"
#include "level_gen/step_solver.h"

namespace GameComponents {

namespace {

// Each frontier state takes some 60 bytes: a million of them keeps the sweep, next to the SAT
// solver's encoding, well under 100 MB.
constexpr int64_t kFrontierStates = 1000000;
// The frontier is the board's shorter side; beyond this it gains nothing before its state budget.
constexpr int kFrontierSide = 16;
// The SAT encoding of a larger board would take gigabytes; such boards stay with the others.
constexpr int kSatCells = 250 * 250;
// The first look's budget: the forced steps and one decision.
constexpr int64_t kFirstLookDecisions = 1;

bool Answered(const SolveResult& r, int maxSolutions) {
    return r.verdict != SolveVerdict::Unknown || static_cast<int>(r.solutions.size()) >= maxSolutions;
}

// Two SAT solvers that differ in their first guesses: on large boards either may be the sooner by
// several times, and which one cannot be told beforehand.
enum Engine { kStep = 0, kSat = 1, kSatFalseFirst = 2, kFrontier = 3, kEngines = 4 };

}  // namespace

SolveResult PortfolioSolver::Solve(const GridBoard& board, int maxSolutions) const {
    maxSolutions = std::max(1, maxSolutions);
    const auto start = std::chrono::steady_clock::now();
    // A first look by the step search alone, before any thread starts: what the rules force without
    // a guess settles boards whose shades cannot add up and boards drawn by force alone in well under
    // a millisecond, where starting the others and stopping them again takes several.
    {
        StepSolver look(kFirstLookDecisions, seconds_);
        SolveResult r = look.Solve(board, maxSolutions);
        if (Answered(r, maxSolutions)) return r;
    }
    // The engines share what is left of the budget: on a very large board the first look alone
    // takes a noticeable part of it.
    double seconds = seconds_;
    if (seconds_ > 0) {
        seconds -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds <= 0) {
            SolveResult r;
            r.verdict = SolveVerdict::Unknown;
            return r;
        }
    }
    std::atomic<bool> stop{false};
    std::atomic<int> winner{-1};
    std::array<SolveResult, kEngines> results;
    auto run = [&](Engine engine) {
        SolveResult& r = results[engine];
        if (engine == kStep) {
            StepSolver step(-1, seconds);
            step.SetStop(&stop);
            r = step.Solve(board, maxSolutions);
        } else if (engine == kFrontier) {
            FrontierSolver sweep(kFrontierStates, seconds);
            sweep.SetStop(&stop);
            r = sweep.Solve(board, maxSolutions);
        } else {
            LevelSolver sat;
            sat.SetTimeLimit(seconds);
            sat.SetStop(&stop);
            sat.SetFirstGuess(engine == kSat);
            r = sat.Solve(board, maxSolutions);
        }
        int none = -1;
        if (Answered(r, maxSolutions) && winner.compare_exchange_strong(none, engine)) stop = true;
    };
    std::vector<std::thread> others;
    if (board.CellCount() <= kSatCells) {
        others.emplace_back(run, kSat);
        others.emplace_back(run, kSatFalseFirst);
    }
    if (std::min(board.Cols(), board.Rows()) <= kFrontierSide) others.emplace_back(run, kFrontier);
    run(kStep);
    for (auto& t : others) t.join();
    if (winner >= 0) return std::move(results[winner]);
    // Nobody answered within the budget: the SAT solver's partial answer (it runs on every board
    // it can encode) or the step search's.
    return std::move(results[board.CellCount() <= kSatCells ? kSat : kStep]);
}

}  // namespace GameComponents
