/*
 * Checks a level record cell by cell while copying it into a GridBoard, and stops with a message
 * at the first thing the solver cannot handle. Cell ids serve directly as board positions, while
 * colours are renumbered by their place in the level's list. Checks that need the whole level, for
 * missing positions and for dot pairs, follow after the loop. DerivedLines uses the same colour
 * order, so its line i belongs to board colour i.
 */
#include "level_gen/level_board.h"

#include <algorithm>

namespace GameComponents {

// `board` is replaced once the first cell's kind is known, so after a later failure it holds a
// half-filled board that must not be used.
bool LevelBoard::FromLevel(const GameComponents::LevelData& level, GridBoard& board, std::string& error) {
    if (level.row <= 0 || level.col <= 0 || level.cells.empty()) {
        error = "the level has no grid";
        return false;
    }
    const int kind = level.cells.front().cellType;
    if (kind != 0 && kind != 1) {
        error = "unknown cell kind " + std::to_string(kind);
        return false;
    }
    board = GridBoard(kind == 1 ? GridKind::Hexa : GridKind::Square, level.col, level.row);
    std::vector<char> present(static_cast<size_t>(board.CellCount()), 0);
    std::vector<int> colorIndex;  // level colour -> board colour
    for (const auto& cell : level.cells) {
        if (cell.cellType != kind) {
            error = "cell " + std::to_string(cell.id) + " is of another kind than the first cell";
            return false;
        }
        if (cell.id < 0 || cell.id >= board.CellCount()) {
            error = "cell " + std::to_string(cell.id) + " lies outside the grid";
            return false;
        }
        if (present[cell.id]) {
            error = "cell " + std::to_string(cell.id) + " is listed twice";
            return false;
        }
        present[cell.id] = 1;
        // A locked cell has passed the kind, range and duplicate checks, but its bridge flag,
        // walls and dot are ignored.
        if (cell.isLocked) {
            board.SetLocked(cell.id, true);
            continue;
        }
        if (cell.isBridge) {
            error = "cell " + std::to_string(cell.id) + " is a bridge cell";
            return false;
        }
        // Fewer than two flags are no walls (the level model's normalisation).
        if (cell.edgesLock.size() >= 2) {
            // Flags beyond the kind's edge count are ignored. Only this cell's side is marked,
            // which is enough because CanStep looks at both sides.
            for (int e = 0; e < board.EdgeCount() && e < static_cast<int>(cell.edgesLock.size()); ++e) {
                if (cell.edgesLock[e]) board.SetWall(cell.id, e, true);
            }
        }
        if (cell.IsDot()) {
            // With listed colours {7, 3}, a dot of colour 3 becomes board colour 1. A colour
            // listed twice resolves to its first place, so the second place gets no dots and the
            // level fails the final check.
            const auto it = std::find(level.idLineColors.begin(), level.idLineColors.end(), cell.idColor0);
            if (it == level.idLineColors.end()) {
                error = "cell " + std::to_string(cell.id) + " holds a dot of unlisted colour " +
                        std::to_string(cell.idColor0);
                return false;
            }
            if (board.DotColor(cell.id) != GridBoard::kNone) {
                error = "cell " + std::to_string(cell.id) + " holds two dots";
                return false;
            }
            // A dot kind other than start or end is stored here and refused by DotsArePaired
            // below.
            board.SetDot(cell.id, static_cast<int>(it - level.idLineColors.begin()),
                         static_cast<int8_t>(cell.activeDot));
        }
    }
    // Has to wait until the whole list is read, as cells may come in any order.
    for (int c = 0; c < board.CellCount(); ++c) {
        if (!present[c]) board.SetLocked(c, true);
    }
    for (int c = 0; c < board.CellCount(); ++c) {
        if (board.IsOpen(c)) continue;
        // Walls of holes mean nothing to the rule; drop them so boards compare by what matters.
        for (int e = 0; e < board.EdgeCount(); ++e) board.SetWall(c, e, false);
    }
    std::string why;
    const int colors = static_cast<int>(level.idLineColors.size());
    // The count finds listed colours missing at the end: with three listed and dots only for 0 and
    // 1 it is 2, and `why` stays empty. A colour missing in the middle leaves the count right, so
    // DotsArePaired finds it and names it.
    if (board.ColorCount() != colors || !board.DotsArePaired(&why)) {
        error = why.empty() ? "a listed colour has no dots" : why;
        return false;
    }
    return true;
}

SolutionPaths LevelBoard::DerivedLines(const GameComponents::LevelData& level) {
    SolutionPaths lines;
    for (int color : level.idLineColors) lines.push_back(level.GetLineCellIdsByColorIndex(color));
    return lines;
}

}  // namespace GameComponents
