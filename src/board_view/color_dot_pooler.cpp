/*
 * Shows, finds and hides pooled dots by scanning the active ones for a matching rounded position.
 */
#include "board_view/color_dot_pooler.h"

#include <cmath>

namespace GameComponents {

// Both 1.5 and 2.5 round to 2, so dots a full unit apart can share a key.
Packs::Vector2 ColorDotPooler::RoundKey(Packs::Vector2 p) {
    // std::nearbyint follows the default rounding mode: to nearest, ties to even.
    return {std::nearbyint(p.x), std::nearbyint(p.y)};
}

ColorDotView* ColorDotPooler::ShowDot(Packs::Color color, Packs::Vector2 position) {
    // No check for a dot already at this position: several may share a key.
    ColorDotView* view = colorDotViewTemplate.GetObj(GetNode());
    if (view) view->Setup(position, color);
    return view;
}

void ColorDotPooler::HideDot(Packs::Vector2 position) {
    const Packs::Vector2 key = RoundKey(position);
    for (ColorDotView* view : colorDotViewTemplate.ListActive()) {
        // No early exit, so each dot sharing the key is hidden.
        if (RoundKey(view->GetNode().LocalPosition().xy()) == key) view->GetNode().SetActive(false);
    }
}

ColorDotView* ColorDotPooler::GetCell(Packs::Vector2 position) const {
    const Packs::Vector2 key = RoundKey(position);
    for (ColorDotView* view : colorDotViewTemplate.ListActive()) {
        if (RoundKey(view->GetNode().LocalPosition().xy()) == key) return view;
    }
    return nullptr;
}

}  // namespace GameComponents
