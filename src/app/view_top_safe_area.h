#pragma once
// ViewTopSafeArea: measures the band above the safe area (plus 4 pixels) when it starts, keeps it
// in heightViewTopSafeArea and, when a top bar image is given, sizes and colours that bar.

#include "core/color.h"
#include "data_manager/saved_data_float_object.h"
#include "engine/component.h"
#include "engine/image.h"

namespace Packs {

class ViewTopSafeArea : public Component {
  public:
    ViewTopSafeArea(SavedDataFloatObject& heightViewTopSafeArea, Image* imgTopBar /* optional */, Color color)
        : height_(heightViewTopSafeArea), imgTopBar_(imgTopBar), color_(color) {}

    // The band's height for a display height and a safe area (origin bottom-left).
    static float TopBandHeight(float displayHeight, const Rect& safeArea);

  protected:
    void Start() override;

  private:
    SavedDataFloatObject& height_;
    Image* imgTopBar_;
    Color color_;
};

}  // namespace Packs
