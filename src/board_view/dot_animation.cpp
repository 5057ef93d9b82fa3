/*
 * Drives the ring's scale and opacity through a one-off grow and fade, then an endless swell;
 * enabling restarts both.
 */
#include "board_view/dot_animation.h"

namespace GameComponents {

void DotAnimation::Awake() {
    sp->SetAlpha(0.0f);
}

void DotAnimation::setEnableAtPosition(bool enable, Packs::Vector3 worldPosition) {
    if (enable) {
        isDoneAnimBiggerDotWithAlpha = false;
        isInCreaseScallZoomDot = true;
    }
    // Disabling still moves and rescales the node and hides it by alpha alone; the node stays
    // active.
    isEnabled = enable;
    GetNode().SetWorldPosition(worldPosition);
    scale = startScale;
    GetNode().SetLocalScale(scale);
    sp->SetColor(defaultColor.WithAlpha(enable ? 1.0f : 0.0f));
}

void DotAnimation::Step(float deltaTime) {
    if (!isEnabled) return;
    if (!isDoneAnimBiggerDotWithAlpha) {
        scale += deltaTime * scalingSpeed;
        // Passing targetScale wraps to startScale, the value the next test takes as the end of
        // this phase. With the defaults alpha falls from 0.5 at 0.12 towards 0 at 0.24.
        if (scale > targetScale) scale = startScale;
        if (scale <= startScale) isDoneAnimBiggerDotWithAlpha = true;
        Apply((targetScale - scale) / targetScale);
        return;
    }
    const float step = deltaTime * scalingSpeed * 0.15f;
    // By default the swell runs from 0.12 to 0.156 at 0.225 per second, about 0.16 s each way.
    const float top = startScale * 1.3f;
    if (isInCreaseScallZoomDot) {
        scale += step;
        if (scale >= top) {
            scale = top;
            isInCreaseScallZoomDot = false;
        }
    } else {
        scale -= step;
        if (scale <= startScale) {
            scale = startScale;
            isInCreaseScallZoomDot = true;
        }
    }
    Apply(1.0f);
}

void DotAnimation::Apply(float alpha) {
    GetNode().SetLocalScale(scale);
    sp->SetAlpha(alpha);
}

}  // namespace GameComponents
