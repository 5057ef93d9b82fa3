/*
 * Checks parsed levels and whole packs and reports each broken rule as text instead of stopping at
 * the first. LevelValidator::Check makes one pass over the cells, then one over the listed
 * colours, where a breadth-first search tests whether the two dots can be joined. CheckPack runs
 * Check on each level and then compares the index with the level text in both directions. Nothing
 * is kept between calls, and the order of the reports follows the order of the checks.
 */
#include "level_data/level_validator.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace GameComponents {

namespace {

bool Listed(const LevelData& level, int color) {
    return std::find(level.idLineColors.begin(), level.idLineColors.end(), color) != level.idLineColors.end();
}

// Whether `to` can be reached from `from` over unlocked cells through edges without walls.
bool Reachable(const std::unordered_map<int, const LevelCell*>& byId, const LevelCell& from,
               const LevelCell& to) {
    if (from.isLocked || to.isLocked) return false;
    // Ids are marked when they enter the queue, not when they leave it, so a cell with several
    // open neighbours is queued once and loops in the grid cannot keep the search running.
    std::set<int> seen{from.id};
    std::deque<const LevelCell*> open{&from};
    while (!open.empty()) {
        const LevelCell* cell = open.front();
        open.pop_front();
        if (cell->id == to.id) return true;
        for (int nearId : cell->DictNearCellIds()) {
            auto it = byId.find(nearId);
            if (it == byId.end() || it->second->isLocked || seen.count(nearId)) continue;
            if (!CanStepBetween(*cell, *it->second)) continue;
            seen.insert(nearId);
            open.push_back(it->second);
        }
    }
    return false;
}

std::string KindName(int cellType) {
    if (cellType == 0) return "square";
    if (cellType == 1) return "hexagonal";
    return "kind " + std::to_string(cellType);
}

}  // namespace

std::vector<std::string> LevelValidator::Check(const LevelData& level) {
    std::vector<std::string> reasons;
    // Widened before multiplying: 100000 x 100000 is 10^10, which does not fit a 32-bit int. Valid
    // ids run from 0 to gridCells - 1, so a 5x5 grid takes 0 to 24 and reports 25.
    const std::int64_t gridCells = std::int64_t{level.row} * level.col;

    std::map<int, int> idUses;
    for (const auto& cell : level.cells) {
        if (cell.cellType != 0 && cell.cellType != 1)
            reasons.push_back("cell " + std::to_string(cell.id) + ": unknown cell type " +
                              std::to_string(cell.cellType));
        if (cell.id < 0 || cell.id >= gridCells)
            reasons.push_back("cell " + std::to_string(cell.id) + " lies outside the " +
                              std::to_string(level.row) + "x" + std::to_string(level.col) + " grid");
        ++idUses[cell.id];
        if (cell.IsDot() && !Listed(level, cell.idColor0))
            reasons.push_back("cell " + std::to_string(cell.id) + ": a dot of colour " +
                              std::to_string(cell.idColor0) + ", which idLineColors does not list");
    }
    // The map is sorted, so shared ids are reported in ascending order, once per id with the full
    // count.
    for (const auto& [id, uses] : idUses)
        if (uses > 1)
            reasons.push_back("cell id " + std::to_string(id) + " is used by " + std::to_string(uses) +
                              " cells");

    std::unordered_map<int, const LevelCell*> byId;
    // emplace keeps the first cell when an id is shared, so the search still runs on a level
    // already reported for duplicate ids.
    for (const auto& cell : level.cells) byId.emplace(cell.id, &cell);
    std::set<int> checked;
    for (int color : level.idLineColors) {
        if (!checked.insert(color).second) continue;
        const LevelCell* start = nullptr;
        const LevelCell* end = nullptr;
        int starts = 0;
        int ends = 0;
        for (const auto& cell : level.cells) {
            if (cell.idColor0 != color) continue;
            if (cell.dotType() == DotType::Start) {
                ++starts;
                if (!start) start = &cell;
            } else if (cell.dotType() == DotType::End) {
                ++ends;
                if (!end) end = &cell;
            }
        }
        // Past this test both pointers are set; the search below dereferences them, so a colour
        // with missing or extra dots must leave the loop here.
        if (starts != 1 || ends != 1) {
            reasons.push_back("colour " + std::to_string(color) + " has " + std::to_string(starts) +
                              " Start and " + std::to_string(ends) + " End dots, not one of each");
            continue;
        }
        if (!Reachable(byId, *start, *end))
            reasons.push_back("colour " + std::to_string(color) + ": its dots (cells " +
                              std::to_string(start->id) + " and " + std::to_string(end->id) +
                              ") cannot reach each other over unlocked cells");
    }
    return reasons;
}

std::vector<LevelProblem> LevelValidator::CheckPack(const PackFiles& pack) {
    std::vector<LevelProblem> problems;
    for (const auto& problem : pack.indexProblems)
        problems.push_back({pack.indexPath, problem.id, problem.reason});

    std::map<std::string, int> levelUses;
    for (const auto& level : pack.levels) {
        for (auto& reason : Check(level)) problems.push_back({pack.levelPath, level.id, std::move(reason)});
        // Equal to 2, not greater than 1, so that an id used three times is reported once.
        if (++levelUses[level.id] == 2)
            problems.push_back({pack.levelPath, level.id, "the level id is used more than once"});
    }

    std::map<std::string, const LevelDataInfo*> indexed;
    for (const auto& info : pack.index) {
        if (!indexed.emplace(info.id, &info).second) {
            problems.push_back({pack.indexPath, info.id, "listed more than once in the index"});
            continue;
        }
        const LevelData* level = pack.FindLevel(info.id);
        if (!level) {
            problems.push_back(
                {pack.indexPath, info.id, "listed in the index but missing from the level text"});
            continue;
        }
        if (level->idPage != info.idPage)
            problems.push_back({pack.indexPath, info.id,
                                "the index gives board " + std::to_string(info.idPage) +
                                    ", the level text board " + std::to_string(level->idPage)});
        // The first cell stands for the whole level, and a level without cells counts as square.
        const int kind = level->cells.empty() ? 0 : level->cells.front().cellType;
        if (kind != info.cellType)
            problems.push_back({pack.indexPath, info.id,
                                "the index gives " + KindName(info.cellType) + " cells, the level text " +
                                    KindName(kind) + " cells"});
    }
    // The opposite direction: levels no index entry names. A level whose only entry was skipped by
    // the index parser turns up here as well as among the index problems.
    for (const auto& level : pack.levels)
        if (!indexed.count(level.id))
            problems.push_back({pack.levelPath, level.id, "missing from the index"});
    return problems;
}

}  // namespace GameComponents
