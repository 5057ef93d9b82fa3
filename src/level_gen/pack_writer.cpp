/*
 * Turns finished levels into two texts, saves them as files, and parses the level text back into
 * boards and paths. Each text is built whole in memory by appending strings and only then written;
 * reading goes through the JSON library and rebuilds each board cell by cell. The two directions
 * meet in one convention: an open cell carries its colour, and its place in the cell array is its
 * place on the line. A change to a key or to the cell order on one side therefore needs the same
 * change on the other.
 */
#include "level_gen/pack_writer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace GameComponents {

namespace {
void AppendList(std::string& out, const std::vector<int>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
}

// Keys left out here are the ones whose default the reader fills in, so colour 0 and dot kind 0
// leave no trace. A square open cell 5 with a wall on edge 2, no dot and colour 3 becomes
// {"id":5,"ed":[2],"iC0":3}.
void AppendCell(std::string& out, const GridBoard& b, int cell, int color) {
    out += "{\"id\":" + std::to_string(cell);
    if (b.Kind() == GridKind::Hexa) out += ",\"cT\":1";
    std::vector<int> walls;
    for (int e = 0; e < b.EdgeCount(); ++e) {
        if (b.HasWall(cell, e)) walls.push_back(e);
    }
    if (!walls.empty()) {
        out += ",\"ed\":";
        AppendList(out, walls);
    }
    if (b.DotKind(cell) != 0) out += ",\"aD\":" + std::to_string(b.DotKind(cell));
    if (color > 0) out += ",\"iC0\":" + std::to_string(color);
    if (!b.IsOpen(cell)) out += ",\"isL\":true";
    out += '}';
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in
    // the test below. A failed open sets the same stream state, so one test covers both.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}
}  // namespace

// Each record ends with a comma, the last one too; an empty pack gives a lone newline.
std::string PackWriter::IndexText(const std::vector<PackLevel>& levels) {
    std::string out;
    for (const auto& l : levels) {
        out += l.id + "|" + std::to_string(l.page) + "|" + std::to_string(static_cast<int>(l.board.Kind())) +
               ",";
    }
    out += '\n';
    return out;
}

std::string PackWriter::LevelObject(const PackLevel& l) {
    const GridBoard& b = l.board;
    // The id is the one free text here, so it goes through the JSON library for quotes and
    // escapes.
    std::string out = "{\"id\":" + nlohmann::json(l.id).dump() + ",\"row\":" + std::to_string(b.Rows()) +
                      ",\"col\":" + std::to_string(b.Cols()) + ",\"idP\":" + std::to_string(l.page) +
                      ",\"iLC\":";
    // Three paths give [0,1,2]; the reader uses only the length of this list.
    std::vector<int> colors;
    for (size_t k = 0; k < l.paths.size(); ++k) colors.push_back(static_cast<int>(k));
    AppendList(out, colors);
    out += ",\"cls\":[";
    // Shared by both loops below, so the comma comes out right even when there are no paths.
    bool first = true;
    for (size_t k = 0; k < l.paths.size(); ++k) {
        for (int cell : l.paths[k]) {
            if (!first) out += ',';
            first = false;
            AppendCell(out, b, cell, static_cast<int>(k));
        }
    }
    // Open cells are written only through their paths; this pass adds the locked ones, with colour
    // 0 so that no colour key appears.
    for (int cell = 0; cell < b.CellCount(); ++cell) {
        if (b.IsOpen(cell)) continue;
        if (!first) out += ',';
        first = false;
        AppendCell(out, b, cell, 0);
    }
    out += "]}";
    return out;
}

std::string PackWriter::LevelText(const std::vector<PackLevel>& levels) {
    std::string out = "[\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        out += LevelObject(levels[i]);
        out += i + 1 < levels.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

bool PackWriter::Write(const std::string& dir, const std::string& name, const std::vector<PackLevel>& levels,
                       std::string& error) {
    // With an error code the call reports failure instead of throwing, and a directory that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    const std::filesystem::path base(dir);
    // The index goes first. If it fails, the level text is not tried; if the level text fails, the
    // new index stays on disk.
    return WriteFile(base / (name + ".txt"), IndexText(levels), error) &&
           WriteFile(base / (name + ".json"), LevelText(levels), error);
}

bool PackReader::Read(const std::string& levelText, std::vector<PackLevel>& levels, std::string& error) {
    // Values of the wrong type make the json library throw; they are reported like any bad text.
    try {
        return ReadChecked(levelText, levels, error);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the level text has a value of the wrong type: ") + e.what();
        return false;
    }
}

// Levels are appended to what the vector already holds, and those finished before a failure stay
// in it.
bool PackReader::ReadChecked(const std::string& levelText, std::vector<PackLevel>& levels,
                             std::string& error) {
    // The last argument turns off exceptions for malformed text, which then arrives as a discarded
    // value.
    const nlohmann::json doc = nlohmann::json::parse(levelText, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "the level text is not a JSON array";
        return false;
    }
    for (const auto& lv : doc) {
        if (!lv.is_object()) {
            error = "a level is not an object";
            return false;
        }
        PackLevel l;
        // A missing key gives the default, while a present key of the wrong type throws and ends
        // up in Read's handler.
        l.id = lv.value("id", std::string());
        l.page = lv.value("idP", 0);
        const int rows = lv.value("row", 0);
        const int cols = lv.value("col", 0);
        const auto cells = lv.value("cls", nlohmann::json::array());
        // Ruling out an empty cell list here is what allows cells[0] to be read next.
        if (rows <= 0 || cols <= 0 || !cells.is_array() || cells.empty()) {
            error = "level " + l.id + " has no board";
            return false;
        }
        // The board needs its kind before any wall can be set, so the first cell decides for all.
        const GridKind kind = cells[0].value("cT", 0) == 1 ? GridKind::Hexa : GridKind::Square;
        l.board = GridBoard(kind, cols, rows);
        const size_t colors = lv.value("iLC", nlohmann::json::array()).size();
        l.paths.assign(colors, {});
        for (const auto& c : cells) {
            const int id = c.value("id", 0);
            if (id < 0 || id >= rows * cols) {
                error = "level " + l.id + " has a cell outside the board";
                return false;
            }
            for (const auto& e : c.value("ed", nlohmann::json::array())) {
                if (!e.is_number_integer()) {
                    error = "level " + l.id + " has a wall index that is not an integer";
                    return false;
                }
                const int edge = e.get<int>();
                // An integer outside the kind's edge range is ignored rather than reported.
                if (edge >= 0 && edge < l.board.EdgeCount()) l.board.SetWall(id, edge, true);
            }
            // Locked cells keep their walls but must leave before the colour is read: their
            // missing colour would count as 0 and put them on the first path.
            if (c.value("isL", false)) {
                l.board.SetLocked(id, true);
                continue;
            }
            const int color = c.value("iC0", 0);
            // With two listed colours, 0 and 1 pass and 2 fails; with none listed, any open cell
            // fails.
            if (color < 0 || static_cast<size_t>(color) >= colors) {
                error = "level " + l.id + " has a cell of an unlisted colour";
                return false;
            }
            const int dot = c.value("aD", 0);
            if (dot != 0) l.board.SetDot(id, color, static_cast<int8_t>(dot));
            // Appending in file order is what restores the line from its first cell to its last.
            l.paths[color].push_back(id);
        }
        levels.push_back(std::move(l));
    }
    return true;
}

bool PackReader::ReadFile(const std::string& path, std::vector<PackLevel>& levels, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file gives an empty string, which Read reports as not being a JSON array.
    return Read(buffer.str(), levels, error);
}

}  // namespace GameComponents
