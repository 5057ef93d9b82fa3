/*
 * Places, colours and scales the finger marker, and shows or hides it through its own node.
 */
#include "board_view/finger_view.h"

#include "board_view/board_mesh.h"

namespace GameComponents {

void FingerView::Show(int colorIndex, Packs::Vector2 localPosition, CellTypeMap cellTypeMap) {
    spriteRenderer->SetColor(colorStore->GetColor(colorIndex));
    UpdatePosition(localPosition);
    GetNode().SetActive(true);
    // With the default scaleSquareCell of 1.4, a square map gives 1.4 and a hexagonal one 1.4 x
    // 0.866, about 1.21.
    const float scale = scaleSquareCell * (cellTypeMap == CellTypeMap::Hexa ? 0.866f : 1.0f);
    spriteRenderer->GetNode().SetLocalScale(scale);
}

void FingerView::Hide() {
    GetNode().SetActive(false);
}

void FingerView::UpdatePosition(Packs::Vector2 localPosition) {
    GetNode().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
}

void FingerView::SetFullAlpha(bool isFull) {
    spriteRenderer->SetAlpha(isFull ? fullAlpha : blueAlpha);
}

}  // namespace GameComponents
