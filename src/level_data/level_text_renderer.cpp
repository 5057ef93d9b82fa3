/*
 * Draws a level as text on a character grid that is filled piece by piece and then joined into
 * lines. Render adds a header and a colour legend around RenderBoard, which checks the size and
 * picks the square or hexagonal drawing by the level's cell kind. Both drawings first collect the
 * solution lines through each cell, then place edges according to EdgeStrength and cell contents
 * according to Content.
 */
#include "level_data/level_text_renderer.h"

#include <cctype>
#include <map>
#include <vector>

namespace GameComponents {

namespace {

class TextCanvas {
  public:
    // The size is fixed here, and the character Put ignores positions outside it, so the drawing
    // code can write near the rim without checks of its own.
    TextCanvas(int width, int height) : lines_(static_cast<std::size_t>(height), std::string(width, ' ')) {}
    void Put(int y, int x, char c) {
        if (y < 0 || y >= static_cast<int>(lines_.size()) || x < 0) return;
        auto& line = lines_[static_cast<std::size_t>(y)];
        if (x < static_cast<int>(line.size())) line[static_cast<std::size_t>(x)] = c;
    }
    void Put(int y, int x, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) Put(y, x + static_cast<int>(i), text[i]);
    }
    std::string Text() const {
        std::string out;
        // Each line is taken by value, so trimming the trailing blanks leaves the canvas itself
        // unchanged.
        for (auto line : lines_) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
        return out;
    }

  private:
    std::vector<std::string> lines_;
};

// Cell id -> the colours of the solution lines through it, in idLineColors order.
std::map<int, std::vector<int>> LineColors(const LevelData& level) {
    std::map<int, std::vector<int>> colors;
    for (int color : level.idLineColors)
        for (int id : level.GetLineCellIdsByColorIndex(color)) colors[id].push_back(color);
    return colors;
}

// Gives the three characters inside a cell, with the first matching case winning: hole, bridge,
// dot, solution line, open cell. When several lines cross a cell that is not a bridge, the colour
// listed first in idLineColors is shown.
std::string Content(const LevelCell& cell, const std::map<int, std::vector<int>>& lineColors) {
    if (cell.isLocked) return "%%%";
    auto letter = [](int color, bool upper) {
        char c = LevelTextRenderer::ColorLetter(color);
        return upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    };
    if (cell.isBridge)
        return std::string{letter(cell.idColor0, cell.IsDot()), '+', letter(cell.idColor1, false)};
    if (cell.IsDot()) return std::string{' ', letter(cell.idColor0, true), ' '};
    auto it = lineColors.find(cell.id);
    if (it != lineColors.end() && !it->second.empty())
        return std::string{' ', letter(it->second.front(), false), ' '};
    return " . ";
}

// Edge drawing strength: 0 plain, 1 inner wall, 2 wall.
int EdgeStrength(const LevelCell* cell, int edge) {
    // A null cell counts as having no wall, so callers can pass a neighbour beyond the rim
    // directly.
    if (!cell || !cell->HasWallOnEdge(edge)) return 0;
    return cell->isInnerLockedEdge(edge) ? 1 : 2;
}

std::string RenderSquare(const LevelData& level) {
    const int rows = level.row;
    const int cols = level.col;
    TextCanvas canvas(4 * cols + 1, 2 * rows + 1);
    const auto lineColors = LineColors(level);
    auto at = [&](int r, int c) -> const LevelCell* {
        // The column needs its own check because ids run row by row: with 3 columns, row 1 and
        // column -1 would give id 2, the last cell of row 0.
        if (r < 0 || c < 0 || r >= rows || c >= cols) return nullptr;
        return level.FindCell(r * cols + c);
    };
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) canvas.Put(2 * r, 4 * c, '+');
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Edge between (r-1, c) above and (r, c) below.
            const int strength = std::max(EdgeStrength(at(r - 1, c), 2), EdgeStrength(at(r, c), 0));
            const bool border = r == 0 || r == rows;
            // The larger strength of the two neighbours was taken, so a wall flagged on one side
            // is enough to show it. The rim is drawn solid whatever the flags say.
            canvas.Put(2 * r, 4 * c + 1, border || strength == 2 ? "---" : strength == 1 ? "..." : "   ");
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const int strength = std::max(EdgeStrength(at(r, c - 1), 1), EdgeStrength(at(r, c), 3));
            const bool border = c == 0 || c == cols;
            canvas.Put(2 * r + 1, 4 * c, border || strength == 2 ? '|' : strength == 1 ? ':' : ' ');
        }
    }
    for (const auto& cell : level.cells) {
        if (cell.id < 0 || cell.rowIndex >= rows || cell.colIndex >= cols) continue;
        canvas.Put(2 * cell.rowIndex + 1, 4 * cell.colIndex + 1, Content(cell, lineColors));
    }
    return canvas.Text();
}

std::string RenderHexagonal(const LevelData& level) {
    const int rows = level.row;
    const int cols = level.col;
    // The extra line beyond the square height makes room for the even columns, which sit one line
    // lower.
    TextCanvas canvas(4 * cols + 1, 2 * rows + 2);
    const auto lineColors = LineColors(level);
    struct Place {
        int y, x;
    };
    auto place = [](const LevelCell& cell) {
        return Place{2 * cell.rowIndex + (cell.colIndex % 2 == 0 ? 1 : 0), 4 * cell.colIndex};
    };
    auto onGrid = [&](const LevelCell& cell) {
        return cell.id >= 0 && cell.rowIndex < rows && cell.colIndex < cols;
    };
    // Edge k of a cell: where it is drawn and with which characters (plain, inner wall, wall).
    auto drawEdge = [&](const LevelCell& cell, int edge, int strength) {
        const Place p = place(cell);
        switch (edge) {
            case 0:
                canvas.Put(p.y, p.x + 1, strength == 2 ? "===" : strength == 1 ? "..." : "___");
                break;
            case 1:
                canvas.Put(p.y + 1, p.x + 4, strength == 2 ? '#' : strength == 1 ? ':' : '\\');
                break;
            case 2:
                canvas.Put(p.y + 2, p.x + 4, strength == 2 ? '#' : strength == 1 ? ':' : '/');
                break;
            case 3:
                canvas.Put(p.y + 2, p.x + 1, strength == 2 ? "===" : strength == 1 ? "..." : "___");
                break;
            case 4:
                canvas.Put(p.y + 2, p.x, strength == 2 ? '#' : strength == 1 ? ':' : '\\');
                break;
            case 5:
                canvas.Put(p.y + 1, p.x, strength == 2 ? '#' : strength == 1 ? ':' : '/');
                break;
        }
    };
    // Neighbours write their shared edge to the same place, so weaker edges go first and stronger
    // ones overwrite them. In a single pass, a plain edge from one cell could erase the wall drawn
    // by the other.
    for (int strength = 0; strength <= 2; ++strength) {
        for (const auto& cell : level.cells) {
            if (!onGrid(cell)) continue;
            for (int edge = 0; edge < 6; ++edge)
                if (EdgeStrength(&cell, edge) == strength) drawEdge(cell, edge, strength);
        }
    }
    for (const auto& cell : level.cells) {
        if (!onGrid(cell)) continue;
        const Place p = place(cell);
        canvas.Put(p.y + 1, p.x + 1, Content(cell, lineColors));
    }
    return canvas.Text();
}

}  // namespace

char LevelTextRenderer::ColorLetter(int colorIndex) {
    // Index 25 gives "z"; 26 and negative indexes give "?", which toupper leaves as it is.
    return colorIndex >= 0 && colorIndex < 26 ? static_cast<char>('a' + colorIndex) : '?';
}

std::string LevelTextRenderer::RenderBoard(const LevelData& level) {
    if (level.row <= 0 || level.col <= 0) return "(no grid)\n";
    // Checked before any canvas is built, which limits a square board to 2001 by 1001 characters.
    if (level.row > kMaxSide || level.col > kMaxSide)
        return "(a " + std::to_string(level.row) + "x" + std::to_string(level.col) +
               " grid is too large to draw)\n";
    return level.cellTypeMap() == CellTypeMap::Hexa ? RenderHexagonal(level) : RenderSquare(level);
}

std::string LevelTextRenderer::Render(const LevelData& level) {
    const bool hexa = level.cellTypeMap() == CellTypeMap::Hexa;
    std::string out = "level " + level.id + ": " + std::to_string(level.row) + "x" +
                      std::to_string(level.col) + (hexa ? " hexagonal" : " square") + ", board " +
                      std::to_string(level.idPage) + ", " + std::to_string(level.idLineColors.size()) +
                      " colours\n";
    out += RenderBoard(level);
    for (int color : level.idLineColors) {
        const auto& line = level.GetLineCellIdsByColorIndex(color);
        const char letter = ColorLetter(color);
        // Colour 0 running through cells 0, 1 and 2 gives "  A a  colour 0: line of 3 cells: 0 1
        // 2".
        out += std::string("  ") + static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) + " " +
               letter + "  colour " + std::to_string(color) + ": ";
        if (line.empty()) {
            out += "no solution line\n";
            continue;
        }
        out += "line of " + std::to_string(line.size()) + " cells:";
        for (int id : line) out += " " + std::to_string(id);
        out += "\n";
    }
    return out;
}

}  // namespace GameComponents
