/*
 * Parses the two texts of a level pack: a comma-separated index with bars between fields, and a
 * JSON array of levels. ParseIndex is lenient and skips single bad entries, while ParseLevels is
 * all or nothing. Behind ParseLevels, nlohmann's SAX parser sends events to LevelSaxReader, a
 * state machine that tracks its position in `place_` and the current key in `levelKey_` or
 * `cellKey_`. A cell gathers in `cell_`, moves into `level_` when its object closes, and the
 * finished level moves into the caller's vector. Both formats read numbers written as text through
 * ParseDecimal.
 */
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

// Returns a narrower view of the same characters, so the result is valid only as long as the text
// behind `text`.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// None stands for an unknown key; its value, however deep, is skipped rather than refused.
enum class LevelKey { None, Id, Row, Col, Page, Colors, Cells };
enum class CellKey {
    None,
    Id,
    CellType,
    ActiveDot,
    Color0,
    Edges,
    InnerEdges,
    Locked,
    Bridge,
    Layer,
    Color1,
    BlackHole,
    HoleLink,
    HoleColor
};

LevelKey ToLevelKey(std::string_view key) {
    if (key == LevelData::idKey) return LevelKey::Id;
    if (key == LevelData::rowKey) return LevelKey::Row;
    if (key == LevelData::colKey) return LevelKey::Col;
    if (key == LevelData::idPageKey) return LevelKey::Page;
    if (key == LevelData::idLineColorsKey) return LevelKey::Colors;
    if (key == LevelData::cellsKey) return LevelKey::Cells;
    return LevelKey::None;
}

CellKey ToCellKey(std::string_view key) {
    // Most cells hold only "id", "iC0" and perhaps "aD" and "cT": test those first.
    if (key == LevelCell::idKey) return CellKey::Id;
    if (key == LevelCell::idColor0Key) return CellKey::Color0;
    if (key == LevelCell::activeDotKey) return CellKey::ActiveDot;
    if (key == LevelCell::cellTypeKey) return CellKey::CellType;
    if (key == LevelCell::edgesLockKey) return CellKey::Edges;
    if (key == LevelCell::edgeLocksInnerKey) return CellKey::InnerEdges;
    if (key == LevelCell::isLockedKey) return CellKey::Locked;
    if (key == LevelCell::isBridgeKey) return CellKey::Bridge;
    if (key == LevelCell::layerKey) return CellKey::Layer;
    if (key == LevelCell::idColor1Key) return CellKey::Color1;
    if (key == LevelCell::isBlackHoleKey) return CellKey::BlackHole;
    if (key == LevelCell::blackHoleIdCellLinkKey) return CellKey::HoleLink;
    if (key == LevelCell::blackHoleIdColorKey) return CellKey::HoleColor;
    return CellKey::None;
}

// The reverse of ToCellKey, used to name the key in failure messages.
const char* CellKeyName(CellKey key) {
    switch (key) {
        case CellKey::Id:
            return LevelCell::idKey;
        case CellKey::CellType:
            return LevelCell::cellTypeKey;
        case CellKey::ActiveDot:
            return LevelCell::activeDotKey;
        case CellKey::Color0:
            return LevelCell::idColor0Key;
        case CellKey::Edges:
            return LevelCell::edgesLockKey;
        case CellKey::InnerEdges:
            return LevelCell::edgeLocksInnerKey;
        case CellKey::Locked:
            return LevelCell::isLockedKey;
        case CellKey::Bridge:
            return LevelCell::isBridgeKey;
        case CellKey::Layer:
            return LevelCell::layerKey;
        case CellKey::Color1:
            return LevelCell::idColor1Key;
        case CellKey::BlackHole:
            return LevelCell::isBlackHoleKey;
        case CellKey::HoleLink:
            return LevelCell::blackHoleIdCellLinkKey;
        case CellKey::HoleColor:
            return LevelCell::blackHoleIdColorKey;
        case CellKey::None:
            break;
    }
    return "?";
}

const char* LevelKeyName(LevelKey key) {
    switch (key) {
        case LevelKey::Id:
            return LevelData::idKey;
        case LevelKey::Row:
            return LevelData::rowKey;
        case LevelKey::Col:
            return LevelData::colKey;
        case LevelKey::Page:
            return LevelData::idPageKey;
        case LevelKey::Colors:
            return LevelData::idLineColorsKey;
        case LevelKey::Cells:
            return LevelData::cellsKey;
        case LevelKey::None:
            break;
    }
    return "?";
}

// A scalar JSON value as the reader sees it.
struct Scalar {
    // BadInt is a number that cannot be an int, either out of range or written as a float. It is a
    // kind of its own so that it fails only where its value is needed, not under an unknown key.
    enum class Kind { Null, Bool, Int, BadInt, Text } kind = Kind::Null;
    bool flag = false;
    int number = 0;
    // Borrowed from the parser's event; whoever keeps a Scalar beyond that event must copy the
    // text, as CellValue does.
    const std::string* text = nullptr;
};

// Builds the records of one level text straight from the parser's events, without a document tree.
// Keys may come in any order: values that depend on others ("ler"/"iC1" on "isBr", the wall flags on
// "cT", cell rows and columns on the level's "col") are settled when their object closes. The first
// failure stops the parse with a reason.
class LevelSaxReader {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // `levels` is filled while parsing, so it must outlive the reader.
    LevelSaxReader(int packId, std::vector<LevelData>& levels) : packId_(packId), levels_(levels) {}

    const std::string& error() const { return error_; }
    bool sawTopArray() const { return sawTop_; }

    // The event methods from here to parse_error have the names and signatures that nlohmann's
    // sax_parse calls. Each returns true to go on; false ends the parse.
    bool null() { return Value(Scalar{}); }
    bool boolean(bool value) {
        Scalar s;
        s.kind = Scalar::Kind::Bool;
        s.flag = value;
        return Value(s);
    }
    // The library reports negative integers here and the others through number_unsigned, so each
    // needs its own range test: -3000000000 fails FitsInt, 3000000000 the test against the int
    // maximum.
    bool number_integer(number_integer_t value) {
        Scalar s;
        s.kind = FitsInt(value) ? Scalar::Kind::Int : Scalar::Kind::BadInt;
        s.number = s.kind == Scalar::Kind::Int ? static_cast<int>(value) : 0;
        return Value(s);
    }
    bool number_unsigned(number_unsigned_t value) {
        Scalar s;
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        s.kind = fits ? Scalar::Kind::Int : Scalar::Kind::BadInt;
        s.number = fits ? static_cast<int>(value) : 0;
        return Value(s);
    }
    // Even 2.0 becomes BadInt: a whole value written as a float does not count as an integer.
    bool number_float(number_float_t, const string_t&) {
        Scalar s;
        s.kind = Scalar::Kind::BadInt;
        return Value(s);
    }
    bool string(string_t& value) {
        Scalar s;
        s.kind = Scalar::Kind::Text;
        s.text = &value;
        return Value(s);
    }
    bool binary(binary_t&) { return Fail("the level text holds binary data"); }

    bool start_object(std::size_t) {
        // Inside an unknown value only the depth is counted. For "x": {"y": [1]} skip_ goes 1, 2,
        // 1, 0, and reading resumes after the outer brace closes.
        if (skip_ > 0) return ++skip_, true;
        switch (place_) {
            case Place::Start:
                return Fail("the level text is not a JSON array of levels");
            case Place::Levels:
                // Starts from fresh defaults, which also matters because FinishLevel moved the
                // previous level out.
                level_ = LevelData{};
                level_.packId = packId_;
                levelKey_ = LevelKey::None;
                place_ = Place::Level;
                return true;
            case Place::Cells:
                // A new PendingCell per object keeps the deferred values of one cell from leaking
                // into the next.
                cell_ = PendingCell{};
                cellKey_ = CellKey::None;
                place_ = Place::Cell;
                return true;
            case Place::Level:
                // An unknown key opens a skipped region; under a known level key an object is
                // refused.
                if (levelKey_ == LevelKey::None) return skip_ = 1, true;
                return FailLevelKey(levelKey_ == LevelKey::Id ? "is not a text" : "is not an integer");
            case Place::Cell:
                if (cellKey_ == CellKey::None) return skip_ = 1, true;
                return FailCellKey(TypeWord(cellKey_));
            case Place::Colors:
            case Place::CellList:
                return FailElement();
            case Place::Done:
                return Fail("the level text holds more than one array");
        }
        return false;
    }

    bool end_object() {
        if (skip_ > 0) return --skip_, true;
        if (place_ == Place::Cell) {
            // The cell is settled before place_ changes, once all its keys have been read; key
            // order inside the object therefore does not matter.
            if (!FinishCell()) return false;
            place_ = Place::Cells;
            return true;
        }
        // Place::Level
        if (!FinishLevel()) return false;
        place_ = Place::Levels;
        return true;
    }

    bool start_array(std::size_t) {
        if (skip_ > 0) return ++skip_, true;
        switch (place_) {
            case Place::Start:
                sawTop_ = true;
                place_ = Place::Levels;
                return true;
            case Place::Levels:
                return Fail(Where() + ": not a JSON object");
            case Place::Level:
                if (levelKey_ == LevelKey::Colors) {
                    // A key that appears twice has its list replaced by the later array, not
                    // extended; the same holds for the cells and the edge lists.
                    level_.idLineColors.clear();
                    element_ = 0;
                    place_ = Place::Colors;
                    return true;
                }
                if (levelKey_ == LevelKey::Cells) {
                    level_.cells.clear();
                    place_ = Place::Cells;
                    return true;
                }
                if (levelKey_ == LevelKey::None) return skip_ = 1, true;
                return FailLevelKey(levelKey_ == LevelKey::Id ? "is not a text" : "is not an integer");
            case Place::Cell:
                if (cellKey_ == CellKey::Edges || cellKey_ == CellKey::InnerEdges) {
                    // The wall list waits in cell_.edges because its flags depend on the cell
                    // type, while the inner list goes straight into the cell.
                    auto& list = cellKey_ == CellKey::Edges ? cell_.edges : cell_.cell.edgeLocksInner;
                    list.clear();
                    // Set even for an empty array, so that [] yields a full set of false flags,
                    // while a missing key leaves edgesLock untouched.
                    if (cellKey_ == CellKey::Edges) cell_.hasEdges = true;
                    element_ = 0;
                    place_ = Place::CellList;
                    return true;
                }
                if (cellKey_ == CellKey::None) return skip_ = 1, true;
                return FailCellKey(TypeWord(cellKey_));
            case Place::Cells:
                return Fail(Where() + ": cell " + std::to_string(level_.cells.size()) +
                            " is not a JSON object");
            case Place::Colors:
            case Place::CellList:
                return FailElement();
            case Place::Done:
                return Fail("the level text holds more than one array");
        }
        return false;
    }

    // Each list returns to the object that holds it; only the outermost array leads to Done.
    bool end_array() {
        if (skip_ > 0) return --skip_, true;
        switch (place_) {
            case Place::Levels:
                place_ = Place::Done;
                return true;
            case Place::Colors:
                place_ = Place::Level;
                return true;
            case Place::Cells:
                place_ = Place::Level;
                return true;
            case Place::CellList:
                place_ = Place::Cell;
                return true;
            default:
                return Fail("unexpected end of an array");
        }
    }

    // Outside skipped regions keys occur only in a level or a cell object, so two cases are
    // enough.
    bool key(string_t& key) {
        if (skip_ > 0) return true;
        if (place_ == Place::Level)
            levelKey_ = ToLevelKey(key);
        else
            cellKey_ = ToCellKey(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // A reason already set by Fail wins over the library's own message.
        if (error_.empty()) error_ = ex.what();
        return false;
    }

  private:
    // Follows the nesting: Start, Levels inside the outer array, Level inside an object, then
    // Colors or Cells, Cell and CellList. Closing a bracket goes back to the enclosing place, and
    // Done follows the outer array.
    enum class Place { Start, Levels, Level, Colors, Cells, Cell, CellList, Done };

    // One cell while its object is open. The Scalars of a text value point at the strings beside
    // them, so a filled PendingCell must not be copied or moved elsewhere.
    struct PendingCell {
        LevelCell cell;
        int id = 0;
        std::vector<int> edges;
        bool hasEdges = false;
        // Read only when the cell turns out to be a bridge or a black hole.
        Scalar layer, color1, holeLink, holeColor;
        std::string layerText, color1Text, holeLinkText, holeColorText;
    };

    static const char* TypeWord(CellKey key) {
        switch (key) {
            case CellKey::Locked:
            case CellKey::Bridge:
            case CellKey::BlackHole:
                return "is not true or false";
            case CellKey::Edges:
            case CellKey::InnerEdges:
                return "is not an array";
            default:
                return "is not an integer";
        }
    }

    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }
    std::string Where() const {
        // Finished levels are already in levels_, so its size is the zero-based number of the one
        // being read. While a level is open, its id is added only if the id key came earlier in
        // the text.
        std::string where = "level " + std::to_string(levels_.size());
        if (!level_.id.empty()) where += " (\"" + level_.id + "\")";
        return where;
    }
    bool FailLevelKey(std::string_view what) {
        return Fail(Where() + ": \"" + LevelKeyName(levelKey_) + "\" " + std::string(what));
    }
    // `key` is passed when a deferred value fails on closing, since cellKey_ then holds the last
    // key of the object.
    bool FailCellKey(std::string_view what, CellKey key = CellKey::None) {
        return Fail(Where() + ": cell " + std::to_string(level_.cells.size()) + ": \"" +
                    CellKeyName(key == CellKey::None ? cellKey_ : key) + "\" " + std::string(what));
    }
    bool FailElement() {
        // element_ counts the accepted elements, so for [1, 2, "x"] the message names element 2.
        const std::string what = "element " + std::to_string(element_) + " is not an integer";
        return place_ == Place::Colors ? FailLevelKey(what) : FailCellKey(what);
    }

    // Accepts an integer or a text that holds one, so 7 and " 7 " give the same value. Null, true,
    // false and BadInt are refused.
    static bool AsInt(const Scalar& value, int& out) {
        if (value.kind == Scalar::Kind::Int) {
            out = value.number;
            return true;
        }
        return value.kind == Scalar::Kind::Text && PackTextParser::ParseDecimal(*value.text, out);
    }

    // Scalars of all kinds arrive here, and place_ decides: a list element, a field of the level
    // or cell, or an error elsewhere.
    bool Value(const Scalar& value) {
        if (skip_ > 0) return true;
        switch (place_) {
            case Place::Start:
                return Fail("the level text is not a JSON array of levels");
            case Place::Levels:
                return Fail(Where() + ": not a JSON object");
            case Place::Cells:
                return Fail(Where() + ": cell " + std::to_string(level_.cells.size()) +
                            " is not a JSON object");
            case Place::Colors:
            case Place::CellList: {
                int v = 0;
                // A null inside a list fails here, unlike a null field, which counts as left out.
                if (!AsInt(value, v)) return FailElement();
                ++element_;
                if (place_ == Place::Colors)
                    level_.idLineColors.push_back(v);
                else if (cellKey_ == CellKey::Edges)
                    cell_.edges.push_back(v);
                else
                    cell_.cell.edgeLocksInner.push_back(v);
                return true;
            }
            case Place::Level:
                return LevelValue(value);
            case Place::Cell:
                return CellValue(value);
            case Place::Done:
                return Fail("the level text holds more than one array");
        }
        return false;
    }

    bool LevelValue(const Scalar& value) {
        if (value.kind == Scalar::Kind::Null || levelKey_ == LevelKey::None) return true;
        switch (levelKey_) {
            case LevelKey::Id:
                // The id is a text, but a plain integer is taken too: 12 becomes "12".
                if (value.kind == Scalar::Kind::Text)
                    level_.id = *value.text;
                else if (value.kind == Scalar::Kind::Int)
                    level_.id = std::to_string(value.number);
                else
                    return FailLevelKey("is not a text");
                return true;
            case LevelKey::Row:
                return AsInt(value, level_.row) || FailLevelKey("is not an integer");
            case LevelKey::Col:
                return AsInt(value, level_.col) || FailLevelKey("is not an integer");
            case LevelKey::Page:
                return AsInt(value, level_.idPage) || FailLevelKey("is not an integer");
            case LevelKey::Colors:
            case LevelKey::Cells:
                return FailLevelKey("is not an array");
            case LevelKey::None:
                break;
        }
        return true;
    }

    bool CellValue(const Scalar& value) {
        if (value.kind == Scalar::Kind::Null) {
            // A null counts as left out, also for values read later.
            if (cellKey_ == CellKey::Edges) cell_.hasEdges = false;
            if (cellKey_ == CellKey::InnerEdges) cell_.cell.edgeLocksInner.clear();
            if (cellKey_ == CellKey::Layer) cell_.layer = Scalar{};
            if (cellKey_ == CellKey::Color1) cell_.color1 = Scalar{};
            if (cellKey_ == CellKey::HoleLink) cell_.holeLink = Scalar{};
            if (cellKey_ == CellKey::HoleColor) cell_.holeColor = Scalar{};
            return true;
        }
        LevelCell& cell = cell_.cell;
        auto flag = [&](bool& out) {
            if (value.kind != Scalar::Kind::Bool) return FailCellKey("is not true or false");
            out = value.flag;
            return true;
        };
        // FailCellKey returns false, so a failed conversion stores the reason and stops the parse
        // in one expression.
        auto integer = [&](int& out) { return AsInt(value, out) || FailCellKey("is not an integer"); };
        // Kept as given, with its own copy of a text, until the cell closes.
        auto later = [&](Scalar& slot, std::string& text) {
            slot = value;
            if (value.kind == Scalar::Kind::Text) {
                // The event's string belongs to the parser and may be overwritten by the next
                // token, so the slot must point at the copy.
                text = *value.text;
                slot.text = &text;
            }
            return true;
        };
        switch (cellKey_) {
            case CellKey::Id:
                return integer(cell_.id);
            case CellKey::CellType:
                return integer(cell.cellType);
            case CellKey::ActiveDot:
                return integer(cell.activeDot);
            case CellKey::Color0:
                return integer(cell.idColor0);
            case CellKey::Locked:
                return flag(cell.isLocked);
            case CellKey::Bridge:
                return flag(cell.isBridge);
            case CellKey::BlackHole:
                return flag(cell.isBlackHole);
            case CellKey::Edges:
            case CellKey::InnerEdges:
                return FailCellKey("is not an array");
            case CellKey::Layer:
                return later(cell_.layer, cell_.layerText);
            case CellKey::Color1:
                return later(cell_.color1, cell_.color1Text);
            case CellKey::HoleLink:
                return later(cell_.holeLink, cell_.holeLinkText);
            case CellKey::HoleColor:
                return later(cell_.holeColor, cell_.holeColorText);
            case CellKey::None:
                return true;
        }
        return true;
    }

    bool FinishCell() {
        LevelCell& cell = cell_.cell;
        auto settle = [&](const Scalar& slot, CellKey key, int& out) {
            // Left out or null: the cell keeps its default.
            if (slot.kind == Scalar::Kind::Null) return true;
            return AsInt(slot, out) || FailCellKey("is not an integer", key);
        };
        // The deferred values are checked only on a bridge or a black hole; on a plain cell "iC1":
        // "abc" is ignored.
        if (cell.isBridge) {
            if (!settle(cell_.layer, CellKey::Layer, cell.layer)) return false;
            if (!settle(cell_.color1, CellKey::Color1, cell.idColor1)) return false;
        }
        if (cell.isBlackHole) {
            if (!settle(cell_.holeLink, CellKey::HoleLink, cell.blackHoleIdCellLink)) return false;
            if (!settle(cell_.holeColor, CellKey::HoleColor, cell.blackHoleIdColor)) return false;
        }
        if (cell_.hasEdges) {
            // Six flags for a cell type other than 0, else four. With edges [1, 3, 9] a square
            // gets false, true, false, true; the 9 is out of range and dropped.
            cell.edgesLock.assign(cell.cellType != 0 ? 6 : 4, false);
            for (int edge : cell_.edges)
                if (edge >= 0 && edge < static_cast<int>(cell.edgesLock.size()))
                    cell.edgesLock[static_cast<std::size_t>(edge)] = true;
        }
        cell.id = cell_.id;  // the grid position follows when the level closes
        level_.cells.push_back(std::move(cell));
        return true;
    }

    bool FinishLevel() {
        if (level_.row < 0 || level_.col < 0) return Fail(Where() + ": a negative row or column count");
        // Keeps the cell count within int: 50000 x 50000 gives 2500000000 in 64 bits, above
        // 2147483647, and is refused, where an int product would overflow.
        if (static_cast<std::int64_t>(level_.row) * level_.col > std::numeric_limits<int>::max())
            return Fail(Where() + ": the grid is too large");
        for (auto& cell : level_.cells) cell.SetGridPosition(cell.id, level_.row, level_.col);
        levels_.push_back(std::move(level_));
        return true;
    }

    int packId_;
    std::vector<LevelData>& levels_;
    Place place_ = Place::Start;
    bool sawTop_ = false;
    int skip_ = 0;  // depth inside a value of an unknown key
    LevelData level_;
    LevelKey levelKey_ = LevelKey::None;
    PendingCell cell_;
    CellKey cellKey_ = CellKey::None;
    std::size_t element_ = 0;
    std::string error_;
};

}  // namespace

// `value` is written only on success, so a failed call leaves it as it was.
bool PackTextParser::ParseDecimal(std::string_view text, int& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed by hand; without this test
        // "+-5" would be read as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed, 10);
    // ptr short of the end means leftovers, as in "5x"; ec covers text without digits and values
    // beyond int, such as "3000000000".
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

PackTextParser::IndexResult PackTextParser::ParseIndex(std::string_view text) {
    IndexResult result;
    text = Trim(text);
    std::size_t start = 0;
    // The <= visits the piece after the last comma too, even when it is empty; start then passes
    // the size and ends the loop.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view piece = text.substr(start, comma - start);
        start = comma + 1;
        // Pieces without a bar, such as the empty one after a trailing comma, are dropped without
        // a report. The test also guarantees that parts[1] exists below.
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
        // Fields are id, board and an optional cell type: "a1|3|1" gives id "a1", board 3, cell
        // type 1, while "a1|3" leaves the cell type at its default. Further fields are ignored.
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
    LevelSaxReader reader(packId, result.levels);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader);
    if (!parsed || !reader.sawTopArray()) {
        // The reader writes straight into result.levels, so levels completed before the failure
        // have to be removed; callers get the whole list or none.
        result.levels.clear();
        result.error =
            reader.error().empty() ? "the level text is not a JSON array of levels" : reader.error();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace GameComponents
