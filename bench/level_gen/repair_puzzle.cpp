// Turns a square board covered by lines into a puzzle with exactly one solution, for the solver
// benchmark set (see puzzles/README.md); an offline tool, not part of any benchmark run.
//
// The input holds the board size and the intended lines. While the SAT solver finds another
// solution, one intended line is cut in two at a step that the other solution does not use: every
// solution of the cut board joins into a solution of the uncut one that uses that step, so the
// other solution is gone and no new one appears. Once the board is unique, lines whose ends touch
// are joined again, one pair at a time in a seeded random order, each join kept only when the SAT
// solver proves the board still unique. Deterministic for the same input and seed, except where a
// check runs out of time.
//
//   repair_puzzle IN OUT SEED [CHECK_SECONDS [TOTAL_SECONDS [MAX_COLORS]]]
// IN: "COLS ROWS" on the first line, then one line per intended line: its cells "row,col" from dot
// to dot. OUT: a path without extension; the puzzle goes to OUT.txt in the plain-text format when
// its colours fit the format's 62 symbols, else to the one-level pack OUT.txt + OUT.json (level id:
// OUT's file name). Exit 0 written, 3 a check undecided before the board became unique, 4 more
// colours than MAX_COLORS (default 120), 2 bad input.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"
#include "level_gen/pack_writer.h"

namespace {

using GameComponents::GridBoard;
using GameComponents::SolutionPaths;
using GameComponents::SolveVerdict;

constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

GridBoard BoardOf(int cols, int rows, SolutionPaths& paths) {
    // Colours in reading order of their first dot, each line starting there, as the text format reads them.
    for (auto& p : paths) {
        if (p.back() < p.front()) std::reverse(p.begin(), p.end());
    }
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    GridBoard b(GameComponents::GridKind::Square, cols, rows);
    for (size_t k = 0; k < paths.size(); ++k) {
        b.SetDot(paths[k].front(), static_cast<int>(k), GridBoard::kDotStart);
        b.SetDot(paths[k].back(), static_cast<int>(k), GridBoard::kDotEnd);
    }
    return b;
}

SolveVerdict Check(int cols, int rows, SolutionPaths& paths, double seconds, SolutionPaths* other) {
    const GridBoard b = BoardOf(cols, rows, paths);
    GameComponents::LevelSolver solver;
    solver.SetTimeLimit(seconds);
    const auto r = solver.CheckOnly(b, paths);
    if (r.verdict == SolveVerdict::Multiple && other) *other = r.solutions[0];
    return r.verdict;
}

std::pair<int, int> Step(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

// Cuts a line at a step `other` does not use; false when no such step leaves two pieces of two cells.
bool Cut(SolutionPaths& paths, const SolutionPaths& other, std::mt19937_64& rnd) {
    std::set<std::pair<int, int>> used;
    for (const auto& p : other) {
        for (size_t i = 1; i < p.size(); ++i) used.insert(Step(p[i - 1], p[i]));
    }
    std::vector<std::pair<size_t, size_t>> good, fair;
    for (size_t k = 0; k < paths.size(); ++k) {
        const auto& p = paths[k];
        for (size_t j = 2; j + 2 <= p.size(); ++j) {
            if (used.count(Step(p[j - 1], p[j]))) continue;
            (j >= 3 && p.size() - j >= 3 ? good : fair).push_back({k, j});
        }
    }
    const auto& pick = good.empty() ? fair : good;
    if (pick.empty()) return false;
    const auto [k, j] = pick[rnd() % pick.size()];
    std::vector<int> tail(paths[k].begin() + static_cast<long>(j), paths[k].end());
    paths[k].resize(j);
    paths.push_back(tail);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: repair_puzzle IN OUT_TXT SEED [CHECK_SECONDS [TOTAL_SECONDS [MAX_COLORS]]]\n");
        return 2;
    }
    const double checkSeconds = argc > 4 ? std::atof(argv[4]) : 60;
    const double totalSeconds = argc > 5 ? std::atof(argv[5]) : 600;
    const size_t maxColors = argc > 6 ? static_cast<size_t>(std::atoi(argv[6])) : 120;
    std::mt19937_64 rnd(std::strtoull(argv[3], nullptr, 10));
    std::ifstream in(argv[1]);
    int cols = 0, rows = 0;
    std::string line;
    if (!std::getline(in, line) || std::sscanf(line.c_str(), "%d %d", &cols, &rows) != 2 || cols < 2 ||
        rows < 2) {
        std::fprintf(stderr, "repair_puzzle: %s: no board size\n", argv[1]);
        return 2;
    }
    SolutionPaths paths;
    std::vector<int> seen(static_cast<size_t>(cols * rows), 0);
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string cell;
        std::vector<int> path;
        while (cells >> cell) {
            int r = 0, c = 0;
            if (std::sscanf(cell.c_str(), "%d,%d", &r, &c) != 2 || r < 0 || c < 0 || r >= rows || c >= cols ||
                seen[static_cast<size_t>(r * cols + c)]++) {
                std::fprintf(stderr, "repair_puzzle: %s: bad cell %s\n", argv[1], cell.c_str());
                return 2;
            }
            path.push_back(r * cols + c);
        }
        if (!path.empty()) paths.push_back(path);
    }
    {
        const GridBoard b = BoardOf(cols, rows, paths);
        if (!GameComponents::LevelSolver::IsSolution(b, paths)) {
            std::fprintf(stderr, "repair_puzzle: %s: the lines do not cover the board\n", argv[1]);
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int cuts = 0, joins = 0;
    for (;;) {
        SolutionPaths other;
        const SolveVerdict v = Check(cols, rows, paths, checkSeconds, &other);
        if (v == SolveVerdict::Unique) break;
        if (v != SolveVerdict::Multiple || !Cut(paths, other, rnd)) {
            std::fprintf(stderr, "repair_puzzle: %s: undecided after %d cuts (%.0f s)\n", argv[1], cuts,
                         elapsed());
            return 3;
        }
        ++cuts;
    }
    // Joins while the time lasts: a round tries every touching pair once, in random order.
    for (bool joined = true; joined && elapsed() < totalSeconds;) {
        joined = false;
        std::vector<std::pair<size_t, size_t>> pairs;
        for (size_t a = 0; a < paths.size(); ++a) {
            for (size_t b = a + 1; b < paths.size(); ++b) pairs.push_back({a, b});
        }
        std::shuffle(pairs.begin(), pairs.end(), rnd);
        for (const auto& [a, b] : pairs) {
            if (elapsed() >= totalSeconds) break;
            const GridBoard board = BoardOf(cols, rows, paths);  // same order as `paths`
            for (int ea = 0; ea < 2 && !joined; ++ea) {
                for (int eb = 0; eb < 2 && !joined; ++eb) {
                    std::vector<int> p = paths[a], q = paths[b];
                    if (ea == 0) std::reverse(p.begin(), p.end());
                    if (eb == 1) std::reverse(q.begin(), q.end());
                    if (!board.CanStepTo(p.back(), q.front())) continue;
                    SolutionPaths trial;
                    for (size_t k = 0; k < paths.size(); ++k) {
                        if (k != a && k != b) trial.push_back(paths[k]);
                    }
                    p.insert(p.end(), q.begin(), q.end());
                    trial.push_back(p);
                    if (Check(cols, rows, trial, checkSeconds, nullptr) == SolveVerdict::Unique) {
                        paths = trial;
                        joined = true;
                        ++joins;
                    }
                }
            }
            if (joined) break;
        }
    }
    if (paths.size() > maxColors) {
        std::fprintf(stderr, "repair_puzzle: %s: %zu colours, more than %zu\n", argv[1], paths.size(),
                     maxColors);
        return 4;
    }
    const GridBoard board = BoardOf(cols, rows, paths);
    const std::filesystem::path base(argv[2]);
    bool written = true;
    if (paths.size() <= sizeof kSymbols - 1) {
        std::string grid(static_cast<size_t>(cols * rows), '.');
        for (size_t k = 0; k < paths.size(); ++k)
            grid[paths[k].front()] = grid[paths[k].back()] = kSymbols[k];
        std::ofstream out(base.string() + ".txt");
        for (int r = 0; r < rows; ++r)
            out << grid.substr(static_cast<size_t>(r * cols), static_cast<size_t>(cols)) << "\n";
        written = static_cast<bool>(out);
    } else {
        std::string error;
        const std::string name = base.filename().string();
        const std::string dir = base.parent_path().empty() ? "." : base.parent_path().string();
        written = GameComponents::PackWriter::Write(dir, name, {{name, 0, board, paths}}, error);
        if (!written) std::fprintf(stderr, "repair_puzzle: %s\n", error.c_str());
    }
    std::printf("%s: %zu colours, %d cuts, %d joins, %.0f s\n", argv[2], paths.size(), cuts, joins,
                elapsed());
    return written ? 0 : 2;
}
