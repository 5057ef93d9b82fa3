#pragma once
// IFingerView: the marker that follows the finger while a line is drawn.

#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

class IFingerView {
  public:
    virtual ~IFingerView() = default;
    virtual void Show(int colorIndex, Packs::Vector2 localPosition, CellTypeMap cellTypeMap) = 0;
    virtual void Hide() = 0;
    virtual void UpdatePosition(Packs::Vector2 localPosition) = 0;
    virtual void SetFullAlpha(bool isFull) = 0;
};

}  // namespace GameComponents
