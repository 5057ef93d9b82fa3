/*
 * Places, tints and scales the ring for one cell, switching the node on or off only when its
 * active state differs.
 */
#include "board_view/board_cursor_view.h"

namespace GameComponents {

void BoardCursorView::Show(Packs::Vector2 localPosition, CellTypeMap cellTypeMap, bool penDown) {
    GetNode().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    // The two factors multiply: holding a line end on a hexagonal board gives 0.866 * 1.08, about
    // 0.935.
    const float scale =
        (cellTypeMap == CellTypeMap::Hexa ? scaleHexa : 1.0f) * (penDown ? holdingScale : 1.0f);
    ring->SetColor(penDown ? holdingColor : idleColor);
    ring->GetNode().SetLocalScale(scale);
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void BoardCursorView::Hide() {
    if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

bool BoardCursorView::Shown() const {
    return GetNode().ActiveSelf();
}

}  // namespace GameComponents
