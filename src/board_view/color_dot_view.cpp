/*
 * Places and colours a dot before activating it, so it never appears in its former colour.
 */
#include "board_view/color_dot_view.h"

namespace GameComponents {

void ColorDotView::Setup(Packs::Vector2 localPosition, Packs::Color color) {
    GetNode().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    actionSetColor.Raise(color);
    GetNode().SetActive(true);
}

}  // namespace GameComponents
