// pipework-levels solve: solves a plain-text puzzle or the levels of a pack and says whether the
// solution is unique (or, with --first, finds one solution; with --count, counts them).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command.h"
#include "input_file.h"
#include "level_data/pack_files.h"
#include "level_gen/flow_search_solver.h"
#include "level_gen/frontier_solver.h"
#include "level_gen/level_board.h"
#include "level_gen/level_solver.h"
#include "level_gen/portfolio_solver.h"
#include "level_gen/step_solver.h"
#include "level_gen/text_puzzle.h"

namespace {

using GameComponents::GridBoard;
using GameComponents::LevelSolver;
using GameComponents::SolveResult;
using GameComponents::SolveVerdict;

// The endpoint character of a colour in a pack level: 0-9, then a-z, then A-Z.
char ColorChar(size_t color) {
    // sizeof counts the terminating null as well, so the bound is sizeof minus 1, which is 62.
    // Colour 10 gives 'a', 61 gives 'Z', and 62 or more gives '?' instead of reading past the
    // table.
    static const char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return color < sizeof(kChars) - 1 ? kChars[color] : '?';
}

// Draws into a flat array indexed by cell id and cuts it into rows at the end. An open cell that
// no path covers stays '.'. The cell ids in the paths index the array unchecked, so the paths must
// come from a solve of this same board.
std::string RenderPaths(const GridBoard& b, const GameComponents::SolutionPaths& paths) {
    std::vector<char> grid(static_cast<size_t>(b.CellCount()), '.');
    for (int c = 0; c < b.CellCount(); ++c) {
        if (!b.IsOpen(c)) grid[c] = '#';
    }
    // The position of a path in the list is its colour index, so the first path is drawn with '0'
    // and the eleventh with 'a'.
    for (size_t k = 0; k < paths.size(); ++k) {
        for (int cell : paths[k]) grid[cell] = ColorChar(k);
    }
    std::string out;
    for (int r = 0; r < b.Rows(); ++r) {
        for (int c = 0; c < b.Cols(); ++c) out += grid[b.Id(r, c)];
        out += '\n';
    }
    return out;
}

constexpr int kExitUnknown = 3;

constexpr const char* kUsage =
    "usage: pipework-levels solve [OPTIONS] INDEX_TEXT LEVEL_TEXT [LEVEL_ID]\n"
    "       pipework-levels solve [OPTIONS] --text FILE\n"
    "options:\n"
    "  --first            stop at the first solution (the verdict is then \"solved\")\n"
    "  --count N          count solutions up to N (prints \"solutions: K\", K = N meaning N or more)\n"
    "  --timeout SECONDS  give up after SECONDS per board and answer \"unknown\" (default 60, 0: none)\n"
    "  --engine NAME      auto (default: what the rules force first, then the step search, the\n"
    "                     frontier sweep and the SAT solver, twice, at once; the first answer),\n"
    "                     step, frontier (fast on narrow boards), search (the line search), or sat\n"
    "exit: 0 every board solved, 1 a board without solution, 2 bad input, 3 a board undecided\n"
    "limits: boards up to 1000 a side, puzzle texts up to 4 MiB, pack texts up to 16 MiB;\n"
    "        only regular files are read\n";

// The defaults decide between unique and multiple with 60 seconds per board. The flag first and a
// count above 0 exclude each other, which RunSolve enforces once all arguments are read.
struct Options {
    enum class Engine { Auto, Step, Frontier, Search, Sat } engine = Engine::Auto;
    bool first = false;
    int count = 0;  // 0: decide unique/multiple
    double timeout = 60;
};

// Turns the options into the number of solutions to look for: --first gives 1, --count 5 gives 5,
// and neither gives 2, because a second solution is enough to show that the first is not unique.
// Each engine gets the same number and time limit, so Report and Outcome can treat the results
// alike.
SolveResult RunEngine(const GridBoard& board, const Options& o) {
    const int wanted = o.first ? 1 : o.count > 0 ? o.count : 2;
    auto sat = [&](double seconds) {
        LevelSolver solver;
        solver.SetTimeLimit(seconds);
        return solver.Solve(board, wanted);
    };
    if (o.engine == Options::Engine::Sat) return sat(o.timeout);
    // Each frontier state takes some 60 bytes: a million of them keeps the sweep under 100 MB.
    if (o.engine == Options::Engine::Frontier)
        return GameComponents::FrontierSolver(1000000, o.timeout).Solve(board, wanted);
    if (o.engine == Options::Engine::Search)
        return GameComponents::FlowSearchSolver(-1, o.timeout).Solve(board, wanted);
    if (o.engine == Options::Engine::Step)
        return GameComponents::StepSolver(-1, o.timeout).Solve(board, wanted);
    return GameComponents::PortfolioSolver(o.timeout).Solve(board, wanted);
}

// The verdict line: with --first a found solution is "solved".
const char* VerdictText(const SolveResult& r, const Options& o) {
    // A search that stops at one solution cannot tell whether it is unique, so a found solution
    // replaces the solver's own verdict here.
    if (o.first && !r.solutions.empty()) return "solved";
    // Once the requested count is reached the search had no reason to go on, so the text follows
    // from the number found: --count 1 with one solution says "solved", --count 5 with five says
    // "multiple". With fewer than requested, the solver's verdict decides below.
    if (o.count > 0 && static_cast<int>(r.solutions.size()) >= o.count) {
        return r.solutions.size() >= 2 ? "multiple" : "solved";
    }
    return GameComponents::ToString(r.verdict);
}

// Exit code of one board: 0 solved, 1 no solution, 3 undecided.
int Outcome(const SolveResult& r, const Options& o) {
    // These two tests mirror the ones in VerdictText. Change them together, or the exit code will
    // contradict the printed verdict.
    if (o.first && !r.solutions.empty()) return 0;
    if (o.count > 0 && static_cast<int>(r.solutions.size()) >= o.count) return 0;
    // Tested before the solution list, so a board that ran out of time with nothing found gives 3
    // and not 1. Without --first or a reached count, it also gives 3 when one solution was found
    // but its uniqueness stayed open.
    if (r.verdict == SolveVerdict::Unknown) return kExitUnknown;
    return r.solutions.empty() ? 1 : 0;
}

// Prints the grid, the verdict and, with --count, the number found, then returns the exit code of
// the board. The grid is ignored when there is no solution, so callers pass an empty string in
// that case.
int Report(const SolveResult& r, const Options& o, const std::string& grid) {
    if (!r.solutions.empty()) std::fputs(grid.c_str(), stdout);
    std::printf("%s\n", VerdictText(r, o));
    if (o.count > 0) std::printf("solutions: %zu\n", r.solutions.size());
    return Outcome(r, o);
}

int SolveText(const std::string& path, const Options& o) {
    std::string text, error;
    if (!Tools::InputFile::Read(path, Tools::InputFile::kMaxPuzzleBytes, text, error)) {
        std::fprintf(stderr, "solve: %s\n", error.c_str());
        return 2;
    }
    GameComponents::TextPuzzle puzzle;
    if (!puzzle.Parse(text, error, Tools::InputFile::kMaxBoardSide)) {
        std::fprintf(stderr, "solve: %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    const SolveResult r = RunEngine(puzzle.Board(), o);
    // The first solution exists only when the list is not empty, hence the test before indexing.
    // Even when several were found, just this one is drawn.
    return Report(r, o, r.solutions.empty() ? "" : puzzle.Render(r.solutions[0]));
}

// A null levelId means every level of the pack, with one line of verdict for each. With an id the
// full report with the grid is printed. The result is the highest outcome of the boards solved:
// outcomes 0, 3 and 1 return 3.
int SolvePack(const std::string& indexPath, const std::string& levelPath, const std::string* levelId,
              const Options& o) {
    GameComponents::PackFiles pack;
    std::string error;
    if (!Tools::InputFile::LoadPack(indexPath, levelPath, Tools::InputFile::kMaxBoardSide, pack, error)) {
        std::fprintf(stderr, "solve: %s\n", error.c_str());
        return 2;
    }
    int matched = 0, worst = 0;
    for (const auto& level : pack.levels) {
        if (levelId && level.id != *levelId) continue;
        ++matched;
        GridBoard board;
        // A level that cannot be turned into a board counts as one without solution (1), and the
        // loop goes on, so one bad level does not hide the results of the others.
        if (!GameComponents::LevelBoard::FromLevel(level, board, error)) {
            std::printf("%s: cannot be solved: %s\n", level.id.c_str(), error.c_str());
            worst = std::max(worst, 1);
            continue;
        }
        const SolveResult r = RunEngine(board, o);
        int outcome;
        if (levelId) {
            outcome = Report(r, o, r.solutions.empty() ? "" : RenderPaths(board, r.solutions[0]));
        } else {
            std::printf("%s: %s\n", level.id.c_str(), VerdictText(r, o));
            if (o.count > 0) std::printf("%s: solutions: %zu\n", level.id.c_str(), r.solutions.size());
            outcome = Outcome(r, o);
        }
        worst = std::max(worst, outcome);  // an undecided board (3) outranks one without solution (1)
    }
    // Reached for an unknown id and for a pack without levels. Without this test worst would still
    // be 0 and the command would report success although nothing was solved.
    if (matched == 0) {
        std::fprintf(stderr, "solve: %s has no level%s%s\n", levelPath.c_str(), levelId ? " " : "s",
                     levelId ? levelId->c_str() : "");
        return 2;
    }
    return worst;
}

// Accepts the text only if strtod consumes all of it, so "5s" fails while "1e3" gives 1000. On
// failure out keeps its old value.
bool ParseNumber(const std::string& text, double low, double high, double& out) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, because strtod then stops at the terminating null and returns
    // 0, which --timeout would accept. The negated range test also rejects NaN, for which both
    // comparisons are false.
    if (text.empty() || *end != '\0' || errno != 0 || !(v >= low && v <= high)) return false;
    out = v;
    return true;
}

// Options may stand before, between or after the file names; what is not an option collects in
// rest, and its size picks the form of the command at the end. When an option is repeated, the
// last value wins.
int RunSolve(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--first") {
            o.first = true;
            continue;
        }
        if (a == "--count" || a == "--timeout" || a == "--engine") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "solve: %s needs a value\n%s", a.c_str(), kUsage);
                return 2;
            }
            // Moving i on consumes the value, so the loop does not look at it again as an option
            // or a file name.
            const std::string& v = args[++i];
            double number = 0;
            if (a == "--count") {
                // The range test comes first, so the cast to int cannot overflow. The comparison
                // with the cast value then rejects fractions: 2.5 becomes 2 and differs.
                if (!ParseNumber(v, 1, 1000000, number) || number != static_cast<int>(number)) {
                    std::fprintf(stderr, "solve: --count needs a whole number from 1 to 1000000\n");
                    return 2;
                }
                o.count = static_cast<int>(number);
            } else if (a == "--timeout") {
                if (!ParseNumber(v, 0, 1e6, number)) {
                    std::fprintf(stderr, "solve: --timeout needs seconds from 0 to 1000000\n");
                    return 2;
                }
                o.timeout = number;
            } else if (v == "auto" || v == "step" || v == "frontier" || v == "search" || v == "sat") {
                o.engine = v == "auto"       ? Options::Engine::Auto
                           : v == "step"     ? Options::Engine::Step
                           : v == "frontier" ? Options::Engine::Frontier
                           : v == "search"   ? Options::Engine::Search
                                             : Options::Engine::Sat;
            } else {
                std::fprintf(stderr, "solve: --engine is auto, step, frontier, search or sat\n");
                return 2;
            }
            continue;
        }
        // --text is let through into rest, where its position is checked below.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0 && a != "--text") {
            std::fprintf(stderr, "solve: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
        rest.push_back(a);
    }
    if (o.first && o.count > 0) {
        std::fprintf(stderr, "solve: --first and --count do not go together\n");
        return 2;
    }
    // Must come before the next test: both forms leave two arguments, and "--text" would otherwise
    // be opened as an index file.
    if (rest.size() == 2 && rest[0] == "--text") return SolveText(rest[1], o);
    if (rest.size() == 2) return SolvePack(rest[0], rest[1], nullptr, o);
    if (rest.size() == 3) return SolvePack(rest[0], rest[1], &rest[2], o);
    std::fputs(kUsage, stderr);
    return 2;
}

const Tools::CommandRegistrar reg{
    "solve",
    "solve [--first|--count N] [--timeout S] [--engine auto|step|frontier|search|sat] "
    "INDEX_TEXT LEVEL_TEXT [LEVEL_ID] | --text FILE",
    "solve levels; print the solution and unique/multiple/none (--help: more)", &RunSolve};

}  // namespace
