// The solver and the generator.
//
// Solve/KIND/SIZE: the full decision (first solution and proof that no second exists) on the
//   shipped levels of that board size; counters median_ms and worst_ms are taken over the levels.
// Encodings/SIZE: the same levels solved side by side with each colour encoding, with and without
//   phase hints (earlier versions of the solver); counters are medians and ratios to the default.
// Generate/KIND/SIZE/shifts/walls: one thread making unique levels of at most 16 colours (15×15 with
//   the 30 walls it ships with: without walls it needs far more colours); levels_per_s is per core.
// ShippedSettings/SIZE/redraws: levels per second per core at the settings of the shipped 10x10 and
//   15x15 boards (the first levels of pack large_1's pages 0 and 5, same seeds), one thread, next to
//   the goals (10x10: 100, 15x15: 0.8 levels per second per core): `of_goal` above 1 meets it.
//   redraws 0 asks the solver every question (the previous generator), 1 is the shipped setting
//   (the same levels), 2 the endless levels' setting; `x_previous` is the rate over redraws 0's.
// SolverMemory/15: the peak of heap bytes in use while solving the shipped 15×15 levels.

#include <benchmark/benchmark.h>

#include "bench_puzzle_set.h"
#include "counted_heap.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "level_gen/level_generator.h"
#include "level_gen/level_solver.h"
#include "level_gen/split_mix_random.h"

namespace {

using Packs::GridBoard;
using Packs::GridKind;

// Shipped boards by (kind, size), at most 40 of each.
const std::vector<GridBoard>& Shipped(GridKind kind, int size) {
    static const std::map<std::pair<int, int>, std::vector<GridBoard>> boards = [] {
        std::map<std::pair<int, int>, std::vector<GridBoard>> out;
        for (auto& [id, b] : Packs::BenchPuzzleSet::ShippedBoards()) {
            if (b.Cols() != b.Rows()) continue;
            auto& list = out[{static_cast<int>(b.Kind()), b.Cols()}];
            if (list.size() < 40) list.push_back(std::move(b));
        }
        return out;
    }();
    static const std::vector<GridBoard> none;
    const auto it = boards.find({static_cast<int>(kind), size});
    return it == boards.end() ? none : it->second;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double SolveMs(const Packs::LevelSolver& solver, const GridBoard& b) {
    const auto start = std::chrono::steady_clock::now();
    const auto r = solver.Solve(b, 2);
    benchmark::DoNotOptimize(r);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Solve(benchmark::State& state) {
    const auto& boards = Shipped(static_cast<GridKind>(state.range(0)), static_cast<int>(state.range(1)));
    if (boards.empty()) {
        state.SkipWithError("no shipped levels of this size");
        return;
    }
    const Packs::LevelSolver solver;
    std::vector<double> times;
    for (auto _ : state) {
        for (const auto& b : boards) times.push_back(SolveMs(solver, b));
    }
    state.counters["levels"] = static_cast<double>(boards.size());
    state.counters["median_ms"] = Median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(Solve)
    ->ArgsProduct({{0}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}})
    ->ArgsProduct({{1}, {5, 6, 7, 8, 9, 10, 11}})
    ->ArgNames({"hex", "size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void Encodings(benchmark::State& state) {
    const auto& boards = Shipped(GridKind::Square, static_cast<int>(state.range(0)));
    if (boards.empty()) {
        state.SkipWithError("no shipped levels of this size");
        return;
    }
    struct Variant {
        const char* name;
        Packs::LevelSolver solver;
        std::vector<double> times;
    };
    std::vector<Variant> variants = {
        {"binary", Packs::LevelSolver(-1, Packs::ColorEncoding::Binary, true), {}},
        {"binary_nohint", Packs::LevelSolver(-1, Packs::ColorEncoding::Binary, false), {}},
        {"onehot_light", Packs::LevelSolver(-1, Packs::ColorEncoding::OneHotLight, true), {}},
        {"onehot", Packs::LevelSolver(-1, Packs::ColorEncoding::OneHot, true), {}},
    };
    for (auto _ : state) {
        for (const auto& b : boards) {
            for (auto& v : variants) v.times.push_back(SolveMs(v.solver, b));
        }
    }
    const double base = Median(variants[0].times);
    for (const auto& v : variants) {
        state.counters[std::string(v.name) + "_ms"] = Median(v.times);
        if (&v != &variants[0]) state.counters[std::string(v.name) + "_x"] = Median(v.times) / base;
    }
}
BENCHMARK(Encodings)->Arg(10)->Arg(15)->ArgName("size")->Unit(benchmark::kMillisecond)->Iterations(1);

void Generate(benchmark::State& state) {
    Packs::GeneratorOptions o;
    o.kind = static_cast<GridKind>(state.range(0));
    o.cols = o.rows = static_cast<int>(state.range(1));
    o.shiftBudget = static_cast<int>(state.range(2));
    o.walls = static_cast<int>(state.range(3));
    const Packs::LevelGenerator gen(o);
    uint64_t seed = 1;
    int made = 0;
    for (auto _ : state) {
        auto level = gen.Generate(Packs::SplitMixRandom::Derive(7, seed++));
        made += level ? 1 : 0;
        benchmark::DoNotOptimize(level);
    }
    state.counters["levels_per_s"] = benchmark::Counter(made, benchmark::Counter::kIsRate);
}
BENCHMARK(Generate)
    ->Args({0, 7, 0, 0})
    ->Args({0, 10, 0, 0})
    ->Args({0, 15, 0, 30})
    ->Args({1, 9, 0, 0})
    ->Args({0, 10, 20, 0})
    ->Args({0, 15, 20, 30})
    ->ArgNames({"hex", "size", "shifts", "walls"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// tools/content/make_content.sh: board large_N id (110 + N) page P has seed id * 100 + P; 20
// line-end moves; walls 0 at 10x10 and 30 at 15x15; colours chosen from the size.
void ShippedSettings(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const bool ten = size == 10;
    Packs::GeneratorOptions o;
    o.cols = o.rows = size;
    o.shiftBudget = 20;
    o.redraws = static_cast<Packs::Redraws>(state.range(1));
    o.walls = ten ? 0 : 30;
    const uint64_t seed = ten ? 11100 : 11105;
    const int levels = ten ? 100 : 6;
    const double goal = ten ? 100 : 0.8;
    const Packs::LevelGenerator gen(o);
    std::vector<double> ms;
    int made = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (int i = 0; i < levels; ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto level = gen.Generate(Packs::SplitMixRandom::Derive(seed, static_cast<uint64_t>(i)));
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(level);
            made += level ? 1 : 0;
            seconds += spent;
            ms.push_back(spent * 1000);
        }
    }
    const double rate = made / std::max(seconds, 1e-9);
    state.counters["per_core_per_s"] = rate;
    state.counters["goal_per_s"] = goal;
    state.counters["of_goal"] = rate / goal;
    state.counters["median_level_ms"] = Median(ms);
    state.counters["failed"] = levels - made;
    // Registered with redraws 0 first for each size, so the previous generator's rate is known here.
    static std::map<int, double> previous;
    if (o.redraws == Packs::Redraws::None) previous[size] = rate;
    if (previous.count(size)) state.counters["x_previous"] = rate / std::max(previous[size], 1e-9);
}
BENCHMARK(ShippedSettings)
    ->ArgsProduct({{10, 15}, {0, 1, 2}})
    ->ArgNames({"size", "redraws"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void SolverMemory(benchmark::State& state) {
    const auto& boards = Shipped(GridKind::Square, static_cast<int>(state.range(0)));
    if (boards.empty()) {
        state.SkipWithError("no shipped levels of this size");
        return;
    }
    const Packs::LevelSolver solver;
    long long peak = 0;
    for (auto _ : state) {
        for (const auto& b : boards) {
            const long long before = CountedHeap::Now();
            CountedHeap::ResetPeak();
            auto r = solver.Solve(b, 2);
            benchmark::DoNotOptimize(r);
            peak = std::max(peak, CountedHeap::Peak() - before);
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(SolverMemory)->Arg(15)->ArgName("size")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
