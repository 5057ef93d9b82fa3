#pragma once
// IListViewConfig: the layout rule of a virtualised list. Positions are anchored positions inside the
// content (anchored at its top-left corner, y grows upwards, so rows go to negative y).

#include "core/vector2.h"

namespace Packs {

class IListViewConfig {
  public:
    virtual ~IListViewConfig() = default;
    virtual Vector2 GetAnchoredPosition(int itemIndex) const = 0;
    virtual Vector2 GetSize(int itemCount) const = 0;
};

}  // namespace Packs
