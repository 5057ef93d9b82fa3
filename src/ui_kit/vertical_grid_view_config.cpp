#include "ui_kit/vertical_grid_view_config.h"

namespace Packs {

// C++ integer division truncates toward zero, which is the rule the row count relies on:
// for 0 items, (0 - 1) / columns is 0 with several columns (one row) and -1 with one (no row).

Vector2 VerticalGridViewConfig::GetAnchoredPosition(int itemIndex) const {
    const int columns = Columns();
    return {paddingLeft + spacing.x * static_cast<float>(itemIndex % columns),
            -spacing.y * static_cast<float>(itemIndex / columns) - paddingTop};
}

Vector2 VerticalGridViewConfig::GetSize(int itemCount) const {
    const int columns = Columns();
    const int rows = (itemCount - 1) / columns + 1;
    return {paddingLeft + paddingRight + spacing.x * static_cast<float>(columns),
            paddingTop + paddingBottom + spacing.y * static_cast<float>(rows)};
}

}  // namespace Packs
