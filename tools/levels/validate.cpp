// pipework-levels validate INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]
//
// Parses each pack, prints a summary per pack and one line "FILE: level ID: reason" per problem.
// Exit 0 when every level is sound, 1 when a level is broken, 2 when a file cannot be read, a level
// text is malformed or the arguments are wrong.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "input_file.h"
#include "level_data/level_validator.h"
#include "level_data/pack_files.h"

namespace {

using GameComponents::LevelData;
using GameComponents::PackFiles;

// Rows come first, so 5 rows and 7 columns give "5x7 square". PrintSummary also compares these
// strings to find the distinct kinds of a board.
std::string SizeAndKind(const LevelData& level) {
    return std::to_string(level.row) + "x" + std::to_string(level.col) +
           (level.cellTypeMap() == GameComponents::CellTypeMap::Hexa ? " hexagonal" : " square");
}

void PrintSummary(const PackFiles& pack) {
    std::printf("%s (%s, %s)\n", pack.name.c_str(), pack.indexPath.c_str(), pack.levelPath.c_str());
    std::printf("  levels: %zu\n", pack.levels.size());

    // Boards in the order in which each first occurs, with their distinct sizes and kinds.
    std::vector<std::pair<int, std::vector<const LevelData*>>> boards;
    // Groups the levels by idPage with a linear search, because a map would sort the pages. Pages
    // 3, 1, 3 give board 3 with two levels, then board 1 with one. The stored pointers refer into
    // pack.levels, which must not change while they are in use.
    for (const auto& level : pack.levels) {
        auto it = boards.begin();
        while (it != boards.end() && it->first != level.idPage) ++it;
        // The insertion may move the vector's elements, so the iterator is taken anew from its
        // result. The line below then works for a new and a known board alike.
        if (it == boards.end()) it = boards.insert(boards.end(), {level.idPage, {}});
        it->second.push_back(&level);
    }
    std::printf("  boards: %zu\n", boards.size());
    for (const auto& [page, levels] : boards) {
        std::vector<std::string> kinds;
        for (const auto* level : levels) {
            std::string kind = SizeAndKind(*level);
            bool seen = false;
            for (const auto& k : kinds) seen = seen || k == kind;
            if (!seen) kinds.push_back(kind);
        }
        std::string joined;
        for (const auto& k : kinds) joined += (joined.empty() ? "" : ", ") + k;
        std::printf("    board %d: %zu level%s, %s\n", page, levels.size(), levels.size() == 1 ? "" : "s",
                    joined.c_str());
    }

    // fewest takes its value from the first level in the loop; starting the minimum from this 0
    // would leave it at 0 for every pack.
    std::size_t fewest = 0, most = 0;
    // The set drops repeats and sorts, so the indexes print once each in ascending order.
    std::set<int> used;
    std::size_t walls = 0, holes = 0, bridges = 0;
    for (std::size_t i = 0; i < pack.levels.size(); ++i) {
        const LevelData& level = pack.levels[i];
        const std::size_t n = level.idLineColors.size();
        fewest = i == 0 ? n : std::min(fewest, n);
        most = std::max(most, n);
        used.insert(level.idLineColors.begin(), level.idLineColors.end());
        // The flags are per level and add 0 or 1 to the totals after the cell loop, so a level
        // with ten holes still counts as one level with holes.
        bool wall = false, hole = false, bridge = false;
        for (const auto& cell : level.cells) {
            for (bool flag : cell.edgesLock) wall = wall || flag;
            hole = hole || cell.isLocked;
            bridge = bridge || cell.isBridge;
        }
        walls += wall;
        holes += hole;
        bridges += bridge;
    }
    std::string indexes;
    for (int c : used) indexes += " " + std::to_string(c);
    if (pack.levels.empty())
        std::printf("  colours: none\n");
    else if (fewest == most)
        std::printf("  colours: %zu per level; indexes used:%s\n", most, indexes.c_str());
    else
        std::printf("  colours: %zu to %zu per level; indexes used:%s\n", fewest, most, indexes.c_str());
    std::printf("  levels with walls: %zu, with holes: %zu, with bridges: %zu\n", walls, holes, bridges);
}

// Takes the arguments in pairs and goes on after a pack that fails to load, so one run reports on
// all of them. A failed pack adds no ids to the check across packs.
int RunValidate(const std::vector<std::string>& args) {
    if (args.empty() || args.size() % 2 != 0) {
        std::fprintf(stderr,
                     "usage: pipework-levels validate INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]\n");
        return 2;
    }
    bool malformed = false;
    bool broken = false;
    std::map<std::string, std::string> firstFileOfId;  // level ids are unique over all packs
    for (std::size_t i = 0; i < args.size(); i += 2) {
        PackFiles pack;
        std::string error;
        if (!Tools::InputFile::LoadPack(args[i], args[i + 1], Tools::InputFile::kMaxBoardSide, pack, error)) {
            std::fprintf(stderr, "pipework-levels validate: %s\n", error.c_str());
            malformed = true;
            continue;
        }
        PrintSummary(pack);
        auto problems = GameComponents::LevelValidator::CheckPack(pack);
        std::set<std::string> seenHere;
        for (const auto& level : pack.levels) {
            // Looks at each id once per pack. Otherwise a repeat inside one pack would find its
            // own entry in firstFileOfId and be reported as a clash with its own file.
            if (!seenHere.insert(level.id).second) continue;
            // emplace leaves an existing entry alone, so the first pack keeps the id. If packs A,
            // B and C share one, the problem is listed under B and under C, and both name A.
            auto [it, fresh] = firstFileOfId.emplace(level.id, pack.levelPath);
            if (!fresh)
                problems.push_back({pack.levelPath, level.id, "the level id is also used in " + it->second});
        }
        for (const auto& p : problems)
            std::printf("%s: level %s: %s\n", p.file.c_str(), p.levelId.c_str(), p.reason.c_str());
        if (problems.empty()) std::printf("  all levels sound\n");
        broken = broken || !problems.empty();
    }
    // Tested first, so a pack that could not be loaded gives 2 even when another pack has broken
    // levels.
    if (malformed) return 2;
    return broken ? 1 : 0;
}

const Tools::CommandRegistrar kValidate{
    "validate", "validate INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]",
    "check packs; summary per pack, one line per broken level", &RunValidate};

}  // namespace
