/*
 * Stores the index and raises it before the node is activated, so receivers can set the dot up
 * before it shows.
 */
#include "board_view/abstract_color_index_view.h"

namespace GameComponents {

void AbstractColorIndexView::Setup(Packs::Vector2 localPosition, int colorIndex) {
    colorIndex_ = colorIndex;
    Packs::Node& node = GetNode();
    node.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    node.SetLocalRotation(0.0f);
    actionSetColorIndex.Raise(colorIndex);
    node.SetActive(true);
}

}  // namespace GameComponents
