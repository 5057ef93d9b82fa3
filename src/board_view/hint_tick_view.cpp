/*
 * Marks come from the pool and are found again by the colour index that Setup stored in them;
 * hiding one only deactivates its node, which frees it for reuse.
 */
#include "board_view/hint_tick_view.h"

namespace GameComponents {

void HintTickView::GenerateDot(Packs::Vector2 localPosition, int colorIndex) {
    HintView* mark = template_.GetObj(GetNode());
    if (!mark) return;
    mark->Setup(localPosition, colorIndex, isHexaPlaying->Value());
}

void HintTickView::HideByColorIndex(int colorIndex) {
    // A colour may have several marks, so the loop does not stop at the first match.
    for (HintView* mark : template_.ListActive()) {
        if (mark->ID() == colorIndex) mark->GetNode().SetActive(false);
    }
}

void HintTickView::HideByColorIndexList(const std::vector<int>& colorIndices) {
    for (int colorIndex : colorIndices) HideByColorIndex(colorIndex);
}

}  // namespace GameComponents
