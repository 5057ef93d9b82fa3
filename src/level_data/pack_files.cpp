/*
 * Turns an index text and a level text into one pack value. Load reads both files before it hands
 * the texts to Parse, so Parse also serves callers that hold the texts already. Problems in the
 * index are collected and do not fail the pack, while a bad level text does.
 */
#include "level_data/pack_files.h"

#include "level_data/pack_text_parser.h"
#include "level_data/text_file.h"

namespace GameComponents {

namespace {
std::string Stem(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    // A dot in first place is kept as part of the name: "packs/a.b.txt" gives "a.b", but ".txt"
    // stays ".txt".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

bool PackFiles::Load(const std::string& indexPath, const std::string& levelPath, int packId, PackFiles& out,
                     std::string& error) {
    auto indexText = GameComponents::ReadTextFile(indexPath);
    if (!indexText.ok) {
        // Clears what an earlier load left in out, so a failed read cannot pass for the old pack.
        out = PackFiles{};
        error = indexPath + ": cannot read: " + indexText.error;
        return false;
    }
    auto levelText = GameComponents::ReadTextFile(levelPath);
    if (!levelText.ok) {
        out = PackFiles{};
        error = levelPath + ": cannot read: " + levelText.error;
        return false;
    }
    return Parse(indexPath, levelPath, std::move(indexText.text), std::move(levelText.text), packId, out,
                 error);
}

bool PackFiles::Parse(const std::string& indexPath, const std::string& levelPath, std::string indexText,
                      std::string levelText, int packId, PackFiles& out, std::string& error) {
    out = PackFiles{};
    out.indexPath = indexPath;
    out.levelPath = levelPath;
    out.name = Stem(indexPath);
    auto index = PackTextParser::ParseIndex(indexText);
    out.index = std::move(index.entries);
    out.indexProblems = std::move(index.problems);
    auto levels = PackTextParser::ParseLevels(GameComponents::TrimWhiteSpace(std::move(levelText)), packId);
    if (!levels.ok) {
        // On this failure out keeps its paths, name and index, with levels still empty.
        error = levelPath + ": not a valid level text: " + levels.error;
        return false;
    }
    out.levels = std::move(levels.levels);
    return true;
}

const LevelData* PackFiles::FindLevel(std::string_view id) const {
    for (const auto& level : levels)
        if (level.id == id) return &level;
    return nullptr;
}

}  // namespace GameComponents
