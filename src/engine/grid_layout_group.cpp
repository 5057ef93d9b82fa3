/*
 * Places children row by row in equal cells, deriving the column count from the node's width when
 * none is set, and can then fit the node's height to the rows.
 */
#include "engine/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"

namespace Packs {

int GridLayoutGroup::EffectiveColumns() const {
    if (columns_ > 0) return columns_;
    auto* self = GetNode().GetComponent<RectTransform>();
    if (self == nullptr) return 1;
    const float inner = self->Size().x - padding_.left - padding_.right;
    const float step = cellSize_.x + spacing_.x;
    if (step <= 0) return 1;
    // The last column needs no gap after it, so one spacing is added before dividing: width 320,
    // cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((inner + spacing_.x) / step)));
}

Vector2 GridLayoutGroup::CellOffset(int index) const {
    const int cols = EffectiveColumns();
    const int col = index % cols, row = index / cols;
    return {padding_.left + static_cast<float>(col) * (cellSize_.x + spacing_.x),
            padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
}

void GridLayoutGroup::ApplyLayout() {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (self == nullptr) return;
    int index = 0;
    for (const auto& child : GetNode().Children()) {
        // Skipped children take no index, so they leave no hole.
        if (!child->ActiveSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        const Vector2 at = CellOffset(index++);
        Place(*rt, at.x, at.y, cellSize_.x, cellSize_.y);
    }
    if (fitHeight_) {
        const int cols = EffectiveColumns();
        // Rounds up, as index now holds the number placed: 7 children in 3 columns give 6 / 3 + 1
        // = 3 rows.
        const int rows = index == 0 ? 0 : (index - 1) / cols + 1;
        const float h = padding_.top + padding_.bottom + static_cast<float>(rows) * cellSize_.y +
                        static_cast<float>(std::max(0, rows - 1)) * spacing_.y;
        self->SetHeight(h);
    }
}

}  // namespace Packs
