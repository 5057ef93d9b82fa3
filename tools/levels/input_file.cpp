#include "input_file.h"

#include "core/bounded_file.h"

namespace Tools {

namespace {
bool Refuse(std::string& error, const std::string& path, const std::string& why) {
    error = path + ": cannot read: " + why;
    return false;
}
}  // namespace

bool InputFile::Read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    std::string why;
    if (!Packs::ReadBoundedFile(path, maxBytes, text, why)) return Refuse(error, path, why);
    return true;
}

bool InputFile::SidesFit(int cols, int rows, int maxSide, std::string& error) {
    if (cols <= maxSide && rows <= maxSide) return true;
    error = "the board is " + std::to_string(cols) + "x" + std::to_string(rows) +
            ", more than the limit of " + std::to_string(maxSide) + " a side";
    return false;
}

bool InputFile::LoadPack(const std::string& indexPath, const std::string& levelPath, int maxSide,
                         GameComponents::PackFiles& out, std::string& error) {
    std::string indexText, levelText;
    if (!Read(indexPath, kMaxPackBytes, indexText, error)) return false;
    if (!Read(levelPath, kMaxPackBytes, levelText, error)) return false;
    if (!GameComponents::PackFiles::Parse(indexPath, levelPath, std::move(indexText), std::move(levelText), 0,
                                          out, error))
        return false;
    for (const auto& level : out.levels) {
        std::string why;
        if (!SidesFit(level.col, level.row, maxSide, why)) {
            error = levelPath + ": level " + level.id + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace Tools
