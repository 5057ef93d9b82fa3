#pragma once
// ILineFillView: the drawn lines as the board controller uses them.

#include <vector>

#include "core/vector2.h"
#include "line_engine/line_map.h"

namespace GameComponents {

class ILineFillView {
  public:
    virtual ~ILineFillView() = default;
    // Redraws every line of the map.
    virtual void UpdateView(const LineMap& lines) = 0;
    virtual void HideAll() = 0;
    // Animates the last segment of the colour's line growing to endPosition.
    virtual void autoFillLine(int colorIndex, Packs::Vector2 endPosition) = 0;
    virtual void StopAllAutoFillLineCoroutine() = 0;
};

}  // namespace GameComponents
