/*
 * Sets the dot up through its base class and raises the shifted colour last, so that receivers end
 * on it.
 */
#include "board_view/color_hint_dot_view.h"

#include "board_view/hsv_color.h"

namespace GameComponents {

void ColorHintDotView::Setup(Packs::Vector2 localPosition, Packs::Color color) {
    originalColor_ = color;
    ColorDotView::Setup(localPosition, color);
    actionSetColor.Raise(HsvColor::Shift(color, diffHsv.x, diffHsv.y, diffHsv.z));
}

}  // namespace GameComponents
