#pragma once
// AdjustPositionBottomBar: lifts the bottom bar off the screen's bottom edge, further on tall screens
// (pixel height / width of at least 1.8) than on others, leaving room below it. Set once when it
// starts; the bar's x stays.

#include "engine/component.h"
#include "engine/rect_transform.h"

namespace GameComponents {

class AdjustPositionBottomBar : public Packs::Component {
  public:
    static constexpr float kTallRatio = 1.8f;

    explicit AdjustPositionBottomBar(Packs::RectTransform& bottomBarTF) : bottomBarTF_(bottomBarTF) {}

    float paddingBottomBelow16_9 = 164;
    float paddingBottomAbove16_9 = 200;

    // Places the bar for the main camera's pixel size; nothing without a main camera.
    void UpdateView();
    // The bar's anchored y for a screen of that many pixels.
    float PaddingFor(float pixelWidth, float pixelHeight) const;

  protected:
    void Start() override { UpdateView(); }

  private:
    Packs::RectTransform& bottomBarTF_;
};

}  // namespace GameComponents
