#pragma once
// IBoardBgView: the board's cells as the board controller uses them: building the board, its size
// and centre, and the cell fills in line colours.

#include <vector>

#include "core/vector2.h"
#include "level_data/level_data.h"

namespace GameComponents {

class IBoardBgView {
  public:
    virtual ~IBoardBgView() = default;

    virtual Packs::Vector2 BoardCenter() const = 0;
    virtual Packs::Vector2 InitializedBoardSize() const = 0;
    virtual Packs::Vector2 BoardWorldSize() const = 0;
    // Builds the cell views of the level and fills the session's board cell list.
    virtual void ShowBoardBg(const LevelData& levelData) = 0;
    // Deactivates every cell view.
    virtual void ClearBg() = 0;

    virtual void setActiveBackgroundCells(const std::vector<Packs::Vector2>& line, int colorIndex) = 0;
    virtual void setActiveBackgroundCellByPos(Packs::Vector2 position, int colorIndex) = 0;
    virtual void setInActiveCellByColorIndex(int colorIndex) = 0;
    virtual void setInActiveAllBackgroundCells() = 0;
};

}  // namespace GameComponents
