/*
 * Turns key names into the pen calls a finger would make on the game view, and keeps a cell cursor
 * to aim them. OnKey is the entry: toggle keys go to Toggle, arrows pass through Neighbour to
 * Step, and both paths end by redrawing the cursor. The pen flag follows the line engine, which is
 * asked after a pick-up and after each step with a held line. OnLevelOpened has to run for a new
 * level, since the cursor cell is checked against the board only when it moves.
 */
#include "game_view/keyboard_drawing.h"

#include "core/board_position.h"

namespace GameComponents {

namespace {

bool IsToggle(const std::string& key) {
    return key == "Space" || key == "Return" || key == "Enter" || key == "Keypad Enter";
}

bool IsArrow(const std::string& key) {
    for (const char* arrow : {"Up", "Down", "Left", "Right"}) {
        if (key == arrow || key == std::string("Shift+") + arrow) return true;
    }
    return false;
}

}  // namespace

std::optional<KeyboardDrawing::Cell> KeyboardDrawing::Neighbour(CellTypeMap kind, int columns, int rows,
                                                                Cell from, const std::string& key) {
    // Searching backwards from position 0 makes this a pure prefix test; the 6 below is the length
    // of "Shift+".
    const bool shift = key.rfind("Shift+", 0) == 0;
    const std::string base = shift ? key.substr(6) : key;
    Cell to = from;
    if (base == "Up") {
        --to.row;
    } else if (base == "Down") {
        ++to.row;
    } else if (base == "Left" || base == "Right") {
        // The parity is that of the column being left. On a hexagonal board Right from column 2,
        // row 3 gives column 3, row 3, and Shift+Right gives column 3, row 4; from column 3, row 3
        // Shift+Right gives column 4, row 2.
        to.col += base == "Left" ? -1 : 1;
        // Hexagonal columns: the same row is up the slope from an even column and down it from an
        // odd one; Shift takes the column's other neighbour.
        if (kind == CellTypeMap::Hexa && shift) to.row += from.col % 2 == 0 ? 1 : -1;
    } else {
        return std::nullopt;
    }
    // The cursor does not wrap round: a step past an edge gives no cell.
    if (to.col < 0 || to.row < 0 || to.col >= columns || to.row >= rows) return std::nullopt;
    return to;
}

Packs::Vector2 KeyboardDrawing::CursorPosition() const {
    const LevelData* level = Level();
    if (level && level->cellTypeMap() == CellTypeMap::Hexa)
        return Packs::HexCellCentre(cursor_.col, cursor_.row);
    return Packs::SquareCellCentre(cursor_.col, cursor_.row);
}

void KeyboardDrawing::OnLevelOpened() {
    penDown_ = false;
    shown_ = false;
    if (deps_.cursor) deps_.cursor->Hide();
    cursor_ = {};
    const LevelData* level = Level();
    if (!level) return;
    // Without a start dot of the first colour the first unlocked cell is used, and if there is
    // none the cursor stays at column 0, row 0.
    const int first = level->idLineColors.empty() ? -1 : level->idLineColors.front();
    const LevelCell* start = nullptr;
    for (const LevelCell& cell : level->cells) {
        if (cell.isLocked) continue;
        if (!start) start = &cell;
        if (cell.dotType() == DotType::Start && cell.idColor0 == first) {
            start = &cell;
            break;
        }
    }
    if (start) cursor_ = {start->colIndex, start->rowIndex};
}

void KeyboardDrawing::Release() {
    if (penDown_) {
        // Cleared before the call, so a nested Release finds the pen already up and sends no
        // second OnFingerUp.
        penDown_ = false;
        deps_.gameView.OnFingerUp();
    }
    shown_ = false;
    if (deps_.cursor) deps_.cursor->Hide();
}

void KeyboardDrawing::ShowCursor() {
    shown_ = true;
    const LevelData* level = Level();
    if (deps_.cursor && level) deps_.cursor->Show(CursorPosition(), level->cellTypeMap(), penDown_);
}

bool KeyboardDrawing::OnKey(const std::string& name) {
    const LevelData* level = Level();
    if (!level) return false;
    if (name == "Escape") {
        if (!penDown_) return false;
        penDown_ = false;
        deps_.gameView.OnFingerUp();
        ShowCursor();
        return true;
    }
    const bool toggle = IsToggle(name);
    if (!toggle && !IsArrow(name)) return false;
    if (!shown_) {
        // The first key shows where the cursor is.
        ShowCursor();
        return true;
    }
    if (toggle) {
        Toggle();
        return true;
    }
    // At an edge nothing moves, yet the key still counts as taken.
    if (std::optional<Cell> to = Neighbour(level->cellTypeMap(), level->col, level->row, cursor_, name))
        Step(*to);
    return true;
}

void KeyboardDrawing::Toggle() {
    GameView& view = deps_.gameView;
    if (penDown_) {
        penDown_ = false;
        view.OnFingerUp();
    } else {
        view.OnFingerDown(CursorPosition(), false);
        const LineProcess* engine = view.GetLineProcess();
        // The engine decides whether something was picked up; on a cell with nothing to pick up
        // the pen stays up.
        penDown_ = engine && engine->IsDrawing();
    }
    ShowCursor();
}

void KeyboardDrawing::Step(Cell to) {
    // Must come before the pen call, because CursorPosition reads the cursor cell.
    cursor_ = to;
    if (penDown_) {
        GameView& view = deps_.gameView;
        view.OnFingerUpdate(CursorPosition());
        const LineProcess* engine = view.GetLineProcess();
        // A won level takes no more pen calls; the stroke ended with it.
        if (!engine || !engine->IsDrawing()) penDown_ = false;
    }
    ShowCursor();
}

}  // namespace GameComponents
