#include "level_data/pack_text_parser.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/log.h"

namespace GameComponents {

using Json = nlohmann::json;
using namespace std::string_view_literals;

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// An integer in its JSON form or its text form.
bool ReadInt(const Json& value, int& out) {
    switch (value.type()) {
        case Json::value_t::number_integer: {
            const auto v = value.get_ref<const Json::number_integer_t&>();
            if (!FitsInt(v)) return false;
            out = static_cast<int>(v);
            return true;
        }
        case Json::value_t::number_unsigned: {
            const auto v = value.get_ref<const Json::number_unsigned_t&>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(v);
            return true;
        }
        case Json::value_t::string:
            return PackTextParser::ParseDecimal(value.get_ref<const std::string&>(), out);
        default:
            return false;
    }
}

// Builds the records of one level text; the first failure stops it with a reason.
class LevelReader {
  public:
    explicit LevelReader(int packId) : packId_(packId) {}

    bool Read(const Json& top, std::vector<LevelData>& levels) {
        if (!top.is_array()) return Fail("the level text is not a JSON array of levels");
        const auto& array = top.get_ref<const Json::array_t&>();
        levels.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            levelIndex_ = i;
            levelId_.clear();
            LevelData level;
            if (!ReadLevel(array[i], level)) return false;
            levels.push_back(std::move(level));
        }
        return true;
    }

    const std::string& error() const { return error_; }

  private:
    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }
    std::string Where() const {
        std::string where = "level " + std::to_string(levelIndex_);
        if (!levelId_.empty()) where += " (\"" + levelId_ + "\")";
        return where;
    }
    bool FailKey(std::string_view key, std::string_view what) {
        return Fail(Where() + ": \"" + std::string(key) + "\" " + std::string(what));
    }
    bool FailCell(std::size_t cellIndex, std::string_view key, std::string_view what) {
        return Fail(Where() + ": cell " + std::to_string(cellIndex) + ": \"" + std::string(key) + "\" " +
                    std::string(what));
    }

    bool Int(const Json& value, std::string_view key, int& out, std::size_t cellIndex = npos) {
        if (ReadInt(value, out)) return true;
        constexpr std::string_view what = "is not an integer";
        return cellIndex == npos ? FailKey(key, what) : FailCell(cellIndex, key, what);
    }
    bool Bool(const Json& value, std::string_view key, bool& out, std::size_t cellIndex) {
        if (!value.is_boolean()) return FailCell(cellIndex, key, "is not true or false");
        out = value.get<bool>();
        return true;
    }
    bool IntList(const Json& value, std::string_view key, std::vector<int>& out,
                 std::size_t cellIndex = npos) {
        if (!value.is_array())
            return cellIndex == npos ? FailKey(key, "is not an array")
                                     : FailCell(cellIndex, key, "is not an array");
        const auto& array = value.get_ref<const Json::array_t&>();
        out.reserve(array.size());
        for (std::size_t k = 0; k < array.size(); ++k) {
            int v = 0;
            if (!ReadInt(array[k], v)) {
                const std::string what = "element " + std::to_string(k) + " is not an integer";
                return cellIndex == npos ? FailKey(key, what) : FailCell(cellIndex, key, what);
            }
            out.push_back(v);
        }
        return true;
    }

    bool ReadLevel(const Json& node, LevelData& level) {
        if (!node.is_object()) return Fail(Where() + ": not a JSON object");
        const Json* id = nullptr;
        const Json* row = nullptr;
        const Json* col = nullptr;
        const Json* page = nullptr;
        const Json* colors = nullptr;
        const Json* cells = nullptr;
        for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
            if (value.is_null()) continue;
            if (key == LevelData::idKey)
                id = &value;
            else if (key == LevelData::rowKey)
                row = &value;
            else if (key == LevelData::colKey)
                col = &value;
            else if (key == LevelData::idPageKey)
                page = &value;
            else if (key == LevelData::idLineColorsKey)
                colors = &value;
            else if (key == LevelData::cellsKey)
                cells = &value;
        }
        if (id) {
            if (id->is_string())
                level.id = id->get<std::string>();
            else if (id->is_number_integer())
                level.id = id->dump();
            else
                return FailKey(LevelData::idKey, "is not a text");
            levelId_ = level.id;
        }
        if (row && !Int(*row, LevelData::rowKey, level.row)) return false;
        if (col && !Int(*col, LevelData::colKey, level.col)) return false;
        if (level.row < 0 || level.col < 0) return Fail(Where() + ": a negative row or column count");
        if (static_cast<std::int64_t>(level.row) * level.col > std::numeric_limits<int>::max())
            return Fail(Where() + ": the grid is too large");
        if (page && !Int(*page, LevelData::idPageKey, level.idPage)) return false;
        if (colors && !IntList(*colors, LevelData::idLineColorsKey, level.idLineColors)) return false;
        level.packId = packId_;
        if (cells) {
            if (!cells->is_array()) return FailKey(LevelData::cellsKey, "is not an array");
            const auto& array = cells->get_ref<const Json::array_t&>();
            level.cells.resize(array.size());
            for (std::size_t k = 0; k < array.size(); ++k)
                if (!ReadCell(array[k], k, level, level.cells[k])) return false;
        }
        return true;
    }

    bool ReadCell(const Json& node, std::size_t index, const LevelData& level, LevelCell& cell) {
        if (!node.is_object())
            return Fail(Where() + ": cell " + std::to_string(index) + " is not a JSON object");
        int id = 0;
        cell.cellType = 0;
        const Json* edges = nullptr;
        const Json* layer = nullptr;
        const Json* color1 = nullptr;
        const Json* link = nullptr;
        const Json* holeColor = nullptr;
        for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
            if (value.is_null()) continue;
            bool ok = true;
            if (key == LevelCell::idKey)
                ok = Int(value, key, id, index);
            else if (key == LevelCell::cellTypeKey)
                ok = Int(value, key, cell.cellType, index);
            else if (key == LevelCell::activeDotKey)
                ok = Int(value, key, cell.activeDot, index);
            else if (key == LevelCell::idColor0Key)
                ok = Int(value, key, cell.idColor0, index);
            else if (key == LevelCell::edgesLockKey)
                edges = &value;
            else if (key == LevelCell::edgeLocksInnerKey)
                ok = IntList(value, key, cell.edgeLocksInner, index);
            else if (key == LevelCell::isLockedKey)
                ok = Bool(value, key, cell.isLocked, index);
            else if (key == LevelCell::isBridgeKey)
                ok = Bool(value, key, cell.isBridge, index);
            else if (key == LevelCell::layerKey)
                layer = &value;
            else if (key == LevelCell::idColor1Key)
                color1 = &value;
            else if (key == LevelCell::isBlackHoleKey)
                ok = Bool(value, key, cell.isBlackHole, index);
            else if (key == LevelCell::blackHoleIdCellLinkKey)
                link = &value;
            else if (key == LevelCell::blackHoleIdColorKey)
                holeColor = &value;
            if (!ok) return false;
        }
        if (cell.isBridge) {
            if (layer && !Int(*layer, LevelCell::layerKey, cell.layer, index)) return false;
            if (color1 && !Int(*color1, LevelCell::idColor1Key, cell.idColor1, index)) return false;
        }
        if (cell.isBlackHole) {
            if (link && !Int(*link, LevelCell::blackHoleIdCellLinkKey, cell.blackHoleIdCellLink, index))
                return false;
            if (holeColor && !Int(*holeColor, LevelCell::blackHoleIdColorKey, cell.blackHoleIdColor, index))
                return false;
        }
        if (edges) {
            std::vector<int> listed;
            if (!IntList(*edges, LevelCell::edgesLockKey, listed, index)) return false;
            cell.edgesLock.assign(cell.cellType != 0 ? 6 : 4, false);
            for (int edge : listed)
                if (edge >= 0 && edge < static_cast<int>(cell.edgesLock.size()))
                    cell.edgesLock[static_cast<std::size_t>(edge)] = true;
        }
        cell.SetGridPosition(id, level.row, level.col);
        return true;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    int packId_;
    std::size_t levelIndex_ = 0;
    std::string levelId_;
    std::string error_;
};

}  // namespace

bool PackTextParser::ParseDecimal(std::string_view text, int& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed, 10);
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

PackTextParser::IndexResult PackTextParser::ParseIndex(std::string_view text) {
    IndexResult result;
    text = Trim(text);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view piece = text.substr(start, comma - start);
        start = comma + 1;
        if (piece.find('|') == std::string_view::npos) continue;

        std::vector<std::string_view> parts;
        std::size_t from = 0;
        for (;;) {
            std::size_t bar = piece.find('|', from);
            parts.push_back(
                piece.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        LevelDataInfo info;
        info.id = std::string(parts[0]);
        bool ok = ParseDecimal(parts[1], info.idPage);
        if (ok && parts.size() > 2) ok = ParseDecimal(parts[2], info.cellType);
        if (!ok) {
            result.problems.push_back(
                {info.id, "index entry \"" + std::string(piece) +
                              "\" skipped: its board or cell type is not a decimal integer"});
            continue;
        }
        result.entries.push_back(std::move(info));
    }
    return result;
}

PackTextParser::LevelsResult PackTextParser::ParseLevels(std::string_view text, int packId) {
    LevelsResult result;
    Json top;
    try {
        top = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        result.error = e.what();
        return result;
    }
    LevelReader reader(packId);
    if (!reader.Read(top, result.levels)) {
        result.levels.clear();
        result.error = reader.error();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace GameComponents
