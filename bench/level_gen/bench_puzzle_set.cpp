/*
 * Collects boards for solver benchmarks from two sources. Load reads a VERDICTS list in a folder,
 * where each entry pairs a puzzle with its expected verdict, and builds the board either from a
 * text file or from one level of a pack. ShippedBoards instead converts the levels of the game's
 * own packs, which carry no verdict. Load is strict and stops at the first bad entry with a
 * message, while ShippedBoards passes over what it cannot read.
 */
#include "bench_puzzle_set.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "level_data/pack_files.h"
#include "level_gen/level_board.h"
#include "level_gen/text_puzzle.h"

namespace GameComponents {

namespace {

// Binary mode keeps line endings as they are on disk. A file that cannot be opened leaves out
// untouched; an empty one succeeds with an empty string.
bool ReadText(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

std::string BenchPuzzleSet::DefaultFolder() {
    return (std::filesystem::path(PIPEWORK_SOURCE_DIR) / "bench" / "level_gen" / "puzzles").string();
}

// Columns come before rows, so a hexagonal board of 6 columns and 8 rows gives "hex 6x8".
std::string BenchPuzzleSet::GroupOf(const GridBoard& board) {
    return std::string(board.Kind() == GridKind::Hexa ? "hex " : "square ") + std::to_string(board.Cols()) +
           "x" + std::to_string(board.Rows());
}

std::vector<std::pair<std::string, GridBoard>> BenchPuzzleSet::ShippedBoards() {
    std::vector<std::pair<std::string, GridBoard>> out;
    const std::filesystem::path dir = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "assets" / "packs";
    std::vector<std::filesystem::path> indexes;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ".txt") indexes.push_back(e.path());
    }
    // Directory iteration has no specified order; sorting keeps the boards in the same order on
    // every run and machine.
    std::sort(indexes.begin(), indexes.end());
    for (const auto& index : indexes) {
        GameComponents::PackFiles pack;
        std::string error;
        auto json = index;
        json.replace_extension(".json");
        // The error text is dropped here, so a pack that fails to load is simply missing from the
        // result.
        if (!GameComponents::PackFiles::Load(index.string(), json.string(), 0, pack, error)) continue;
        for (const auto& level : pack.levels) {
            GridBoard board;
            if (LevelBoard::FromLevel(level, board, error)) out.emplace_back(level.id, std::move(board));
        }
    }
    return out;
}

// Matching is exact and case-sensitive. Unknown doubles as the error mark that Load rejects, so it
// cannot be listed as an expected verdict.
SolveVerdict BenchPuzzleSet::ParseVerdict(const std::string& text) {
    if (text == "none") return SolveVerdict::None;
    if (text == "unique") return SolveVerdict::Unique;
    if (text == "multiple") return SolveVerdict::Multiple;
    return SolveVerdict::Unknown;
}

// Earlier puzzles are dropped first. After a failure puzzles_ may still hold the entries before
// the bad line, so use them only when this returns true.
bool BenchPuzzleSet::Load(const std::string& folder, std::string& error) {
    puzzles_.clear();
    const std::filesystem::path dir(folder);
    std::ifstream list(dir / "VERDICTS");
    if (!list) {
        error = "cannot read " + (dir / "VERDICTS").string();
        return false;
    }
    // Lives for one call, so a pack named on many lines is read from disk once.
    std::map<std::string, GameComponents::PackFiles> packs;
    std::string line;
    int number = 0;
    while (std::getline(list, line)) {
        // Counted before blank and # lines are skipped, so messages give the real line in the
        // file.
        ++number;
        std::istringstream fields(line);
        std::string name, verdictText, extra;
        if (!(fields >> name) || name[0] == '#') continue;
        const std::string where = "VERDICTS line " + std::to_string(number) + ": ";
        BenchPuzzle p;
        p.name = name;
        p.verdict = ParseVerdict(fields >> verdictText ? verdictText : "");
        // A missing verdict becomes an empty string and so Unknown; a third word, even a trailing
        // remark, is refused too.
        if (p.verdict == SolveVerdict::Unknown || (fields >> extra)) {
            error = where + "expected NAME unique|multiple|none";
            return false;
        }
        // The first @ splits pack from level id: "easy@12" means level 12 of packs/easy.txt and
        // packs/easy.json.
        const size_t at = name.find('@');
        if (at == std::string::npos) {
            std::string text;
            if (!ReadText(dir / (name + ".txt"), text)) {
                error = where + "cannot read " + name + ".txt";
                return false;
            }
            TextPuzzle puzzle;
            std::string why;
            if (!puzzle.Parse(text, why)) {
                error = where + name + ".txt: " + why;
                return false;
            }
            p.board = puzzle.Board();
            // Arguments stay relative to the puzzle folder, unlike the paths opened here, which
            // are prefixed with dir.
            p.solveArgs = {"--text", name + ".txt"};
        } else {
            const std::string pack = name.substr(0, at), id = name.substr(at + 1);
            const std::string index = "packs/" + pack + ".txt", levels = "packs/" + pack + ".json";
            auto it = packs.find(pack);
            if (it == packs.end()) {
                GameComponents::PackFiles files;
                std::string why;
                if (!GameComponents::PackFiles::Load((dir / index).string(), (dir / levels).string(), 0,
                                                     files, why)) {
                    error = where + why;
                    return false;
                }
                it = packs.emplace(pack, std::move(files)).first;
            }
            const GameComponents::LevelData* level = nullptr;
            for (const auto& l : it->second.levels) {
                // No early exit: if an id occurs twice in the pack, the last level wins.
                if (l.id == id) level = &l;
            }
            std::string why;
            if (!level || !LevelBoard::FromLevel(*level, p.board, why)) {
                error = where + (level ? why : "no level " + id + " in " + levels);
                return false;
            }
            p.storedLines = LevelBoard::DerivedLines(*level);
            p.solveArgs = {index, levels, id};
        }
        p.group = GroupOf(p.board);
        puzzles_.push_back(std::move(p));
    }
    if (puzzles_.empty()) {
        error = (dir / "VERDICTS").string() + " lists no puzzles";
        return false;
    }
    return true;
}

}  // namespace GameComponents
