#pragma once
// IColorIndexDotPooler: a layer of dots keyed by colour index and position (the end dots, the mini
// dots). Positions match when closer than 0.1.

#include <vector>

#include "core/vector2.h"
#include "game_view/i_color_index_view.h"

namespace GameComponents {

class IColorIndexDotPooler {
  public:
    virtual ~IColorIndexDotPooler() = default;

    virtual void ShowDot(int colorIndex, Packs::Vector2 localPosition) = 0;
    // Hides every dot of that colour at the position.
    virtual void HideDot(Packs::Vector2 localPosition, int colorIndex) = 0;
    // Hides the first dot of that colour when no point of the line is at it.
    virtual void HideDot(int colorIndex, const std::vector<Packs::Vector2>& linePos) = 0;
    virtual void HideAll() = 0;
    // The first shown dot of that colour at the position, or nullptr.
    virtual IColorIndexView* GetCell(Packs::Vector2 cellPosition, int cellColorIndex) = 0;
    virtual std::vector<IColorIndexView*> GetCells(int cellColorIndex) = 0;
    virtual std::vector<IColorIndexView*> GetCells() = 0;
};

}  // namespace GameComponents
