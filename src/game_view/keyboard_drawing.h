#pragma once
// KeyboardDrawing: drawing lines with the keyboard, through the same pen calls as a finger.
//
//   arrows             move the cursor one cell (the first board key only shows the cursor)
//   Space / Return     pick up the dot or line end under the cursor (pen down), or let go (pen up)
//   Escape             lets go while a line is held (else it is not a board key)
//
// While a line is held every cursor step moves the pen to the centre of the next cell, so the
// line engine edits the stroke exactly as for a finger dragged cell by cell. On hexagonal boards
// (columns, odd columns raised half a cell) Up and Down stay in the column, Left and Right go to the
// next column along the same row (the cursor zigzags), and Shift+Left and Shift+Right go to that
// column's other neighbour, so every one of the six neighbours is one key away. On square boards
// Shift+arrows are plain arrows. The cursor may rest on holes; picking up there does nothing.

#include <optional>
#include <string>

#include "game_view/game_view.h"
#include "game_view/i_board_cursor_view.h"
#include "level_data/level_data.h"

namespace GameComponents {

class KeyboardDrawing {
  public:
    struct Cell {
        int col = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    struct Deps {
        GameView& gameView;
        IBoardCursorView* cursor = nullptr;  // optional
    };

    explicit KeyboardDrawing(Deps deps) : deps_(deps) {}

    // The cell one key away on a board of the kind and size, or none at the edge or for a key
    // that does not move the cursor.
    static std::optional<Cell> Neighbour(CellTypeMap kind, int columns, int rows, Cell from,
                                         const std::string& key);

    // A key name as the input reports it; true when the board took it.
    bool OnKey(const std::string& name);
    // A level was opened: the cursor goes back to its start (the first colour's start dot), hidden.
    void OnLevelOpened();
    // Lets go of a held line and hides the cursor (the player took the mouse, a screen opened).
    void Release();

    bool CursorShown() const { return shown_; }
    bool PenDown() const { return penDown_; }
    Cell CursorCell() const { return cursor_; }
    // The cursor's cell centre in board units.
    Packs::Vector2 CursorPosition() const;

  private:
    const LevelData* Level() const { return deps_.gameView.CurrentLevelData(); }
    void Toggle();
    void Step(Cell to);
    void ShowCursor();

    Deps deps_;
    Cell cursor_;
    bool shown_ = false;
    bool penDown_ = false;
};

}  // namespace GameComponents
