#pragma once
// DotAnimation: a pulse ring over a dot. Enabled at a position it first grows once from startScale
// to targetScale while fading (alpha = (targetScale - scale) / targetScale), then keeps breathing
// between startScale and 1.3 startScale at full opacity.

#include "board_view/board_mesh.h"
#include "core/color.h"
#include "engine/component.h"

namespace GameComponents {

class DotAnimation : public Packs::Component {
  public:
    explicit DotAnimation(BoardMesh& sp_) : sp(&sp_) {}

    float scalingSpeed = 1.5f;
    float startScale = 0.12f;
    float targetScale = 0.24f;
    bool isEnabled = false;
    Packs::Color defaultColor = Packs::Color::White();
    float scale = 0.12f;
    bool isDoneAnimBiggerDotWithAlpha = false;
    bool isInCreaseScallZoomDot = true;

    void setEnableAtPosition(bool enable, Packs::Vector3 worldPosition);
    // One frame of the animation (the engine calls it through Update).
    void Step(float deltaTime);
    BoardMesh& Sprite() const { return *sp; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override { Step(deltaTime); }

  private:
    void Apply(float alpha);

  private:
    // Set by the constructor; never null.
    BoardMesh* sp;
};

}  // namespace GameComponents
