#pragma once
// IHintTickView: the tick marks at the two ends of a colour revealed by a hint.

#include <vector>

#include "core/vector2.h"

namespace GameComponents {

class IHintTickView {
  public:
    virtual ~IHintTickView() = default;
    virtual void GenerateDot(Packs::Vector2 localPosition, int colorIndex) = 0;
    virtual void HideByColorIndex(int colorIndex) = 0;
    virtual void HideByColorIndexList(const std::vector<int>& colorIndices) = 0;
    virtual void HideAll() = 0;
    // Number of marks shown.
    virtual int CountShown() const = 0;
};

}  // namespace GameComponents
