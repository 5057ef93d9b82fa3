#pragma once
// DotAnimationWin: a pooled pulse ring for the win effect: enabled at a position it grows from
// startScale to targetScale while fading, again and again, scaleCountTimeConfig times (0: forever).
// With the defaults one ring lasts 0.08 s.

#include "board_view/board_mesh.h"
#include "core/color.h"
#include "engine/component.h"

namespace GameComponents {

class DotAnimationWin : public Packs::Component {
  public:
    explicit DotAnimationWin(BoardMesh& sp_) : sp(&sp_) {}

    float scalingSpeed = 1.5f;
    float startScale = 0.12f;
    float targetScale = 0.24f;
    bool isEnabled = false;
    Packs::Color defaultColor = Packs::Color::White();
    float scale = 0.12f;
    int scaleCountTimeConfig = 0;
    int scaleTimeCountDone = 0;

    void setEnableAtPosition(bool enable, Packs::Vector3 worldPosition, int scaleCountTime);
    void Step(float deltaTime);
    BoardMesh& Sprite() const { return *sp; }

  protected:
    void Update(float deltaTime) override { Step(deltaTime); }

  private:
    // Set by the constructor; never null.
    BoardMesh* sp;
};

}  // namespace GameComponents
