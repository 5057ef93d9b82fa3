/*
 * Setup overwrites the colour, place, rotation and scale left from a pooled mark's earlier use,
 * then activates the node, which marks it as taken.
 */
#include "board_view/hint_view.h"

namespace GameComponents {

void HintView::Setup(Packs::Vector2 localPosition, int colorId, bool hexaPlaying) {
    id = colorId;
    isHexaPlaying = hexaPlaying;
    Packs::Node& node = GetNode();
    node.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    node.SetLocalRotation(0.0f);
    view->SetLocalScale(isHexaPlaying ? scaleHexa : scaleSquare);
    view->SetActive(true);
    node.SetActive(true);
}

}  // namespace GameComponents
