#pragma once
// IBgCellView: one cell of the board as the board view drives it: placed for a level cell with its
// edges coloured, recoloured, and filled in a line colour.

#include "core/color.h"
#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

class IBgCellView {
  public:
    virtual ~IBgCellView() = default;
    // Places the view for a level cell (no rotation, fill hidden), sets its edges and activates it.
    virtual void Setup(Packs::Vector2 localPosition, Packs::Color colorBorder, const LevelCell& newCell) = 0;
    virtual void SetColorBolderCell(Packs::Color colorBorder) = 0;
    // Shows the fill in the colour's red, green and blue (its alpha stays as the fill's own) and
    // remembers the colour index; hiding forgets the index and leaves the colour.
    virtual void SetActiveColorBackground(bool isShowBG, Packs::Color colorBG, int indexColor) = 0;
    virtual const LevelCell& levelCell() const = 0;
    virtual Packs::Vector2 position() const = 0;
    // Colour index of the visible fill, -1 when none.
    virtual int colorIndexBG() const = 0;
};

}  // namespace GameComponents
