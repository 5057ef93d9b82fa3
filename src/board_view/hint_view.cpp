/*
 * Sets a mark up for reuse, overwriting the id, position, rotation, scale and active flags that an
 * earlier use may have left.
 */
#include "board_view/hint_view.h"

namespace GameComponents {

void HintView::Setup(Packs::Vector2 localPosition, int _id, bool _isHexaPlaying) {
    id = _id;
    isHexaPlaying = _isHexaPlaying;
    Packs::Node& node = GetNode();
    node.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    node.SetLocalRotation(0.0f);
    view->SetLocalScale(isHexaPlaying ? scaleHexa : scaleSquare);
    view->SetActive(true);
    node.SetActive(true);
}

}  // namespace GameComponents
