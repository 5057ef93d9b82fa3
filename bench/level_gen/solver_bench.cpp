// The search solver against the SAT solver, side by side in one run.
//
// Puzzles/COLS/ROWS: the checked-in puzzles of bench/level_gen/puzzles (few colours, long lines),
//   each with its known verdict; both solvers decide unique/multiple/none with a time cap per
//   puzzle (BENCH_SOLVER_CAP seconds, default 3). A decided verdict that differs from the known one
//   is an error. Counters: medians and worst times in ms, `sat_over_search` (the ratio of the medians,
//   above 1 when the search is faster), and the puzzles each left undecided (`*_unknown`).
// Shipped/KIND/SIZE: the same on the shipped levels of a size (at most 20), all unique.
// SearchMemory: the peak of heap bytes in use while the search decides the puzzles and 15x15 levels.

#include <benchmark/benchmark.h>

#include "counted_heap.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "level_data/pack_files.h"
#include "level_gen/flow_search_solver.h"
#include "level_gen/level_board.h"
#include "level_gen/level_solver.h"
#include "level_gen/text_puzzle.h"

namespace {

using Packs::GridBoard;
using Packs::GridKind;
using Packs::SolveVerdict;

struct Puzzle {
    std::string name;
    GridBoard board;
    SolveVerdict verdict = SolveVerdict::Unknown;
};

SolveVerdict VerdictFrom(const std::string& text) {
    if (text == "none") return SolveVerdict::None;
    if (text == "unique") return SolveVerdict::Unique;
    if (text == "multiple") return SolveVerdict::Multiple;
    return SolveVerdict::Unknown;
}

const std::vector<Puzzle>& Puzzles() {
    static const std::vector<Puzzle> puzzles = [] {
        std::vector<Puzzle> out;
        const std::filesystem::path dir = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "bench" / "level_gen" / "puzzles";
        std::ifstream list(dir / "VERDICTS");
        std::string name, verdict;
        while (list >> name >> verdict) {
            std::ifstream in(dir / (name + ".txt"));
            std::stringstream text;
            text << in.rdbuf();
            Packs::TextPuzzle p;
            std::string error;
            if (!p.Parse(text.str(), error)) continue;
            out.push_back({name, p.Board(), VerdictFrom(verdict)});
        }
        return out;
    }();
    return puzzles;
}

std::vector<GridBoard> Shipped(GridKind kind, int size) {
    std::vector<GridBoard> out;
    const std::filesystem::path dir = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "assets" / "packs";
    std::vector<std::filesystem::path> indexes;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ".txt") indexes.push_back(e.path());
    }
    std::sort(indexes.begin(), indexes.end());
    for (const auto& index : indexes) {
        GameComponents::PackFiles pack;
        std::string error;
        auto json = index;
        json.replace_extension(".json");
        if (!GameComponents::PackFiles::Load(index.string(), json.string(), 0, pack, error)) continue;
        for (const auto& level : pack.levels) {
            GridBoard b;
            if (level.row != size || level.col != size || !Packs::LevelBoard::FromLevel(level, b, error)) continue;
            if (b.Kind() == kind && out.size() < 20) out.push_back(b);
        }
    }
    return out;
}

double Cap() {
    const char* cap = std::getenv("BENCH_SOLVER_CAP");
    return cap ? std::atof(cap) : 3.0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct SideBySide {
    std::vector<double> search, sat;
    int searchUnknown = 0, satUnknown = 0;
    std::string wrong;

    void Run(const GridBoard& b, SolveVerdict known, const std::string& name) {
        auto start = std::chrono::steady_clock::now();
        const auto s = Packs::FlowSearchSolver(-1, Cap()).Solve(b, 2);
        auto mid = std::chrono::steady_clock::now();
        Packs::LevelSolver satSolver;
        satSolver.SetTimeLimit(Cap());
        const auto t = satSolver.Solve(b, 2);
        auto end = std::chrono::steady_clock::now();
        search.push_back(std::chrono::duration<double, std::milli>(mid - start).count());
        sat.push_back(std::chrono::duration<double, std::milli>(end - mid).count());
        searchUnknown += s.verdict == SolveVerdict::Unknown;
        satUnknown += t.verdict == SolveVerdict::Unknown;
        for (const auto v : {s.verdict, t.verdict}) {
            if (v != SolveVerdict::Unknown && v != known) wrong = name + " decided " + Packs::ToString(v);
        }
    }

    void Report(benchmark::State& state) const {
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            return;
        }
        state.counters["boards"] = static_cast<double>(search.size());
        state.counters["search_median_ms"] = Median(search);
        state.counters["search_worst_ms"] = *std::max_element(search.begin(), search.end());
        state.counters["sat_median_ms"] = Median(sat);
        state.counters["sat_worst_ms"] = *std::max_element(sat.begin(), sat.end());
        state.counters["sat_over_search"] = Median(sat) / std::max(1e-6, Median(search));
        state.counters["search_unknown"] = searchUnknown;
        state.counters["sat_unknown"] = satUnknown;
    }
};

void PuzzleSet(benchmark::State& state) {
    const int cols = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    SideBySide run;
    for (auto _ : state) {
        for (const auto& p : Puzzles()) {
            if (p.board.Cols() == cols && p.board.Rows() == rows) run.Run(p.board, p.verdict, p.name);
        }
    }
    if (run.search.empty()) {
        state.SkipWithError("no puzzles of this size");
        return;
    }
    run.Report(state);
}
BENCHMARK(PuzzleSet)
    ->Args({10, 10})
    ->Args({15, 15})
    ->Args({20, 20})
    ->Args({36, 20})
    ->Args({40, 20})
    ->ArgNames({"cols", "rows"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void ShippedLevels(benchmark::State& state) {
    const auto boards = Shipped(static_cast<GridKind>(state.range(0)), static_cast<int>(state.range(1)));
    SideBySide run;
    for (auto _ : state) {
        for (const auto& b : boards) run.Run(b, SolveVerdict::Unique, "a shipped level");
    }
    if (run.search.empty()) {
        state.SkipWithError("no shipped levels of this size");
        return;
    }
    run.Report(state);
}
BENCHMARK(ShippedLevels)
    ->ArgsProduct({{0}, {7, 10, 12, 15}})
    ->ArgsProduct({{1}, {7, 9, 11}})
    ->ArgNames({"hex", "size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void SearchMemory(benchmark::State& state) {
    std::vector<GridBoard> boards = Shipped(GridKind::Square, 15);
    for (const auto& p : Puzzles()) boards.push_back(p.board);
    long long peak = 0;
    for (auto _ : state) {
        for (const auto& b : boards) {
            const long long before = CountedHeap::Now();
            CountedHeap::ResetPeak();
            auto r = Packs::FlowSearchSolver(-1, std::min(Cap(), 0.5)).Solve(b, 2);
            benchmark::DoNotOptimize(r);
            peak = std::max(peak, CountedHeap::Peak() - before);
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(SearchMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
