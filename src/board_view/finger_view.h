#pragma once
// FingerView: the marker that follows the finger while a line is drawn, in the drawing colour; it is
// dimmed over a point that cannot be drawn on.

#include "board_view/color_store.h"
#include "engine/component.h"
#include "game_view/i_finger_view.h"

namespace GameComponents {

class BoardMesh;

class FingerView : public Packs::Component, public IFingerView {
  public:
    struct Deps {
        const ColorStore& colorStore;
        BoardMesh& spriteRenderer;
    };
    explicit FingerView(const Deps& deps)
        : colorStore(&deps.colorStore), spriteRenderer(&deps.spriteRenderer) {}

    float fullAlpha = 0.45f;
    float blueAlpha = 0.2f;
    float scaleSquareCell = 1.4f;

    void Show(int colorIndex, Packs::Vector2 localPosition, CellTypeMap cellTypeMap) override;
    void Hide() override;
    void UpdatePosition(Packs::Vector2 localPosition) override;
    void SetFullAlpha(bool isFull) override;

    BoardMesh& SpriteRenderer() const { return *spriteRenderer; }

  private:
    // Set by the constructor; the required ones are never null.
    const ColorStore* colorStore;
    BoardMesh* spriteRenderer;
};

}  // namespace GameComponents
