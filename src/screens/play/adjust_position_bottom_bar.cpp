/*
 * Sets the bar's anchored y from the camera's height-to-width ratio and keeps its x.
 */
#include "screens/play/adjust_position_bottom_bar.h"

#include "engine/camera.h"
#include "engine/engine.h"

namespace GameComponents {

float AdjustPositionBottomBar::PaddingFor(float pixelWidth, float pixelHeight) const {
    // Keeps a zero or negative width out of the division below.
    if (pixelWidth <= 0) return paddingBottomBelow16_9;
    // With the default paddings, 1080 x 1920 (1.78) gives 164.
    return pixelHeight / pixelWidth >= kTallRatio ? paddingBottomAbove16_9 : paddingBottomBelow16_9;
}

void AdjustPositionBottomBar::UpdateView() {
    Packs::Engine* engine = GetEngine();
    Packs::Camera* camera = engine ? engine->MainCamera() : nullptr;
    if (!camera) return;
    const Packs::Vector2 pixels = camera->PixelSize();
    const Packs::Vector2 at = bottomBarTF_.AnchoredPosition();
    bottomBarTF_.SetAnchoredPosition({at.x, PaddingFor(pixels.x, pixels.y)});
}

}  // namespace GameComponents
