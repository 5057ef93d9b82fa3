// pipework-levels solve: solves a plain-text puzzle or the levels of a pack and says whether the
// solution is unique.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "level_data/pack_files.h"
#include "level_gen/level_board.h"
#include "level_gen/level_solver.h"
#include "level_gen/text_puzzle.h"

namespace {

using Packs::GridBoard;
using Packs::LevelSolver;
using Packs::SolveResult;
using Packs::SolveVerdict;

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The endpoint character of a colour in a pack level: 0-9, then a-z, then A-Z.
char ColorChar(size_t color) {
    static const char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return color < sizeof(kChars) - 1 ? kChars[color] : '?';
}

std::string RenderPaths(const GridBoard& b, const Packs::SolutionPaths& paths) {
    std::vector<char> grid(static_cast<size_t>(b.CellCount()), '.');
    for (int c = 0; c < b.CellCount(); ++c) {
        if (!b.IsOpen(c)) grid[c] = '#';
    }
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

int Report(const SolveResult& r, const std::string& grid) {
    if (!r.solutions.empty()) std::fputs(grid.c_str(), stdout);
    std::printf("%s\n", Packs::ToString(r.verdict));
    return r.solutions.empty() ? 1 : 0;
}

int SolveText(const std::string& path) {
    std::string text, error;
    if (!ReadText(path, text)) {
        std::fprintf(stderr, "solve: cannot read %s\n", path.c_str());
        return 2;
    }
    Packs::TextPuzzle puzzle;
    if (!puzzle.Parse(text, error)) {
        std::fprintf(stderr, "solve: %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    const SolveResult r = LevelSolver().Solve(puzzle.Board());
    return Report(r, r.solutions.empty() ? "" : puzzle.Render(r.solutions[0]));
}

int SolvePack(const std::string& indexPath, const std::string& levelPath, const std::string* levelId) {
    GameComponents::PackFiles pack;
    std::string error;
    if (!GameComponents::PackFiles::Load(indexPath, levelPath, 0, pack, error)) {
        std::fprintf(stderr, "solve: %s\n", error.c_str());
        return 2;
    }
    int solved = 0, matched = 0;
    for (const auto& level : pack.levels) {
        if (levelId && level.id != *levelId) continue;
        ++matched;
        GridBoard board;
        if (!Packs::LevelBoard::FromLevel(level, board, error)) {
            std::printf("%s: cannot be solved: %s\n", level.id.c_str(), error.c_str());
            continue;
        }
        const SolveResult r = LevelSolver().Solve(board);
        if (levelId) {
            Report(r, r.solutions.empty() ? "" : RenderPaths(board, r.solutions[0]));
        } else {
            std::printf("%s: %s\n", level.id.c_str(), Packs::ToString(r.verdict));
        }
        solved += r.solutions.empty() ? 0 : 1;
    }
    if (matched == 0) {
        std::fprintf(stderr, "solve: %s has no level%s%s\n", levelPath.c_str(), levelId ? " " : "s",
                     levelId ? levelId->c_str() : "");
        return 2;
    }
    return solved == matched ? 0 : 1;
}

int RunSolve(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "--text") return SolveText(args[1]);
    if (args.size() == 2) return SolvePack(args[0], args[1], nullptr);
    if (args.size() == 3) return SolvePack(args[0], args[1], &args[2]);
    std::fprintf(stderr,
                 "usage: pipework-levels solve INDEX_TEXT LEVEL_TEXT [LEVEL_ID] | solve --text FILE\n");
    return 2;
}

const Tools::CommandRegistrar reg{"solve", "solve INDEX_TEXT LEVEL_TEXT [LEVEL_ID] | solve --text FILE",
                                  "solve levels; print the solution and unique/multiple/none", &RunSolve};

}  // namespace
