// The solver and the generator.
//
// Solve/KIND/SIZE: the full decision (first solution and proof that no second exists) on the
//   shipped levels of that board size; counters median_ms and worst_ms are taken over the levels.
// Encodings/SIZE: the same levels solved side by side with each colour encoding, with and without
//   phase hints (earlier versions of the solver); counters are medians and ratios to the default.
// Generate/KIND/SIZE/shifts/walls: one thread making unique levels of at most 16 colours (15×15 with
//   the 30 walls it ships with: without walls it needs far more colours); levels_per_s is per core.
// ShippedSettings/SIZE: levels per second per core at the settings of the shipped 10x10 and 15x15
//   boards (the first 100 and 12 levels of pack large_1's pages 0 and 5, same seeds; one 15x15
//   level may take twenty times another's time, so fewer would leave the rates to one or two of
//   them), one thread, for three settings side by side: `previous` asks the solver every question
//   (the previous generator), `shipped` is the shipped setting (the same levels) and `endless` the
//   endless levels' setting. Each level is made with all three in turn (the order turning from
//   level to level), so a machine that slows down or speeds up during the run moves all three
//   alike. Counters per setting: the rate (`_per_s`), the median time of a level (`_level_ms`) and
//   the levels it could not make (`_failed`); `shipped_of_goal` is the shipped rate against the
//   goal (10x10: 100, 15x15: 0.8 levels per second per core; above 1 meets it); `shipped_x_previous`
//   and `endless_x_previous` are the rates over the previous generator's, and `_x_previous_median`
//   the median over the levels of the previous generator's time over theirs.
// SolverMemory/15: the peak of heap bytes in use while solving the shipped 15×15 levels.
// EndlessWait/HEX/SIZE: how long a player waits for a fresh endless level (from the request to the
//   level handed over, the real generator behind the queue), for 8 requests of fixed seeds, made
//   one at a time on one worker and raced on as many as this machine gives play (`racers`), the
//   two in turn. Counters: median and worst wait of each (`one_`, `race_`, seconds) and
//   `race_x_one`, the median over the requests of the one worker's wait over the racers'.

#include <benchmark/benchmark.h>

#include "bench_puzzle_set.h"
#include "counted_heap.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "level_gen/endless_level_queue.h"
#include "level_gen/level_generator.h"
#include "level_gen/level_solver.h"
#include "level_gen/split_mix_random.h"

namespace {

using GameComponents::GridBoard;
using GameComponents::GridKind;

// Shipped boards by (kind, size), at most 40 of each.
const std::vector<GridBoard>& Shipped(GridKind kind, int size) {
    static const std::map<std::pair<int, int>, std::vector<GridBoard>> boards = [] {
        std::map<std::pair<int, int>, std::vector<GridBoard>> out;
        for (auto& [id, b] : GameComponents::BenchPuzzleSet::ShippedBoards()) {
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

double SolveMs(const GameComponents::LevelSolver& solver, const GridBoard& b) {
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
    const GameComponents::LevelSolver solver;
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
        GameComponents::LevelSolver solver;
        std::vector<double> times;
    };
    std::vector<Variant> variants = {
        {"binary", GameComponents::LevelSolver(-1, GameComponents::ColorEncoding::Binary, true), {}},
        {"binary_nohint", GameComponents::LevelSolver(-1, GameComponents::ColorEncoding::Binary, false), {}},
        {"onehot_light",
         GameComponents::LevelSolver(-1, GameComponents::ColorEncoding::OneHotLight, true),
         {}},
        {"onehot", GameComponents::LevelSolver(-1, GameComponents::ColorEncoding::OneHot, true), {}},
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
    GameComponents::GeneratorOptions o;
    o.kind = static_cast<GridKind>(state.range(0));
    o.cols = o.rows = static_cast<int>(state.range(1));
    o.shiftBudget = static_cast<int>(state.range(2));
    o.walls = static_cast<int>(state.range(3));
    const GameComponents::LevelGenerator gen(o);
    uint64_t seed = 1;
    int made = 0;
    for (auto _ : state) {
        auto level = gen.Generate(GameComponents::SplitMixRandom::Derive(7, seed++));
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
    const uint64_t seed = ten ? 11100 : 11105;
    const int levels = ten ? 100 : 12;
    const double goal = ten ? 100 : 0.8;
    struct Setting {
        const char* name;
        GameComponents::Redraws redraws;
        double seconds = 0;
        int made = 0;
        std::vector<double> ms;
    };
    std::array<Setting, 3> settings = {Setting{"previous", GameComponents::Redraws::None, 0, 0, {}},
                                       Setting{"shipped", GameComponents::Redraws::Joins, 0, 0, {}},
                                       Setting{"endless", GameComponents::Redraws::All, 0, 0, {}}};
    std::vector<GameComponents::LevelGenerator> generators;
    generators.reserve(settings.size());
    for (const Setting& setting : settings) {
        GameComponents::GeneratorOptions o;
        o.cols = o.rows = size;
        o.shiftBudget = 20;
        o.redraws = setting.redraws;
        o.walls = ten ? 0 : 30;
        generators.emplace_back(o);
    }
    for (auto _ : state) {
        for (int i = 0; i < levels; ++i) {
            for (size_t k = 0; k < settings.size(); ++k) {
                const size_t s = (k + static_cast<size_t>(i)) % settings.size();
                const auto start = std::chrono::steady_clock::now();
                auto level = generators[s].Generate(
                    GameComponents::SplitMixRandom::Derive(seed, static_cast<uint64_t>(i)));
                const double spent =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                benchmark::DoNotOptimize(level);
                settings[s].made += level ? 1 : 0;
                settings[s].seconds += spent;
                settings[s].ms.push_back(spent * 1000);
            }
        }
    }
    const Setting& previous = settings[0];
    const double previousRate = previous.made / std::max(previous.seconds, 1e-9);
    for (const Setting& setting : settings) {
        const std::string name = setting.name;
        const double rate = setting.made / std::max(setting.seconds, 1e-9);
        state.counters[name + "_per_s"] = rate;
        state.counters[name + "_level_ms"] = Median(setting.ms);
        state.counters[name + "_failed"] = static_cast<double>(levels - setting.made);
        if (&setting == &previous) continue;
        state.counters[name + "_x_previous"] = rate / std::max(previousRate, 1e-9);
        std::vector<double> ratios;
        for (size_t i = 0; i < setting.ms.size(); ++i)
            ratios.push_back(previous.ms[i] / std::max(setting.ms[i], 1e-9));
        state.counters[name + "_x_previous_median"] = Median(ratios);
        if (setting.redraws == GameComponents::Redraws::Joins)
            state.counters["shipped_of_goal"] = rate / goal;
    }
}
BENCHMARK(ShippedSettings)
    ->Arg(10)
    ->Arg(15)
    ->ArgName("size")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void SolverMemory(benchmark::State& state) {
    const auto& boards = Shipped(GridKind::Square, static_cast<int>(state.range(0)));
    if (boards.empty()) {
        state.SkipWithError("no shipped levels of this size");
        return;
    }
    const GameComponents::LevelSolver solver;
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

double WaitSeconds(GameComponents::EndlessLevelQueue& queue, const GameComponents::EndlessLevelCode& code) {
    const auto start = std::chrono::steady_clock::now();
    queue.Request(code);
    bool failed = false;
    std::optional<GameComponents::EndlessLevel> level;
    while (!(level = queue.TakeReady(&failed)) && !failed) queue.WaitIdle();
    benchmark::DoNotOptimize(level);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EndlessWait(benchmark::State& state) {
    const GridKind kind = state.range(0) ? GridKind::Hexa : GridKind::Square;
    const int size = static_cast<int>(state.range(1));
    constexpr int kRequests = 8;
    const int racers = GameComponents::EndlessLevelQueue::RacersFor(std::thread::hardware_concurrency());
    std::vector<double> one, race, ratios;
    for (auto _ : state) {
        GameComponents::EndlessLevelQueue single({}, 1);
        GameComponents::EndlessLevelQueue raced({}, racers);
        for (int i = 0; i < kRequests; ++i) {
            const GameComponents::EndlessLevelCode code{
                kind, size,
                static_cast<uint32_t>(
                    GameComponents::SplitMixRandom::Derive(2412, static_cast<uint64_t>(i)))};
            double a = 0, b = 0;
            if (i % 2 == 0) {
                a = WaitSeconds(single, code);
                b = WaitSeconds(raced, code);
            } else {
                b = WaitSeconds(raced, code);
                a = WaitSeconds(single, code);
            }
            one.push_back(a);
            race.push_back(b);
            ratios.push_back(a / std::max(b, 1e-9));
        }
    }
    state.counters["racers"] = racers;
    state.counters["one_median_s"] = Median(one);
    state.counters["one_worst_s"] = *std::max_element(one.begin(), one.end());
    state.counters["race_median_s"] = Median(race);
    state.counters["race_worst_s"] = *std::max_element(race.begin(), race.end());
    state.counters["race_x_one"] = Median(ratios);
}
BENCHMARK(EndlessWait)
    ->Args({1, 11})
    ->Args({1, 14})
    ->Args({0, 15})
    ->ArgNames({"hex", "size"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
