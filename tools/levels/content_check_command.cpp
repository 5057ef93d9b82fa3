// pipework-levels content-check [--sample N] [--threads N] DIR
//
// Checks the shipped packs in DIR (every NAME.txt beside a NAME.json): the index lists the level
// text's levels; level ids are unique over all packs; each board holds one size and kind; colours
// are numbered 0, 1, … in idLineColors order, at most 16 (a dot theme's colours); no bridge cells; every
// level has exactly one solution under the solver, equal to the lines the level model derives from the cell
// order; levels run easy to hard within each board; no line is shorter than 3 cells except on boards of at
// most 20 cells. With
// --sample N only every N-th level of each board is solved. Exit 0 when all is well, 1 when a level fails, 2
// on unreadable input or bad arguments.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "command.h"
#include "input_file.h"
#include "level_data/pack_files.h"
#include "level_gen/difficulty_rater.h"
#include "level_gen/level_board.h"
#include "level_gen/level_generator.h"
#include "level_gen/level_solver.h"

namespace {

using GameComponents::LevelData;
using GameComponents::PackFiles;

// One level to solve. The main thread fills in the pointers, one worker writes the results, and
// the main thread reads them after the join. The pointers lead into the packs vector of
// RunContentCheck, which must outlive the jobs and keep its size.
struct Job {
    const PackFiles* pack;
    const LevelData* level;
    // Stays -1 unless every check in SolveJob passes; read only when problem is empty.
    int64_t difficulty = -1;
    // Empty means the level passed.
    std::string problem;
};

void SolveJob(Job& job) {
    GameComponents::GridBoard board;
    std::string error;
    if (!GameComponents::LevelBoard::FromLevel(*job.level, board, error)) {
        job.problem = error;
        return;
    }
    const GameComponents::SolveResult r = GameComponents::LevelSolver().Solve(board, 2);
    if (r.verdict != GameComponents::SolveVerdict::Unique) {
        job.problem = std::string("solver verdict ") + GameComponents::ToString(r.verdict);
        return;
    }
    if (r.solutions[0] != GameComponents::LevelBoard::DerivedLines(*job.level)) {
        job.problem = "the derived solution lines differ from the solver's solution";
        return;
    }
    // No line shorter than 3 cells, except on the smallest boards.
    const size_t shortest = board.OpenCellCount() <= 20 ? 2 : 3;
    for (const auto& line : r.solutions[0]) {
        if (line.size() < shortest) {
            job.problem = "a line of fewer than " + std::to_string(shortest) + " cells";
            return;
        }
    }
    job.difficulty = GameComponents::DifficultyRater::Rate(board).Score();
}

int RunContentCheck(const std::vector<std::string>& args) {
    int sample = 1, threads = std::min(8, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    std::string dir;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--sample" || args[i] == "--threads") && i + 1 < args.size()) {
            const bool isSample = args[i] == "--sample";
            // More threads than any machine here has would only fail to start.
            const long long most = isSample ? 1000000 : 256;
            const std::string& text = args[++i];
            long long value = 0;
            if (!Tools::ParseWholeNumber(text, 1, most, value)) {
                std::fprintf(stderr, "content-check: %s needs a whole number from 1 to %lld, not '%s'\n",
                             args[i - 1].c_str(), most, text.c_str());
                return 2;
            }
            (isSample ? sample : threads) = static_cast<int>(value);
        } else if (dir.empty()) {
            dir = args[i];
        } else {
            dir.clear();
            break;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: pipework-levels content-check [--sample N] [--threads N] DIR\n");
        return 2;
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto path = entry.path();
        if (path.extension() == ".txt" &&
            std::filesystem::exists(std::filesystem::path(path).replace_extension(".json"))) {
            names.push_back(path.stem().string());
        }
    }
    if (ec || names.empty()) {
        std::fprintf(stderr, "content-check: no packs in %s\n", dir.c_str());
        return 2;
    }
    std::sort(names.begin(), names.end());
    std::vector<PackFiles> packs(names.size());
    int failures = 0;
    auto fail = [&](const std::string& where, const std::string& what) {
        std::printf("%s: %s\n", where.c_str(), what.c_str());
        ++failures;
    };
    std::map<std::string, std::string> owner;  // level id -> pack
    std::vector<Job> jobs;
    for (size_t p = 0; p < names.size(); ++p) {
        const std::string base = (std::filesystem::path(dir) / names[p]).string();
        std::string error;
        if (!Tools::InputFile::LoadPack(base + ".txt", base + ".json", Tools::InputFile::kMaxBoardSide,
                                        packs[p], error)) {
            std::fprintf(stderr, "content-check: %s\n", error.c_str());
            return 2;
        }
        const PackFiles& pack = packs[p];
        if (pack.index.size() != pack.levels.size() || !pack.indexProblems.empty()) {
            fail(pack.name, "the index does not list the level text's levels");
        }
        std::map<int, const LevelData*> boardShape;
        std::map<int, int> seenOnBoard;
        for (size_t i = 0; i < pack.levels.size(); ++i) {
            const LevelData& level = pack.levels[i];
            const std::string where = pack.name + ": level " + level.id;
            if (i < pack.index.size() &&
                (pack.index[i].id != level.id || pack.index[i].idPage != level.idPage ||
                 pack.index[i].cellType != static_cast<int>(level.cellTypeMap()))) {
                fail(where, "the index entry differs from the level");
            }
            if (!owner.emplace(level.id, pack.name).second) fail(where, "id also used in " + owner[level.id]);
            const auto [shape, fresh] = boardShape.emplace(level.idPage, &level);
            if (!fresh && (shape->second->row != level.row || shape->second->col != level.col ||
                           shape->second->cellTypeMap() != level.cellTypeMap())) {
                fail(where, "its board holds levels of another size or kind");
            }
            if (level.idLineColors.size() > static_cast<size_t>(GameComponents::kMaxColors)) {
                fail(where, "has more colours than a dot theme holds (" +
                                std::to_string(GameComponents::kMaxColors) + ")");
            }
            for (size_t k = 0; k < level.idLineColors.size(); ++k) {
                if (level.idLineColors[k] != static_cast<int>(k)) {
                    fail(where, "colours are not numbered from 0 in order");
                    break;
                }
            }
            for (const auto& cell : level.cells) {
                if (cell.isBridge) {
                    fail(where, "holds a bridge cell");
                    break;
                }
            }
            if (seenOnBoard[level.idPage]++ % sample == 0) jobs.push_back({&pack, &level, -1, {}});
        }
    }

    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) SolveJob(jobs[i]);
        });
    }
    for (auto& t : pool) t.join();

    std::map<std::pair<const PackFiles*, int>, int64_t> lastDifficulty;
    size_t solved = 0;
    for (const Job& job : jobs) {
        const std::string where = job.pack->name + ": level " + job.level->id;
        if (!job.problem.empty()) {
            fail(where, job.problem);
            continue;
        }
        ++solved;
        auto [it, fresh] =
            lastDifficulty.emplace(std::make_pair(job.pack, job.level->idPage), job.difficulty);
        if (!fresh && job.difficulty < it->second)
            fail(where, "is easier than the level before it on its board");
        it->second = job.difficulty;
    }
    size_t levels = 0;
    for (const auto& pack : packs) levels += pack.levels.size();
    std::printf("content-check: %zu packs, %zu levels, %zu solved unique%s, %d problem%s\n", packs.size(),
                levels, solved,
                sample > 1 ? (" (every " + std::to_string(sample) + "th per board)").c_str() : "", failures,
                failures == 1 ? "" : "s");
    return failures == 0 ? 0 : 1;
}

const Tools::CommandRegistrar reg{"content-check", "content-check [--sample N] [--threads N] DIR",
                                  "check shipped packs: unique solutions, derived lines, ids, order",
                                  &RunContentCheck};

}  // namespace
