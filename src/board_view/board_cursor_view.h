#pragma once
// BoardCursorView: the keyboard cursor, a ring on one cell of the board. It is drawn in the idle
// colour while it only points at a cell and in the holding colour, a little bolder, while the
// keyboard holds a line end; on hexagonal boards it is scaled to the narrower cell.

#include "board_view/board_mesh.h"
#include "core/color.h"
#include "engine/component.h"
#include "game_view/i_board_cursor_view.h"

namespace GameComponents {

class BoardCursorView : public Packs::Component, public IBoardCursorView {
  public:
    explicit BoardCursorView(BoardMesh& ring_) : ring(&ring_) {}

    Packs::Color idleColor{1, 1, 1, 0.85f};
    Packs::Color holdingColor{1, 0.82f, 0.25f, 1};
    float scaleHexa = 0.866f;
    float holdingScale = 1.08f;

    void Show(Packs::Vector2 localPosition, CellTypeMap cellTypeMap, bool penDown) override;
    void Hide() override;
    bool Shown() const;
    BoardMesh& Ring() const { return *ring; }

  private:
    // Set by the constructor; never null.
    BoardMesh* ring;
};

}  // namespace GameComponents
