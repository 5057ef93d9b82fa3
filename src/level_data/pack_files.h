#pragma once
// PackFiles: a level pack read straight from its two files, for the command-line tools (validate,
// render, play, solve ...). The game loads packs through LevelDataObject instead.

#include <string>
#include <string_view>
#include <vector>

#include "level_data/level_data.h"
#include "level_data/pack_text_parser.h"

namespace GameComponents {

struct PackFiles {
    std::string indexPath;
    std::string levelPath;
    std::string name;  // the index file's name without folder and extension: the pack's string id
    std::vector<LevelDataInfo> index;
    std::vector<PackTextParser::IndexProblem> indexProblems;  // index entries that were skipped
    std::vector<LevelData> levels;

    // Reads and parses both texts; false, with a reason naming the file, when a file cannot be read or
    // the level text is malformed. Every level gets `packId`.
    static bool Load(const std::string& indexPath, const std::string& levelPath, int packId, PackFiles& out,
                     std::string& error);

    // The same from texts already read; the paths only name the pack and the files in messages.
    static bool Parse(const std::string& indexPath, const std::string& levelPath, std::string indexText,
                      std::string levelText, int packId, PackFiles& out, std::string& error);

    // The first level with this id, or nullptr.
    const LevelData* FindLevel(std::string_view id) const;
};

}  // namespace GameComponents
