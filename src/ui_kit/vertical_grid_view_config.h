#pragma once
// VerticalGridViewConfig: items fill a grid row by row from the top-left corner.
// `spacing` is the distance between the anchor points of neighbouring items (item size plus gap).

#include "core/vector2.h"
#include "ui_kit/i_list_view_config.h"

namespace Packs {

class VerticalGridViewConfig : public IListViewConfig {
  public:
    float paddingTop = 0;
    float paddingRight = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    Vector2 spacing{100, 100};
    // At least 1; smaller values are treated as 1 rather than dividing by zero.
    int columnCount = 1;

    Vector2 GetAnchoredPosition(int itemIndex) const override;
    Vector2 GetSize(int itemCount) const override;

  private:
    int Columns() const { return columnCount < 1 ? 1 : columnCount; }
};

}  // namespace Packs
