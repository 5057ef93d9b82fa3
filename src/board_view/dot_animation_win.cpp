/*
 * Repeats a grow-and-fade pulse on a node that is switched on and off as a whole, counting
 * finished pulses against a limit.
 */
#include "board_view/dot_animation_win.h"

namespace GameComponents {

void DotAnimationWin::setEnableAtPosition(bool enable, Packs::Vector3 worldPosition, int scaleCountTime) {
    isEnabled = enable;
    if (!enable) {
        GetNode().SetActive(false);
        return;
    }
    scaleCountTimeConfig = scaleCountTime;
    // Cleared on each enabling, so a reused ring gets its full number of pulses.
    scaleTimeCountDone = 0;
    GetNode().SetWorldPosition(worldPosition);
    scale = startScale;
    GetNode().SetLocalScale(scale);
    sp->SetColor(defaultColor);
    GetNode().SetActive(true);
}

void DotAnimationWin::Step(float deltaTime) {
    if (!isEnabled) return;
    if (scaleCountTimeConfig != 0 && scaleTimeCountDone >= scaleCountTimeConfig) return;
    scale += deltaTime * scalingSpeed;
    if (scale > targetScale) {
        // The overshoot is dropped, which keeps alpha from going negative: 0.25 would give about
        // -0.04.
        scale = startScale;
        ++scaleTimeCountDone;
    }
    GetNode().SetLocalScale(scale);
    sp->SetAlpha((targetScale - scale) / targetScale);
}

}  // namespace GameComponents
