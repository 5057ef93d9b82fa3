// The solvers side by side in one run, on the same puzzles: the SAT reference (LevelSolver), the
// previous line search (FlowSearchSolver), the sweep solver (FrontierSolver), the step search
// (StepSolver) and the three at once as `pipework-levels solve` runs them (PortfolioSolver, "auto").
//
// Puzzles: the benchmark set of bench/level_gen/puzzles (few colours, long lines; see its README),
// each with its known verdict, and the first shipped 15x15 levels (walls; all unique). Every engine decides
// unique/multiple/none on every puzzle with its own time budget per puzzle; an undecided puzzle counts with
// the time it was given. A decided verdict that differs from the known one, or a solution that is not one, is
// reported as an ERROR and makes the run fail (exit 1).
//
// Printed per group of board kind and size: the puzzle count and the known verdicts, per engine
// the median and worst time per puzzle, the total and the undecided count, and the ratios of
// "auto" against the SAT reference and the previous search (their time over its time: above 1 when
// it is faster), of the medians and of the totals. Then the peak of heap bytes in use during one
// solve per engine, and the figures of "auto" next to its goals.
//
// options: --cap S (the SAT solver's budget, default 5 s; BENCH_SOLVER_CAP), --previous-cap S
//          (default 1 s, BENCH_PREVIOUS_CAP: it leaves most large puzzles undecided however long
//          it is given), --frontier-cap S and --step-cap S (default 1 s each, BENCH_FRONTIER_CAP,
//          BENCH_STEP_CAP; "auto" has the SAT solver's budget), --filter TEXT (groups
//          whose name holds TEXT), --no-shipped, --verbose (one line per puzzle). Google
//          Benchmark's --benchmark_* options (passed by bench/run.sh) are accepted and ignored.
//          With the defaults the run takes some 8 minutes, most of it on the large puzzles that
//          only the SAT solver decides.

#include "bench_puzzle_set.h"
#include "counted_heap.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "level_gen/flow_search_solver.h"
#include "level_gen/frontier_solver.h"
#include "level_gen/level_solver.h"
#include "level_gen/portfolio_solver.h"
#include "level_gen/step_solver.h"

namespace {

using GameComponents::BenchPuzzle;
using GameComponents::GridBoard;
using GameComponents::GridKind;
using GameComponents::SolveResult;
using GameComponents::SolveVerdict;

enum Engine { kSat = 0, kPrevious = 1, kFrontier = 2, kStep = 3, kAuto = 4, kEngines = 5 };
constexpr std::array<const char*, kEngines> kEngineNames = {"SAT", "previous", "Frontier", "Step", "auto"};

struct Options {
    double cap = 5;
    double previousCap = 1;
    double frontierCap = 1;
    double stepCap = 1;
    std::string filter;
    bool shipped = true;
    bool verbose = false;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double EnvSeconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && std::atof(v) > 0 ? std::atof(v) : fallback;
}

// The first `count` shipped levels of `size` and `kind`, as unique puzzles.
std::vector<BenchPuzzle> Shipped(GridKind kind, int size, size_t count) {
    std::vector<BenchPuzzle> out;
    for (auto& [id, board] : GameComponents::BenchPuzzleSet::ShippedBoards()) {
        if (out.size() >= count || board.Cols() != size || board.Rows() != size || board.Kind() != kind)
            continue;
        BenchPuzzle p;
        p.name = "shipped " + id;
        p.group = "shipped " + GameComponents::BenchPuzzleSet::GroupOf(board);
        p.board = std::move(board);
        p.verdict = SolveVerdict::Unique;
        out.push_back(std::move(p));
    }
    return out;
}

struct Run {
    double ms = 0;
    double cpuMs = 0;  // of every thread of the process: "auto" runs its solvers at once
    SolveVerdict verdict = SolveVerdict::Unknown;
    long long heapBytes = 0;
};

SolveResult Solve(Engine engine, const GridBoard& board, const Options& o) {
    switch (engine) {
        case kSat: {
            GameComponents::LevelSolver solver;
            solver.SetTimeLimit(o.cap);
            return solver.Solve(board, 2);
        }
        case kPrevious:
            return GameComponents::FlowSearchSolver(-1, o.previousCap).Solve(board, 2);
        case kFrontier:
            return GameComponents::FrontierSolver(-1, o.frontierCap).Solve(board, 2);
        case kStep:
            return GameComponents::StepSolver(-1, o.stepCap).Solve(board, 2);
        default:
            return GameComponents::PortfolioSolver(o.cap).Solve(board, 2);
    }
}

struct Group {
    std::string name;
    std::array<int, 3> known{};  // unique, multiple, none
    std::array<std::vector<Run>, kEngines> runs;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Figures {
    double median = 0, worst = 0, total = 0;
    int undecided = 0;
    long long heap = 0;
};

Figures FiguresOf(const std::vector<Run>& runs) {
    Figures f;
    std::vector<double> ms;
    for (const auto& r : runs) {
        ms.push_back(r.ms);
        f.worst = std::max(f.worst, r.ms);
        f.total += r.ms;
        f.undecided += r.verdict == SolveVerdict::Unknown;
        f.heap = std::max(f.heap, r.heapBytes);
    }
    f.median = Median(ms);
    return f;
}

std::string Ratio(double other, double frontier) {
    char text[32];
    const double ratio = other / std::max(frontier, 1e-3);
    std::snprintf(text, sizeof text, ratio < 0.1 ? "%.2gx" : "%.2fx", ratio);
    return text;
}

std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, ms < 10 ? "%.2f" : ms < 1000 ? "%.1f" : "%.0f", ms);
    return text;
}

void PrintRow(const std::string& name, int count, const std::string& verdicts,
              const std::array<std::vector<Run>, kEngines>& runs) {
    std::array<Figures, kEngines> f;
    for (int e = 0; e < kEngines; ++e) f[e] = FiguresOf(runs[e]);
    std::printf("%-21s %3d %-9s", name.c_str(), count, verdicts.c_str());
    for (int e = 0; e < kEngines; ++e) {
        std::printf("| %8s %8s %9s %3d ", Ms(f[e].median).c_str(), Ms(f[e].worst).c_str(),
                    Ms(f[e].total).c_str(), f[e].undecided);
    }
    std::printf("| %7s %7s | %7s %7s\n", Ratio(f[kSat].median, f[kAuto].median).c_str(),
                Ratio(f[kSat].total, f[kAuto].total).c_str(),
                Ratio(f[kPrevious].median, f[kAuto].median).c_str(),
                Ratio(f[kPrevious].total, f[kAuto].total).c_str());
}

bool ParseArgs(int argc, char** argv, Options& o) {
    o.cap = EnvSeconds("BENCH_SOLVER_CAP", o.cap);
    o.previousCap = EnvSeconds("BENCH_PREVIOUS_CAP", o.previousCap);
    o.frontierCap = EnvSeconds("BENCH_FRONTIER_CAP", o.frontierCap);
    o.stepCap = EnvSeconds("BENCH_STEP_CAP", o.stepCap);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark", 0) == 0) continue;
        if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--no-shipped") {
            o.shipped = false;
        } else if ((a == "--cap" || a == "--previous-cap" || a == "--frontier-cap" || a == "--step-cap" ||
                    a == "--filter") &&
                   i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--filter") {
                o.filter = v;
            } else if (std::atof(v.c_str()) > 0) {
                (a == "--cap"            ? o.cap
                 : a == "--previous-cap" ? o.previousCap
                 : a == "--step-cap"     ? o.stepCap
                                         : o.frontierCap) = std::atof(v.c_str());
            } else {
                std::fprintf(stderr, "bench_solver: %s needs seconds above 0\n", a.c_str());
                return false;
            }
        } else {
            std::fprintf(stderr,
                         "usage: bench_solver [--cap S] [--previous-cap S] [--frontier-cap S] [--step-cap S] "
                         "[--filter TEXT] [--no-shipped] "
                         "[--verbose]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return 2;
    GameComponents::BenchPuzzleSet set;
    std::string error;
    if (!set.Load(GameComponents::BenchPuzzleSet::DefaultFolder(), error)) {
        std::fprintf(stderr, "bench_solver: ERROR: %s\n", error.c_str());
        return 1;
    }
    std::vector<BenchPuzzle> puzzles = set.Puzzles();
    if (o.shipped) {
        for (auto& p : Shipped(GridKind::Square, 15, 10)) puzzles.push_back(std::move(p));
    }
    std::vector<Group> groups;
    std::vector<std::string> errors;
    std::array<std::vector<Run>, kEngines> all;
    int count = 0;
    std::printf(
        "solver benchmark: SAT reference (LevelSolver), previous search (FlowSearchSolver), FrontierSolver, "
        "StepSolver, auto (PortfolioSolver: step, frontier and two SAT solvers at once, the first answer)\n"
        "budget per puzzle: SAT %.1f s, previous %.1f s, FrontierSolver %.1f s, StepSolver %.1f s, auto %.1f "
        "s; "
        "undecided puzzles count with the time they were given\n",
        o.cap, o.previousCap, o.frontierCap, o.stepCap, o.cap);
    for (const auto& p : puzzles) {
        if (!o.filter.empty() && p.group.find(o.filter) == std::string::npos) continue;
        auto g =
            std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.name == p.group; });
        if (g == groups.end()) g = groups.insert(groups.end(), Group{p.group, {}, {}});
        ++g->known[p.verdict == SolveVerdict::Unique ? 0 : p.verdict == SolveVerdict::Multiple ? 1 : 2];
        ++count;
        if (o.verbose) std::printf("%-28s %-8s", p.name.c_str(), GameComponents::ToString(p.verdict));
        for (int e = 0; e < kEngines; ++e) {
            const long long before = CountedHeap::Now();
            CountedHeap::ResetPeak();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMs();
            const SolveResult r = Solve(static_cast<Engine>(e), p.board, o);
            Run run;
            run.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            run.cpuMs = CpuMs() - cpuStart;
            run.heapBytes = CountedHeap::Peak() - before;
            run.verdict = r.verdict;
            if (r.verdict != SolveVerdict::Unknown && r.verdict != p.verdict) {
                errors.push_back(std::string(kEngineNames[e]) + " decided " +
                                 GameComponents::ToString(r.verdict) + " on " + p.name +
                                 " (known: " + GameComponents::ToString(p.verdict) + ")");
            }
            for (const auto& s : r.solutions) {
                if (!GameComponents::LevelSolver::IsSolution(p.board, s)) {
                    errors.push_back(std::string(kEngineNames[e]) + " gave a solution of " + p.name +
                                     " that breaks the rule");
                }
            }
            if (o.verbose)
                std::printf(" | %-8s %8s ms", GameComponents::ToString(r.verdict), Ms(run.ms).c_str());
            g->runs[e].push_back(run);
            all[e].push_back(run);
        }
        if (o.verbose) std::printf("\n");
        std::fflush(stdout);
    }
    if (count == 0) {
        std::fprintf(stderr, "bench_solver: no puzzle matches the filter\n");
        return 1;
    }

    std::printf("\n%-21s %3s %-9s", "", "", "");
    for (int e = 0; e < kEngines; ++e) std::printf("| %-31s ", kEngineNames[e]);
    std::printf("| %-15s | %-15s\n", "SAT/auto", "previous/auto");
    std::printf("%-21s %3s %-9s", "group", "n", "u/m/n");
    for (int e = 0; e < kEngines; ++e) std::printf("| %8s %8s %9s %3s ", "med ms", "worst", "total", "und");
    std::printf("| %7s %7s | %7s %7s\n", "median", "total", "median", "total");
    std::array<int, 3> known{};
    for (const auto& g : groups) {
        for (int k = 0; k < 3; ++k) known[k] += g.known[k];
        PrintRow(
            g.name, static_cast<int>(g.runs[0].size()),
            std::to_string(g.known[0]) + "/" + std::to_string(g.known[1]) + "/" + std::to_string(g.known[2]),
            g.runs);
    }
    PrintRow("all", count,
             std::to_string(known[0]) + "/" + std::to_string(known[1]) + "/" + std::to_string(known[2]), all);

    std::array<Figures, kEngines> f;
    for (int e = 0; e < kEngines; ++e) f[e] = FiguresOf(all[e]);
    std::vector<double> autoCpu;
    double autoCpuTotal = 0;
    for (const auto& r : all[kAuto]) {
        autoCpu.push_back(r.cpuMs);
        autoCpuTotal += r.cpuMs;
    }
    std::printf(
        "auto, CPU time of all its threads: median %s ms, total %s ms (wall: median %s ms, total %s ms)\n",
        Ms(Median(autoCpu)).c_str(), Ms(autoCpuTotal).c_str(), Ms(f[kAuto].median).c_str(),
        Ms(f[kAuto].total).c_str());
    std::printf("peak heap in use during one solve (MB):");
    for (int e = 0; e < kEngines; ++e) std::printf(" %s %.2f", kEngineNames[e], f[e].heap / 1048576.0);
    std::printf("\n");

    // The goals, for the solvers as the tools run them.
    double worstUpTo36 = 0, hexWorst = 0;
    int upTo36 = 0;
    std::vector<double> large, hex;
    for (const auto& g : groups) {
        for (const auto& r : g.runs[kAuto]) {
            const bool isHex = g.name.find("hex 11x11") != std::string::npos;
            if (isHex) {
                hex.push_back(r.ms);
                hexWorst = std::max(hexWorst, r.ms);
            } else if (g.name.find("40x20") != std::string::npos) {
                large.push_back(r.ms);
            } else {
                worstUpTo36 = std::max(worstUpTo36, r.ms);
                ++upTo36;
            }
        }
    }
    std::printf(
        "auto goals: undecided %d (goal 0); worst up to 36x20 %s ms (goal <= 100); 40x20 median %s ms "
        "(goal < 20); hex 11x11 median %s ms (goal < 20), worst %s ms (goal < 200); peak heap %.1f MB "
        "(goal < 100)\n",
        f[kAuto].undecided, upTo36 ? Ms(worstUpTo36).c_str() : "-",
        large.empty() ? "-" : Ms(Median(large)).c_str(), hex.empty() ? "-" : Ms(Median(hex)).c_str(),
        hex.empty() ? "-" : Ms(hexWorst).c_str(), f[kAuto].heap / 1048576.0);
    for (const auto& e : errors) std::printf("ERROR: %s\n", e.c_str());
    if (!errors.empty()) {
        std::printf("ERROR: %zu wrong answers\n", errors.size());
        return 1;
    }
    return 0;
}
