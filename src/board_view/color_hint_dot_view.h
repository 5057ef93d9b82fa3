#pragma once
// ColorHintDotView: a position-keyed dot shown in a contrast colour of the colour it is given (hue,
// saturation and value shifted by diffHsv).

#include "board_view/color_dot_view.h"
#include "core/vector2.h"

namespace GameComponents {

class ColorHintDotView : public ColorDotView {
  public:
    Packs::Vector3 diffHsv{0.5f, 0.0f, 0.0f};

    void Setup(Packs::Vector2 localPosition, Packs::Color color) override;
    Packs::Color originalColor() const { return originalColor_; }

  private:
    Packs::Color originalColor_;
};

}  // namespace GameComponents
